// The file browser on Windows: the drives the system reports, refused changes
// of directory by Windows' own error codes, and each drive's own current
// directory, entered again by the drive letter and a colon.
#include "app/failure.h"
#include "file_browser/directory_change.h"
#include "file_browser/volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <windows.h>

using namespace browser;

namespace {

QString failureOfChange(const QString &directory) {
    try {
        changeDirectory(directory);
    } catch (const Failure &failure) {
        return failure.message();
    }
    return QStringLiteral("<no failure>");
}

// The same directory, whatever the case of its letters and its separators.
QString sameDirectory(const QString &path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)).toLower(); }

// A letter no drive has.
QChar freeDriveLetter() {
    const DWORD drives = ::GetLogicalDrives();
    for (int i = 25; i >= 0; --i)
        if (!(drives & (DWORD(1) << i)))
            return QLatin1Char(char('a' + i));
    return QChar();
}

}  // namespace

class TestBrowserWindows : public QObject {
    Q_OBJECT
    QString oldCwd;

private slots:
    void init() { oldCwd = QDir::currentPath(); }
    void cleanup() { QDir::setCurrent(oldCwd); }

    // Windows' codes 2 to 5 are the four reasons that have words of their
    // own; every other code is shown by its number.
    void errorCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("file not found") << int(ERROR_FILE_NOT_FOUND) << "Datei nicht gefunden";
        QTest::newRow("path not found") << int(ERROR_PATH_NOT_FOUND) << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("too many open files") << int(ERROR_TOO_MANY_OPEN_FILES)
                                             << QString::fromUtf8("Zu viele geöffnete Dateien");
        QTest::newRow("access denied") << int(ERROR_ACCESS_DENIED) << "Dateizugriff verweigert";
        QTest::newRow("drive not ready") << int(ERROR_NOT_READY) << "E/A-Fehler 21";
        QTest::newRow("invalid name") << int(ERROR_INVALID_NAME) << "E/A-Fehler 123";
        QTest::newRow("not a directory") << int(ERROR_DIRECTORY) << "E/A-Fehler 267";
    }
    void errorCodes() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(directoryChangeFailure(code).message(), message);
    }

    // A refused change reports the system's code and leaves the current
    // directory where it was.
    void refusedChangeOfDirectory_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("removed directory") << "removed" << "Datei nicht gefunden";
        QTest::newRow("in a missing directory") << "deeper" << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("a file") << "file" << "E/A-Fehler 267";
        QTest::newRow("a drive that is not there") << "drive" << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("empty name") << "empty" << "Datei nicht gefunden";
    }
    void refusedChangeOfDirectory() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        QString target;
        if (kind == "removed" || kind == "deeper") {
            target = tmp.filePath(QStringLiteral("gone"));
            QVERIFY(QDir().mkdir(target));
            QVERIFY(QDir().rmdir(target));
            if (kind == "deeper")
                target += QStringLiteral("\\deeper");
        } else if (kind == "file") {
            target = tmp.filePath(QStringLiteral("plain.txt"));
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "drive") {
            QVERIFY(!freeDriveLetter().isNull());
            target = freeDriveLetter() + QStringLiteral(":\\");
        }
        const QString before = QDir::currentPath();
        QCOMPARE(failureOfChange(target), message);
        QCOMPARE(QDir::currentPath(), before);
    }

    // The drives are the system's drive letters; the one holding the temporary
    // folder is among them, as a fixed drive with its label in brackets.
    void drivesOfThisSystem() {
        const QList<Volume> volumes = mountedVolumes();
        QVERIFY(!volumes.isEmpty());
        QString letters;
        for (const Volume &v : volumes) {
            QVERIFY2(v.mountPoint.size() == 2 && v.mountPoint[0] >= u'a' && v.mountPoint[0] <= u'z' &&
                         v.mountPoint[1] == u':',
                     qPrintable(v.mountPoint));
            QVERIFY2(v.text.startsWith(v.mountPoint), qPrintable(v.text));
            QVERIFY2(v.text == v.text.toLower(), qPrintable(v.text));
            letters += v.mountPoint[0];
        }
        QString sorted = letters;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(letters, sorted);
        const qsizetype temp = volumeIndexOf(QDir::tempPath(), volumes);
        QVERIFY(temp >= 0);
        QCOMPARE(volumes[temp].kind, DriveKind::Fixed);
        QVERIFY2(volumes[temp].text.startsWith(volumes[temp].mountPoint + QStringLiteral(" [")) &&
                     volumes[temp].text.endsWith(QLatin1Char(']')),
                 qPrintable(volumes[temp].text));
    }

    // Leaving a drive and choosing it again enters the directory left there:
    // Windows keeps it, and answers for the drive letter and a colon.
    void eachDriveKeepsItsDirectory() {
        const QList<Volume> volumes = mountedVolumes();
        QTemporaryDir tmp;
        const QString sub = tmp.filePath(QStringLiteral("sub"));
        QVERIFY(QDir().mkdir(sub));
        const qsizetype home = volumeIndexOf(sub, volumes);
        QVERIFY(home >= 0);
        qsizetype other = -1;
        for (qsizetype i = 0; i < volumes.size() && other < 0; ++i)
            if (i != home && volumes[i].kind == DriveKind::Fixed)
                other = i;
        if (other < 0)
            QSKIP("a second fixed drive is needed");
        const QString homeDrive = volumes[home].mountPoint, otherDrive = volumes[other].mountPoint;

        changeDirectory(sub);
        changeDirectory(drive_memory::directoryFor(otherDrive));
        QCOMPARE(QDir::currentPath().left(2).toLower(), otherDrive);
        QCOMPARE(sameDirectory(drive_memory::directoryFor(homeDrive)), sameDirectory(sub));

        changeDirectory(drive_memory::directoryFor(homeDrive));
        QCOMPARE(sameDirectory(QDir::currentPath()), sameDirectory(sub));
        // A name relative to the drive ("d:name") is found there too.
        QFile inSub(sub + QStringLiteral("/list.txt"));
        QVERIFY(inSub.open(QIODevice::WriteOnly));
        inSub.close();
        changeDirectory(drive_memory::directoryFor(otherDrive));
        const std::wstring driveRelative = (homeDrive + QStringLiteral("list.txt")).toStdWString();
        QVERIFY(::GetFileAttributesW(driveRelative.c_str()) != INVALID_FILE_ATTRIBUTES);
        QDir::setCurrent(oldCwd);
    }
};

QTEST_GUILESS_MAIN(TestBrowserWindows)
#include "test_browser_windows.moc"
