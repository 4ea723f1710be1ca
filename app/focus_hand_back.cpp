#include "app/focus_hand_back.h"

#include "app/activation_tracker.h"
#include "app/window_ops.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace focus {
namespace {

// A shown window of the program has the keyboard focus (a failure message
// counts too).
bool shownWindowHasFocus() {
    const QWindow *window = QGuiApplication::focusWindow();
    return window && window->isVisible();
}

// Platforms that draw into memory have no window manager that could move the
// focus: there the program hands it on in the next pass of the event loop.
int momentToWaitMs() {
    const QString platform = QGuiApplication::platformName();
    const bool noWindowManager = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    return noWindowManager ? 0 : kWindowManagerMomentMs;
}

// Lives from the hiding until the focus has landed; then deletes itself.
class HandOn : public QObject {
public:
    HandOn() : QObject(qApp), showsBefore_(windows::showSequence()) {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (shownWindowHasFocus())
                finish();
        });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A window shown meanwhile (one dialog hidden, another shown in
            // the same command) keeps the focus it asked for.
            if (windows::showSequence() == showsBefore_ && !shownWindowHasFocus()) {
                if (QWidget *next = ActivationTracker::instance().frontmostShown()) {
                    next->raise();
                    next->activateWindow();
                }
            }
            finish();
        });
        timer_.start(momentToWaitMs());
    }

private:
    void finish() {
        timer_.stop();
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }
    const unsigned showsBefore_;
    QTimer timer_;
};

}  // namespace

void handOnAfterHiding() { new HandOn; }

}  // namespace focus
