// Reading and safely writing text files on Windows: device names, drive
// letters and backslashes, files other programs hold open, the old file's
// attributes, what ended saves left behind, a full disk.
#include "text_file_checks.h"

#include <QRegularExpression>
#include <string>
#include <windows.h>

namespace {

std::wstring wide(const QString &path) { return QDir::toNativeSeparators(path).toStdWString(); }

// A handle on a file, as another program would hold it: the sharing decides
// what the file's other users may do meanwhile. Windows checks sharing handle
// by handle, so one in this process stands for one in another.
class OtherHandle {
public:
    OtherHandle(const QString &path, DWORD access, DWORD sharing)
        : handle_(::CreateFileW(wide(path).c_str(), access, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr)) {}
    ~OtherHandle() {
        if (valid())
            ::CloseHandle(handle_);
    }
    OtherHandle(const OtherHandle &) = delete;
    OtherHandle &operator=(const OtherHandle &) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

bool underWine() {
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace

class TestTextFileWindows : public InScratchFolder {
    Q_OBJECT
private slots:

    // Device names are never opened: opening one can set the device going.
    void deviceNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("nul") << "NUL";
        QTest::newRow("console") << "CON";
        QTest::newRow("serial port in lower case") << "com1";
    }
    void deviceNames() {
        QFETCH(QString, name);
        QDir().mkdir(QStringLiteral("adir"));
        const QStringList before = entriesOf(tmp.path());
        QCOMPARE(failureOf([&] { textfile::readTextFile(name); }), openFailure(name));
        QCOMPARE(failureOf([&] { textfile::writeFileSafely(name, "text"); }), createFailure(name));
        QCOMPARE(entriesOf(tmp.path()), before);
    }

    // Every way of naming a file on Windows reaches it: drive letters in
    // either case, backslashes or slashes, a path relative to the current
    // directory, and one relative to a drive's own current directory ("d:sub\x").
    void namesWithDriveLetters_data() {
        const QString full = QDir::toNativeSeparators(tmp.filePath(QStringLiteral("sub/list.txt")));
        QTest::addColumn<QString>("name");
        QTest::newRow("backslashes") << full;
        QTest::newRow("slashes") << QDir::fromNativeSeparators(full);
        QTest::newRow("drive letter in lower case") << full.left(1).toLower() + full.mid(1);
        QTest::newRow("drive letter in upper case") << full.left(1).toUpper() + full.mid(1);
        QTest::newRow("relative with a backslash") << "sub\\list.txt";
        QTest::newRow("relative to the drive's directory") << full.left(2) + "sub\\list.txt";
    }
    void namesWithDriveLetters() {
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(QStringLiteral("sub")));
        const QString file = tmp.filePath(QStringLiteral("sub/list.txt"));
        writeRaw(file, "old");
        textfile::writeFileSafely(name, "new\r\n");
        QCOMPARE(readAll(file), QByteArray("new\r\n"));
        QCOMPARE(textfile::readTextFile(name).text, QStringLiteral("new\n"));
        QCOMPARE(entriesOf(tmp.filePath(QStringLiteral("sub"))), QStringList{QStringLiteral("list.txt")});
    }

    // A save over a file another program holds open: refused before anything
    // is written when the other program's sharing forbids writing or removing
    // the file, and both files stay as they were; let through when it allows
    // both.
    void targetHeldOpenElsewhere_data() {
        QTest::addColumn<uint>("access");
        QTest::addColumn<uint>("sharing");
        QTest::addColumn<bool>("saved");
        QTest::newRow("reader that shares reading only") << uint(GENERIC_READ) << uint(FILE_SHARE_READ) << false;
        QTest::newRow("writer that shares reading and writing")
            << uint(GENERIC_WRITE) << uint(FILE_SHARE_READ | FILE_SHARE_WRITE) << false;
        QTest::newRow("reader that shares reading and writing")
            << uint(GENERIC_READ) << uint(FILE_SHARE_READ | FILE_SHARE_WRITE) << false;
        QTest::newRow("reader that shares everything")
            << uint(GENERIC_READ) << uint(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) << true;
    }
    void targetHeldOpenElsewhere() {
        QFETCH(uint, access);
        QFETCH(uint, sharing);
        QFETCH(bool, saved);
        writeRaw(QStringLiteral("held.txt"), "old entries");
        const QStringList entriesBefore = entriesOf(tmp.path());
        {
            const OtherHandle other(QStringLiteral("held.txt"), access, sharing);
            QVERIFY(other.valid());
            const QString failure = failureOf([] { textfile::writeFileSafely(QStringLiteral("held.txt"), "new"); });
            QCOMPARE(failure, saved ? QStringLiteral("<no failure>") : createFailure(QStringLiteral("held.txt")));
        }
        QCOMPARE(readAll(QStringLiteral("held.txt")), saved ? QByteArray("new") : QByteArray("old entries"));
        QCOMPARE(entriesOf(tmp.path()), entriesBefore);  // no file of the save left behind
        // Once the other program lets go, the save goes through.
        textfile::writeFileSafely(QStringLiteral("held.txt"), "later");
        QCOMPARE(readAll(QStringLiteral("held.txt")), QByteArray("later"));
        QFile::remove(QStringLiteral("held.txt"));
    }

    // Reading lets others read meanwhile, but not write: a file another
    // program holds open for writing cannot be read.
    void readingBesideOtherPrograms_data() {
        QTest::addColumn<uint>("access");
        QTest::addColumn<uint>("sharing");
        QTest::addColumn<bool>("read");
        QTest::newRow("another reader") << uint(GENERIC_READ) << uint(FILE_SHARE_READ) << true;
        QTest::newRow("a writer that shares everything")
            << uint(GENERIC_WRITE) << uint(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) << false;
    }
    void readingBesideOtherPrograms() {
        QFETCH(uint, access);
        QFETCH(uint, sharing);
        QFETCH(bool, read);
        writeRaw(QStringLiteral("shared.txt"), "a\r\nb");
        const OtherHandle other(QStringLiteral("shared.txt"), access, sharing);
        QVERIFY(other.valid());
        QCOMPARE(failureOf([] { textfile::readTextFile(QStringLiteral("shared.txt")); }),
                 read ? QStringLiteral("<no failure>") : openFailure(QStringLiteral("shared.txt")));
    }

    // ReplaceFileW carries the old file's attributes over to the new one.
    void attributesOfTheOldFileAreKept() {
        if (underWine())
            QSKIP("Wine's ReplaceFileW moves the new file in as it is, without the old one's attributes");
        writeRaw(QStringLiteral("hidden.txt"), "old");
        const std::wstring path = wide(tmp.filePath(QStringLiteral("hidden.txt")));
        QVERIFY(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
        textfile::writeFileSafely(QStringLiteral("hidden.txt"), "new");
        QCOMPARE(readAll(QStringLiteral("hidden.txt")), QByteArray("new"));
        QVERIFY(::GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
        ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    // A save clears what an ended save of the same file left behind, but never
    // the new file of a save that is still running, which holds it open.
    void leftoversOfEndedSaves() {
        writeRaw(QStringLiteral("kept.txt"), "old");
        writeRaw(QStringLiteral(".kept.txt.saving-dead01"), "half a list");
        writeRaw(QStringLiteral(".kept.txt.saving-alive1"), "a list being written");
        writeRaw(QStringLiteral(".other.txt.saving-dead02"), "another file's");
        {
            const OtherHandle running(QStringLiteral(".kept.txt.saving-alive1"), GENERIC_WRITE | DELETE, 0);
            QVERIFY(running.valid());
            textfile::writeFileSafely(QStringLiteral("kept.txt"), "new");
        }
        QCOMPARE(readAll(QStringLiteral("kept.txt")), QByteArray("new"));
        const QStringList left = entriesOf(tmp.path()).filter(QRegularExpression(QStringLiteral("saving")));
        QCOMPARE(left, QStringList({QStringLiteral(".kept.txt.saving-alive1"), QStringLiteral(".other.txt.saving-dead02")}));
        for (const QString &name : left)
            QFile::remove(name);
    }

    // The disk fills up in the middle of the write: the save fails with the
    // write failure, the old file stays whole and nothing else is left. It
    // needs a folder on a drive with less than 64 KB free, named by
    // VEXO_SMALL_DRIVE_FOLDER.
    void fullDisk() {
        const QString dir = qEnvironmentVariable("VEXO_SMALL_DRIVE_FOLDER");
        ULARGE_INTEGER free{};
        if (dir.isEmpty() || !::GetDiskFreeSpaceExW(wide(dir).c_str(), &free, nullptr, nullptr) ||
            free.QuadPart > 64 * 1024)
            QSKIP("no folder on a small drive named (VEXO_SMALL_DRIVE_FOLDER)");
        const QString list = dir + QStringLiteral("/list.txt");
        const QByteArray old = largeList('o', 300);  // about 6 KB
        writeRaw(list, old);
        const QStringList before = entriesOf(dir);
        QCOMPARE(saveFailsWith(list, largeList('n', 200000), QStringLiteral("Stream-Write-Fehler.")), QString());
        QCOMPARE(readAll(list), old);
        QCOMPARE(entriesOf(dir), before);
        QFile::remove(list);
    }
};

QTEST_GUILESS_MAIN(TestTextFileWindows)
#include "test_text_file_windows.moc"
