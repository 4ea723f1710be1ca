// The widget-free side of keeping names: the shown name, the record of the
// names made, the favourites file and the saved name lists.
#include "app/failure.h"
#include "names/favourites.h"
#include "names/names_checks.h"
#include "names/name_list_file.h"
#include "names/name_record.h"
#include "names/shown_name.h"

#include <QDir>
#include <QFile>
#include <QPersistentModelIndex>
#include <QTemporaryDir>
#include <QTest>

class TestNamesCore : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

    QString path(const char *name) const { return tmp.filePath(QString::fromUtf8(name)); }

private slots:
    void shownName_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("name");
        QTest::newRow("both halves") << "Crimson" << "Crown" << "Crimson Crown";
        QTest::newRow("blanks around, and the break's blank") << "  Crimson " << "Crown \t" << "Crimson Crown";
        QTest::newRow("first half empty") << "" << "Crown" << "Crown";
        QTest::newRow("second half blank") << "Crimson" << "   " << "Crimson";
        QTest::newRow("both empty") << "" << " " << "";
        QTest::newRow("blanks inside a half stay") << "Old  Iron" << "Crown" << "Old  Iron Crown";
    }
    void shownName() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, name);
        QCOMPARE(names::shownName(first, second), name);
    }

    // Newest first, each name once with its count; a repeat moves to the top
    // (a moved row, so a view keeps its selection on it).
    void recordKeepsNewestFirstWithCounts() {
        NameRecord record;
        QVERIFY(record.record(QStringLiteral("Crimson Crown")));
        QVERIFY(record.record(QStringLiteral("Azure Blade")));
        QVERIFY(record.record(QStringLiteral("Golden Star")));
        QPersistentModelIndex crown(record.index(2, NameRecord::NameColumn));
        QVERIFY(record.record(QStringLiteral(" Crimson Crown ")));
        QVERIFY(!record.record(QStringLiteral("  ")));
        QCOMPARE(record.names(), QStringList({u8("Crimson Crown"), u8("Golden Star"), u8("Azure Blade")}));
        QCOMPARE(record.countAt(0), 2);
        QCOMPARE(record.countAt(1), 1);
        QCOMPARE(crown.row(), 0);
        QCOMPARE(record.data(record.index(0, NameRecord::CountColumn)).toInt(), 2);
        QCOMPARE(record.headerData(NameRecord::NameColumn, Qt::Horizontal).toString(), u8("Nom"));
        // Again at the top: only its count changes.
        QVERIFY(record.record(QStringLiteral("Crimson Crown")));
        QCOMPARE(record.size(), 3);
        QCOMPARE(record.countAt(0), 3);
    }

    // The 501st name pushes the oldest out; a name that came back after
    // falling out counts from one again.
    void recordKeepsTheLatest500() {
        NameRecord record;
        for (int i = 0; i <= NameRecord::kCapacity; ++i)
            record.record(QStringLiteral("name %1").arg(i));
        QCOMPARE(record.size(), 500);
        QCOMPARE(record.rowCount(), 500);
        QCOMPARE(record.nameAt(0), u8("name 500"));
        QCOMPARE(record.nameAt(499), u8("name 1"));
        QVERIFY(!record.names().contains(u8("name 0")));
        record.record(QStringLiteral("name 0"));
        QCOMPARE(record.size(), 500);
        QCOMPARE(record.countAt(0), 1);
        QCOMPARE(record.nameAt(499), u8("name 2"));
        // A repeat of a kept name pushes nothing out.
        record.record(QStringLiteral("name 2"));
        QCOMPARE(record.nameAt(499), u8("name 3"));
        QCOMPARE(record.countAt(0), 2);
    }

    void parseReadsWhatPeopleWrite_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("one a line") << QByteArray("Crimson Crown\nAzure Blade\n") << QStringList{"Crimson Crown", "Azure Blade"};
        QTest::newRow("CR LF, no last break") << QByteArray("A\r\nB") << QStringList{"A", "B"};
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF\xC3\x89lo\xC3\xAFse Vane\n") << QStringList{u8("Éloïse Vane")};
        QTest::newRow("blank lines and blanks") << QByteArray("\n  A \n\t\nB\n\n") << QStringList{"A", "B"};
        QTest::newRow("a name twice") << QByteArray("A\nB\nA\n") << QStringList{"A", "B"};
    }
    void parseReadsWhatPeopleWrite() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(favourites::parse(bytes, QStringLiteral("f.txt")), names);
    }

    // A missing file is an empty list; names added and removed come back in
    // the next run, as UTF-8 lines, in a data folder made on the way.
    void favouritesRoundTrip() {
        const QString file = path("data/vexotool/favourites.txt");
        favourites::Store store(file);
        store.load();
        QVERIFY(store.isLoaded());
        QCOMPARE(store.names(), QStringList());
        store.add(QStringLiteral("Crimson Crown"));
        store.add(u8("Éloïse Vane"));
        store.add(QStringLiteral(" Crimson Crown"));
        store.add(QStringLiteral("Azure Blade"));
        store.remove(QStringLiteral("Crimson Crown"));
        store.remove(QStringLiteral("Not there"));
        QCOMPARE(readAll(file), QByteArray("\xC3\x89lo\xC3\xAFse Vane\nAzure Blade\n"));
        favourites::Store nextRun(file);
        nextRun.load();
        QCOMPARE(nextRun.names(), QStringList({u8("Éloïse Vane"), u8("Azure Blade")}));
        QVERIFY(nextRun.contains(QStringLiteral("Azure Blade")));
    }

    // A name written into the file while the store is open (by hand, or by
    // another running copy) survives the store's next change.
    void changesMadeMeanwhileAreKept() {
        const QString file = path("meanwhile/favourites.txt");
        favourites::Store store(file);
        store.add(QStringLiteral("Crimson Crown"));
        QFile other(file);
        QVERIFY(other.open(QIODevice::Append));
        other.write("Azure Blade\n");
        other.close();
        store.add(QStringLiteral("Iron Oath"));
        QCOMPARE(readAll(file), QByteArray("Crimson Crown\nAzure Blade\nIron Oath\n"));
        store.remove(QStringLiteral("Crimson Crown"));
        QCOMPARE(store.names(), QStringList({QStringLiteral("Azure Blade"), QStringLiteral("Iron Oath")}));
    }

    // A file the program did not write this way: a clear message naming the
    // file and the line; nothing is written, also when the user then adds or
    // removes a name.
    void damagedFileIsReportedAndKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not UTF-8") << QByteArray("Crimson Crown\n\xE9lo\xEFse\n") << u8("ligne 2, ce n'est pas du texte UTF-8");
        QTest::newRow("zero byte") << QByteArray("A\nB\nC\0D\n", 9) << u8("ligne 3, caractère de contrôle");
        QTest::newRow("escape") << QByteArray("\x1b[31mA\n") << u8("ligne 1, caractère de contrôle");
        QTest::newRow("truncated character") << QByteArray("A\nB\xC3") << u8("ligne 2, ce n'est pas du texte UTF-8");
    }
    void damagedFileIsReportedAndKept() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QString file = path("damaged.txt");
        writeRaw(file, bytes);
        favourites::Store store(file);
        const QString message = failureOf([&] { store.load(); });
        QVERIFY2(message.startsWith(u8("Le fichier des favoris %1 est endommagé : %2.").arg(file, problem)), qPrintable(message));
        QVERIFY(message.contains(u8("Il n'a pas été modifié")));
        QVERIFY(!store.isLoaded());
        QCOMPARE(store.names(), QStringList());
        QCOMPARE(failureOf([&] { store.add(QStringLiteral("New Name")); }), message);
        QCOMPARE(failureOf([&] { store.remove(QStringLiteral("A")); }), message);
        QCOMPARE(readAll(file), bytes);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u8("damaged.txt")});
        // Once repaired, the next change reads it and goes through.
        writeRaw(file, "A\n");
        store.add(QStringLiteral("New Name"));
        QCOMPARE(readAll(file), QByteArray("A\nNew Name\n"));
        QFile::remove(file);
    }

    // A favourites "file" that cannot be read (here a folder in its place):
    // the message says so, nothing is replaced.
    void unreadableFileIsReportedAndKept() {
        const QString folder = path("folder.txt");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        favourites::Store store(folder);
        const QString message = failureOf([&] { store.add(QStringLiteral("A")); });
        QCOMPARE(message, u8("Le fichier des favoris %1 ne peut pas être lu (Datei %1 kann nicht geöffnet werden). "
                             "Il n'a pas été modifié.").arg(folder));
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    }

    // A saved list: one name a line, CR LF, UTF-8; a name that is not there
    // cannot be created and says so.
    void savedNameLists() {
        const QString file = path("names.txt");
        names::writeNameList(file, {u8("Éloïse Vane"), u8("Crimson Crown")});
        QCOMPARE(readAll(file), QByteArray("\xC3\x89lo\xC3\xAFse Vane\r\nCrimson Crown\r\n"));
        names::writeNameList(file, {});
        QCOMPARE(readAll(file), QByteArray());
        const QString missing = path("no such folder/names.txt");
        QCOMPARE(failureOf([&] { names::writeNameList(missing, {QStringLiteral("A")}); }),
                 u8("Datei %1 kann nicht erstellt werden").arg(missing));
    }
};

QTEST_GUILESS_MAIN(TestNamesCore)
#include "test_names_core.moc"
