// Where the focus goes when the program hides its active window, with no window
// manager to do it: the program hands it on itself, to the frontmost window of
// the program still shown, and activates nothing else on the way.
#include "app/activation_tracker.h"
#include "app/failure_guard.h"
#include "app/focus_hand_back.h"
#include "app/window_ops.h"
#include "file_browser/browser_dialogs.h"
#include "info_windows/info_window.h"
#include "main_window/tform1.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "tutorials/tform14.h"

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
std::vector<std::pair<QString, TForm *>> namedForms() {
    return {{"Form1", Form1}, {"Form2", Form2},   {"Form4", Form4},  {"Form7", Form7},
            {"Form8", Form8}, {"Form12", Form12}, {"Form14", Form14}};
}

TForm *form(const QString &name) {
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
            if (f != Form1)
                f->hide();
        }
        windows::Show(Form1);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1));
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
        windows::Show(Form1);  // shown and activated, as at start-up
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTRY_COMPARE(messages, QStringList{missing});
        Form1->Memo3->setPaneText(QStringLiteral("Typed\n"));
        messages.clear();

        showInTurn({QStringLiteral("Form2"), QStringLiteral("Form4")});
        Form4->close();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form2));
        QCOMPARE(messages, QStringList());
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Typed\r\n"));

        // Closing the last dialog activates the main window, which tries the
        // load again.
        Form2->close();
        QTRY_COMPARE(messages, QStringList{missing});
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form1));
        QCOMPARE(Form1->Memo3->Text(), QStringLiteral("Crimson\r\nHollow\r\n"));

        // With the list back, the next activation loads both.
        writeList(QStringLiteral("wordlist2.txt"), "Crown\r\n");
        showInTurn({QStringLiteral("Form7")});
        Form7->close();
        QTRY_VERIFY(Form1->firstLoadDone());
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
        QVERIFY(Form1->firstLoadDone());
        showInTurn(shown);
        TForm *top = form(shown.last());
        activated.clear();
        if (hiddenBy == QLatin1String("ok")) {
            static_cast<InfoWindow *>(top)->okButton->click();
        } else if (hiddenBy == QLatin1String("action")) {
            Form12->nameEdit()->setText(QStringLiteral("saved tutorial.txt"));
            Form12->actionButton()->click();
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
        Form8->close();
        windows::Show(Form2);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(Form2));
        QTest::qWait(2 * focus::kWindowManagerMomentMs);
        QCOMPARE(activated, QStringList{"Form2"});
        backToTheMainWindowAlone();
    }
};

QTEST_MAIN(TestFocusHandOn)
#include "test_focus_hand_on.moc"
