// The file browser on Linux: the lists of a real directory (links, FIFOs,
// execute bits, the root "/"), refused changes of directory by errno, the
// mounted volumes and the drives' directories the program keeps itself.
#include "app/failure.h"
#include "file_browser/directory_change.h"
#include "file_browser/directory_entries.h"
#include "file_browser/volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

using namespace browser;

namespace {

// Writes one byte and then sets the permissions; the default has no execute bit, so only files
// given ExeOwner, such as "run", count as executable.
void touch(const QString &path, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QVERIFY(f.setPermissions(permissions));
}

QStringList texts(const QList<FileEntry> &entries) {
    QStringList list;
    for (const FileEntry &e : entries)
        list << e.text;
    return list;
}

}  // namespace

class TestBrowserLinux : public QObject {
    Q_OBJECT

private slots:
    // Files and directories, dot entries kept, hidden names and special files
    // left out, sorted by shown text without regard to case.
    void fileListOfADirectory_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everything") << "*.*"
                                    << QStringList{"[..]", "[.]", "[alpha]", "[linked]", "[Sub]", "A.EXE", "b.txt",
                                                   "dangling", "run", "Setup.Bat", "zeta.TXT"};
        // Masks are separated by ';' and apply to directories too, so no bracketed entry matches
        // "*.txt;*.bat".
        QTest::newRow("two masks") << "*.txt;*.bat" << QStringList{"b.txt", "Setup.Bat", "zeta.TXT"};
        QTest::newRow("no match") << "*.doc" << QStringList{};
    }
    void fileListOfADirectory() {
        QFETCH(QString, mask);
        QFETCH(QStringList, expected);
        QTemporaryDir tmp;
        const QString d = tmp.path();
        touch(d + "/b.txt");
        touch(d + "/zeta.TXT");
        touch(d + "/A.EXE");
        touch(d + "/Setup.Bat");
        touch(d + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        touch(d + "/.profile");
        QVERIFY(QDir(d).mkdir("Sub"));
        QVERIFY(QDir(d).mkdir("alpha"));
        QVERIFY(QDir(d).mkdir(".cache"));
        QVERIFY(QFile::link(d + "/alpha", d + "/linked"));
        QVERIFY(QFile::link(d + "/nowhere", d + "/dangling"));
        // A named pipe, which no expected list contains.
        QCOMPARE(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600), 0);

        const QList<FileEntry> entries = listFileEntries(d, mask);
        QCOMPARE(texts(entries), expected);
        for (const FileEntry &e : entries) {
            // Folders are the bracketed entries; programs are A.EXE and Setup.Bat by extension and
            // run by its execute bit; the rest, the dangling link included, are documents.
            const bool program = e.text == QLatin1String("A.EXE") || e.text == QLatin1String("Setup.Bat") ||
                                 e.text == QLatin1String("run");
            const EntryPicture wanted = e.text.startsWith(QLatin1Char('['))
                                            ? EntryPicture::Folder
                                            : (program ? EntryPicture::Program : EntryPicture::Document);
            QVERIFY2(e.picture == wanted, qPrintable(e.text));
        }
    }

    void unreadableDirectoryListsNothing() {
        // A directory that cannot be read yields an empty list, not a failure.
        QCOMPARE(listFileEntries(QStringLiteral("/no/such/directory/here"), QStringLiteral("*.*")), QList<FileEntry>{});
    }

    // The path from the root down, then the visible subdirectories.
    void directoryListLines() {
        QTemporaryDir tmp;
        const QString top = tmp.path() + "/Top";
        QVERIFY(QDir().mkpath(top + "/beta"));
        QVERIFY(QDir().mkpath(top + "/Alpha"));
        QVERIFY(QDir().mkpath(top + "/.cache"));
        QVERIFY(QDir().mkpath(top + "/gamma"));
        touch(top + "/file");

        const QList<DirectoryLine> lines = directoryLines(top);
        // The components of top, e.g. three for "/tmp/x/Top"; the lines are the root, one per
        // component and the three visible subdirectories, .cache being hidden and "file" no
        // directory.
        const QStringList levels = top.split('/', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), levels.size() + 1 + 3);
        // The root line is at level 0 and shows an open folder, as it is not the current directory
        // here.
        QCOMPARE(lines[0], (DirectoryLine{"/", "/", 0, FolderPicture::Open}));
        QString path;
        for (int i = 0; i < levels.size(); ++i) {
            path += '/' + levels[i];
            // Ancestors show an open folder and the last component, the directory itself, the
            // current one; component i sits at level i + 1.
            const FolderPicture picture = i + 1 == levels.size() ? FolderPicture::Current : FolderPicture::Open;
            QCOMPARE(lines[i + 1], (DirectoryLine{levels[i], path, i + 1, picture}));
        }
        // Subdirectories sit one level below top, closed, sorted without regard to case: Alpha,
        // beta, gamma.
        const int sub = int(levels.size()) + 1;
        QCOMPARE(lines[sub], (DirectoryLine{"Alpha", top + "/Alpha", sub, FolderPicture::Closed}));
        QCOMPARE(lines[sub + 1], (DirectoryLine{"beta", top + "/beta", sub, FolderPicture::Closed}));
        QCOMPARE(lines[sub + 2], (DirectoryLine{"gamma", top + "/gamma", sub, FolderPicture::Closed}));
    }

    void rootHasOneLevel() {
        const QList<DirectoryLine> lines = directoryLines(QStringLiteral("/"));
        // For "/" the root line is the current one, and every other line is a visible directory of
        // "/" at level 1; the test needs at least one.
        QCOMPARE(lines[0], (DirectoryLine{"/", "/", 0, FolderPicture::Current}));
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QCOMPARE(lines[i].level, 1);
            QCOMPARE(lines[i].path, "/" + lines[i].text);
            QVERIFY(!lines[i].text.startsWith('.'));
        }
    }

    // ENAMETOOLONG, EINVAL and ELOOP share one message; codes with no message of their own, such
    // as ENOTDIR and EIO, show "E/A-Fehler" with their number.
    void directoryErrorCodes_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("ENOENT") << ENOENT << "Datei nicht gefunden";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("EINVAL") << EINVAL << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("ELOOP") << ELOOP << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("EMFILE") << EMFILE << QString::fromUtf8("Zu viele geöffnete Dateien");
        QTest::newRow("ENFILE") << ENFILE << QString::fromUtf8("Zu viele geöffnete Dateien");
        QTest::newRow("EACCES") << EACCES << "Dateizugriff verweigert";
        QTest::newRow("EPERM") << EPERM << "Dateizugriff verweigert";
        QTest::newRow("ENOTDIR") << ENOTDIR << QStringLiteral("E/A-Fehler %1").arg(ENOTDIR);
        QTest::newRow("EIO") << EIO << QStringLiteral("E/A-Fehler %1").arg(EIO);
    }
    void directoryErrorCodes() {
        QFETCH(int, error);
        QFETCH(QString, message);
        QCOMPARE(directoryChangeFailure(error).message(), message);
    }

    // A refused change reports the system's reason and leaves the current
    // directory where it was.
    void refusedChangeOfDirectory_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("removed directory") << "removed" << "Datei nicht gefunden";
        QTest::newRow("a file") << "file" << QStringLiteral("E/A-Fehler %1").arg(ENOTDIR);
        QTest::newRow("name too long") << "long" << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("link loop") << "loop" << QString::fromUtf8("Ungültiger Dateiname");
        QTest::newRow("empty name") << "empty" << "Datei nicht gefunden";
    }
    void refusedChangeOfDirectory() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        const QString before = QDir::currentPath();
        QString target;
        // Each kind is built for one message: a removed directory gives ENOENT's, a plain file
        // ENOTDIR's, a 5000-character name ENAMETOOLONG's and a link to itself ELOOP's; "empty"
        // leaves target empty and expects ENOENT's message.
        if (kind == "removed") {
            target = tmp.path() + "/gone";
            QVERIFY(QDir().mkdir(target));
            // Made and removed again, so the parent exists and only the last name is missing.
            QVERIFY(QDir().rmdir(target));
        } else if (kind == "file") {
            target = tmp.path() + "/plain";
            touch(target);
        } else if (kind == "long") {
            target = tmp.path() + '/' + QString(5000, 'n');
        } else if (kind == "loop") {
            target = tmp.path() + "/loop";
            QVERIFY(QFile::link(target, target));
        }
        try {
            changeDirectory(target);
            // Reached only if changeDirectory returned without throwing.
            QFAIL("the change was not refused");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), message);
        }
        QCOMPARE(QDir::currentPath(), before);
    }

    void thisSystemHasARootDrive() {
        // Reads the real system's mounts; the root is expected first, with its label in brackets
        // as in "/ [".
        const QList<Volume> volumes = mountedVolumes();
        QVERIFY(!volumes.isEmpty());
        QCOMPARE(volumes.first().mountPoint, QStringLiteral("/"));
        QVERIFY(volumes.first().text.startsWith(QStringLiteral("/ [")));
    }

    void driveMemory() {
        // Remembered directories persist between calls, so the test starts and ends by forgetting
        // all; a drive with nothing remembered answers its own mount point.
        drive_memory::forgetAll();
        QCOMPARE(drive_memory::directoryFor("/media/cd"), QStringLiteral("/media/cd"));
        drive_memory::remember("/media/cd", "/media/cd/music");
        drive_memory::remember("/", "/usr/share");
        QCOMPARE(drive_memory::directoryFor("/media/cd"), QStringLiteral("/media/cd/music"));
        QCOMPARE(drive_memory::directoryFor("/"), QStringLiteral("/usr/share"));
        // Remembering again for the same drive replaces the earlier directory.
        drive_memory::remember("/", "/srv");
        QCOMPARE(drive_memory::directoryFor("/"), QStringLiteral("/srv"));
        drive_memory::forgetAll();
        QCOMPARE(drive_memory::directoryFor("/"), QStringLiteral("/"));
    }
};

QTEST_MAIN(TestBrowserLinux)
#include "test_browser_linux.moc"
