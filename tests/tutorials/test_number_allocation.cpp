// The numbers the tutorials use: the notation that finds them in a body, the
// check against allocation.tsv on small fixtures, and the real catalogue -
// every body's numbers inside its own blocks, no two blocks overlapping.
#include "number_allocation.h"
#include "tutorials/catalogue.h"

#include <QFile>
#include <QTest>

using namespace allocation;

namespace {

QString render(const Use &u) {
    return QStringLiteral("%1 %2 %3").arg(u.line).arg(kindName(u.kind)).arg(
        u.first == u.last ? QString::number(u.first) : QStringLiteral("%1-%2").arg(u.first).arg(u.last));
}

// Each fault expected once: the faults found, one a line, must hold every
// expected piece in turn and be no more than expected.
void compareFaults(const QStringList &found, const QStringList &expected) {
    // Each piece is searched for in the joined text, so it may match any fault. The count check is
    // what keeps extra faults out.
    const QString all = found.join(u'\n');
    QVERIFY2(found.size() == expected.size(), qPrintable(QStringLiteral("found:\n") + all));
    for (const QString &piece : expected)
        QVERIFY2(all.contains(piece), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(piece, all)));
}

// The catalogue to check: the source tree's, or another copy named by
// VEXO_CATALOGUE_DIR.
QString catalogueDir() {
    const QString other = qEnvironmentVariable("VEXO_CATALOGUE_DIR");
    // qEnvironmentVariable returns an empty string when the variable is unset, so an unset or
    // empty VEXO_CATALOGUE_DIR falls back to the source tree.
    return other.isEmpty() ? QStringLiteral(CATALOGUE_SOURCE_DIR) : other;
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    // A file that cannot be opened yields an empty array. The callers check isEmpty to fail with a
    // message.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The order matters: fixtureBodies[i] is checked against fixtureTexts()[i] and against the i-th
// entry of the texts column.
const QStringList fixtureBodies{QStringLiteral("p1_00"), QStringLiteral("p1_01"), QStringLiteral("p1_02"),
                                QStringLiteral("p2_06")};

const QByteArray fixtureTable =
    "# p1_00\n"
    "p1_00\tswitch\t0001\t0006\tbattle\n"
    "p1_00\tpicture\t1\t9\tfighters, window, cursor\n"
    "# p1_01\n"
    "p1_01\tvariable\t0233\t0235\tbank\n"
    "# p1_02\n"
    "p1_02\tnone\n"
    "# p2_06\n"
    "p2_06\tpicture\t2\t10\tbars\n"
    "# alternatives\n"
    "alternative\tp1_00\tp2_06\n";

QStringList fixtureTexts() {
    // Every number here lies in its body's blocks: p1_00 uses switch 1 and picture 9, p1_01 uses
    // variables 233–235, p1_02 uses none, and p2_06 uses pictures 2, 3 and 4.
    return {QStringLiteral("<>Change Switch: [0001:Active] ON\r\n<>Show Picture: 9, cursor, (20,20)\r\n"),
            QStringLiteral("Variables:\r\n\t0233\tBalance\r\n<>Change Variable: [0234:Amount] Set, V[0235]\r\n"),
            QStringLiteral("A tutorial without numbers.\r\n"),
            QStringLiteral("<>Show Picture: 2, bar, (40,200)\r\nFor a boss, pictures 3 and 4 as well.\r\n")};
}

}  // namespace

class TestNumberAllocation : public QObject {
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void check_data();
    void check();

    void realTable();
    void realBodies_data();
    void realBodies();
};

void TestNumberAllocation::scan_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("uses");      // "line kind number" or "line kind first-last"
    QTest::addColumn<QStringList>("problems");  // a piece of each problem

    QTest::newRow("listing brackets take the kind word before them")
        << QStringList{"<>Change Switch: [0080:Hidden] ON", "\t<>Conditional Branch: Switch [0081:Seen] ON",
                       "<>Change Variable: [0180:Hide Timer] Set, 100", "<>Call Common Event: [0012:Update Bars]",
                       "<>Conditional Branch: Variable [0017:Command] == 0", "<>Change Switch: [0002..0004] OFF"}
        << QStringList{"1 switch 80", "2 switch 81", "3 variable 180", "4 common_event 12", "5 variable 17",
                       "6 switch 2-4"}
        << QStringList{};
    // A kind word reaches only the bracket right after it. Switch 53 follows "switch", but [0054]
    // after "and" has no kind word and so is a variable.
    QTest::newRow("a bracket without a kind word is a variable")
        << QStringList{"<>Key Input Processing: [0004:Key] (Decision), wait until pressed",
                       "Before a cutscene turn switch [0053:Clock Running] OFF, and [0054:Speed] to 0."}
        << QStringList{"1 variable 4", "2 switch 53", "2 variable 54"} << QStringList{};
    // V[...], Var.[...] and the message code \V[...] give variables, including a V[...] nested
    // inside another.
    QTest::newRow("operands and message codes are variables")
        << QStringList{"<>Change Variable: V[V[0011]] Set, Var.[0082]", "<>Message: You hold \\V[233] coins.",
                       "<>Change Variable: [0167:Dir 2] Set, Var.[0166:Dir 1]"}
        << QStringList{"1 variable 11", "1 variable 82", "2 variable 233", "3 variable 166", "3 variable 167"}
        << QStringList{};
    // An en dash between two numbers makes one use covering first to last. A list after a kind
    // word, joined by commas, "and" or "or", gives one use for each number.
    QTest::newRow("prose: kind word, lists, en-dash ranges")
        << QStringList{QString::fromUtf8("Use switches 0040\u20130049 and variable 0233, pictures 30 and 31,"),
                       "picture 5, 6 or 7, common event 0012 and timer 2."}
        << QStringList{"1 switch 40-49", "1 variable 233", "1 picture 30", "1 picture 31", "2 picture 5", "2 picture 6",
                       "2 picture 7", "2 common_event 12", "2 timer 2"}
        << QStringList{};
    // After a command's colon, only the first number is taken as an ID. EV0012 gives an event_id,
    // and V[...] gives variables, while strengths, speeds and coordinates give nothing.
    QTest::newRow("commands: one number behind the colon")
        << QStringList{"\t<>Show Picture: 32, cloud, (160,120), 100%, 0%", "<>Erase Picture: 33",
                       "<>Timer Operation: Timer 1 Set, 1 min 30 sec", "<>Set Event Location: EV0012, (V[0020],V[0021])",
                       "<>Shake Screen: Strength 7, Speed 8, 1.5 sec"}
        << QStringList{"1 picture 32", "2 picture 33", "3 timer 1", "4 event_id 12", "4 variable 20", "4 variable 21"}
        << QStringList{};
    // A heading naming a kind gives that kind to the tab-indented number rows below it, across
    // blank lines. "0234/0235" gives two uses.
    QTest::newRow("tables take the kind from their heading")
        << QStringList{"Switches:", "\t0001 SVB Active\t\t0004 SVB Fled", "", "Three variables. I use these IDs:", "",
                       "\t0233\tBank Balance", "\t0234/0235\tAmount / Copy"}
        << QStringList{"2 switch 1", "2 switch 4", "6 variable 233", "7 variable 234", "7 variable 235"}
        << QStringList{};
    QTest::newRow("a bare bracket takes its name's kind, then its table's")
        << QStringList{"Switches", "\t[0031:Night]\t\tON after dark", "\t[0451:Position]\thero position", "",
                       "<>Change Variable: [0451:Position] Set, 0", "<>Conditional Branch: Switch [0032:Monsters] ON",
                       "Turn [0032:Monsters] off in towns, [0033:Other] too."}
        << QStringList{"2 switch 31", "3 variable 451", "5 variable 451", "6 switch 32", "7 switch 32", "7 variable 33"}
        << QStringList{};
    // Map numbers, in prose or in a Teleport, give neither uses nor problems.
    QTest::newRow("map numbers belong to no block")
        << QStringList{"Make a map \"Stage\" (mine is map 0099).", "<>Teleport: 0099:Stage (10,7)"} << QStringList{}
        << QStringList{};
    // Only 0233 is reported as a number without its kind; 1440 gives neither a use nor a problem.
    QTest::newRow("a number standing alone")
        << QStringList{"Then set 0233 to 5; timer and picture numbers like 1440 are not IDs."} << QStringList{}
        << QStringList{"line 1: 0233 stands without its kind"};
    // A hyphen does not make a range. 0040 counts as a switch but is flagged, and 0049 is then a
    // number without its kind.
    QTest::newRow("a range with a hyphen")
        << QStringList{"switches 0040-0049"} << QStringList{"1 switch 40"}
        << QStringList{"line 1: switch range after 0040 written with a hyphen", "line 1: 0049 stands without"};
    // A switch written with fewer than four digits still counts as a use but is flagged. The
    // bracket and \V numbers on the same line are not flagged.
    QTest::newRow("a switch without four digits")
        << QStringList{"Turn switch 40 on, then [0012:Count] and \\V[7]."}
        << QStringList{"1 switch 40", "1 variable 12", "1 variable 7"}
        << QStringList{"line 1: switch 40 is not written with four digits"};
    QTest::newRow("a table whose heading names no kind")
        << QStringList{"THE DATA", "\t0131\tBoard Key"} << QStringList{}
        << QStringList{"line 2: a table of numbers whose heading names no kind", "line 2: 0131 stands without"};
    // The colon form takes only its first number, so 0035 has no kind.
    QTest::newRow("a list in the colon form is not read on")
        << QStringList{"Switches: 0034 Account Open, 0035 Loan Active."} << QStringList{"1 switch 34"}
        << QStringList{"line 1: 0035 stands without its kind"};
}

void TestNumberAllocation::scan() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, uses);
    QFETCH(QStringList, problems);
    // The lines are joined with CR LF and a final CR LF is added, as in a stored body, so use line
    // numbers count from 1.
    const Scan s = scanBody(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QStringList found;
    for (const Use &u : s.uses)
        found << render(u);
    // Both lists are sorted, so the order in which scanBody finds uses does not matter.
    found.sort();
    uses.sort();
    QCOMPARE(found, uses);
    compareFaults(s.problems, problems);
}

void TestNumberAllocation::check_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("texts");  // p1_00, p1_01, p1_02, p2_06
    QTest::addColumn<QStringList>("faults");

    const QStringList texts = fixtureTexts();
    QTest::newRow("every number in its blocks; alternatives overlap") << fixtureTable << texts << QStringList{};

    QByteArray clash = fixtureTable;
    clash.replace("# p1_01\n", "p1_00\tvariable\t0230\t0233\tscratch\n# p1_01\n");
    QTest::newRow("planted clash between two bodies' blocks")
        << clash << texts << QStringList{"p1_00 and p1_01 overlap: variable 0233 (allocation.tsv lines 4 and 6)"};

    QByteArray noAlternative = fixtureTable;
    // Without the alternative row, p1_00's pictures 1–9 and p2_06's 2–10 clash, and the shared
    // part is reported as one en-dash range, 2–9.
    noAlternative.replace("alternative\tp1_00\tp2_06\n", "");
    QTest::newRow("without the alternatives row the two clash")
        << noAlternative << texts << QStringList{QString::fromUtf8("p1_00 and p2_06 overlap: picture 2\u20139")};

    QStringList outside = texts;
    outside[1] += QStringLiteral("<>Message: \\V[236] gold in the bank.\r\n");
    outside[3] += QStringLiteral("<>Erase Picture: 11\r\n");
    QTest::newRow("numbers outside their bodies' blocks")
        << fixtureTable << outside
        << QStringList{"p1_01 line 4: variable 0236 is outside p1_01's blocks", "p2_06 line 3: picture 11 is outside"};

    QStringList wrongKind = texts;
    // 0001 lies in p1_00's switch block but in no variable block, so the kind must match as well
    // as the number.
    wrongKind[0] += QStringLiteral("<>Conditional Branch: Variable [0001:Active] == 1\r\n");
    QTest::newRow("a number of another kind than its block")
        << fixtureTable << wrongKind << QStringList{"p1_00 line 3: variable 0001 is outside"};

    QStringList range = texts;
    // Only the part beyond the block is reported: 0004–0008 against the block 0001–0006 leaves
    // 0007–0008.
    range[0] += QString::fromUtf8("Switches 0004\u20130008 end a battle.\r\n");
    QTest::newRow("a range running past its block")
        << fixtureTable << range << QStringList{QString::fromUtf8("p1_00 line 3: switch 0007\u20130008 is outside")};

    QByteArray noRows = fixtureTable;
    // With its "none" row removed, p1_02 has no rows at all, which is a fault even though its text
    // uses no numbers.
    noRows.replace("p1_02\tnone\n", "");
    QTest::newRow("a body with no rows") << noRows << texts << QStringList{"p1_02 has no rows"};

    QStringList noneUses = texts;
    // A "none" row gives the body no blocks, so any number it then uses is outside.
    noneUses[2] += QStringLiteral("Erase picture 3 at the end.\r\n");
    QTest::newRow("a body without numbers that uses one")
        << fixtureTable << noneUses << QStringList{"p1_02 line 2: picture 3 is outside"};

    QStringList stray = texts;
    stray[1] += QStringLiteral("Then set 0233 to 0.\r\n");
    // Broken notation in a body is reported through checkBody as a fault of that body, with its
    // line.
    QTest::newRow("the notation broken") << fixtureTable << stray << QStringList{"p1_01 line 4: 0233 stands without"};

    QStringList timers = texts;
    timers[0] += QStringLiteral("<>Timer Operation: Timer 2 Stop\r\n");
    timers[1] += QStringLiteral("Count down on timer 2.\r\n");
    QByteArray shared = fixtureTable;
    // p1_01 gets its own timer 2 row, and the shared row names p1_00 and p1_01. p1_00's timer use
    // is then covered only by the shared block, and neither row counts as an overlap, so there are
    // no faults.
    shared.replace("# p1_02\n", "p1_01\ttimer\t2\t2\tcountdown\n# p1_02\n");
    shared += "shared\ttimer\t2\t2\tp1_00 p1_01\n";
    QTest::newRow("a shared block holds the bodies it names") << shared << timers << QStringList{};

    QByteArray sharedNotAll = shared;
    sharedNotAll.replace("# alternatives\n", "p2_06\ttimer\t2\t2\trace\n# alternatives\n");
    QTest::newRow("a shared block and a body it does not name")
        << sharedNotAll << timers
        << QStringList{"p1_01 and p2_06 overlap: timer 2 (allocation.tsv lines 6 and 11)",
                       "p2_06 and p1_01 overlap: timer 2 (allocation.tsv lines 11 and 14)"};

    QByteArray misplaced = fixtureTable;
    misplaced.replace("p1_01\tvariable", "p1_01\tvariables");
    misplaced += "shared\ttimer\t2\t2\tp1_00\n";
    QTest::newRow("rows that do not parse")
        << misplaced << texts
        << QStringList{"allocation.tsv line 5: no kind \"variables\"", "allocation.tsv line 12: a shared block names",
                       "p1_01 has no rows", "p1_01 line 2: variable 0233 is outside", "p1_01 line 3: variable 0234 is outside",
                       "p1_01 line 3: variable 0235 is outside"};
}

void TestNumberAllocation::check() {
    QFETCH(QByteArray, table);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, faults);
    const Table t = parseTable(table, fixtureBodies);
    // Table problems and overlaps come first, then each fixture body's faults in the order of
    // fixtureBodies.
    QStringList found = t.problems + checkOverlaps(t);
    for (int i = 0; i < fixtureBodies.size(); ++i)
        found += checkBody(fixtureBodies.at(i), scanBody(texts.at(i)), t);
    compareFaults(found, faults);
}

void TestNumberAllocation::realTable() {
    const QByteArray index = readFile(catalogueDir() + QStringLiteral("/index.tsv"));
    QVERIFY(!index.isEmpty());
    QStringList names;
    for (const tutorials::CatalogueEntry &e : tutorials::parseIndex(index).entries)
        names << e.fileName.left(5);
    QCOMPARE(names.size(), 48);
    const QByteArray text = readFile(catalogueDir() + QStringLiteral("/allocation.tsv"));
    QVERIFY(!text.isEmpty());
    const Table t = parseTable(text, names);
    const QStringList faults = t.problems + checkOverlaps(t);
    for (const QString &f : faults)
        qInfo().noquote() << f;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in allocation.tsv").arg(faults.size())));
}

void TestNumberAllocation::realBodies_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("file");
    const QByteArray index = readFile(catalogueDir() + QStringLiteral("/index.tsv"));
    for (const tutorials::CatalogueEntry &e : tutorials::parseIndex(index).entries)
        QTest::newRow(qPrintable(e.fileName.left(5))) << e.fileName.left(5) << e.fileName;
}

void TestNumberAllocation::realBodies() {
    QFETCH(QString, body);
    QFETCH(QString, file);
    // The index and the table are read and parsed again for each row, because the data function
    // passes only the two names.
    const QByteArray index = readFile(catalogueDir() + QStringLiteral("/index.tsv"));
    QStringList names;
    for (const tutorials::CatalogueEntry &e : tutorials::parseIndex(index).entries)
        names << e.fileName.left(5);
    const Table t = parseTable(readFile(catalogueDir() + QStringLiteral("/allocation.tsv")), names);
    // A missing file reads as empty and fails the next check. Otherwise the text is decoded as
    // UTF-8 before scanning.
    const QByteArray text = readFile(catalogueDir() + u'/' + file);
    QVERIFY2(!text.isEmpty(), qPrintable(file));
    const QStringList faults = checkBody(body, scanBody(QString::fromUtf8(text)), t);
    for (const QString &f : faults)
        qInfo().noquote() << f;  // every one, not cut short like a failure message
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2").arg(faults.size()).arg(file)));
}

QTEST_APPLESS_MAIN(TestNumberAllocation)
#include "test_number_allocation.moc"
