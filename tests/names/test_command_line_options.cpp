// The command line's options: what each argument list asks for, and the one
// line a wrong one gets.
#include "names/command_line_options.h"

#include <QRegularExpression>
#include <QTest>

using commandline::ParsedArguments;
using Action = ParsedArguments::Action;

// Registers the Action enum with Qt's meta-type system, which QTest::addColumn<Action> in
// helpAndVersionWin_data needs before it can keep the enum in a data table.
Q_DECLARE_METATYPE(commandline::ParsedArguments::Action)

class TestCommandLineOptions : public QObject {
    Q_OBJECT
private slots:
    // Each row gives an argument list and every field of the request it should parse to. The mode,
    // format and gender columns hold the enums as ints. The -1 in the gender and seed columns
    // stands for an empty optional. Rows that leave options out expect the defaults: GameTitle,
    // Text, no gender, no seed, an empty list folder and unique off.
    void requests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("gender");  // -1: none
        QTest::addColumn<QString>("lists");
        QTest::addColumn<qint64>("seed");  // -1: none
        QTest::addColumn<bool>("unique");
        QTest::addColumn<int>("format");
        // These are the defaults a row expects whenever it gives no --mode or --format.
        const int title = int(modes::Mode::GameTitle), hero = int(modes::Mode::Hero);
        const int text = int(nameformat::Format::Text);
        QTest::newRow("names alone") << QStringList{"--names", "7"} << quint64(7) << title << -1 << QString() << qint64(-1)
                                     << false << text;
        // Zero names is a valid request, not an error. The "=" spelling takes the value from the
        // same argument.
        QTest::newRow("zero names") << QStringList{"--names=0"} << quint64(0) << title << -1 << QString() << qint64(-1)
                                    << false << text;
        // Mixes "--opt=value" with "--opt value". The seed 4294967295 is 2^32 - 1, the largest one
        // accepted; usageErrors checks that 4294967296 is refused.
        QTest::newRow("everything, both spellings")
            << QStringList{"--mode=hero", "--gender", "female", "--names", "12", "--lists=some dir", "--seed",
                           "4294967295", "--unique", "--format", "json"}
            << quint64(12) << hero << int(modes::Gender::Female) << QStringLiteral("some dir") << qint64(4294967295)
            << true << int(nameformat::Format::Json);
        QTest::newRow("hero, male") << QStringList{"--names", "1", "--mode", "hero", "--gender", "male"} << quint64(1)
                                    << hero << int(modes::Gender::Male) << QString() << qint64(-1) << false << text;
        // Seed 0 must come out as a set seed of 0, kept apart from the -1 that marks no seed.
        QTest::newRow("equipment, csv, seed 0")
            << QStringList{"--names", "3", "--mode", "equipment", "--format", "csv", "--seed", "0"} << quint64(3)
            << int(modes::Mode::Equipment) << -1 << QString() << qint64(0) << false << int(nameformat::Format::Csv);
        QTest::newRow("item") << QStringList{"--mode", "item", "--names", "2"} << quint64(2) << int(modes::Mode::Item)
                              << -1 << QString() << qint64(-1) << false << text;
        // The word after --lists is taken as the folder even though it looks like an option. So
        // "--unique" becomes the folder name and unique stays false.
        QTest::newRow("a list folder that looks like an option")
            << QStringList{"--names", "1", "--lists", "--unique"} << quint64(1) << title << -1
            << QStringLiteral("--unique") << qint64(-1) << false << text;
    }
    // Parses the row's arguments and checks each field against the row's column of the same name.
    // The optional gender and seed become -1 when empty, so that they can be compared with the int
    // and qint64 columns.
    void requests() {
        QFETCH(QStringList, arguments);
        const ParsedArguments parsed = commandline::parseArguments(arguments);
        QCOMPARE(parsed.action, Action::Names);
        QVERIFY(parsed.error.isEmpty());
        const commandline::BulkRequest &r = parsed.request;
        QTEST(r.count, "count");
        QTEST(int(r.mode), "mode");
        QTEST(r.gender ? int(*r.gender) : -1, "gender");
        QTEST(r.listDirectory, "lists");
        QTEST(r.seed ? qint64(*r.seed) : qint64(-1), "seed");
        QTEST(r.unique, "unique");
        QTEST(int(r.format), "format");
        // A --names request never sets the invent flag; inventRequests checks the opposite case.
        QVERIFY(!r.invent);
    }

    // --invent N takes the place of --names N, with the same options.
    void inventRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<quint64>("count");
        QTest::addColumn<int>("mode");
        QTest::newRow("alone") << QStringList{"--invent", "7"} << quint64(7) << int(modes::Mode::GameTitle);
        QTest::newRow("with =") << QStringList{"--invent=0"} << quint64(0) << int(modes::Mode::GameTitle);
        // --invent may come after the other options and still takes their values. Here the mode is
        // monster rather than the GameTitle default.
        QTest::newRow("last, with options") << QStringList{"--mode", "monster", "--seed", "3", "--unique", "--invent", "12"}
                                            << quint64(12) << int(modes::Mode::Monster);
    }
    // --invent gives the same Names action as --names, with the invent flag set on the request.
    // The argument "--invent" itself must also count as one of the program's options.
    void inventRequests() {
        QFETCH(QStringList, arguments);
        const ParsedArguments parsed = commandline::parseArguments(arguments);
        QCOMPARE(parsed.action, Action::Names);
        QVERIFY(parsed.request.invent);
        QTEST(parsed.request.count, "count");
        QTEST(int(parsed.request.mode), "mode");
        QVERIFY(commandline::isCommandLineOption(QStringLiteral("--invent")));
    }

    // Every mode by its name on the command line, and its line in the help
    // with the two files it reads.
    void modes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("files");
        using modes::Mode;
        QTest::newRow("title") << "title" << int(Mode::GameTitle) << "wordlist1.txt wordlist2.txt";
        QTest::newRow("hero") << "hero" << int(Mode::Hero) << "charlist1.txt charlist2.txt";
        QTest::newRow("item") << "item" << int(Mode::Item) << "itemlist1.txt itemlist2.txt";
        QTest::newRow("equipment") << "equipment" << int(Mode::Equipment) << "equilist1.txt equilist2.txt";
        QTest::newRow("skill") << "skill" << int(Mode::Skill) << "skillist1.txt skillist2.txt";
        QTest::newRow("town") << "town" << int(Mode::Town) << "townlist1.txt townlist2.txt";
        QTest::newRow("dungeon") << "dungeon" << int(Mode::Dungeon) << "dungeonlist1.txt dungeonlist2.txt";
        QTest::newRow("tavern") << "tavern" << int(Mode::Tavern) << "tavernlist1.txt tavernlist2.txt";
        QTest::newRow("monster") << "monster" << int(Mode::Monster) << "monsterlist1.txt monsterlist2.txt";
        QTest::newRow("guild") << "guild" << int(Mode::Guild) << "guildlist1.txt guildlist2.txt";
        QTest::newRow("ship") << "ship" << int(Mode::Ship) << "shiplist1.txt shiplist2.txt";
    }
    // Round-trips each mode through its command-line name: parsing the name gives the mode, and
    // modeOptionName gives the same name back. The help must also hold a line of two spaces, the
    // name padded to 18 columns and the two files. For "hero" that is four letters plus 14 spaces,
    // then "charlist1.txt charlist2.txt".
    void modes() {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(QString, files);
        const ParsedArguments parsed = commandline::parseArguments({QStringLiteral("--names"), QStringLiteral("2"),
                                                                    QStringLiteral("--mode"), name});
        QCOMPARE(parsed.action, Action::Names);
        QCOMPARE(int(parsed.request.mode), mode);
        QCOMPARE(QString::fromLatin1(commandline::modeOptionName(parsed.request.mode)), name);
        const QString help = commandline::helpText();
        QVERIFY2(help.contains(QStringLiteral("\n  ") + name.leftJustified(18) + files + QLatin1Char('\n')),
                 qPrintable(name));
        // Named among the values of --mode in the description of the options.
        const QString modeOption = help.section(QStringLiteral("\n  --mode MODE"), 1)
                                       .section(QStringLiteral("\n  --gender GENDER"), 0, 0)
                                       .simplified();
        // The text cut out between the "--mode MODE" and "--gender GENDER" headings depends on
        // --gender coming right after --mode in the help. The word-boundary pattern keeps one mode
        // name from matching inside another word.
        QVERIFY2(modeOption.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name))), qPrintable(modeOption));
    }

    // --help, -h and --version are chosen wherever they stand, even after a wrong value such as
    // "--names x" that would otherwise be a usage error.
    void helpAndVersionWin_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help;
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help;
        QTest::newRow("help beside a wrong option") << QStringList{"--names", "x", "--help"} << Action::Help;
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version;
        QTest::newRow("version after names") << QStringList{"--names", "3", "--version"} << Action::Version;
    }
    void helpAndVersionWin() {
        QFETCH(QStringList, arguments);
        QTEST(commandline::parseArguments(arguments).action, "action");
    }

    // Each wrong argument list is a usage error whose one line names what is wrong.
    void usageErrors_data() {
        // Each row pairs an argument list with the exact one-line message it must give.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        // With no arguments, or with options but no count, the message names the missing --names
        // N, not --invent.
        QTest::newRow("nothing") << QStringList{} << "--names N is missing";
        QTest::newRow("options without --names") << QStringList{"--mode", "hero"} << "--names N is missing";
        QTest::newRow("unknown option") << QStringList{"--names", "3", "--colour"} << "unknown option '--colour'";
        QTest::newRow("unknown option with a value") << QStringList{"--nmes=3"} << "unknown option '--nmes=3'";
        QTest::newRow("single-dash option") << QStringList{"-names", "3"} << "unknown option '-names'";
        QTest::newRow("stray word") << QStringList{"--names", "3", "hero"} << "unexpected argument 'hero'";
        QTest::newRow("N not a number") << QStringList{"--names", "ten"}
                                        << "--names wants a whole number of 0 or more, not 'ten'";
        QTest::newRow("N negative") << QStringList{"--names", "-3"} << "--names wants a whole number of 0 or more, not '-3'";
        // The count accepts digits only: a sign, a blank, an empty text or a value beyond 64 bits
        // (18446744073709551615) each give the same message with the text quoted back.
        QTest::newRow("N with a sign") << QStringList{"--names=+3"} << "--names wants a whole number of 0 or more, not '+3'";
        QTest::newRow("N with a blank") << QStringList{"--names", "3 "} << "--names wants a whole number of 0 or more, not '3 '";
        QTest::newRow("N empty") << QStringList{"--names="} << "--names wants a whole number of 0 or more, not ''";
        QTest::newRow("invent N not a number") << QStringList{"--invent", "ten"}
                                               << "--invent wants a whole number of 0 or more, not 'ten'";
        QTest::newRow("names and invent") << QStringList{"--names", "3", "--invent", "3"}
                                          << "--names and --invent go one at a time";
        QTest::newRow("N beyond 64 bits") << QStringList{"--names", "99999999999999999999"}
                                          << "--names wants a whole number of 0 or more, not '99999999999999999999'";
        QTest::newRow("N without a value") << QStringList{"--names"} << "--names needs a value";
        // The message for a wrong mode lists all eleven names in this order.
        const QString modes = QStringLiteral("title, hero, item, equipment, skill, town, dungeon, tavern, monster, guild or ship");
        QTest::newRow("bad mode") << QStringList{"--names", "1", "--mode", "dragon"}
                                  << QStringLiteral("unknown mode 'dragon' (%1)").arg(modes);
        // Mode names are matched exactly: capitals and plurals are refused.
        QTest::newRow("mode in capitals") << QStringList{"--names", "1", "--mode", "Hero"}
                                          << QStringLiteral("unknown mode 'Hero' (%1)").arg(modes);
        QTest::newRow("plural kind") << QStringList{"--names", "1", "--mode", "ships"}
                                     << QStringLiteral("unknown mode 'ships' (%1)").arg(modes);
        QTest::newRow("bad gender") << QStringList{"--names", "1", "--mode", "hero", "--gender", "other"}
                                    << "unknown gender 'other' (male or female)";
        // --gender is refused when the mode is left at its default as well as when another mode is
        // named.
        QTest::newRow("gender without hero") << QStringList{"--names", "1", "--gender", "female"}
                                             << "--gender goes with --mode hero only";
        QTest::newRow("gender with another mode") << QStringList{"--names", "1", "--mode", "item", "--gender", "male"}
                                                  << "--gender goes with --mode hero only";
        QTest::newRow("bad format") << QStringList{"--names", "1", "--format", "xml"}
                                    << "unknown format 'xml' (text, csv or json)";
        QTest::newRow("seed too large") << QStringList{"--names", "1", "--seed", "4294967296"}
                                        << "--seed wants a whole number from 0 to 4294967295, not '4294967296'";
        QTest::newRow("seed negative") << QStringList{"--names", "1", "--seed=-1"}
                                       << "--seed wants a whole number from 0 to 4294967295, not '-1'";
        // An empty value for --lists is refused, though a value that looks like an option is
        // accepted (see requests_data).
        QTest::newRow("empty list folder") << QStringList{"--names", "1", "--lists="}
                                           << "--lists wants a directory, not an empty text";
        // A flag given a value, or any option given twice, is a usage error rather than taking the
        // last value.
        QTest::newRow("flag with a value") << QStringList{"--names", "1", "--unique=yes"} << "--unique takes no value";
        QTest::newRow("option twice") << QStringList{"--names", "1", "--names", "2"} << "--names is given more than once";
        QTest::newRow("flag twice") << QStringList{"--names", "1", "--unique", "--unique"}
                                    << "--unique is given more than once";
    }
    // Besides the exact message, the error must hold no line break, so that it prints as one line.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        const ParsedArguments parsed = commandline::parseArguments(arguments);
        QCOMPARE(parsed.action, Action::UsageError);
        QTEST(parsed.error, "error");
        QVERIFY(!parsed.error.contains(QLatin1Char('\n')));
    }

    // Which arguments make the program print names instead of opening its
    // window; Qt's own arguments and unknown ones do not.
    void commandLineOptions_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("ours");
        for (const char *ours : {"--names", "--names=5", "--mode", "--gender=female", "--lists", "--seed", "--unique",
                                 "--format=csv", "--help", "-h", "--version"})
            QTest::newRow(ours) << QString::fromLatin1(ours) << true;
        for (const char *other : {"-platform", "--platform", "-style", "-reverse", "--nmes", "-names", "names", "--",
                                  "-", "--help-all"})
            QTest::newRow(other) << QString::fromLatin1(other) << false;
    }
    void commandLineOptions() {
        QFETCH(QString, argument);
        QTEST(commandline::isCommandLineOption(argument), "ours");
    }
};

// No QApplication is made: parsing and the help text need no event loop or display.
QTEST_APPLESS_MAIN(TestCommandLineOptions)
#include "test_command_line_options.moc"
