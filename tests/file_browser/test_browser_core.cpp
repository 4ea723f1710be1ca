// The file browser's widget-free rules on every system: which names the lists
// show and with what picture, the drives of a mount table and of drive
// letters, the directory label's shortening. test_browser_<system>.cpp reads
// the system itself.
#include "app/failure.h"
#include "app/fonts.h"
#include "file_browser/directory_change.h"
#include "file_browser/directory_entries.h"
#include "file_browser/path_label.h"
#include "file_browser/volumes.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace browser;

// Registers EntryPicture with Qt's meta-type system, which QTest::addColumn<EntryPicture> and
// QFETCH need in order to keep the enum in a data row; without it pictureOfAFile_data does not
// compile.
Q_DECLARE_METATYPE(browser::EntryPicture)

namespace {

// A mount table line: mount point and root as the kernel escapes them.
QByteArray mount(int id, const char *root, const char *point, const char *type, const char *source) {
    // Fields follow /proc/self/mountinfo: mount ID, parent ID 1, device 8:id, root, mount point,
    // options, a shared:id optional field, the "-" separator, type, source and super options. For
    // example mount(3, "/", "/sys", "sysfs", "sysfs") gives "3 1 8:3 / /sys rw,relatime shared:3 -
    // sysfs sysfs rw". Root and point are copied as given, so callers write escapes such as \040
    // themselves.
    return QByteArray::number(id) + " 1 8:" + QByteArray::number(id) + ' ' + root + ' ' + point +
           " rw,relatime shared:" + QByteArray::number(id) + " - " + type + ' ' + source + " rw\n";
}

// Fixed callbacks and values handed to volumesFromMountInfo, so every row of
// drivesOfAMountTable_data sees the same labels, removable device and home directory.
VolumeFacts sampleFacts() {
    VolumeFacts facts;
    // Answers by mount point alone and ignores the second argument. Any other mount point gets an
    // empty label, which the rows expect as "[]", as in "/home []". Labels are expected in lower
    // case: "System" becomes "/ [system]".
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
    // Only /dev/sdb1 is removable; in the desktop row it is the stick at /run/media/ann/STICK,
    // whose expected line is the bare mount point with no label.
    facts.removable = [](const QString &device) { return device == QLatin1String("/dev/sdb1"); };
    // In the desktop row the tmpfs beneath this directory, /home/ann/scratch, is expected as a ram
    // drive, while the tmpfs mounts at /dev/shm, /run, /tmp and /run/user/1000 are left out.
    facts.homeDirectory = QStringLiteral("/home/ann");
    return facts;
}

// Gives every character 6 pixels, so labelShortening_data can state the room in characters:
// "/.../cc/name" has 12 characters and needs 72 pixels.
int sixPerCharacter(const QString &text) { return 6 * int(text.size()); }

}  // namespace

class TestBrowserCore : public QObject {
    Q_OBJECT

private slots:
    void wildcardMatching_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        // "*.*" must take names with no dot and the ".." entry, so the mask's dot cannot be a
        // literal dot the name has to contain.
        QTest::newRow("star-dot-star takes a name without dot") << "README" << "*.*" << true;
        QTest::newRow("star-dot-star takes the parent entry") << ".." << "*.*" << true;
        QTest::newRow("extension") << "list.txt" << "*.txt" << true;
        QTest::newRow("extension without regard to case") << "LIST.TXT" << "*.txt" << true;
        QTest::newRow("longer extension") << "list.txt2" << "*.txt" << false;
        // With the star taking nothing, ".tar.gz" is left against ".gz" and fails at 't' against
        // 'g'; the matcher must go back and let the star take ".tar" so ".gz" matches the rest.
        QTest::newRow("inner star back-tracks") << "a.tar.gz" << "a*.gz" << true;
        QTest::newRow("question mark is one character") << "abc" << "a?c" << true;
        QTest::newRow("question mark is not zero characters") << "ac" << "a?c" << false;
        // A mask ending in ".*" also takes the name with no extension, but only where the name
        // ends right there, so "notesx" fails.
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

    // A file is a Program by the extension exe, com, bat or pif in any case, or by its execute
    // bit; anything else is a Document, including "exe.txt", where exe is not the extension.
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
        // A name that is nothing but ".exe" is expected as a Document, so a leading dot does not
        // start an extension here.
        QTest::newRow("the bare extension") << ".exe" << false << EntryPicture::Document;
    }
    void pictureOfAFile() {
        QFETCH(QString, name);
        QFETCH(bool, executable);
        QFETCH(EntryPicture, picture);
        QCOMPARE(filePicture(name, executable), picture);
    }

    // '*' or '?' anywhere counts, in the directory part too. Square brackets are how the file list
    // shows directories ("[alpha]" in the Linux test), and they are not wildcard characters.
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

    // The rows require directories to go from the front, replaced by "...", keeping as many
    // trailing ones as fit. "/a/bb/cc/name" has 13 characters; with room 12, "/.../cc/name" (12)
    // fits, and with room 11 only "/.../name" (9) does. When no directory is left, the root goes,
    // then the "...", and the name itself is never cut.
    void labelShortening_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("characters");  // room, in characters of 6 pixels
        QTest::addColumn<QString>("shown");
        QTest::newRow("root") << "/" << 0 << "/";
        QTest::newRow("fits") << "/usr/share" << 10 << "/usr/share";
        QTest::newRow("one directory goes") << "/a/bb/cc/name" << 12 << "/.../cc/name";
        QTest::newRow("two directories go") << "/a/bb/cc/name" << 11 << "/.../name";
        QTest::newRow("every directory goes") << "/home/user/projects/game" << 10 << "/.../game";
        // "/.../nameee" has 11 characters, one too many for 10, so the root slash goes and
        // ".../nameee" fits exactly; with room 9 only the name is left.
        QTest::newRow("then the root") << "/aa/bb/nameee" << 10 << ".../nameee";
        QTest::newRow("then all but the name") << "/aa/bb/nameee" << 9 << "nameee";
        QTest::newRow("a name too wide stays whole") << "/aa/averyveryverylongname" << 8 << "averyveryverylongname";
        QTest::newRow("top level name alone") << "/averyverylongname" << 8 << "averyverylongname";
        QTest::newRow("drive root") << "c:\\" << 0 << "c:\\";
        QTest::newRow("drive path fits") << "c:\\games\\lists" << 14 << "c:\\games\\lists";
        // The literals double each backslash: this path is c:\a\bb\cc\name with 15 characters, and
        // at room 14 "c:\...\cc\name" fits exactly, the drive kept in front.
        QTest::newRow("drive stays in front") << "c:\\a\\bb\\cc\\name" << 14 << "c:\\...\\cc\\name";
        QTest::newRow("every directory after the drive goes") << "c:\\a\\bb\\cc\\name" << 13 << "c:\\...\\name";
        QTest::newRow("then the drive") << "c:\\aa\\bb\\nameee" << 10 << "...\\nameee";
        QTest::newRow("then all but the name after a drive") << "c:\\aa\\bb\\nameee" << 9 << "nameee";
        QTest::newRow("a drive's slashes are kept") << "C:/a/bb/cc/name" << 14 << "C:/.../cc/name";
        // Server and share are kept together like a drive: "\\server\share\...\name" has 23
        // characters and fits 24, and at 22 the whole prefix goes at once, leaving "...\name".
        QTest::newRow("network share stays in front")
            << "\\\\server\\share\\projects\\name" << 24 << "\\\\server\\share\\...\\name";
        QTest::newRow("then the share") << "\\\\server\\share\\projects\\name" << 22 << "...\\name";
    }
    void labelShortening() {
        QFETCH(QString, path);
        QFETCH(int, characters);
        QFETCH(QString, shown);
        QCOMPARE(shortenedPath(path, 6 * characters, sixPerCharacter), shown);
    }

    // In the label's real font the shortened path fits the 185 pixels.
    void labelShorteningInTheLabelFont() {
        // Measures with the real metrics of the label font, so proportional widths are checked
        // rather than sixPerCharacter's even ones.
        const QFontMetrics metrics(fonts::msSansSerif());
        const QString path = QStringLiteral("/srv/projects/role-playing/chapter-one/word-lists/final-versions");
        const QString shown = shortenedPath(path, 185, metrics);
        // Makes sure the path is really too wide; otherwise it would come back whole and the
        // checks below would prove nothing.
        QVERIFY(metrics.horizontalAdvance(path) > 185);
        QVERIFY2(metrics.horizontalAdvance(shown) <= 185, qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("/.../")));
        QVERIFY(shown.endsWith(QStringLiteral("/final-versions")));
        // One directory more would not have fitted.
        const QString rest = shown.mid(5);
        QVERIFY(path.endsWith('/' + rest));
        // prefix is the path without "/" and the kept tail, and previous its last directory, the
        // last one left out. With a tail of "word-lists/final-versions", prefix is
        // "/srv/projects/role-playing/chapter-one" and previous is "chapter-one".
        const QString prefix = path.left(path.size() - rest.size() - 1);
        const QString previous = prefix.mid(prefix.lastIndexOf('/') + 1);
        // Adding that directory back must overflow 185 pixels, so the shortener keeps as many
        // directories as fit, not fewer.
        QVERIFY(metrics.horizontalAdvance("/.../" + previous + '/' + rest) > 185);
    }

    void acceptedChangeOfDirectory() {
        QTemporaryDir tmp;
        const QString before = QDir::currentPath();
        changeDirectory(tmp.path());
        // canonicalPath resolves any links in the temporary path, as the working directory read
        // back after the change has them resolved.
        QCOMPARE(QDir::currentPath(), QDir(tmp.path()).canonicalPath());
        // Restores the old working directory before tmp goes out of scope and removes its
        // directory, so later tests start where they did.
        QVERIFY(QDir::setCurrent(before));
    }

    // Rows pair a table with flat triples of mount point, kind and text. The drives are expected
    // sorted by mount point, not in table order: the stick, mounted before the CD, comes last in
    // the desktop row.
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
        // Pseudo file systems, /dev, /run, /tmp, the squashfs and autofs are left out. Labels and
        // network sources are lower-cased while mount points keep their case, as
        // "/run/media/ann/STICK" shows; a network drive shows its source without brackets.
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
        // Only the overlay root is expected; the bind mounts of single files at /etc/hosts and
        // /etc/resolv.conf, whose root field is a path on the host disk, and mqueue are left out.
        QTest::newRow("container") << container << QStringList{"/", "fixed", "/ [system]"};

        QByteArray unusual;
        unusual += mount(1, "/", "/", "btrfs", "/dev/sda2");
        // A btrfs subvolume has a root field other than "/", yet /home is still expected as a
        // fixed drive.
        unusual += mount(2, "/@home", "/home", "btrfs", "/dev/sda2");
        // The kernel writes a space as \040; the expected mount point and the label lookup both
        // use "/media/My Disk" with a real space.
        unusual += mount(3, "/", "/media/My\\040Disk", "ext4", "/dev/sdc1");
        // Two mounts at /mnt/nas: the expected line is the later nfs4 one, network with source
        // "nas:/export", not the ext4 disk beneath it.
        unusual += mount(4, "/", "/mnt/nas", "ext4", "/dev/sdd1");
        unusual += mount(5, "/", "/mnt/nas", "nfs4", "nas:/Export");  // mounted over the disk
        // The tmpfs at /mnt is left out, while the ramfs at /mnt/ram below it is expected as a ram
        // drive.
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
        // A network mount whose source is "none" is expected to show its label, "[archive]" from
        // sampleFacts, in brackets instead of a share name.
        QTest::newRow("share without a name") << nameless
                                               << QStringList{"/", "fixed", "/ [system]",
                                                              "/mnt/nas", "network", "/mnt/nas [archive]"};
    }
    void drivesOfAMountTable() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, expected);
        // Indexed by int(v.kind), so these names must stay in the order of DriveKind's values.
        static const char *kinds[] = {"removable", "fixed", "network", "cdrom", "ram"};
        QStringList got;
        for (const Volume &v : volumesFromMountInfo(table, sampleFacts()))
            got << v.mountPoint << QLatin1String(kinds[int(v.kind)]) << v.text;
        QCOMPARE(got, expected);
    }

    // volumeIndexOf must pick the longest mount point that holds the path in whole components:
    // "/homework" belongs to "/", not "/home", and "/home/ann/scratch/notes" to the nested mount.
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


    // The drive selector's lines for the drive letters the system reports:
    // letter order, the letter in lower case and a colon, labels in lower case
    // in brackets, a share by its network name, a removable drive by its
    // letter alone (its medium never asked for a label), letters of no listed
    // kind left out.
    void drivesOfDriveLetters() {
        // Letter x is set in the bitmask below but missing here, so its kind is nullopt and the
        // drive is expected to be left out.
        const QMap<char, DriveKind> kinds = {{'a', DriveKind::Removable}, {'c', DriveKind::Fixed},
                                             {'d', DriveKind::CdRom},     {'n', DriveKind::Network},
                                             {'p', DriveKind::Network},   {'r', DriveKind::Ram},
                                             {'z', DriveKind::Fixed}};
        // d and z have no label and are expected as "d: []" and "z: []".
        const QMap<char, QString> labels = {{'c', "Windows"}, {'p', "Archive"}, {'r', "RAMDISK"}};
        QString labelsAsked;
        DriveLetterFacts facts;
        facts.kind = [&](char letter) -> std::optional<DriveKind> {
            if (!kinds.contains(letter))
                return std::nullopt;  // a letter without a root directory
            return kinds.value(letter);
        };
        facts.label = [&](char letter) {
            labelsAsked += QLatin1Char(letter);
            return labels.value(letter);
        };
        // Only n has a share name; p is network too but without one, so it is expected with its
        // label "[archive]" instead.
        facts.share = [](char letter) { return letter == 'n' ? QStringLiteral("\\\\Server\\Games") : QString(); };
        // One bit per letter, bit i for 'a' + i: 'a' sets bit 0 and 'c' bit 2, value 4.
        quint32 letters = 0;
        for (const char letter : {'a', 'c', 'd', 'n', 'p', 'r', 'x', 'z'})
            letters |= quint32(1) << (letter - 'a');

        static const char *kindNames[] = {"removable", "fixed", "network", "cdrom", "ram"};
        QStringList got;
        for (const Volume &v : volumesFromDriveLetters(letters, facts))
            got << v.mountPoint << QLatin1String(kindNames[int(v.kind)]) << v.text;
        QCOMPARE(got, (QStringList{"a:", "removable", "a:",
                                   "c:", "fixed", "c: [windows]",
                                   "d:", "cdrom", "d: []",
                                   "n:", "network", "n: \\\\server\\games",
                                   "p:", "network", "p: [archive]",
                                   "r:", "ram", "r: [ramdisk]",
                                   "z:", "fixed", "z: []"}));
        // The removable a, the shared n and the unknown x are never asked for a label; the others
        // are asked in letter order.
        QCOMPARE(labelsAsked, QStringLiteral("cdprz"));
    }

    // The letter is matched in either case and with either separator; a letter not in the list or
    // a path without a letter gives a negative index.
    void driveHoldingAPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drive");  // "" for none
        QTest::newRow("drive root") << "C:/" << "c:";
        QTest::newRow("letter in either case") << "c:/Users/ann" << "c:";
        QTest::newRow("backslashes") << "D:\\music\\old" << "d:";
        QTest::newRow("a drive not listed") << "E:/data" << "";
        QTest::newRow("network path without a letter") << "//server/share/x" << "";
    }
    void driveHoldingAPath() {
        QFETCH(QString, path);
        QFETCH(QString, drive);
        const QList<Volume> volumes = {{"a:", DriveKind::Removable, "a:"},
                                       {"c:", DriveKind::Fixed, "c: []"},
                                       {"d:", DriveKind::CdRom, "d: []"}};
        const qsizetype index = volumeIndexOf(path, volumes);
        // A negative index means no drive and is compared as the empty string of the "" rows.
        QCOMPARE(index < 0 ? QString() : volumes[index].mountPoint, drive);
    }
};

// QFontMetrics in labelShorteningInTheLabelFont needs a GUI application object, which QTEST_MAIN
// sets up where the guiless main would not.
QTEST_MAIN(TestBrowserCore)
#include "test_browser_core.moc"
