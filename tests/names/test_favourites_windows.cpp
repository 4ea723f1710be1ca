// The favourites on Windows: kept in the user's roaming application data
// folder, and a file another program holds open for writing is reported and
// left alone.
#include "names/favourites.h"
#include "names/names_checks.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <windows.h>

class TestFavouritesWindows : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

private slots:
    // %APPDATA%\vexotool\favourites.txt; a relative APPDATA is no folder of
    // the user's, and the system's own record of the folder serves.
    void defaultPathIsInAppData_data() {
        QTest::addColumn<QString>("appData");
        QTest::addColumn<QString>("expected");
        const QString known = qEnvironmentVariable("APPDATA");
        QTest::newRow("as the system sets it") << known << known + QStringLiteral("\\vexotool\\favourites.txt");
        QTest::newRow("set elsewhere") << "D:\\Profiles\\ann" << "D:\\Profiles\\ann\\vexotool\\favourites.txt";
        QTest::newRow("relative, ignored") << "data" << known + QStringLiteral("\\vexotool\\favourites.txt");
    }
    void defaultPathIsInAppData() {
        QFETCH(QString, appData);
        QFETCH(QString, expected);
        const QByteArray old = qgetenv("APPDATA");
        qputenv("APPDATA", appData.toUtf8());
        const QString got = favourites::defaultPath();
        qputenv("APPDATA", old);
        QCOMPARE(got.toLower(), expected.toLower());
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
