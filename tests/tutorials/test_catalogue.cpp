// The catalogue: reading its index, and the shape of the built-in one (pages,
// titles, file names, credits, bodies compiled in from tutorials/catalogue/).
#include "tutorials/catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using tutorials::Catalogue;
using tutorials::CatalogueEntry;

// The first four slots test parseIndex, and a Catalogue built from given entries with an injected
// body reader. The rest test the built-in catalogue that is compiled into the program.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void parseIndex_data();
    void parseIndex();
    void parseIndexKeepsFields();
    void lookupOnInjectedBodies();

    void builtInIndexIsClean();
    void builtInPages();
    void builtInTitles_data();
    void builtInTitles();
    void builtInEntries_data();
    void builtInEntries();
    void builtInBodiesAllDiffer();
};

void TestCatalogue::parseIndex_data() {
    QTest::addColumn<QByteArray>("text");
    // problems counts the faults parseIndex reports, not the lines it drops: a row can be reported
    // and still be kept.
    QTest::addColumn<QStringList>("titles");  // in page and position order
    QTest::addColumn<int>("problems");
    QTest::newRow("comments and blank lines skipped")
        << QByteArray("# page\tposition\tfile\tcredit\ttitle\n\n1\t0\ta.txt\t???\tAlpha\n")
        << QStringList{QStringLiteral("Alpha")} << 0;
    // The "\r" before each "\n" must be dropped, or the titles would end in "\r" and fail to
    // match.
    QTest::newRow("CR LF line ends") << QByteArray("1\t0\ta.txt\tAnn\tAlpha\r\n1\t1\tb.txt\tBob\tBeta\r\n")
                                     << QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")} << 0;
    QTest::newRow("sorted by page, then position")
        << QByteArray("2\t0\tc.txt\t???\tGamma\n1\t1\tb.txt\t???\tBeta\n1\t0\ta.txt\t???\tAlpha\n")
        << QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")} << 0;
    // A row needs exactly five tab-separated fields: page, position, file, credit and title. A row
    // with four or six fields is dropped and counted as one problem.
    QTest::newRow("too few fields") << QByteArray("1\t0\ta.txt\tAlpha\n") << QStringList{} << 1;
    QTest::newRow("too many fields") << QByteArray("1\t0\ta.txt\t???\tAlpha\textra\n") << QStringList{} << 1;
    // Page 3 is refused here, while the other rows accept pages 1 and 2.
    QTest::newRow("page out of range") << QByteArray("3\t0\ta.txt\t???\tAlpha\n") << QStringList{} << 1;
    QTest::newRow("position not a number") << QByteArray("1\tx\ta.txt\t???\tAlpha\n") << QStringList{} << 1;
    QTest::newRow("negative position") << QByteArray("1\t-1\ta.txt\t???\tAlpha\n") << QStringList{} << 1;
    QTest::newRow("empty credit") << QByteArray("1\t0\ta.txt\t\tAlpha\n") << QStringList{} << 1;
    // The second row for page 1, position 0 is dropped and reported. The first row, Alpha, stays.
    QTest::newRow("position listed twice")
        << QByteArray("1\t0\ta.txt\t???\tAlpha\n1\t0\tb.txt\t???\tBeta\n") << QStringList{QStringLiteral("Alpha")} << 1;
    // A gap in the positions is reported, but both rows are kept. In the same way, a page that
    // starts at position 1 keeps its row.
    QTest::newRow("gap in a page") << QByteArray("1\t0\ta.txt\t???\tAlpha\n1\t2\tc.txt\t???\tGamma\n")
                                   << QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma")} << 1;
    QTest::newRow("page not starting at 0") << QByteArray("2\t1\ta.txt\t???\tAlpha\n") << QStringList{QStringLiteral("Alpha")} << 1;
}

void TestCatalogue::parseIndex() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, titles);
    QFETCH(int, problems);
    const tutorials::IndexContents index = tutorials::parseIndex(text);
    QStringList parsed;
    for (const CatalogueEntry &e : index.entries)
        parsed << e.title;
    QCOMPARE(parsed, titles);
    // The problems are compared by count only. On a mismatch, the message lists each problem on
    // its own line.
    QVERIFY2(index.problems.size() == problems, qPrintable(index.problems.join(u'\n')));
}

void TestCatalogue::parseIndexKeepsFields() {
    // UTF-8 bytes in the credit and punctuation in the title must come through unchanged. Only
    // tabs split a row.
    const tutorials::IndexContents index =
        tutorials::parseIndex(QByteArray("2\t3\tp2_03_x.txt\tJo\xC3\xABl M.\tSome (odd) title & more !\n"));
    // size_t(1) matches the type of entries().size(), since QCOMPARE needs both sides to have the
    // same type.
    QCOMPARE(index.entries.size(), size_t(1));
    const CatalogueEntry &e = index.entries.front();
    QCOMPARE(e.page, 2);
    QCOMPARE(e.position, 3);
    QCOMPARE(e.fileName, QStringLiteral("p2_03_x.txt"));
    QCOMPARE(e.credit, QString::fromUtf8("Jo\xC3\xABl M."));
    QCOMPARE(e.title, QStringLiteral("Some (odd) title & more !"));
}

void TestCatalogue::lookupOnInjectedBodies() {
    QStringList asked;
    // The entries are given out of order. titles() and entry() must still see them sorted by page,
    // then by position.
    const Catalogue catalogue({{2, 0, QStringLiteral("c.txt"), QStringLiteral("C"), QStringLiteral("Gamma")},
                               {1, 1, QStringLiteral("b.txt"), QStringLiteral("B"), QStringLiteral("Beta")},
                               {1, 0, QStringLiteral("a.txt"), QStringLiteral("A"), QStringLiteral("Alpha")}},
                              [&asked](const QString &name) -> std::optional<QByteArray> {
                                  asked << name;
                                  if (name == QStringLiteral("a.txt"))
                                      return QByteArray("caf\xC3\xA9\nx\r\n");
                                  return std::nullopt;
                              });
    QCOMPARE(catalogue.titles(1), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    QCOMPARE(catalogue.titles(2), QStringList{QStringLiteral("Gamma")});
    QCOMPARE(catalogue.pageSize(1), 2);
    QCOMPARE(catalogue.pageSize(2), 1);
    // entry() returns nullptr both past the last position of a page and for a page that has no
    // entries.
    QVERIFY(catalogue.entry(1, 2) == nullptr);
    QVERIFY(catalogue.entry(3, 0) == nullptr);
    // Building the catalogue and asking for titles, page sizes and entries never calls the reader.
    QVERIFY(asked.isEmpty());  // nothing is read until a body is asked for

    const CatalogueEntry *alpha = catalogue.entry(1, 0);
    QVERIFY(alpha);
    QCOMPARE(alpha->title, QStringLiteral("Alpha"));
    // The body comes back decoded from UTF-8 with its line ends untouched: both the lone "\n" and
    // the CR LF stay.
    QCOMPARE(catalogue.body(*alpha), QString::fromUtf8("caf\xC3\xA9\nx\r\n"));
    // Exactly one call was made, for a.txt.
    QCOMPARE(asked, QStringList{QStringLiteral("a.txt")});
    const CatalogueEntry *beta = catalogue.entry(1, 1);
    QVERIFY(beta);
    // hasBody follows the reader's answer. Beta's reader gives nullopt, so Beta has no body and
    // body() returns an empty string.
    QVERIFY(catalogue.hasBody(*alpha));
    QVERIFY(!catalogue.hasBody(*beta));
    QCOMPARE(catalogue.body(*beta), QString());
}

void TestCatalogue::builtInIndexIsClean() {
    const QStringList problems = Catalogue::builtInIndexProblems();
    // Every problem in the built-in index fails this test, and all of them are listed in the
    // message, one to a line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestCatalogue::builtInPages() {
    const Catalogue &catalogue = Catalogue::builtIn();
    // There are 48 entries in all: 40 on page 1 and 8 on page 2.
    QCOMPARE(catalogue.entries().size(), size_t(48));
    QCOMPARE(catalogue.pageSize(1), 40);
    QCOMPARE(catalogue.pageSize(2), 8);
}

void TestCatalogue::builtInTitles_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("titles");
    // titles() returns titles in position order, so each title's place in this list is its
    // position on the page, counted from 0.
    QTest::newRow("page 1") << 1
                            << QStringList{"Sideview Battlesystem",
                                           "Bank Tutorial",
                                           "Character Transformation Skill",
                                           "Moving Clouds",
                                           "Blinking Character",
                                           "Excellent Bank Tutorial",
                                           "Caterpillar Tutorial",
                                           "Easy Day To Night Tutorial",
                                           "Dynamic Party",
                                           "Compass And Map",
                                           "Flashmovie Tutorial",
                                           "Game Sharing Without RTP",
                                           "Newbie Tutorial",
                                           "Hints on improving your game",
                                           "Snowboarding Minigame & More",
                                           "Using Idraw Chara Zazaz",
                                           "Job System - Level up",
                                           "Limit Break Tutorial",
                                           "RPG Background Story (cool !)",
                                           "Effective Mp3 To Wav Tutorial",
                                           "Passwords",
                                           "Vexo Clock Tutorial",
                                           "Own Splash Screen Tutorial",
                                           "Steal Command",
                                           "Password For Dummies",
                                           "Setting Passwords",
                                           "Shadow Hide Skill",
                                           "Switches, Variables and Forks",
                                           "Tent Tutorial",
                                           "HQ System (cool !)",
                                           "Time System",
                                           "Character Switching System",
                                           "MIDI Tutorial",
                                           "Submarine Fortress",
                                           "Symbol Tutorial",
                                           "Own Screen Transitions",
                                           "Chara Animations",
                                           "Casino Tutorial",
                                           "Concentrate Skill",
                                           "Recruit System"};
    QTest::newRow("page 2") << 2
                            << QStringList{"Day And Night Monster Tutorial",
                                           "Lure Item Tutorial",
                                           "Day and Night Tutorial",
                                           "Game Timer Tutorial",
                                           "Summon Spells",
                                           "Vexo Data Base Tutorial",
                                           "Action RPG Battle System",
                                           "36 Plots For Your Story"};
}

void TestCatalogue::builtInTitles() {
    QFETCH(int, page);
    QFETCH(QStringList, titles);
    QCOMPARE(Catalogue::builtIn().titles(page), titles);
}

void TestCatalogue::builtInEntries_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    // There is one row per built-in entry, named by page, two-digit position and title, so a
    // failure names the tutorial.
    for (const CatalogueEntry &e : Catalogue::builtIn().entries())
        QTest::addRow("p%d %02d %s", e.page, e.position, qPrintable(e.title)) << e.page << e.position;
}

// Each entry: its file named after page, position and title; a credit of the
// right form; its body compiled in, byte for byte the file in the source tree,
// with CR LF after every line.
void TestCatalogue::builtInEntries() {
    QFETCH(int, page);
    QFETCH(int, position);
    const Catalogue &catalogue = Catalogue::builtIn();
    const CatalogueEntry *e = catalogue.entry(page, position);
    QVERIFY(e);

    // For example, "RPG Background Story (cool !)" is lowercased. Each run of other characters
    // then becomes "_", which gives "rpg_background_story_cool_". The trailing "_" is cut, giving
    // the file p1_18_rpg_background_story_cool.txt.
    QString slug = e->title.toLower();
    slug.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_"));
    slug.remove(QRegularExpression(QStringLiteral("^_+|_+$")));
    // The position is zero-padded to two digits, so position 3 is written "03".
    QCOMPARE(e->fileName, QStringLiteral("p%1_%2_%3.txt").arg(page).arg(position, 2, 10, QLatin1Char('0')).arg(slug));

    // A title must be 9 to 30 characters long. A credit must be 3 to 20 characters, on one line,
    // with no space at either end.
    QVERIFY2(e->title.size() >= 9 && e->title.size() <= 30, qPrintable(e->title));
    QVERIFY2(e->credit.size() >= 3 && e->credit.size() <= 20, qPrintable(e->credit));
    QVERIFY2(!e->credit.contains(u'\n') && !e->credit.contains(u'\r') && e->credit.trimmed() == e->credit,
             qPrintable(e->credit));

    QVERIFY2(catalogue.hasBody(*e), qPrintable(QStringLiteral("no body file %1").arg(e->fileName)));
    // CATALOGUE_SOURCE_DIR must expand to a string literal, because it is joined to "/" at compile
    // time.
    QFile source(QStringLiteral(CATALOGUE_SOURCE_DIR "/") + e->fileName);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray stored = source.readAll();
    const QString body = catalogue.body(*e);
    // Re-encoding the body as UTF-8 and comparing it with the file's bytes checks that the
    // compiled-in body matches the source file byte for byte.
    QCOMPARE(body.toUtf8(), stored);
    QVERIFY(body.endsWith(QStringLiteral("\r\n")));
    // The body must hold no U+FFFD, the character that decoding puts in place of bytes that are
    // not valid UTF-8.
    QVERIFY(!body.contains(QChar::ReplacementCharacter));
}

void TestCatalogue::builtInBodiesAllDiffer() {
    const Catalogue &catalogue = Catalogue::builtIn();
    // The hash is keyed by body text, so a repeated body is found by lookup, and both titles
    // sharing it are named.
    QHash<QString, QString> seen;  // body -> title
    for (const CatalogueEntry &e : catalogue.entries()) {
        // Entries with no body are skipped here, because builtInEntries already fails on them.
        if (!catalogue.hasBody(e))
            continue;
        const QString body = catalogue.body(e);
        QVERIFY2(!seen.contains(body), qPrintable(QStringLiteral("%1 and %2 have the same body").arg(seen.value(body), e.title)));
        seen.insert(body, e.title);
    }
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
