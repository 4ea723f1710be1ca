// The failure messages and the title of their box.
#include "app/failure.h"

#include <QTest>

// Table-driven checks of three helpers: the text a failure message is shown with, the box title
// taken from an executable path, and the directory-change messages.
class TestFailure : public QObject {
    Q_OBJECT
private slots:
    void displayText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A full stop is added after a final letter or digit and never doubled.
        QTest::newRow("letter gets a full stop") << QString::fromUtf8("Datei a kann nicht geöffnet werden")
                                                 << QString::fromUtf8("Datei a kann nicht geöffnet werden.");
        QTest::newRow("digit gets one") << "E/A-Fehler 17" << "E/A-Fehler 17.";
        QTest::newRow("full stop stays single") << "Schon." << "Schon.";
        // A trailing question mark still gets a dot, while a trailing comma or blank leaves the
        // text as it is.
        QTest::newRow("sorts before the dot") << "Wie bitte?" << "Wie bitte?.";
        QTest::newRow("comma sorts before") << "a," << "a,";
        QTest::newRow("blank sorts before") << "a " << "a ";
        QTest::newRow("empty") << "" << "";
    }
    void displayText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(failureDisplayText(message), shown);
    }

    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The title is the file name up to its first dot, with its first letter kept and the rest
        // lowered: VEXO.EXE gives Vexo.
        QTest::newRow("plain") << "/usr/bin/vexotool" << "vexotool";
        QTest::newRow("first letter kept") << "/usr/bin/VexoTool" << "Vexotool";
        QTest::newRow("upper case") << "/opt/VEXO.EXE" << "Vexo";
        QTest::newRow("first dot cuts") << "/x/My.Tool.bin" << "My";
        QTest::newRow("bare name") << "vexotool" << "vexotool";
        // Only the last path part counts, so a dot in a directory changes nothing.
        QTest::newRow("dot in directory") << "/a.b/tool" << "tool";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitleFor(path), title);
    }

    void directoryChangeMessages_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Codes 2 to 5 have their own wording; another code, here 21, gives E/A-Fehler followed by
        // the number.
        QTest::newRow("2") << 2 << "Datei nicht gefunden";
        QTest::newRow("3") << 3 << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("4") << 4 << QString::fromUtf8("Zu viele geöffnete Dateien");
        QTest::newRow("5") << 5 << "Dateizugriff verweigert";
        QTest::newRow("other") << 21 << "E/A-Fehler 21";
    }
    void directoryChangeMessages() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(Failure::directoryChange(code).message(), message);
    }
};

// No application object is created, since these helpers are given strings alone.
QTEST_APPLESS_MAIN(TestFailure)
#include "test_failure.moc"
