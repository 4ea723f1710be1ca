// The real program run with --invent: names in no list, each half in the
// style of its own list, the same options, formats and errors as --names,
// and the lists it cannot invent from, each said in one line.
#include "command_line_runs.h"
#include "csv_records.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Made-up men's names in Windows-1252, with accents.
const char *const kFirstNames[] = {"Aur\xe9lien", "Bastien",  "C\xe9" "dric",  "Dorian",   "\xc9tienne", "Fabrice",
                                   "Ga\xebtan",   "Hugues",   "Ign\xe8s",   "J\xe9r\xf4me", "L\xe9" "andre", "Mathis",
                                   "No\xebl",     "Octave",   "Rapha\xebl", "S\xe9verin",  "Thibault",  "Val\xe8re",
                                   "Adrien",      "Beno\xeet", "Cl\xe9ment", "Damien",   "\xc9mile",  "Florent",
                                   "G\xe9rald",   "Honor\xe9",  "Jocelyn",   "Lucien",   "Maxence",   "Olivier",
                                   "Pascal",      "R\xe9mi",    "Sylvain",   "Th\xe9o",   "Urbain",    "Vincent"};
// Made-up surnames, and epithets beside them, in UTF-8.
const char *const kSecondNames[] = {
    "Ashbourne", "Brackwell", "Colbrook",  "Dunhallow", "Elderwick", "Fernside",  "Greyholm", "Hollinby",
    "Kestrel",   "Larchmont", "Moorfield", "Norwood",   "Oakhurst",  "Pinecombe", "Ravensby", "Stonemere",
    "Thornbury", "Underhill", "Westcombe", "Whitmore",  "Ashcombe",  "Blackmoor", "Coldwell", "Deepdale",
    "Eastbrook", "Fairholm",  "Glenmoor",  "Hartwell",  "the Bold",  "the Quiet", "of Marrow", "the Grey"};

QByteArray joined(const auto &entries, const char *end) {
    QByteArray out;
    for (const char *e : entries)
        out += QByteArray(e) + end;
    return out;
}

QSet<QString> foldedEntries(const auto &entries, bool latin1) {
    QSet<QString> set;
    for (const char *e : entries)
        set.insert((latin1 ? QString::fromLatin1(e) : QString::fromUtf8(e)).toCaseFolded());
    return set;
}

}  // namespace

class TestCommandLineInvent : public WithListFolder {
    Q_OBJECT

    QStringList invented(const QStringList &extra) { return lines(run(QStringList{"--lists", lists()} + extra).out); }

    // Every file of the folder with its bytes.
    QMap<QString, QByteArray> folderBytes() const {
        QMap<QString, QByteArray> bytes;
        for (QDirIterator it(lists(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            QFile f(it.next());
            bytes[it.filePath()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
        }
        return bytes;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        writeList(QStringLiteral("charlist1.txt"), joined(kFirstNames, "\r\n"));
        writeList(QStringLiteral("charlist2.txt"), joined(kSecondNames, "\n"));
        // Too few to learn from.
        writeList(QStringLiteral("wordlist1.txt"), "Ash\r\nCinder\r\nDusk\r\n");
        writeList(QStringLiteral("wordlist2.txt"), joined(kSecondNames, "\n"));
        // Openings of phrases beside words of a language.
        writeList(QStringLiteral("guildlist1.txt"),
                  "Order of the\nSilent\nKeepers of the\nGilded\nSisters of the\nAshen\nBand of the\nQuiet\n"
                  "Seekers of the\nIvory\nHidden\nScarlet\nWeeping\nHollow\nCopper\n");
        writeList(QStringLiteral("guildlist2.txt"), joined(kSecondNames, "\n"));
        QVERIFY(QDir(lists()).mkdir(QStringLiteral("itemlist1.txt")));
        writeList(QStringLiteral("itemlist2.txt"), joined(kSecondNames, "\n"));
        // Letters alone: learnable, but nothing new of their length.
        writeList(QStringLiteral("townlist1.txt"), "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL\n");
        writeList(QStringLiteral("townlist2.txt"), joined(kSecondNames, "\n"));
    }

    // Each half in no list, of its list's lengths; no name twice; the
    // Windows-1252 list's accents come out in UTF-8.
    void namesInNoList() {
        const Run r = run({"--lists", lists(), "--invent", "20", "--mode", "hero", "--seed", "5"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        const QStringList names = lines(r.out);
        QCOMPARE(names.size(), 20);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 20);
        const QSet<QString> firsts = foldedEntries(kFirstNames, true);
        const QSet<QString> seconds = foldedEntries(kSecondNames, false);
        int accented = 0;
        for (const QString &name : names) {
            // The first list's entries are one word each, and so is an invented one.
            const QString first = name.section(QLatin1Char(' '), 0, 0);
            const QString second = name.section(QLatin1Char(' '), 1);
            QVERIFY2(!firsts.contains(first.toCaseFolded()) && first.size() >= 4 && first.size() <= 8,
                     qPrintable(name));
            QVERIFY2(!seconds.contains(second.toCaseFolded()) && second.size() >= 7 && second.size() <= 9,
                     qPrintable(name));
            accented += first.contains(QRegularExpression(QStringLiteral("[éèëôÉ]")));
            QVERIFY2(!first.contains(QChar::ReplacementCharacter), qPrintable(name));
        }
        QVERIFY(accented > 0);
    }

    void sameSeedSameNamesInEveryFormat() {
        const QStringList args = {"--invent", "15", "--mode", "hero", "--seed", "9"};
        const QStringList text = invented(args);
        QCOMPARE(text.size(), 15);
        QCOMPARE(invented(args), text);
        QVERIFY(invented({"--invent", "15", "--mode", "hero", "--seed", "10"}) != text);
        QCOMPARE(invented({"--invent", "15", "--mode", "hero", "--unique"}).size(), 15);  // from the clock

        QJsonParseError error;
        const QJsonDocument json =
            QJsonDocument::fromJson(run(QStringList{"--lists", lists(), "--format", "json"} + args).out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.array().toVariantList(), QVariant(text).toList());
        const QStringList csv = csvRecords(run(QStringList{"--lists", lists(), "--format", "csv"} + args).out);
        QCOMPARE(csv, QStringList{QStringLiteral("name")} + text);
    }

    // Lists that cannot be invented from: one line that names the list and
    // why, status 1, and nothing of the lists touched.
    void listsThatCannotBeInventedFrom_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("too few entries") << "title" << QByteArray("wordlist1.txt: it holds 3 different entries to "
                                                                  "learn from, and inventing needs at least 10");
        QTest::newRow("openings of phrases") << "guild" << QByteArray("guildlist1.txt: its entries open phrases (\"Order of the\")");
        QTest::newRow("unreadable") << "item" << QByteArray("cannot read the word list");
        QTest::newRow("nothing new") << "town"
                                     << QByteArray("--invent found only 0 new names: ");
    }
    void listsThatCannotBeInventedFrom() {
        QFETCH(QString, mode);
        QFETCH(QByteArray, says);
        const QMap<QString, QByteArray> before = folderBytes();
        const Run r = run({"--lists", lists(), "--invent", "5", "--mode", mode});
        QCOMPARE(r.status, 1);
        QVERIFY2(oneErrorLine(r), r.err.constData());
        QVERIFY2(r.err.contains(says), r.err.constData());
        QCOMPARE(r.out, QByteArray());
        QCOMPARE(folderBytes(), before);
        // None asked for, none made: no failure.
        const Run none = run({"--lists", lists(), "--invent", "0", "--mode", mode});
        QCOMPARE(none.status, mode == u"item" ? 1 : 0);
    }

    void helpTellsOfIt() {
        const Run help = run({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains("--invent N"));
        QVERIFY(help.out.contains("vexotool --invent 20"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLineInvent)
#include "test_command_line_invent.moc"
