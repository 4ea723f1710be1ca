// The favourites on Linux: the XDG data folder, a file without read
// permission, a full disk and a file-size limit.
#include "generator/child_process.h"
#include "names/favourites.h"
#include "names/names_checks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/mount.h>
#include <sys/stat.h>

class TestFavouritesLinux : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

    // Resolves a name under the temporary folder, which is deleted with the test object.
    QString path(const char *name) const { return tmp.filePath(QString::fromUtf8(name)); }

private slots:
    void defaultPath_data() {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/srv/data") << "/srv/data/vexotool/favourites.txt";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/share/vexotool/favourites.txt";
        // A relative XDG_DATA_HOME is not used; the home-based default applies, as when the
        // variable is unset.
        QTest::newRow("relative, ignored") << QByteArray("data") << QDir::homePath() + "/.local/share/vexotool/favourites.txt";
    }
    void defaultPath() {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        if (xdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg);
        const QString got = favourites::defaultPath();
        // Restored before QCOMPARE, because a failing QCOMPARE returns at once and would leave the
        // changed variable for the later tests.
        qputenv("XDG_DATA_HOME", old);
        QCOMPARE(got, expected);
    }

    // A file without read permission: the message says so, nothing is
    // replaced. Tried as an unprivileged user, since root reads everything.
    void fileWithoutReadPermission() {
        const QString locked = path("locked/favourites.txt");
        QVERIFY(QDir().mkpath(path("locked")));
        // The unprivileged child must be able to enter both folders; 0777 on the inner one also
        // lets it create files there, so the entry check below can catch any stray file left
        // behind.
        QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(path("locked")).constData(), 0777) == 0);
        writeRaw(locked, "Kept Name\n");
        // Mode 0 takes away read permission, even for the owner.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);
        // The lambda's string comes back as result: empty means every check inside passed,
        // anything else says what went wrong.
        const QString result = childprocess::run({.unprivileged = true}, [&] {
            favourites::Store other(locked);
            const QString why = failureOf([&] { other.add(QStringLiteral("A")); });
            return why.contains(u8("ne peut pas être lu")) ? QString() : QStringLiteral("add gave: ") + why;
        });
        QCOMPARE(result, QString());
        // Read permission is given back so this process can compare the bytes and the temporary
        // folder can be removed.
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0644) == 0);
        QCOMPARE(readAll(locked), QByteArray("Kept Name\n"));
        QCOMPARE(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{u8("favourites.txt")});
    }

    // The disk fills up while the favourites are saved: the write failure is
    // reported, the file keeps every old name and the list stays as it was.
    void fullDiskOnSave_data() {
        QTest::addColumn<bool>("smallFileSystem");
        // Each row runs out of space differently: a per-process size limit, or a real 16 KB tmpfs.
        QTest::newRow("file-size limit") << false;
        QTest::newRow("full file system") << true;
    }
    void fullDiskOnSave() {
        QFETCH(bool, smallFileSystem);
        const QString dir = path("small");
        QVERIFY(QDir().mkpath(dir));
        const QByteArray dirPath = QFile::encodeName(dir);
        // Mounting needs privileges, so the full-file-system row is skipped where mount fails.
        if (smallFileSystem && ::mount("tmpfs", dirPath.constData(), "tmpfs", 0, "size=16k,mode=0755") != 0)
            QSKIP("no small file system can be mounted here");
        QStringList many;
        for (int i = 0; i < 600; ++i)
            many << QStringLiteral("Favourite name %1").arg(i, 4, 10, QLatin1Char('0'));
        const QString file = dir + QStringLiteral("/favourites.txt");
        const QByteArray old = favourites::serialise(many);  // about 13 KB
        writeRaw(file, old);
        const QString result = childprocess::run(
            {.fileSizeLimit = smallFileSystem ? RLIM_INFINITY : rlim_t(old.size() + 4)}, [&] {
                favourites::Store store(file);
                store.load();
                const QString why = failureOf([&] { store.add(QStringLiteral("One name too many")); });
                if (why != QLatin1String("Stream-Write-Fehler"))
                    return QStringLiteral("add gave: ") + why;
                return store.names().size() == 600 && !store.contains(QStringLiteral("One name too many"))
                           ? QString()
                           : QStringLiteral("the list changed");
            });
        // The file and folder are read while the tmpfs is still mounted; after unmounting, the
        // folder shows the empty directory beneath.
        const QByteArray after = readAll(file);
        const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        if (smallFileSystem)
            ::umount(dirPath.constData());
        QDir(dir).removeRecursively();
        QCOMPARE(result, QString());
        QCOMPARE(after, old);
        QCOMPARE(entries, QStringList{u8("favourites.txt")});
    }
};

// A GUI-less main is enough, because only the store and files are used here, with no widgets.
QTEST_GUILESS_MAIN(TestFavouritesLinux)
#include "test_favourites_linux.moc"
