// The real program run from a terminal with --names: no display, its output,
// its exit status and its one line on standard error, with lists of its own
// in a scratch folder. test_command_line_<system>.cpp has what differs: pipes
// that close, special files, consoles.
#include "command_line_runs.h"
#include "csv_records.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>


class TestCommandLineProcess : public WithListFolder {
    Q_OBJECT

    // The system's words for why a file cannot be opened.
    static QByteArray systemReason(const QString &path) {
        // Opening the same path here lets the expected reason use this system's own wording. If
        // the file opens after all, "<opened>" is returned, and then no error line can contain it.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QByteArray("<opened>") : file.errorString().toUtf8();
    }
    // The scratch lists come first, so `extra` supplies only the options under test. The exit
    // status and standard error are dropped, so tests that care about them call run themselves.
    QStringList names(const QStringList &extra) { return lines(run(QStringList{"--lists", lists()} + extra).out); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // Game titles: names that need quoting, in UTF-8 and in Windows-1252.
        writeList(QStringLiteral("wordlist1.txt"), "Lord \"Grim\"\r\nAsh,\r\nZo\xc3\xab\r\n");
        // This list ends lines with a line feed alone, where list 1 uses CR LF. The lone high byte
        // is not valid UTF-8, and formatsCarryTheNames expects it back as the two-byte UTF-8
        // sequence.
        writeList(QStringLiteral("wordlist2.txt"), "\xc6ther\nVale\nCrown\nKeep\n");
        // Heroes: two entries of list 1 make the same name with two of list 2.
        writeList(QStringLiteral("charlist1.txt"), "a b\na\n");
        // The four pairs give "a b c", "a b b c", "a c" and "a b c" again.
        writeList(QStringLiteral("charlist2.txt"), "c\nb c\n");
        writeList(QStringLiteral("itemlist1.txt"), "");  // holds no entry
        writeList(QStringLiteral("itemlist2.txt"), "Blade\n");
        // A folder under a list's name, so that equipment mode meets a path that exists but cannot
        // be read as a list.
        QVERIFY(QDir(lists()).mkdir(QStringLiteral("equilist1.txt")));
        writeList(QStringLiteral("equilist2.txt"), "Blade\n");
        // The other kinds: one entry a list, named after its file; ships
        // without their second list.
        for (const char *kind : {"town", "dungeon", "tavern", "monster", "guild", "ship"})
            for (const char *list : {"1", "2"})
                writeList(QStringLiteral("%1list%2.txt").arg(QLatin1String(kind), QLatin1String(list)),
                          QByteArray(kind) + "list" + list + "\r\n");
        // The loop wrote shiplist2.txt like every other list; removing it leaves ship mode with a
        // first list and no second one.
        QVERIFY(QFile::remove(dir_.filePath(QStringLiteral("shiplist2.txt"))));
    }

    // Each row gives the options after --lists and a fragment that the single error line must
    // contain.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("unknown option") << QStringList{"--names", "3", "--colour", "red"} << QByteArray("'--colour'");
        QTest::newRow("N not a number") << QStringList{"--names", "many"} << QByteArray("'many'");
        QTest::newRow("N negative") << QStringList{"--names", "-1"} << QByteArray("'-1'");
        QTest::newRow("bad mode") << QStringList{"--names", "1", "--mode", "dragon"} << QByteArray("'dragon'");
        QTest::newRow("bad gender") << QStringList{"--names", "1", "--mode", "hero", "--gender", "x"} << QByteArray("'x'");
        QTest::newRow("gender without hero") << QStringList{"--names", "1", "--gender", "male"}
                                             << QByteArray("--mode hero only");
        QTest::newRow("bad format") << QStringList{"--names", "1", "--format", "yaml"} << QByteArray("'yaml'");
        QTest::newRow("bad seed") << QStringList{"--names", "1", "--seed", "x1"} << QByteArray("'x1'");
        QTest::newRow("no --names") << QStringList{"--unique"} << QByteArray("--names N is missing");
        QTest::newRow("--invent N not a number") << QStringList{"--invent", "many"}
                                        << QByteArray("--invent wants a whole number of 0 or more, not 'many'");
        // The "=" form hands the program "-2" as the value, not as another option.
        QTest::newRow("--invent N negative") << QStringList{"--invent=-2"} << QByteArray("'-2'");
        QTest::newRow("--invent with --names") << QStringList{"--invent", "3", "--names", "3"}
                                      << QByteArray("--names and --invent go one at a time");
        QTest::newRow("--invent twice") << QStringList{"--invent", "3", "--invent", "4"} << QByteArray("more than once");
        QTest::newRow("--invent bad mode") << QStringList{"--invent", "1", "--mode", "dragon"} << QByteArray("'dragon'");
        QTest::newRow("--invent gender without hero") << QStringList{"--invent", "1", "--gender", "female"}
                                             << QByteArray("--mode hero only");
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, says);
        const Run r = run(QStringList{"--lists", lists()} + arguments);
        // Status 2 marks a misused command line. Lists that cannot be read, or too few names, give
        // 1 instead (see uniqueNames and unreadableLists).
        QCOMPARE(r.status, 2);
        QVERIFY2(oneErrorLine(r), r.err.constData());
        QVERIFY2(r.err.contains(says), r.err.constData());
        QVERIFY(r.err.contains("vexotool --help"));
        QCOMPARE(r.out, QByteArray());
    }

    void helpAndVersion() {
        // No --lists is passed, so help and version are shown without reading any list.
        const Run help = run({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: vexotool"));
        for (const char *option : {"--names N", "--mode", "--gender", "--lists", "--seed", "--unique", "--format"})
            QVERIFY2(help.out.contains(option), option);
        QCOMPARE(help.err, QByteArray());
        const Run version = run({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("vexotool (Vexo Tool) ") && version.out.endsWith("\n"));
    }

    void sameSeedSameNames() {
        const QStringList args = {"--names", "40", "--seed", "7"};
        const Run first = run(QStringList{"--lists", lists()} + args);
        QCOMPARE(first.status, 0);
        // Any warning, Qt's included, would fail this comparison, since the whole of standard
        // error must be empty.
        QCOMPARE(first.err, QByteArray());  // nothing from Qt either
        QCOMPARE(lines(first.out).size(), 40);
        // A second process with seed 7 must draw the same 40 names in the same order.
        QCOMPARE(names(args), lines(first.out));
        QVERIFY(names({"--names", "40", "--seed", "8"}) != lines(first.out));
        // Without a seed the names cannot be foreseen, so only their number is checked.
        QCOMPARE(names({"--names", "40"}).size(), 40);  // seeded from the clock
        // Zero names writes nothing at all, not even a line feed.
        QCOMPARE(run({"--names", "0", "--lists", lists()}).out, QByteArray());
    }

    // Every line is a full name of the two lists, whatever the format.
    void formatsCarryTheNames() {
        // 3 entries of list 1 times 4 of list 2 make 12 names. A space joins the two parts, and
        // every part is in UTF-8.
        QSet<QString> possible;
        for (const char *a : {"Lord \"Grim\"", "Ash,", "Zo\xc3\xab"})
            for (const char *b : {"\xc3\x86ther", "Vale", "Crown", "Keep"})
                possible.insert(QString::fromUtf8(a) + QLatin1Char(' ') + QString::fromUtf8(b));
        const QStringList text = names({"--names", "60", "--seed", "11"});
        QCOMPARE(text.size(), 60);
        for (const QString &name : text)
            QVERIFY2(possible.contains(name), qPrintable(name));

        QJsonParseError error;
        // Seed 11 again, so the JSON array must hold the text run's 60 names in the same order.
        const QJsonDocument json =
            QJsonDocument::fromJson(run({"--lists", lists(), "--names", "60", "--seed", "11", "--format", "json"}).out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.array().toVariantList(), QVariant(text).toList());

        const QStringList csv = csvRecords(run({"--lists", lists(), "--names", "60", "--seed", "11", "--format", "csv"}).out);
        // The CSV holds a header record "name", then one record per name. Quotes and commas in
        // "Lord \"Grim\"" and "Ash," must come back whole.
        QCOMPARE(csv, QStringList{QStringLiteral("name")} + text);
    }

    void uniqueNames_data() {
        QTest::addColumn<QStringList>("mode");
        QTest::addColumn<int>("possible");
        // The default mode draws from the two word lists: 3 × 4 = 12 pairs, all of them different.
        QTest::newRow("3 x 4 entries") << QStringList{} << 12;
        // "a b" + "c" and "a" + "b c" are one name: 3 names from 4 pairs.
        QTest::newRow("two pairs, one text") << QStringList{"--mode", "hero"} << 3;
    }
    void uniqueNames() {
        QFETCH(QStringList, mode);
        QFETCH(int, possible);
        for (const char *seed : {"1", "2", "3"}) {
            // Asking for exactly as many names as can exist, with three seeds, must yield every
            // one of them once.
            const QStringList all = names(mode + QStringList{"--names", QString::number(possible), "--unique", "--seed", seed});
            QCOMPARE(all.size(), possible);
            QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), possible);
        }
        // One more than possible, say 13 or 4, must fail with status 1, and the message must name
        // the limit, "only 12" or "only 3".
        const Run tooMany = run(QStringList{"--lists", lists(), "--names", QString::number(possible + 1), "--unique"} + mode);
        QCOMPARE(tooMany.status, 1);
        QVERIFY2(oneErrorLine(tooMany), tooMany.err.constData());
        QVERIFY2(tooMany.err.contains(QByteArray("only ") + QByteArray::number(possible)), tooMany.err.constData());
        QCOMPARE(tooMany.out, QByteArray());
    }

    // Each kind beyond the window's tool band draws from its own two lists.
    void otherKindsDrawFromTheirLists_data() {
        QTest::addColumn<QString>("kind");
        // Ship is left out: its second list was removed, and unreadableLists covers it.
        for (const char *kind : {"town", "dungeon", "tavern", "monster", "guild"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void otherKindsDrawFromTheirLists() {
        QFETCH(QString, kind);
        const Run r = run({"--lists", lists(), "--names", "3", "--mode", kind});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        const QString name = QStringLiteral("%1list1 %1list2").arg(kind);
        // Each list holds one entry, so all three draws give the same name. Its CR LF must not
        // reach the output.
        QCOMPARE(lines(r.out), (QStringList{name, name, name}));
    }

    void unreadableLists_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("why");
        // Female heroes read charlist3.txt, which initTestCase never writes.
        QTest::newRow("missing") << QStringList{"--mode", "hero", "--gender", "female"} << "charlist3.txt"
                                 << systemReason(dir_.filePath(QStringLiteral("charlist3.txt")));
        QTest::newRow("a directory") << QStringList{"--mode", "equipment"} << "equilist1.txt"
                                     << QByteArray("it is a directory");
        QTest::newRow("no entry") << QStringList{"--mode", "item"} << "itemlist1.txt" << QByteArray("holds no entry");
        QTest::newRow("missing second list") << QStringList{"--mode", "ship"} << "shiplist2.txt"
                                             << systemReason(dir_.filePath(QStringLiteral("shiplist2.txt")));
        // The expected path uses native separators, as the error line is to show it.
        const QString inMissingFolder = QDir::toNativeSeparators(QStringLiteral("no-such-folder/wordlist1.txt"));
        QTest::newRow("missing folder") << QStringList{"--lists", "no-such-folder"} << inMissingFolder
                                        << systemReason(inMissingFolder);
    }
    void unreadableLists() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, why);
        QStringList args = {"--names", "5"};
        // A row that brings its own --lists keeps it; adding the scratch folder as well would hide
        // the missing folder.
        if (!arguments.contains(QStringLiteral("--lists")))
            args << "--lists" << lists();
        const Run r = run(args + arguments);
        QCOMPARE(r.status, 1);
        QVERIFY2(oneErrorLine(r), r.err.constData());
        QVERIFY2(r.err.contains(file.toUtf8()) && r.err.contains(why), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }

    // A folder named outside any one code page still names the folder.
    void listsInAFolderNamedOutsideAscii() {
        // Greek letters and ñ together have no single code page, so only a Unicode path reaches
        // this folder.
        const QString folder = dir_.filePath(QString::fromUtf8("Λίστες ñ"));
        QVERIFY(QDir().mkpath(folder));
        for (const char *list : {"wordlist1.txt", "wordlist2.txt"})
            QVERIFY(QFile::copy(dir_.filePath(QLatin1String(list)), folder + QLatin1Char('/') + QLatin1String(list)));
        const Run r = run({"--lists", folder, "--names", "6", "--seed", "3"});
        QVERIFY2(r.status == 0, r.err.constData());
        // The same seed on the scratch folder must give the same six names, which shows the copies
        // were read from the new folder.
        QCOMPARE(lines(r.out), names({"--names", "6", "--seed", "3"}));
    }

    // Names are lines ended by a line feed alone, as they are written; CSV
    // asks for CR LF itself. Nothing on the way turns one into the other.
    void lineEndsAsWritten() {
        const Run text = run({"--lists", lists(), "--names", "3", "--seed", "5"});
        QCOMPARE(text.status, 0);
        // Three names give exactly three line feeds.
        QCOMPARE(text.out.count('\n'), 3);
        QVERIFY(!text.out.contains('\r'));
        const Run csv = run({"--lists", lists(), "--names", "3", "--seed", "5", "--format", "csv"});
        QCOMPARE(csv.out.count("\r\n"), 4);
        // Header plus three names make four records. With four "\r\n" and four '\n', every line
        // feed follows a carriage return.
        QCOMPARE(csv.out.count('\n'), 4);
    }

    // An option that is neither the command line's nor Qt's does not open the
    // window; Qt's own arguments still reach Qt.
    void windowProgramRefusesUnknownOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("unknown");
        QTest::newRow("mistyped option") << QStringList{"--nmes", "5"} << QByteArray("'--nmes'");
        QTest::newRow("after Qt's -platform") << QStringList{"-platform", "offscreen", "--bogus"} << QByteArray("'--bogus'");
    }
    void windowProgramRefusesUnknownOptions() {
        QFETCH(QStringList, arguments);
        // Without --names the program goes to its window. The offscreen platform lets it start
        // without a display, unless the row passes -platform itself.
        QProcessEnvironment env = headless();
        if (!arguments.contains(QStringLiteral("-platform")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt's runtime directory is pointed at the scratch folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        const Run r = run(arguments, env);
        QCOMPARE(r.status, 2);
        QVERIFY2(oneErrorLine(r), r.err.constData());
        QFETCH(QByteArray, unknown);
        QVERIFY2(r.err.contains(unknown), r.err.constData());
    }

    // Anything else (a file a desktop hands over) is named on standard error
    // and the window program starts all the same.
    void windowProgramStartsBesideABareWord() {
        QProcessEnvironment env = headless();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        // QProcess is used directly, not run, because this program is meant to keep running and is
        // never awaited to exit.
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(lists());
        p.start(QStringLiteral(VEXO_PROGRAM), {QStringLiteral("names")});
        QVERIFY(p.waitForStarted());
        QByteArray err;
        // Standard error is gathered for up to 30 seconds, until the bare word shows up quoted.
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("'names'"), 30000);
        // Still running after a second counts as the window having started. An exit here shows
        // what it printed.
        QVERIFY2(!p.waitForFinished(1000), err.constData());  // the window program runs on
        p.kill();
        // Killed and reaped, so no program outlives the test.
        p.waitForFinished();
    }
};

// The test process makes no window of its own; only the launched program opens one.
QTEST_GUILESS_MAIN(TestCommandLineProcess)
#include "test_command_line_process.moc"
