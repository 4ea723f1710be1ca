// Inventing entries in the style of a list: what an invented entry may never
// be (an entry, another entry of its batch, outside the list's lengths), the
// same seed giving the same entries, the lists that cannot be learned from,
// and names with invented and drawn halves. Lists are read through the same
// reader as --names.
#include "app/text_literal.h"
#include "names/bulk_word_lists.h"
#include "names/invented_names.h"
#include "names/name_inventor.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using invent::NameModel;

namespace {

std::vector<QString> toVector(const QStringList &list) { return {list.begin(), list.end()}; }

QStringList inventAll(const NameModel &model, std::uint32_t seed, int most) {
    RandomSource random([] { return std::uint32_t(0); });
    random.setSeed(seed);
    invent::Batch batch(model, random);
    QStringList out;
    while (out.size() < most) {
        const std::optional<QString> entry = batch.next();
        if (!entry)
            break;
        out << *entry;
    }
    return out;
}

// Twelve made-up names, learnable but small.
const QStringList kSmallList = {"Aldwin", "Berenor", "Caldric", "Dorwen", "Eldran", "Falric",
                                "Garwen", "Haldor", "Ildric", "Jorwen", "Kaldren", "Lorwin"};

}  // namespace

class TestNameInventor : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    bulk::DrawableList readList(const QByteArray &bytes, int list = 1) {
        QFile f(dir_.filePath(QStringLiteral("list.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        f.close();
        return bulk::readDrawableList(dir_.path(), "list.txt", list, bulk::Entries::All);
    }

private slots:
    // Every list the modes load that can be invented from: what an invented
    // entry must never be, checked here apart from the model's own tests.
    void inventedEntries_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("list");
        for (const char *file : {"charlist1.txt", "charlist3.txt", "townlist1.txt", "monsterlist2.txt"})
            QTest::newRow(file) << QString::fromLatin1(file) << 1;
        QTest::newRow("charlist2.txt (words and phrases)") << QStringLiteral("charlist2.txt") << 2;
    }
    void inventedEntries() {
        QFETCH(QString, file);
        QFETCH(int, list);
        const bulk::DrawableList read =
            bulk::readDrawableList(QStringLiteral(DEFAULT_LISTS_DIR), file.toLatin1().constData(), list,
                                   bulk::Entries::All);
        QSet<QString> folded;
        qsizetype shortest = 1000, longest = 0;
        for (const QString &entry : read.allEntries) {
            const QString e = entry.trimmed();
            if (e.isEmpty())
                continue;
            folded.insert(e.toCaseFolded());
            shortest = std::min(shortest, e.size());
            longest = std::max(longest, e.size());
        }
        const NameModel model(read.allEntries);
        QVERIFY(model.canInvent());
        const QStringList invented = inventAll(model, 42, 300);
        QCOMPARE(invented.size(), 300);
        QSet<QString> seen;
        for (const QString &name : invented) {
            QVERIFY2(!folded.contains(name.toCaseFolded()), qPrintable(name + " is an entry"));
            QVERIFY2(name.size() >= shortest && name.size() <= longest, qPrintable(name));
            QVERIFY2(!seen.contains(name.toCaseFolded()), qPrintable(name + " came twice"));
            seen.insert(name.toCaseFolded());
            QCOMPARE(name, name.trimmed());
            // Not an entry with a little put before or after it: no entry of
            // four characters or more makes two thirds of it.
            for (qsizetype length = std::max<qsizetype>(4, (2 * name.size() + 2) / 3); length < name.size(); ++length) {
                QVERIFY2(!folded.contains(name.left(length).toCaseFolded()), qPrintable(name));
                QVERIFY2(!folded.contains(name.right(length).toCaseFolded()), qPrintable(name));
            }
            if (model.wordsOnly())
                QVERIFY2(!name.contains(QLatin1Char(' ')), qPrintable(name));
        }
        QCOMPARE(inventAll(model, 42, 300), invented);
        QVERIFY(inventAll(model, 43, 300) != invented);
    }

    // Entries learned as they stand: the case of an entry does not make an
    // invented one new, nor do blanks around it.
    void entriesComparedWithoutCase() {
        QStringList entries = kSmallList;
        entries << QStringLiteral("  ÉLODIE ");
        const NameModel model(toVector(entries));
        QVERIFY(model.isEntry(u"haldor"));
        QVERIFY(model.isEntry(u"HALDOR"));
        QVERIFY(model.isEntry(u8("élodie")));
        QVERIFY(!model.isEntry(u"Hald"));
        QCOMPARE(model.entryCount(), 13);
        QCOMPARE(model.shortestLength(), 6);
        QCOMPARE(model.longestLength(), 7);
        // Twice, in another case: one entry.
        entries << QStringLiteral("aldwin");
        QCOMPARE(NameModel(toVector(entries)).entryCount(), 13);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("refusal");
        using R = NameModel::Refusal;
        QTest::newRow("empty list") << QStringList() << int(R::TooFewEntries);
        QTest::newRow("blank lines only") << QStringList{"", "  ", ""} << int(R::TooFewEntries);
        QTest::newRow("one entry") << QStringList{"Aldwin"} << int(R::TooFewEntries);
        QTest::newRow("nine entries") << kSmallList.mid(0, 9) << int(R::TooFewEntries);
        QTest::newRow("nine, one twice in another case") << (kSmallList.mid(0, 9) << "ALDWIN") << int(R::TooFewEntries);
        QTest::newRow("ten entries") << kSmallList.mid(0, 10) << int(R::None);
        QStringList openings = kSmallList;
        for (const char *o : {"Order of the", "Keepers of the", "Sisters of the", "Band of the", "Beyond the"})
            openings << QString::fromLatin1(o);
        QTest::newRow("openings of phrases beside words") << openings << int(R::PhraseOpenings);
        QStringList epithets = kSmallList;
        for (const char *e : {"the Bold", "the Quiet", "of Marrow", "the Kind", "the Grey"})
            epithets << QString::fromLatin1(e);
        QTest::newRow("epithets beside words") << epithets << int(R::None);
    }
    void refusals() {
        QFETCH(QStringList, entries);
        QFETCH(int, refusal);
        const NameModel model(toVector(entries));
        QCOMPARE(int(model.refusal()), refusal);
        QCOMPARE(model.canInvent(), refusal == int(NameModel::Refusal::None));
        if (!model.canInvent())
            QVERIFY(inventAll(model, 1, 10).isEmpty());
        // The refusal names the list's own first opening.
        QCOMPARE(model.phraseOpening(),
                 refusal == int(NameModel::Refusal::PhraseOpenings) ? QStringLiteral("Order of the") : QString());
    }

    // A list of letters only gives nothing new of its lengths: the batch ends
    // instead of running on.
    void oneLetterEntries() {
        QStringList letters;
        for (char c = 'A'; c <= 'Z'; ++c)
            letters << QString(QLatin1Char(c));
        const NameModel model(toVector(letters));
        QVERIFY(model.canInvent());
        QCOMPARE(model.longestLength(), 1);
        QVERIFY(inventAll(model, 7, 10).isEmpty());
        // Beside longer names, a one-letter entry widens the range only.
        const NameModel mixed(toVector(kSmallList + letters));
        for (const QString &name : inventAll(mixed, 7, 50))
            QVERIFY2(name.size() >= 1 && name.size() <= 7 && !mixed.isEntry(name), qPrintable(name));
    }

    // A list in Windows-1252 read by the lists' reader keeps its accents, and
    // the invented entries are made of its letters.
    void windows1252List() {
        QByteArray bytes;
        for (const char *name : {"Aur\xe9lie", "B\xe9r\xe9nice", "C\xe9leste", "D\xe9sir\xe9" "e", "El\xe9onore",
                                 "F\xe9licie", "G\xe9raldine", "H\xe9l\xe8ne", "Ir\xe8ne", "J\xe9r\xf4me",
                                 "L\xe9onie", "M\xe9lisande", "No\xebl", "Zo\xeb"})
            bytes += QByteArray(name) + "\r\n";
        const bulk::DrawableList read = readList(bytes);
        QCOMPARE(read.allEntries.front(), u8("Aurélie"));
        QCOMPARE(read.allEntries.back(), u8("Zoë"));
        const NameModel model(read.allEntries);
        const QStringList invented = inventAll(model, 3, 20);
        QVERIFY(!invented.isEmpty());
        int accented = 0;
        for (const QString &name : invented) {
            for (QChar c : name)
                QVERIFY2(c.unicode() < 0x80 || u8("éèêôë").contains(c), qPrintable(name));
            accented += name.contains(QRegularExpression(u8("[éèêôë]")));
        }
        QVERIFY(accented > 0);
    }

    // Names: an invented half from its own list, the other drawn from its
    // drawable entries; the same seed, the same names.
    void namesWithOneHalfInvented_data() {
        QTest::addColumn<int>("invented");
        QTest::newRow("first invented") << int(invent::Invented::First);
        QTest::newRow("second invented") << int(invent::Invented::Second);
        QTest::newRow("both invented") << int(invent::Invented::Both);
    }
    void namesWithOneHalfInvented() {
        QFETCH(int, invented);
        const auto which = invent::Invented(invented);
        // Second list: made-up surnames, every one within the slots.
        QStringList surnames;
        for (const QString &name : kSmallList)
            surnames << name + QStringLiteral("son");
        const bulk::DrawableList first = bulk::drawableFromLines(QStringLiteral("a"), toVector(kSmallList), 1);
        const bulk::DrawableList second = bulk::drawableFromLines(QStringLiteral("b"), toVector(surnames), 2);
        {
            const invent::NameMaker maker(first, second, which, 9);
            QCOMPARE(maker.refusingList(), 0);
            QCOMPARE(maker.model(1) != nullptr, which != invent::Invented::Second);
            QCOMPARE(maker.model(2) != nullptr, which != invent::Invented::First);
        }
        const auto make = [&](std::uint32_t seed) {
            invent::NameMaker maker(first, second, which, seed);
            QStringList names;
            for (int i = 0; i < 10; ++i) {
                const std::optional<QString> name = maker.next();
                if (!name)
                    break;
                names << *name;
            }
            return names;
        };
        const QStringList names = make(9);
        QCOMPARE(names.size(), 10);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 10);
        for (const QString &name : names) {
            const QStringList halves = name.split(QLatin1Char(' '));
            QCOMPARE(halves.size(), 2);
            QCOMPARE(kSmallList.contains(halves[0]), which == invent::Invented::Second);
            QCOMPARE(surnames.contains(halves[1]), which == invent::Invented::First);
        }
        QCOMPARE(make(9), names);
    }

    // A list of letters runs out at once; the maker says which list.
    void exhaustedListNamed() {
        QStringList letters;
        for (char c = 'a'; c <= 'l'; ++c)
            letters << QString(QLatin1Char(c));
        const bulk::DrawableList names = bulk::drawableFromLines(QStringLiteral("a"), toVector(kSmallList), 1);
        const bulk::DrawableList short2 = bulk::drawableFromLines(QStringLiteral("b"), toVector(letters), 2);
        invent::NameMaker maker(names, short2, invent::Invented::Both, 1);
        QCOMPARE(maker.next(), std::nullopt);
        QCOMPARE(maker.exhaustedList(), 2);
        invent::NameMaker drawing(names, short2, invent::Invented::First, 1);
        QVERIFY(drawing.next().has_value());
    }
};

QTEST_MAIN(TestNameInventor)
#include "test_name_inventor.moc"
