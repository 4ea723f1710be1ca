// A long session with the real windows on the offscreen platform: 10,000
// generated names, 1,000 mode changes, 1,000 shows and hides of every
// secondary window and 1,000 loads and saves of the lists. Nothing may fail,
// the lists must come through whole, and the peak memory after the work must
// be what it was once the program had done each thing once.
#include "app/failure_guard.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "generator/generator_modes.h"
#include "info_windows/info_window.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"
#include "tutorials/tutorial_library_window.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

QStringList failuresSeen;

// The offscreen platform warns at every Show(), which brings a window to the
// front; those warnings would crowd out the test's own report.
QtMessageHandler testlibHandler = nullptr;
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message != QLatin1String("This plugin does not support raise()"))
        testlibHandler(type, context, message);
}

// Peak and present resident memory of this process, in KiB.
qint64 statusField(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

QByteArray contentOf(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Work {
    int generates = 0;
    int modeChanges = 0;
    int showsOfEach = 0;
    int loadsAndSaves = 0;
};

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldCwd;
    QList<QWidget *> secondary;
    QList<QAction *> modeCommands;
    int modeStep = 0;
    int fileStep = 0;

    void run(const Work &work) {
        // Spread each kind of work over the whole run, as a user would mix them.
        constexpr int kSlices = 20;
        for (int slice = 0; slice < kSlices; ++slice) {
            auto share = [&](int total) { return total * (slice + 1) / kSlices - total * slice / kSlices; };
            for (int i = share(work.generates); i > 0; --i)
                registry::windows().mainWindow()->generateButton->click();
            for (int i = share(work.modeChanges); i > 0; --i)
                changeMode();
            for (int i = share(work.showsOfEach); i > 0; --i) {
                for (QWidget *window : secondary) {
                    windows::Show(window);
                    windows::Close(window);
                }
                QCoreApplication::processEvents();
            }
            for (int i = share(work.loadsAndSaves); i > 0; --i)
                loadAndSave();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The five modes in turn, and the two hero variants while in hero mode.
    void changeMode() {
        const int step = modeStep++ % 7;
        if (step < 5)
            modeCommands[step]->trigger();
        else if (step == 5)
            registry::windows().mainWindow()->femaleButton->click();
        else
            registry::windows().mainWindow()->maleButton->click();
    }

    // List 1 saved, loaded into list 2, list 2 saved and loaded back: the
    // texts differ at every load, so each one really replaces a pane.
    void loadAndSave() {
        const bool even = fileStep++ % 2 == 0;
        failures::runGuarded([&] {
            registry::windows().mainWindow()->listPane1->save(QStringLiteral("copy1.txt"));
            registry::windows().mainWindow()->listPane2->load(even ? QStringLiteral("copy1.txt") : QStringLiteral("wordlist2.txt"));
            registry::windows().mainWindow()->listPane2->save(QStringLiteral("copy2.txt"));
            registry::windows().mainWindow()->listPane1->load(even ? QStringLiteral("copy2.txt") : QStringLiteral("wordlist1.txt"));
        });
    }

private slots:
    void initTestCase() {
        testlibHandler = qInstallMessageHandler(dropRaiseWarnings);
        oldCwd = QDir::currentPath();
        const QDir data(QStringLiteral(SOAK_DATA_DIR));
        for (const QString &name : data.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QVERIFY(QFile::copy(data.filePath(name), dir.filePath(name)));
        QVERIFY(QDir::setCurrent(dir.path()));
        failures::setReporter([](const QString &text) { failuresSeen << text; });
        registry::createAllWindows();
        secondary = {registry::windows().openList1Dialog(), registry::windows().openList2Dialog(), registry::windows().saveList1Dialog(), registry::windows().saveList2Dialog(), registry::windows().versionWindow(), registry::windows().creditsWindow(), registry::windows().knownBugsWindow(), registry::windows().supportWindow(), registry::windows().tutorialLibrary(), registry::windows().saveTutorialDialog(), registry::windows().whatsNewWindow()};
        modeCommands = {registry::windows().mainWindow()->gameTitleModeAction, registry::windows().mainWindow()->heroModeAction, registry::windows().mainWindow()->itemModeAction,
                        registry::windows().mainWindow()->equipmentModeAction, registry::windows().mainWindow()->skillModeAction};
        registry::windows().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(registry::windows().mainWindow()));
    }

    void cleanupTestCase() {
        registry::destroyAllWindows();
        QDir::setCurrent(oldCwd);
    }

    void longSession() {
        QElapsedTimer clock;
        clock.start();
        // Once of everything first: fonts, caches and the platform windows of
        // every window are made then, not counted as growth.
        run({200, 20, 5, 20});
        QCOMPARE(failuresSeen, QStringList());
        const qint64 peakAtStart = statusField("VmHWM:");
        const qint64 residentAtStart = statusField("VmRSS:");

        const unsigned showsBefore = windows::showSequence();
        run({10000, 1000, 1000, 1000});
        const unsigned shows = windows::showSequence() - showsBefore;

        const qint64 peakAtEnd = statusField("VmHWM:");
        const qint64 residentAtEnd = statusField("VmRSS:");
        qInfo("soak: %lld ms; peak memory %lld KiB at the start, %lld KiB at the end; resident %lld KiB, then %lld KiB",
              static_cast<long long>(clock.elapsed()), static_cast<long long>(peakAtStart),
              static_cast<long long>(peakAtEnd), static_cast<long long>(residentAtStart),
              static_cast<long long>(residentAtEnd));

        QCOMPARE(failuresSeen, QStringList());
        QVERIFY(shows >= 1000u * unsigned(secondary.size()));
        for (QWidget *window : secondary)
            QVERIFY(!window->isVisible());
        // Every mode still loads its lists whole, and they save back byte for byte.
        for (int mode = 0; mode < 5; ++mode) {
            modeCommands[mode]->trigger();
            const modes::ModeInfo &info = modes::kModes[size_t(mode)];
            registry::windows().mainWindow()->listPane1->save(QStringLiteral("final1.txt"));
            registry::windows().mainWindow()->listPane2->save(QStringLiteral("final2.txt"));
            QCOMPARE(contentOf(QStringLiteral("final1.txt")), contentOf(QString::fromLatin1(info.list1File)));
            QCOMPARE(contentOf(QStringLiteral("final2.txt")), contentOf(QString::fromLatin1(info.list2File)));
        }
        // The default lists were only read.
        const QDir data(QStringLiteral(SOAK_DATA_DIR));
        for (const QString &name : data.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QCOMPARE(contentOf(name), contentOf(data.filePath(name)));
        QCOMPARE(failuresSeen, QStringList());
#ifdef SOAK_UNDER_ASAN
        qInfo("soak: memory growth not judged under AddressSanitizer (its quarantine holds freed memory); "
              "LeakSanitizer judges at exit");
#else
        // A leak of a few hundred bytes per generated name, per show or per
        // load would pass 4 MiB over this many operations.
        QVERIFY2(peakAtEnd - peakAtStart < 4096,
                 qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(peakAtEnd - peakAtStart)));
#endif
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
