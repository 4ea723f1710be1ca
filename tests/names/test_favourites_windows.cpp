// The favourites on Windows: kept in the user's roaming application data
// folder, and a file another program holds open for writing is reported and
// left alone.
#include "names/favourites.h"
#include "names/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <windows.h>

class TestFavouritesWindows : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

private slots:
    void defaultPathIsInAppData() {
        const QString appData = qEnvironmentVariable("APPDATA");
        QVERIFY(!appData.isEmpty());
        QCOMPARE(favourites::defaultPath().toLower(),
                 QDir::toNativeSeparators(appData + QStringLiteral("/vexotool/favourites.txt")).toLower());
    }

    // Another program writing the file: nothing is read half-written, and
    // nothing is written over what it writes.
    void fileHeldOpenForWriting() {
        const QString file = tmp.filePath(QStringLiteral("favourites.txt"));
        writeRaw(file, "Kept Name\n");
        const HANDLE writer = ::CreateFileW(QDir::toNativeSeparators(file).toStdWString().c_str(), GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(writer != INVALID_HANDLE_VALUE);
        favourites::Store store(file);
        const QString why = failureOf([&] { store.add(QStringLiteral("A")); });
        ::CloseHandle(writer);
        QVERIFY2(why.contains(u8("ne peut pas être lu")), qPrintable(why));
        QVERIFY(!store.isLoaded());
        QCOMPARE(readAll(file), QByteArray("Kept Name\n"));
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u8("favourites.txt")});
        store.add(QStringLiteral("A"));
        QCOMPARE(readAll(file), QByteArray("Kept Name\nA\n"));
    }
};

QTEST_GUILESS_MAIN(TestFavouritesWindows)
#include "test_favourites_windows.moc"
