// Where the focus goes when the program hides its active window, with no window
// manager to do it: the program hands it on itself, to the frontmost window of
// the program still shown, and activates nothing else on the way.
#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/focus_hand_back.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "tutorials/tutorial_library_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

QStringList messages;

// The windows the cases use, by name.
std::vector<std::pair<QString, AppWindow *>> namedForms() {
    return {{"Form1", registry::windows().mainWindow()}, {"Form2", registry::windows().openList1Dialog()},   {"Form4", registry::windows().openList2Dialog()},  {"Form7", registry::windows().versionWindow()},
            {"Form8", registry::windows().creditsWindow()}, {"Form12", registry::windows().saveTutorialDialog()}, {"Form14", registry::windows().tutorialLibrary()}};
}

AppWindow *form(const QString &name) {
    for (const auto &[formName, f] : namedForms()) {
        if (name == formName)
            return f;
    }
    qFatal("no window %s in the test", qPrintable(name));
}

QString nameOf(const QWindow *window) {
    for (const auto &[formName, f] : namedForms()) {
        if (f->windowHandle() == window)
            return formName;
    }
    return QStringLiteral("other");
}

void writeList(const QString &name, const QByteArray &text) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

}  // namespace

class TestFocusHandOn : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString oldCwd;
    QStringList activated;  // windows the focus entered, in order

    // Hides every secondary window and waits until the main window is active.
    void backToTheMainWindowAlone() {
        for (const auto &[name, f] : namedForms()) {
            if (f != registry::windows().mainWindow())
                f->hide();
        }
        windows::Show(registry::windows().mainWindow());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().mainWindow()));
    }

    void showInTurn(const QStringList &names) {
        for (const QString &name : names) {
            windows::Show(form(name));
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(form(name)));
        }
    }

private slots:
    void initTestCase() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        failures::setReporter([](const QString &text) { messages << text; });
        writeList(QStringLiteral("wordlist1.txt"), "Crimson\r\nHollow\r\n");
        registry::createAllWindows();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            if (w)
                activated << nameOf(w);
        });
    }
    void cleanupTestCase() { QDir::setCurrent(oldCwd); }
    void init() { messages.clear(); }

    // Only wordlist2.txt is missing, so every activation of the main window
    // reloads list 1. Closing a dialog shown over another dialog activates
    // that one, not the main window: what the user typed into list 1 stays.
    void dialogOverDialogLeavesTheMainWindowAlone() {
        const QString missing = QString::fromUtf8("Datei wordlist2.txt kann nicht geöffnet werden.");
        windows::Show(registry::windows().mainWindow());  // shown and activated, as at start-up
        QVERIFY(QTest::qWaitForWindowActive(registry::windows().mainWindow()));
        QTRY_COMPARE(messages, QStringList{missing});
        registry::windows().mainWindow()->listPane1->setPaneText(QStringLiteral("Typed\n"));
        messages.clear();

        showInTurn({QStringLiteral("Form2"), QStringLiteral("Form4")});
        registry::windows().openList2Dialog()->close();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().openList1Dialog()));
        QCOMPARE(messages, QStringList());
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Typed\r\n"));

        // Closing the last dialog activates the main window, which tries the
        // load again.
        registry::windows().openList1Dialog()->close();
        QTRY_COMPARE(messages, QStringList{missing});
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().mainWindow()));
        QCOMPARE(registry::windows().mainWindow()->listPane1->text(), QStringLiteral("Crimson\r\nHollow\r\n"));

        // With the list back, the next activation loads both.
        writeList(QStringLiteral("wordlist2.txt"), "Crown\r\n");
        showInTurn({QStringLiteral("Form7")});
        registry::windows().versionWindow()->close();
        QTRY_VERIFY(registry::windows().mainWindow()->firstLoadDone());
        QCOMPARE(messages, QStringList{missing});
    }

    // shown: the windows brought to the front in turn; hiddenBy: how the
    // frontmost one is hidden; next: the window that gets the focus.
    void focusGoesToTheFrontmostShownWindow_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("hiddenBy");
        QTest::addColumn<QString>("next");
        QTest::newRow("the only secondary window, OK") << QStringList{"Form7"} << "ok" << "Form1";
        QTest::newRow("information window over another, OK") << QStringList{"Form7", "Form8"} << "ok" << "Form7";
        QTest::newRow("information window over another, close box")
            << QStringList{"Form7", "Form8"} << "close" << "Form7";
        QTest::newRow("main window in front of the other") << QStringList{"Form7", "Form1", "Form8"} << "ok" << "Form1";
        QTest::newRow("dialog over dialog, close box") << QStringList{"Form2", "Form4"} << "close" << "Form2";
        QTest::newRow("tutorial saved") << QStringList{"Form14", "Form12"} << "action" << "Form14";
        QTest::newRow("save-tutorial dialog, close box") << QStringList{"Form14", "Form12"} << "close" << "Form14";
    }
    void focusGoesToTheFrontmostShownWindow() {
        QFETCH(QStringList, shown);
        QFETCH(QString, hiddenBy);
        QFETCH(QString, next);
        QVERIFY(registry::windows().mainWindow()->firstLoadDone());
        showInTurn(shown);
        AppWindow *top = form(shown.last());
        activated.clear();
        if (hiddenBy == QLatin1String("ok")) {
            static_cast<InfoWindow *>(top)->okButton->click();
        } else if (hiddenBy == QLatin1String("action")) {
            registry::windows().saveTutorialDialog()->nameEdit()->setText(QStringLiteral("saved tutorial.txt"));
            registry::windows().saveTutorialDialog()->actionButton()->click();
            QVERIFY(QFile::exists(QStringLiteral("saved tutorial.txt")));
        } else {
            top->close();
        }
        QVERIFY(!top->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(form(next)));
        QCOMPARE(ActivationTracker::instance().lastActive(), form(next));
        // Nothing else was activated on the way, the main window included.
        QCOMPARE(activated, QStringList{next});
        QCOMPARE(messages, QStringList());
        backToTheMainWindowAlone();
    }

    // A window shown by the same command that hid the active one keeps the
    // focus it asked for.
    void windowShownMeanwhileKeepsTheFocus() {
        showInTurn({QStringLiteral("Form7"), QStringLiteral("Form8")});
        activated.clear();
        registry::windows().creditsWindow()->close();
        windows::Show(registry::windows().openList1Dialog());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(registry::windows().openList1Dialog()));
        QTest::qWait(2 * focus::kWindowManagerMomentMs);
        QCOMPARE(activated, QStringList{"Form2"});
        backToTheMainWindowAlone();
    }
};

QTEST_MAIN(TestFocusHandOn)
#include "test_focus_hand_on.moc"
