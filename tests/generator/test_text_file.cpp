// Reading and safely writing text files, with the failure messages the user
// sees: what every system does alike. test_text_file_<system>.cpp has the rest.
#include "generator/save_file_names.h"
#include "text_file_checks.h"

class TestTextFile : public InScratchFolder {
    Q_OBJECT
private slots:

    // Whatever the cause (missing file, empty name, directory, wildcards, an overlong name), each
    // row must fail with the message openFailure builds from the name exactly as passed.
    void readFailures_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing bare name") << "wordlist1.txt";
        QTest::newRow("empty name") << "";
        QTest::newRow("directory") << ".";
        QTest::newRow("missing directory") << "no/such/list.txt";
        QTest::newRow("wildcards") << "*.*";
        QTest::newRow("name too long") << QString(5000, QLatin1Char('n'));
    }
    void readFailures() {
        QFETCH(QString, name);
        QCOMPARE(failureOf([&] { textfile::readTextFile(name); }), openFailure(name));
    }

    // The second argument is a capacity. 1000 bytes against a capacity of 100 fail with the
    // memo-capacity message, while a capacity of exactly 1000 reads all 1000 characters, so the
    // bound is inclusive.
    void overCapacity() {
        writeRaw(QStringLiteral("big.txt"), QByteArray(1000, 'a'));
        QCOMPARE(failureOf([] { textfile::readTextFile(QStringLiteral("big.txt"), 100); }),
                 QString::fromUtf8("Text überschreitet Memo-Kapazität."));
        QCOMPARE(textfile::readTextFile(QStringLiteral("big.txt"), 1000).text.size(), 1000);
    }

    void saveWritesExactBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two entries") << QByteArray("a\r\nb");
        QTest::newRow("initial content") << QByteArray("Not loaded yet\r\n");
        QTest::newRow("empty") << QByteArray();
    }
    // Writing twice to one name covers both creating a file and replacing one. The filter then
    // shows only out.txt itself, with no save file beside it. The file is removed so the next row
    // starts without it.
    void saveWritesExactBytes() {
        QFETCH(QByteArray, bytes);
        textfile::writeFileSafely(QStringLiteral("out.txt"), bytes);
        QCOMPARE(readAll(QStringLiteral("out.txt")), bytes);
        textfile::writeFileSafely(QStringLiteral("out.txt"), bytes + "more");
        QCOMPARE(readAll(QStringLiteral("out.txt")), bytes + "more");
        QCOMPARE(entriesOf(tmp.path()).filter(QStringLiteral("out.txt")), QStringList{QStringLiteral("out.txt")});
        QFile::remove(QStringLiteral("out.txt"));
    }

    // A refused save names the file as passed, leaves an existing file whole
    // and no stray file behind.
    void refusedSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << "";
        QTest::newRow("missing directory") << "nowhere/list.txt";
        QTest::newRow("a directory") << "adir";
        QTest::newRow("read-only file") << "readonly.txt";
        QTest::newRow("wildcards in a missing directory") << "nowhere/*.*";
        QTest::newRow("a file inside a file") << "readonly.txt/x";
        QTest::newRow("name longer than a directory entry") << QString(300, QLatin1Char('n'));
    }
    // This setup runs for every row. The first setPermissions makes readonly.txt writable again,
    // so writeRaw can refill the file the previous row left read-only; on the first row the file
    // does not exist yet, and the unchecked call simply fails. The listing is taken after setup,
    // so only the refused save could change it.
    void refusedSaves() {
        QFETCH(QString, name);
        QDir().mkdir(QStringLiteral("adir"));
        QFile::setPermissions(QStringLiteral("readonly.txt"), QFile::ReadOwner | QFile::WriteOwner);
        writeRaw(QStringLiteral("readonly.txt"), "keep me");
        QVERIFY(QFile::setPermissions(QStringLiteral("readonly.txt"),
                                      QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
        const QStringList before = entriesOf(tmp.path());
        QCOMPARE(failureOf([&] { textfile::writeFileSafely(name, "new text"); }), createFailure(name));
        QCOMPARE(readAll(QStringLiteral("readonly.txt")), QByteArray("keep me"));
        QCOMPARE(entriesOf(tmp.path()), before);
        QVERIFY(QFileInfo(QStringLiteral("adir")).isDir());
    }

    // The names of a save's new files, which a later save takes for an ended
    // save's leftovers and removes: only a prefix and six letters or digits.
    void saveFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("six letters and digits") << ".list.txt.saving-aZ09bY" << true;
        QTest::newRow("five") << ".list.txt.saving-aZ09b" << false;
        QTest::newRow("seven") << ".list.txt.saving-aZ09bYc" << false;
        QTest::newRow("a dot among them") << ".list.txt.saving-aZ0.bY" << false;
        QTest::newRow("a letter beyond ASCII") << QString::fromUtf8(".list.txt.saving-aZ09bé") << false;
    }
    void saveFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        // With a limit of 100, the short name "list.txt" is kept whole in the prefix.
        const QString prefix = textfile::saveFilePrefix(QStringLiteral("list.txt"), 100);
        QCOMPARE(prefix, QStringLiteral(".list.txt.saving-"));
        QVERIFY(name.startsWith(prefix));
        // The check takes the prefix length and must give the same answer for the QString and for
        // its UTF-8 bytes.
        QCOMPARE(textfile::hasSaveFileSuffix(name, prefix.size()), leftover);
        QCOMPARE(textfile::hasSaveFileSuffix(name.toUtf8(), prefix.size()), leftover);
    }

    // The random part passes the check, and the target's name is cut where
    // the system's names would run too long.
    void saveFileNameParts() {
        // The random suffix has kSaveSuffixLength characters and passes the check after the
        // 10-character prefix ".a.saving-".
        const QByteArray suffix = textfile::saveFileSuffix();
        QCOMPARE(suffix.size(), textfile::kSaveSuffixLength);
        QVERIFY(textfile::hasSaveFileSuffix(QByteArray(".a.saving-" + suffix), 10));
        // The second argument caps how much of the target's name goes into the prefix. The 300
        // 'n's become 200 or 100 between the leading dot and ".saving-", for byte names and
        // QString names alike.
        QCOMPARE(textfile::saveFilePrefix(QByteArray(300, 'n'), 200), '.' + QByteArray(200, 'n') + ".saving-");
        QCOMPARE(textfile::saveFilePrefix(QString(300, QLatin1Char('n')), 100),
                 QLatin1Char('.') + QString(100, QLatin1Char('n')) + QStringLiteral(".saving-"));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_text_file.moc"
