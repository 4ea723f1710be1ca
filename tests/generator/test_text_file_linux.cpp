// Reading and safely writing text files on Linux: FIFOs and devices, links,
// permission bits, full disks and file-size limits, saves killed midway.
#include "child_process.h"
#include "text_file_checks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFifo(const char *path) {
    struct stat st {};
    return ::lstat(path, &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

class TestTextFileLinux : public InScratchFolder {
    Q_OBJECT
private slots:

    void deviceIsNotRead() {
        QCOMPARE(failureOf([] { textfile::readTextFile(QStringLiteral("/dev/null")); }),
                 openFailure(QStringLiteral("/dev/null")));
    }

    void fifoDoesNotBlock() {
        QVERIFY(::mkfifo("pipe", 0600) == 0);
        QCOMPARE(failureOf([] { textfile::readTextFile(QStringLiteral("pipe")); }),
                 QString::fromUtf8("Datei pipe kann nicht geöffnet werden."));
        ::unlink("pipe");
    }

    void saveReplacesAndKeepsPermissions() {
        writeRaw(QStringLiteral("list.txt"), "old");
        QVERIFY(::chmod("list.txt", 0640) == 0);
        textfile::writeFileSafely(QStringLiteral("list.txt"), "new");
        QCOMPARE(readAll(QStringLiteral("list.txt")), QByteArray("new"));
        struct stat st {};
        QVERIFY(::stat("list.txt", &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QVERIFY(entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("^\\."))).isEmpty());
    }

    void newFileGetsUsualPermissions() {
        const mode_t mask = ::umask(022);
        textfile::writeFileSafely(QStringLiteral("fresh.txt"), "x");
        ::umask(mask);
        struct stat st {};
        QVERIFY(::stat("fresh.txt", &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
        QFile::remove(QStringLiteral("fresh.txt"));
    }

    void saveThroughSymlinkReplacesTarget() {
        writeRaw(QStringLiteral("real.txt"), "old");
        QVERIFY(::symlink("real.txt", "link.txt") == 0);
        textfile::writeFileSafely(QStringLiteral("link.txt"), "new");
        QCOMPARE(readAll(QStringLiteral("real.txt")), QByteArray("new"));
        QFileInfo link(QStringLiteral("link.txt"));
        QVERIFY(link.isSymLink());
        QFile::remove(QStringLiteral("link.txt"));
        QFile::remove(QStringLiteral("real.txt"));
    }

    // A save to what is no regular file is refused; it names the file as
    // passed, leaves everything as it was and no stray file behind.
    void refusedSpecialSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("device") << "/dev/null";
        QTest::newRow("a fifo") << "pipe";
        QTest::newRow("a link to a directory") << "dirlink";
        QTest::newRow("a link to a fifo") << "pipelink";
        QTest::newRow("a loop of links") << "loop-a";
    }
    void refusedSpecialSaves() {
        QFETCH(QString, name);
        QDir().mkdir(QStringLiteral("adir"));
        if (!isFifo("pipe"))
            QVERIFY(::mkfifo("pipe", 0644) == 0);
        ::symlink("adir", "dirlink");
        ::symlink("pipe", "pipelink");
        ::symlink("loop-b", "loop-a");
        ::symlink("loop-a", "loop-b");
        const QStringList before = entriesOf(tmp.path());
        QCOMPARE(failureOf([&] { textfile::writeFileSafely(name, "new text"); }), createFailure(name));
        QCOMPARE(entriesOf(tmp.path()), before);
        QVERIFY(QFileInfo(QStringLiteral("adir")).isDir());
        QVERIFY(isFifo("pipe"));
    }

    // A save through a link replaces the file at the end of the links and
    // keeps every link a link.
    void saveThroughLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("chain of links") << "first-link" << "chained.txt";
        QTest::newRow("link into another directory") << "sub/up-link" << "outer.txt";
        QTest::newRow("absolute link") << "absolute-link" << "absolute.txt";
        QTest::newRow("dangling link makes its file") << "dangling-link" << "made.txt";
    }
    void saveThroughLinks() {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QDir().mkdir(QStringLiteral("sub"));
        writeRaw(QStringLiteral("chained.txt"), "old");
        writeRaw(QStringLiteral("outer.txt"), "old");
        writeRaw(QStringLiteral("absolute.txt"), "old");
        ::symlink("second-link", "first-link");
        ::symlink("chained.txt", "second-link");
        ::symlink("../outer.txt", "sub/up-link");
        ::symlink(QFile::encodeName(tmp.filePath(QStringLiteral("absolute.txt"))).constData(), "absolute-link");
        ::symlink("made.txt", "dangling-link");
        const QStringList links = {QStringLiteral("first-link"), QStringLiteral("second-link"), QStringLiteral("sub/up-link"),
                                   QStringLiteral("absolute-link"), QStringLiteral("dangling-link")};
        textfile::writeFileSafely(name, "new");
        QCOMPARE(readAll(target), QByteArray("new"));
        for (const QString &link : links)
            QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
        QVERIFY(entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("saving"))).isEmpty());
    }

    // The disk fills up in the middle of the write: the save fails with the
    // write failure, the old file stays whole and nothing else is left.
    void fullDisk_data() {
        QTest::addColumn<bool>("smallFileSystem");
        QTest::addColumn<bool>("withoutProc");
        QTest::newRow("file-size limit") << false << false;
        QTest::newRow("full file system") << true << false;
        QTest::newRow("file-size limit, new file named from the start") << false << true;
    }
    void fullDisk() {
        QFETCH(bool, smallFileSystem);
        QFETCH(bool, withoutProc);
        const QString dir = tmp.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(dir));
        const QByteArray dirPath = QFile::encodeName(dir);
        if (smallFileSystem && ::mount("tmpfs", dirPath.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            QSKIP("no small file system can be mounted here");
        const QString list = dir + QStringLiteral("/list.txt");
        const QByteArray old = largeList('o', 300);  // about 6 KB
        writeRaw(list, old);
        const QStringList before = entriesOf(dir);
        const QByteArray larger = largeList('n', 20000);  // about 500 KB
        // The limit is set in a child so that the test runner keeps writing
        // freely; the save itself must not let the limit's signal end the program.
        const QString result = childprocess::run(
            {.fileSizeLimit = smallFileSystem ? RLIM_INFINITY : 64 * 1024, .withoutProc = withoutProc},
            [&] { return saveFailsWith(list, larger, QStringLiteral("Stream-Write-Fehler.")); });
        const QByteArray after = readAll(list);
        const QStringList entries = entriesOf(dir);
        if (smallFileSystem)
            ::umount(dirPath.constData());
        QDir(dir).removeRecursively();
        if (result == QLatin1String(childprocess::kNoMountNamespace))
            QSKIP("no mount namespace to hide /proc in");
        QCOMPARE(result, QString());
        QCOMPARE(after, old);
        QCOMPARE(entries, before);
    }

    // Without /proc the new file cannot be made unnamed and named later; it
    // has its name from the start, and the saves still replace whole files.
    void savesWithoutProc() {
        writeRaw(QStringLiteral("named.txt"), "old");
        const QString result = childprocess::run({.withoutProc = true}, [] {
            if (QFileInfo::exists(QStringLiteral("/proc/self/fd")))
                return QStringLiteral("/proc is still there");
            textfile::writeFileSafely(QStringLiteral("named.txt"), "replaced");
            textfile::writeFileSafely(QStringLiteral("fresh-named.txt"), "created");
            return QString();
        });
        if (result == QLatin1String(childprocess::kNoMountNamespace))
            QSKIP("no mount namespace to hide /proc in");
        QCOMPARE(result, QString());
        QCOMPARE(readAll(QStringLiteral("named.txt")), QByteArray("replaced"));
        QCOMPARE(readAll(QStringLiteral("fresh-named.txt")), QByteArray("created"));
        QCOMPARE(entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("saving"))), QStringList());
    }

    // A directory this user may not write to: the save is refused and neither
    // the file in it nor the directory changes. Tried as an unprivileged user.
    void readOnlyDirectory() {
        QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
        QVERIFY(QDir().mkdir(QStringLiteral("locked")));
        writeRaw(QStringLiteral("locked/list.txt"), "old entries");
        if (::geteuid() == 0)  // else the child runs as this user, who owns the file already
            QVERIFY(::chown("locked/list.txt", childprocess::kNobody, childprocess::kNogroup) == 0);
        QVERIFY(::chmod("locked/list.txt", 0644) == 0);
        QVERIFY(::chmod("locked", 0555) == 0);
        const QStringList before = entriesOf(QStringLiteral("locked"));
        const QString result = childprocess::run({.unprivileged = true}, [] {
            QString problems;
            for (const QString &name : {QStringLiteral("locked/list.txt"), QStringLiteral("locked/new.txt")})
                problems += saveFailsWith(name, "new entries", createFailure(name));
            return problems;
        });
        QCOMPARE(result, QString());
        QCOMPARE(readAll(QStringLiteral("locked/list.txt")), QByteArray("old entries"));
        QCOMPARE(entriesOf(QStringLiteral("locked")), before);
        ::chmod("locked", 0755);
    }

    // A save killed at any moment leaves the old file or the new one, whole.
    // A kill between naming the finished new file and putting it in place can
    // leave that file behind; the next save of the list clears it away.
    void killedWhileSaving() {
        const QByteArray a = largeList('a', 60000);  // about 1.5 MB each
        const QByteArray b = largeList('b', 70000);
        const QString list = QStringLiteral("big.txt");
        textfile::writeFileSafely(list, a);
        QRandomGenerator random(QRandomGenerator::global()->generate());
        int changes = 0, strays = 0;
        QByteArray last = a;
        QElapsedTimer clock;
        clock.start();
        int kills = 0;
        for (; kills < 400 && (kills < 40 || clock.elapsed() < 8000); ++kills) {
            const pid_t saver = ::fork();
            QVERIFY(saver >= 0);
            if (saver == 0) {
                for (bool first = true;; first = !first) {
                    try {
                        textfile::writeFileSafely(list, first ? b : a);
                    } catch (...) {
                        ::_exit(3);
                    }
                }
            }
            ::usleep(random.bounded(1000u, 60000u));
            ::kill(saver, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(saver, &status, 0), saver);
            QVERIFY2(WIFSIGNALED(status), "the saver stopped before it was killed");
            const QByteArray now = readAll(list);
            QVERIFY2(now == a || now == b, qPrintable(QStringLiteral("after kill %1 the list holds %2 bytes").arg(kills).arg(now.size())));
            if (now != last)
                ++changes;
            last = now;
            if (entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("^\\.big\\.txt\\."))).size() > 0)
                ++strays;
        }
        qInfo("%d saves killed, the list changed %d times between kills, a killed save left its new file behind %d times",
              kills, changes, strays);
        QVERIFY(changes > 0);  // the kills did not all land before the first save ended
        textfile::writeFileSafely(list, a);
        QCOMPARE(readAll(list), a);
        QCOMPARE(entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("^\\.big\\.txt\\."))), QStringList());
        QFile::remove(list);
    }

    // A save clears what a killed save of the same file left behind, but never
    // the file of a save that is still running.
    void leftoversOfKilledSaves() {
        writeRaw(QStringLiteral("kept.txt"), "old");
        writeRaw(QStringLiteral(".kept.txt.saving-dead01"), "half a list");
        writeRaw(QStringLiteral(".kept.txt.saving-alive1"), "a list being written");
        writeRaw(QStringLiteral(".other.txt.saving-dead02"), "another file's");
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t writer = ::fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            const int fd = ::open(".kept.txt.saving-alive1", O_RDWR);
            if (fd >= 0 && ::flock(fd, LOCK_EX) == 0)
                (void)!::write(ready[1], "x", 1);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        textfile::writeFileSafely(QStringLiteral("kept.txt"), "new");
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QCOMPARE(readAll(QStringLiteral("kept.txt")), QByteArray("new"));
        const QStringList left = entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("saving")));
        QCOMPARE(left, QStringList({QStringLiteral(".kept.txt.saving-alive1"), QStringLiteral(".other.txt.saving-dead02")}));
        for (const QString &name : left)
            QFile::remove(name);
    }
};

QTEST_GUILESS_MAIN(TestTextFileLinux)
#include "test_text_file_linux.moc"
