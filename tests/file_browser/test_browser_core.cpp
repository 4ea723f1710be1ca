// The file browser's widget-free rules: which entries the lists show and in
// what order, the drives read from a mount table, the directory label's
// shortening and the reports of refused directory changes.
#include "app/failure.h"
#include "app/fonts.h"
#include "file_browser/directory_change.h"
#include "file_browser/directory_entries.h"
#include "file_browser/path_label.h"
#include "file_browser/volumes.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

using namespace browser;

Q_DECLARE_METATYPE(browser::EntryPicture)

namespace {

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

// A mount table line: mount point and root as the kernel escapes them.
QByteArray mount(int id, const char *root, const char *point, const char *type, const char *source) {
    return QByteArray::number(id) + " 1 8:" + QByteArray::number(id) + ' ' + root + ' ' + point +
           " rw,relatime shared:" + QByteArray::number(id) + " - " + type + ' ' + source + " rw\n";
}

VolumeFacts sampleFacts() {
    VolumeFacts facts;
    facts.label = [](const QString &mountPoint, const QString &) {
        if (mountPoint == QLatin1String("/"))
            return QStringLiteral("System");
        if (mountPoint == QLatin1String("/media/cd"))
            return QStringLiteral("Holiday 2023");
        if (mountPoint == QLatin1String("/media/My Disk"))
            return QStringLiteral("DATA");
        if (mountPoint == QLatin1String("/mnt/nas"))
            return QStringLiteral("Archive");
        return QString();
    };
    facts.removable = [](const QString &device) { return device == QLatin1String("/dev/sdb1"); };
    facts.homeDirectory = QStringLiteral("/home/ann");
    return facts;
}

int sixPerCharacter(const QString &text) { return 6 * int(text.size()); }

}  // namespace

class TestBrowserCore : public QObject {
    Q_OBJECT

private slots:
    void wildcardMatching_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star-dot-star takes a name without dot") << "README" << "*.*" << true;
        QTest::newRow("star-dot-star takes the parent entry") << ".." << "*.*" << true;
        QTest::newRow("extension") << "list.txt" << "*.txt" << true;
        QTest::newRow("extension without regard to case") << "LIST.TXT" << "*.txt" << true;
        QTest::newRow("longer extension") << "list.txt2" << "*.txt" << false;
        QTest::newRow("inner star back-tracks") << "a.tar.gz" << "a*.gz" << true;
        QTest::newRow("question mark is one character") << "abc" << "a?c" << true;
        QTest::newRow("question mark is not zero characters") << "ac" << "a?c" << false;
        QTest::newRow("name-dot-star takes the bare name") << "notes" << "notes.*" << true;
        QTest::newRow("name-dot-star takes any extension") << "notes.md" << "notes.*" << true;
        QTest::newRow("name-dot-star wants the whole name") << "notesx" << "notes.*" << false;
        QTest::newRow("literal name") << "exact" << "exact" << true;
        QTest::newRow("literal name is whole") << "exactly" << "exact" << false;
    }
    void wildcardMatching() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(matchesMask(name, pattern), matches);
    }

    void pictureOfAFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<EntryPicture>("picture");
        QTest::newRow("exe") << "setup.exe" << false << EntryPicture::Program;
        QTest::newRow("COM in capitals") << "EDIT.COM" << false << EntryPicture::Program;
        QTest::newRow("bat mixed case") << "Go.Bat" << false << EntryPicture::Program;
        QTest::newRow("pif") << "old.pif" << false << EntryPicture::Program;
        QTest::newRow("execute bit") << "configure" << true << EntryPicture::Program;
        QTest::newRow("text") << "list.txt" << false << EntryPicture::Document;
        QTest::newRow("exe inside the name") << "exe.txt" << false << EntryPicture::Document;
        QTest::newRow("the bare extension") << ".exe" << false << EntryPicture::Document;
    }
    void pictureOfAFile() {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(EntryPicture, picture);
        QCOMPARE(filePicture(name, executable), picture);
    }

    void wildcardNamesAreNoFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wildcard");
        QTest::newRow("the mask") << "*.*" << true;
        QTest::newRow("question mark") << "list?.txt" << true;
        QTest::newRow("star in a directory") << "/tmp/*/x.txt" << true;
        QTest::newRow("bracketed directory name") << "[sub]" << false;
        QTest::newRow("plain") << "wordlist1.txt" << false;
    }
    void wildcardNamesAreNoFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, wildcard);
        QCOMPARE(isWildcardName(name), wildcard);
    }

    // Files and directories, dot entries kept, hidden names and special files
    // left out, sorted by shown text without regard to case.
    void fileListOfADirectory_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("everything") << "*.*"
                                    << QStringList{"[..]", "[.]", "[alpha]", "[linked]", "[Sub]", "A.EXE", "b.txt",
                                                   "dangling", "run", "Setup.Bat", "zeta.TXT"};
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
        QCOMPARE(::mkfifo(QFile::encodeName(d + "/pipe").constData(), 0600), 0);

        const QList<FileEntry> entries = listFileEntries(d, mask);
        QCOMPARE(texts(entries), expected);
        for (const FileEntry &e : entries) {
            const bool program = e.text == QLatin1String("A.EXE") || e.text == QLatin1String("Setup.Bat") ||
                                 e.text == QLatin1String("run");
            const EntryPicture wanted = e.text.startsWith(QLatin1Char('['))
                                            ? EntryPicture::Folder
                                            : (program ? EntryPicture::Program : EntryPicture::Document);
            QVERIFY2(e.picture == wanted, qPrintable(e.text));
        }
    }

    void unreadableDirectoryListsNothing() {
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
        const QStringList levels = top.split('/', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), levels.size() + 1 + 3);
        QCOMPARE(lines[0], (DirectoryLine{"/", "/", 0, FolderPicture::Open}));
        QString path;
        for (int i = 0; i < levels.size(); ++i) {
            path += '/' + levels[i];
            const FolderPicture picture = i + 1 == levels.size() ? FolderPicture::Current : FolderPicture::Open;
            QCOMPARE(lines[i + 1], (DirectoryLine{levels[i], path, i + 1, picture}));
        }
        const int sub = int(levels.size()) + 1;
        QCOMPARE(lines[sub], (DirectoryLine{"Alpha", top + "/Alpha", sub, FolderPicture::Closed}));
        QCOMPARE(lines[sub + 1], (DirectoryLine{"beta", top + "/beta", sub, FolderPicture::Closed}));
        QCOMPARE(lines[sub + 2], (DirectoryLine{"gamma", top + "/gamma", sub, FolderPicture::Closed}));
    }

    void rootHasOneLevel() {
        const QList<DirectoryLine> lines = directoryLines(QStringLiteral("/"));
        QCOMPARE(lines[0], (DirectoryLine{"/", "/", 0, FolderPicture::Current}));
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QCOMPARE(lines[i].level, 1);
            QCOMPARE(lines[i].path, "/" + lines[i].text);
            QVERIFY(!lines[i].text.startsWith('.'));
        }
    }

    void labelShortening_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("characters");  // room, in characters of 6 pixels
        QTest::addColumn<QString>("shown");
        QTest::newRow("root") << "/" << 0 << "/";
        QTest::newRow("fits") << "/usr/share" << 10 << "/usr/share";
        QTest::newRow("one directory goes") << "/a/bb/cc/name" << 12 << "/.../cc/name";
        QTest::newRow("two directories go") << "/a/bb/cc/name" << 11 << "/.../name";
        QTest::newRow("every directory goes") << "/home/user/projects/game" << 10 << "/.../game";
        QTest::newRow("then the root") << "/aa/bb/nameee" << 10 << ".../nameee";
        QTest::newRow("then all but the name") << "/aa/bb/nameee" << 9 << "nameee";
        QTest::newRow("a name too wide stays whole") << "/aa/averyveryverylongname" << 8 << "averyveryverylongname";
        QTest::newRow("top level name alone") << "/averyverylongname" << 8 << "averyverylongname";
    }
    void labelShortening() {
        QFETCH(QString, path);
        QFETCH(int, characters);
        QFETCH(QString, shown);
        QCOMPARE(shortenedPath(path, 6 * characters, sixPerCharacter), shown);
    }

    // In the label's real font the shortened path fits the 185 pixels.
    void labelShorteningInTheLabelFont() {
        const QFontMetrics metrics(fonts::msSansSerif());
        const QString path = QStringLiteral("/srv/projects/role-playing/chapter-one/word-lists/final-versions");
        const QString shown = shortenedPath(path, 185, metrics);
        QVERIFY(metrics.horizontalAdvance(path) > 185);
        QVERIFY2(metrics.horizontalAdvance(shown) <= 185, qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("/.../")));
        QVERIFY(shown.endsWith(QStringLiteral("/final-versions")));
        // One directory more would not have fitted.
        const QString rest = shown.mid(5);
        QVERIFY(path.endsWith('/' + rest));
        const QString prefix = path.left(path.size() - rest.size() - 1);
        const QString previous = prefix.mid(prefix.lastIndexOf('/') + 1);
        QVERIFY(metrics.horizontalAdvance("/.../" + previous + '/' + rest) > 185);
    }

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
        if (kind == "removed") {
            target = tmp.path() + "/gone";
            QVERIFY(QDir().mkdir(target));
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
            QFAIL("the change was not refused");
        } catch (const Failure &failure) {
            QCOMPARE(failure.message(), message);
        }
        QCOMPARE(QDir::currentPath(), before);
    }

    void acceptedChangeOfDirectory() {
        QTemporaryDir tmp;
        const QString before = QDir::currentPath();
        changeDirectory(tmp.path());
        QCOMPARE(QDir::currentPath(), QDir(tmp.path()).canonicalPath());
        QVERIFY(QDir::setCurrent(before));
    }

    void drivesOfAMountTable_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("expected");  // mount point, kind, line for each drive

        QByteArray desktop;
        desktop += mount(1, "/", "/", "ext4", "/dev/nvme0n1p2");
        desktop += mount(2, "/", "/proc", "proc", "proc");
        desktop += mount(3, "/", "/sys", "sysfs", "sysfs");
        desktop += mount(4, "/", "/sys/fs/cgroup", "cgroup2", "cgroup2");
        desktop += mount(5, "/", "/dev", "devtmpfs", "udev");
        desktop += mount(6, "/", "/dev/shm", "tmpfs", "tmpfs");
        desktop += mount(7, "/", "/dev/pts", "devpts", "devpts");
        desktop += mount(8, "/", "/run", "tmpfs", "tmpfs");
        desktop += mount(9, "/", "/boot/efi", "vfat", "/dev/nvme0n1p1");
        desktop += mount(10, "/", "/home", "ext4", "/dev/nvme0n1p3");
        desktop += mount(11, "/", "/tmp", "tmpfs", "tmpfs");
        desktop += mount(12, "/", "/snap/tool/12", "squashfs", "/dev/loop3");
        desktop += mount(13, "/", "/run/media/ann/STICK", "vfat", "/dev/sdb1");
        desktop += mount(14, "/", "/media/cd", "iso9660", "/dev/sr0");
        desktop += mount(15, "/", "/mnt/share", "cifs", "//Server/Games");
        desktop += mount(16, "/", "/home/ann/scratch", "tmpfs", "tmpfs");
        desktop += mount(17, "/", "/run/user/1000", "tmpfs", "tmpfs");
        desktop += mount(18, "/", "/sys/kernel/debug", "debugfs", "debugfs");
        desktop += mount(19, "/", "/proc/sys/fs/binfmt_misc", "autofs", "systemd-1");
        QTest::newRow("desktop") << desktop
                                 << QStringList{"/", "fixed", "/ [system]",
                                                "/boot/efi", "fixed", "/boot/efi []",
                                                "/home", "fixed", "/home []",
                                                "/home/ann/scratch", "ram", "/home/ann/scratch []",
                                                "/media/cd", "cdrom", "/media/cd [holiday 2023]",
                                                "/mnt/share", "network", "/mnt/share //server/games",
                                                "/run/media/ann/STICK", "removable", "/run/media/ann/STICK"};

        QByteArray container;
        container += mount(1, "/", "/", "overlay", "overlay");
        container += mount(2, "/", "/proc", "proc", "proc");
        container += mount(3, "/var/lib/engine/containers/ab12/hosts", "/etc/hosts", "ext4", "/dev/vda1");
        container += mount(4, "/var/lib/engine/containers/ab12/resolv.conf", "/etc/resolv.conf", "ext4", "/dev/vda1");
        container += mount(5, "/", "/dev/mqueue", "mqueue", "mqueue");
        QTest::newRow("container") << container << QStringList{"/", "fixed", "/ [system]"};

        QByteArray unusual;
        unusual += mount(1, "/", "/", "btrfs", "/dev/sda2");
        unusual += mount(2, "/@home", "/home", "btrfs", "/dev/sda2");
        unusual += mount(3, "/", "/media/My\\040Disk", "ext4", "/dev/sdc1");
        unusual += mount(4, "/", "/mnt/nas", "ext4", "/dev/sdd1");
        unusual += mount(5, "/", "/mnt/nas", "nfs4", "nas:/Export");  // mounted over the disk
        unusual += mount(6, "/", "/mnt", "tmpfs", "tmpfs");
        unusual += mount(7, "/", "/mnt/ram", "ramfs", "none");
        unusual += "this line is no mount\n";
        QTest::newRow("subvolume, blank, mounted over") << unusual
                                                         << QStringList{"/", "fixed", "/ [system]",
                                                                        "/home", "fixed", "/home []",
                                                                        "/media/My Disk", "fixed", "/media/My Disk [data]",
                                                                        "/mnt/nas", "network", "/mnt/nas nas:/export",
                                                                        "/mnt/ram", "ram", "/mnt/ram []"};

        QByteArray nameless;
        nameless += mount(1, "/", "/", "ext4", "/dev/sda1");
        nameless += mount(2, "/", "/mnt/nas", "nfs", "none");
        QTest::newRow("share without a name") << nameless
                                               << QStringList{"/", "fixed", "/ [system]",
                                                              "/mnt/nas", "network", "/mnt/nas [archive]"};
    }
    void drivesOfAMountTable() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, expected);
        static const char *kinds[] = {"removable", "fixed", "network", "cdrom", "ram"};
        QStringList got;
        for (const Volume &v : volumesFromMountInfo(table, sampleFacts()))
            got << v.mountPoint << QLatin1String(kinds[int(v.kind)]) << v.text;
        QCOMPARE(got, expected);
    }

    void volumeHoldingAPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mountPoint");
        QTest::newRow("system directory") << "/usr/bin" << "/";
        QTest::newRow("a mount point itself") << "/home" << "/home";
        QTest::newRow("a longer name beside a mount point") << "/homework" << "/";
        QTest::newRow("nested mount") << "/home/ann/scratch/notes" << "/home/ann/scratch";
        QTest::newRow("above the nested mount") << "/home/ann" << "/home";
        QTest::newRow("root") << "/" << "/";
    }
    void volumeHoldingAPath() {
        QFETCH(QString, path);
        QFETCH(QString, mountPoint);
        const QList<Volume> volumes = {{"/", DriveKind::Fixed, "/ []"},
                                       {"/home", DriveKind::Fixed, "/home []"},
                                       {"/home/ann/scratch", DriveKind::Ram, "/home/ann/scratch []"},
                                       {"/media/cd", DriveKind::CdRom, "/media/cd []"}};
        const qsizetype index = volumeIndexOf(path, volumes);
        QVERIFY(index >= 0);
        QCOMPARE(volumes[index].mountPoint, mountPoint);
    }

    void thisSystemHasARootDrive() {
        const QList<Volume> volumes = mountedVolumes();
        QVERIFY(!volumes.isEmpty());
        QCOMPARE(volumes.first().mountPoint, QStringLiteral("/"));
        QVERIFY(volumes.first().text.startsWith(QStringLiteral("/ [")));
    }

    void driveMemory() {
        drive_memory::forgetAll();
        QCOMPARE(drive_memory::directoryFor("/media/cd"), QStringLiteral("/media/cd"));
        drive_memory::remember("/media/cd", "/media/cd/music");
        drive_memory::remember("/", "/usr/share");
        QCOMPARE(drive_memory::directoryFor("/media/cd"), QStringLiteral("/media/cd/music"));
        QCOMPARE(drive_memory::directoryFor("/"), QStringLiteral("/usr/share"));
        drive_memory::remember("/", "/srv");
        QCOMPARE(drive_memory::directoryFor("/"), QStringLiteral("/srv"));
        drive_memory::forgetAll();
        QCOMPARE(drive_memory::directoryFor("/"), QStringLiteral("/"));
    }
};

QTEST_MAIN(TestBrowserCore)
#include "test_browser_core.moc"
