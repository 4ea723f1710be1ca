// Reading a directory on a POSIX system: the kind of each entry as the
// directory read gives it, links followed to their targets, entries the lists
// leave out, names that are not valid text, and the same kinds when the read
// gives no type and the system is asked instead.
#include "file_browser/directory_entries.h"
#include "file_browser/directory_read_linux.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace browser;

Q_DECLARE_METATYPE(std::optional<browser::EntryKind>)

namespace {

const char *kindName(const std::optional<EntryKind> &kind) {
    if (!kind)
        return "left out";
    switch (*kind) {
    case EntryKind::Directory: return "directory";
    case EntryKind::File: return "file";
    case EntryKind::DanglingLink: return "dangling link";
    }
    return "?";
}

QByteArray pathIn(const QTemporaryDir &dir, const QByteArray &name) { return QFile::encodeName(dir.path()) + '/' + name; }

bool makeFile(const QByteArray &path, mode_t mode = 0644) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    return fd >= 0 && ::write(fd, "x", 1) == 1 && ::close(fd) == 0 && ::chmod(path.constData(), mode) == 0;
}

// Makes one entry of the named case in the directory, under the name.
bool makeCase(const QTemporaryDir &dir, const QByteArray &kind, const QByteArray &name) {
    const QByteArray path = pathIn(dir, name);
    if (kind == "file")
        return makeFile(path);
    if (kind == "program")
        return makeFile(path, 0755);
    if (kind == "unreadable file")
        return makeFile(path, 0);
    if (kind == "directory")
        return ::mkdir(path.constData(), 0755) == 0;
    if (kind == "closed directory")
        return ::mkdir(path.constData(), 0) == 0;
    if (kind == "link to directory")
        return ::mkdir(pathIn(dir, "target").constData(), 0755) == 0 && ::symlink("target", path.constData()) == 0;
    if (kind == "link to file")
        return makeFile(pathIn(dir, "target")) && ::symlink("target", path.constData()) == 0;
    if (kind == "dangling link")
        return ::symlink("nowhere", path.constData()) == 0;
    if (kind == "link loop")
        return ::symlink(name.constData(), path.constData()) == 0;
    if (kind == "pipe")
        return ::mkfifo(path.constData(), 0644) == 0;
    if (kind == "link to pipe")
        return ::mkfifo(pathIn(dir, "target").constData(), 0644) == 0 && ::symlink("target", path.constData()) == 0;
    if (kind == "socket") {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::copy(path.begin(), path.end(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    return false;
}

struct Read {
    QString name;
    EntryKind kind;
    Executable executable;
};

QList<Read> readAll(const QString &directory, ReadKinds kinds) {
    QList<Read> items;
    readDirectory(directory, kinds, [&](const DirectoryItem &item) {
        items.append({item.name.toString(), item.kind, item.executable});
    });
    return items;
}

std::optional<Read> find(const QList<Read> &items, const QString &name) {
    for (const Read &item : items)
        if (item.name == name)
            return item;
    return std::nullopt;
}

const char *kindOf(const QList<Read> &items, const QString &name) {
    const std::optional<Read> read = find(items, name);
    return kindName(read ? std::optional(read->kind) : std::nullopt);
}

// Runs the function as an unprivileged user when this process is the
// superuser, who may enter any directory; false when that is not possible.
template <class F>
bool withoutPrivileges(F &&f) {
    const uid_t user = ::geteuid();
    if (user == 0 && ::seteuid(65534) != 0)
        return false;
    f();
    return user != 0 || ::seteuid(0) == 0;
}

}  // namespace

class TestDirectoryReadPosix : public QObject {
    Q_OBJECT

private slots:
    // One entry of each case: what the file list reads of it, whether the
    // directory list does, and what the system says when the read gives no
    // type (the kind must not depend on whether the file system gives one).
    void kindOfEachEntry_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<std::optional<EntryKind>>("expected");
        QTest::newRow("file") << QByteArray("file") << std::optional(EntryKind::File);
        QTest::newRow("program") << QByteArray("program") << std::optional(EntryKind::File);
        QTest::newRow("file nobody may read") << QByteArray("unreadable file") << std::optional(EntryKind::File);
        QTest::newRow("directory") << QByteArray("directory") << std::optional(EntryKind::Directory);
        QTest::newRow("directory nobody may enter") << QByteArray("closed directory") << std::optional(EntryKind::Directory);
        QTest::newRow("link to a directory") << QByteArray("link to directory") << std::optional(EntryKind::Directory);
        QTest::newRow("link to a file") << QByteArray("link to file") << std::optional(EntryKind::File);
        QTest::newRow("dangling link") << QByteArray("dangling link") << std::optional(EntryKind::DanglingLink);
        QTest::newRow("link to itself") << QByteArray("link loop") << std::optional(EntryKind::DanglingLink);
        QTest::newRow("pipe") << QByteArray("pipe") << std::optional<EntryKind>();
        QTest::newRow("link to a pipe") << QByteArray("link to pipe") << std::optional<EntryKind>();
        QTest::newRow("socket") << QByteArray("socket") << std::optional<EntryKind>();
    }
    void kindOfEachEntry() {
        QFETCH(QByteArray, kind);
        QFETCH(std::optional<EntryKind>, expected);
        QTemporaryDir dir;
        QVERIFY(makeCase(dir, kind, "entry"));

        const QList<Read> items = readAll(dir.path(), ReadKinds::All);
        QCOMPARE(kindOf(items, QStringLiteral("entry")), kindName(expected));
        if (const std::optional<Read> read = find(items, QStringLiteral("entry")))  // only a file's permissions are left to ask
            QVERIFY(read->executable == (read->kind == EntryKind::File ? Executable::Unknown : Executable::No));
        const bool inDirectoryList = find(readAll(dir.path(), ReadKinds::DirectoriesOnly), QStringLiteral("entry")).has_value();
        QCOMPARE(inDirectoryList, expected == EntryKind::Directory);

        DIR *open = ::opendir(QFile::encodeName(dir.path()).constData());
        QVERIFY(open);
        unsigned char type = DT_UNKNOWN;
        while (const dirent *entry = ::readdir(open))
            if (QByteArrayView(entry->d_name) == "entry")
                type = entry->d_type;
        const std::optional<EntryKind> withType = entryKind(::dirfd(open), "entry", type);
        const std::optional<EntryKind> asked = entryKind(::dirfd(open), "entry", DT_UNKNOWN);
        ::closedir(open);
        QCOMPARE(kindName(withType), kindName(expected));
        QCOMPARE(kindName(asked), kindName(expected));
    }

    // A name is listed as the text it decodes to; one that is not valid UTF-8
    // is not listed at all, by either list.
    void namesAsText_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("listedAs");  // null: not listed
        QTest::newRow("accents") << QByteArray("file") << QByteArray("Ärger.txt") << QString::fromUtf8("Ärger.txt");
        QTest::newRow("outside the basic plane") << QByteArray("file") << QByteArray("\xf0\x9f\x97\xa1.png")
                                                 << QString::fromUtf8("\xf0\x9f\x97\xa1.png");
        QTest::newRow("byte order mark first") << QByteArray("file") << QByteArray("\xef\xbb\xbf" "list.txt")
                                               << QString(QChar(0xFEFF)) + QStringLiteral("list.txt");
        QTest::newRow("Latin-1 byte") << QByteArray("file") << QByteArray("caf\xe9.txt") << QString();
        QTest::newRow("overlong form") << QByteArray("file") << QByteArray("a\xc0\xafz") << QString();
        QTest::newRow("encoded surrogate") << QByteArray("file") << QByteArray("a\xed\xa0\x80z") << QString();
        QTest::newRow("directory with a Latin-1 name") << QByteArray("directory") << QByteArray("Stra\xdf" "e") << QString();
    }
    void namesAsText() {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, name);
        QFETCH(QString, listedAs);
        QTemporaryDir dir;
        QVERIFY(makeCase(dir, kind, name));
        QVERIFY(makeCase(dir, "file", "plain"));
        QStringList names;
        for (const Read &item : readAll(dir.path(), ReadKinds::All))
            names << item.name;
        names.sort();
        QStringList expected = {QStringLiteral("."), QStringLiteral(".."), QStringLiteral("plain")};
        if (!listedAs.isNull())
            expected << listedAs;
        expected.sort();
        QCOMPARE(names, expected);
        if (kind == "directory")
            QCOMPARE(readAll(dir.path(), ReadKinds::DirectoriesOnly).size(), 2);  // "." and ".." alone
        // Qt's own removal of the folder passes over such a name.
        const QByteArray path = pathIn(dir, name);
        QCOMPARE(kind == "directory" ? ::rmdir(path.constData()) : ::unlink(path.constData()), 0);
    }

    // In a directory that may be read but not entered, the read still gives
    // each entry's kind, but nothing more: a link's target cannot be reached
    // and a file's permissions cannot be asked. Asked without the read's type,
    // the system tells nothing, and the entry is left out.
    void directoryThatCannotBeEntered() {
        QTemporaryDir tmp;
        QVERIFY(::chmod(QFile::encodeName(tmp.path()).constData(), 0755) == 0);
        const QString closed = tmp.path() + QStringLiteral("/closed");
        QVERIFY(::mkdir(QFile::encodeName(closed).constData(), 0755) == 0);
        const QByteArray top = QFile::encodeName(closed) + '/';
        QVERIFY(makeFile(top + "program", 0755));
        QVERIFY(::mkdir(top + "sub", 0755) == 0);
        QVERIFY(::symlink("sub", top + "link") == 0);
        QVERIFY(::chmod(QFile::encodeName(closed).constData(), 0644) == 0);  // read, not enter

        QList<Read> items;
        std::optional<EntryKind> asked = EntryKind::File;
        QList<FileEntry> entries;
        bool entered = false;
        const bool ran = withoutPrivileges([&] {
            entered = ::faccessat(AT_FDCWD, top + "sub", F_OK, AT_EACCESS) == 0;
            items = readAll(closed, ReadKinds::All);
            DIR *open = ::opendir(QFile::encodeName(closed).constData());
            if (open) {
                asked = entryKind(::dirfd(open), "program", DT_UNKNOWN);
                ::closedir(open);
            }
            entries = listFileEntries(closed, QStringLiteral("*.*"));
        });
        ::chmod(QFile::encodeName(closed).constData(), 0755);
        if (!ran)
            QSKIP("cannot read as an unprivileged user here");
        if (entered)
            QSKIP("this user may enter any directory");

        QCOMPARE(kindOf(items, "program"), "file");
        QCOMPARE(kindOf(items, "sub"), "directory");
        QCOMPARE(kindOf(items, "link"), "dangling link");
        QCOMPARE(kindName(asked), "left out");
        // The file's permissions cannot be read: it shows as a document.
        QVERIFY(entries.contains(FileEntry{QStringLiteral("program"), EntryPicture::Document}));
        QVERIFY(entries.contains(FileEntry{QStringLiteral("link"), EntryPicture::Document}));
        QVERIFY(entries.contains(FileEntry{QStringLiteral("[sub]"), EntryPicture::Folder}));
    }

    // The directory list holds directories and links to them, nothing else;
    // the file list of the same folder holds files and dangling links too.
    void directoryListHoldsDirectoriesOnly() {
        QTemporaryDir dir;
        const auto at = [&](const char *name) { return pathIn(dir, name); };
        QVERIFY(::mkdir(at("sub"), 0755) == 0);
        QVERIFY(::symlink("sub", at("link to sub")) == 0);
        QVERIFY(makeFile(at("file")));
        QVERIFY(::symlink("nowhere", at("dangling")) == 0);
        QVERIFY(::symlink("loop", at("loop")) == 0);
        QVERIFY(::mkfifo(at("pipe"), 0644) == 0);
        QVERIFY(::symlink("pipe", at("link to pipe")) == 0);
        QVERIFY(makeCase(dir, "socket", "socket"));

        QStringList subdirectories;
        for (const DirectoryLine &line : directoryLines(dir.path()))
            if (line.picture == FolderPicture::Closed)
                subdirectories << line.text;
        QCOMPARE(subdirectories, (QStringList{"link to sub", "sub"}));

        QStringList shown, readAlong;
        FileListing listing = readFileListing(dir.path(), QStringLiteral("*.*"), &readAlong);
        for (qsizetype i = 0; i < listing.size(); ++i)
            shown << listing.text(i).toString();
        QCOMPARE(shown, (QStringList{"[..]", "[.]", "[link to sub]", "[sub]", "dangling", "file", "loop"}));
        readAlong.sort();
        QCOMPARE(readAlong, subdirectories);
    }
};

QTEST_APPLESS_MAIN(TestDirectoryReadPosix)
#include "test_directory_read_linux.moc"
