// A probe for the start-up benchmark, loaded into a Qt Widgets program with
// LD_PRELOAD. It changes nothing in the program: it watches for the moment the
// program is ready for its user and then ends the process at once.
//
// Ready means: a window has the keyboard focus and has been painted after the
// word lists were loaded. The lists are the text panes named Memo3 and Memo4;
// while one of them still holds its start text "Not loaded yet" the lists are
// not loaded. A program without such panes (the minimal reference window) is
// ready at its first painted, focused window.
//
// The probe writes two CLOCK_MONOTONIC readings, in nanoseconds, to the file
// named by VEXO_PROBE_OUT: when the application object was created and when the
// program became ready. Then it ends the process with _exit(0), so neither
// program's shut-down is measured.
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

qint64 nowNs() {
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 applicationCreatedNs = 0;

// The list panes, looked up at the first paint (every window exists by then).
// A pane tells the line its caret is on through the input method's query; the
// caret stays at the start until a load has put a list in place.
QList<QPointer<QWidget>> listPanes;
bool panesLookedUp = false;

bool listsLoaded() {
    if (!panesLookedUp) {
        panesLookedUp = true;
        for (QWidget *window : QApplication::topLevelWidgets())
            for (const char *name : {"Memo3", "Memo4"})
                if (auto *pane = window->findChild<QWidget *>(QLatin1String(name)))
                    listPanes << pane;
    }
    for (const QPointer<QWidget> &pane : listPanes)
        if (pane && pane->inputMethodQuery(Qt::ImSurroundingText).toString() == QLatin1String("Not loaded yet"))
            return false;
    return true;
}

void finish() {
    const qint64 readyNs = nowNs();
    if (const char *out = std::getenv("VEXO_PROBE_OUT")) {
        if (FILE *f = std::fopen(out, "w")) {
            std::fprintf(f, "created %lld\nready %lld\n", static_cast<long long>(applicationCreatedNs),
                         static_cast<long long>(readyNs));
            std::fclose(f);
        }
    }
    std::fflush(nullptr);
    _exit(0);
}

class ReadyWatcher : public QObject {
public:
    using QObject::QObject;

    void check() {
        QWindow *focus = QGuiApplication::focusWindow();
        if (focus && focus == paintedWindow_)
            finish();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && listsLoaded()) {
            paintedWindow_ = static_cast<QWidget *>(watched)->window()->windowHandle();
            // The paint is delivered now; look again once this round of painting is done.
            QTimer::singleShot(0, this, [this] { check(); });
        }
        return false;
    }

private:
    QWindow *paintedWindow_ = nullptr;
};

void install() {
    applicationCreatedNs = nowNs();
    auto *watcher = new ReadyWatcher(qApp);
    qApp->installEventFilter(watcher);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, watcher,
                     [watcher] { QTimer::singleShot(0, watcher, [watcher] { watcher->check(); }); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
