// Names in bulk: the lists counted as the window counts them, the stepped
// draw with the window's slot rules, and the names possible for --unique.
#include "names/bulk_names.h"
#include "names/bulk_word_lists.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using bulk::DrawableList;

namespace {

DrawableList listOf(const QStringList &entries, int count = -1) {
    DrawableList list;
    list.count = count < 0 ? int(entries.size()) : count;
    for (const QString &e : entries)
        list.entries.push_back(e);
    return list;
}

QStringList numbered(const QString &prefix, int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << prefix + QString::number(i);
    return lines;
}

QStringList draw(const DrawableList &first, const DrawableList &second, std::uint32_t seed, int n) {
    bulk::NameDrawer drawer(first, second, seed);
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << drawer.next();
    return names;
}

}  // namespace

class TestBulkNames : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    DrawableList readList(const QByteArray &bytes, int list) {
        QFile f(dir_.filePath(QStringLiteral("list.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        f.close();
        return bulk::readDrawableList(dir_.path(), "list.txt", list);
    }

private slots:
    // Worked out by hand from seed := seed * 134775813 + 1 (mod 2^32) and
    // k = floor(seed * 11 / 2^32) from seed 1000: the draws are 4, 7 | 4, 5 |
    // 0 (drawn again), 7 | 4, 6 | 8, 8 | 9, 2 | 3... one source, never
    // re-seeded.
    void stepsOneSourceFromTheSeed() {
        const DrawableList a = listOf(numbered(QStringLiteral("A"), 10));
        const DrawableList b = listOf(numbered(QStringLiteral("B"), 10));
        QCOMPARE(draw(a, b, 1000, 6),
                 (QStringList{"A3 B6", "A3 B4", "A6 B3", "A5 B7", "A7 B8", "A1 B2"}));
    }

    void sameSeedSameNames() {
        const DrawableList a = listOf(numbered(QStringLiteral("A"), 120));
        const DrawableList b = listOf(numbered(QStringLiteral("B"), 90));
        const QStringList once = draw(a, b, 77, 500);
        QCOMPARE(draw(a, b, 77, 500), once);
        QVERIFY(draw(a, b, 78, 500) != once);
    }

    // With equal counts the window shows both entries at the same position on
    // nearly every click (both draws start from the same clock value); drawn
    // in bulk the two halves are independent, so every pair comes up.
    void halvesAreIndependent() {
        const DrawableList a = listOf(numbered(QStringLiteral("A"), 10));
        const DrawableList b = listOf(numbered(QStringLiteral("B"), 10));
        const QStringList names = draw(a, b, 5, 3000);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 100);
    }

    // Only entries within the slots come up, each of them does, and a draw of
    // 0 or past the slots never gives an empty or stale half.
    void slotsBoundTheDraw() {
        const DrawableList a = listOf(numbered(QStringLiteral("A"), 150), 200);
        const DrawableList b = listOf(numbered(QStringLiteral("B"), 160), 200);
        QSet<QString> firsts, seconds;
        for (const QString &name : draw(a, b, 9, 20000)) {
            const QStringList halves = name.split(QLatin1Char(' '));
            QCOMPARE(halves.size(), 2);
            firsts.insert(halves[0]);
            seconds.insert(halves[1]);
        }
        QCOMPARE(firsts.size(), 150);
        QCOMPARE(seconds.size(), 160);
    }

    void possibleNamesAreDifferentTexts() {
        // "a b" + "c" and "a" + "b c" make the same text; an empty entry
        // leaves a half out.
        const DrawableList a = listOf({"a b", "a", ""});
        const DrawableList b = listOf({"c", "b c"});
        const QSet<QString> names = bulk::possibleNames(a, b);
        QCOMPARE(names, (QSet<QString>{"a b c", "a b b c", "a c", "c", "b c"}));
    }

    // The list is counted in the list pane's width: an entry wider than the
    // pane is several entries, a final line break adds none, and entries
    // past the slots are not kept.
    void listsCountAsThePanesCount() {
        const DrawableList plain = readList("Ash\r\nBirch\nCedar\r", 1);
        QCOMPARE(plain.count, 3);
        QCOMPARE(plain.entries, (std::vector<QString>{"Ash", "Birch", "Cedar"}));

        const QByteArray wide = QByteArray("Short\n") + QByteArray("word ").repeated(40) + "\nLast\n";
        const DrawableList wrapped = readList(wide, 2);
        QVERIFY2(wrapped.count > 4, qPrintable(QString::number(wrapped.count)));
        QCOMPARE(wrapped.entries.front(), QStringLiteral("Short"));
        QCOMPARE(wrapped.entries.back(), QStringLiteral("Last"));
        QVERIFY(wrapped.entries[1].startsWith(QLatin1String("word word")));

        QByteArray many;
        for (int i = 0; i < 200; ++i)
            many += "e" + QByteArray::number(i) + "\n";
        const DrawableList list1 = readList(many, 1);
        const DrawableList list2 = readList(many, 2);
        QCOMPARE(list1.count, 200);
        QCOMPARE(int(list1.entries.size()), 150);
        QCOMPARE(int(list2.entries.size()), 160);
        QCOMPARE(list2.entries.back(), QStringLiteral("e159"));

        QCOMPARE(readList("", 1).count, 0);
    }

    void unreadableListsSayWhy() {
        try {
            bulk::readDrawableList(dir_.path(), "missing.txt", 1);
            QFAIL("a missing list was read");
        } catch (const bulk::UnreadableList &e) {
            QCOMPARE(QDir::fromNativeSeparators(e.path()), dir_.filePath(QStringLiteral("missing.txt")));
            // The system's own words for a missing file (ENOENT on Linux,
            // ERROR_FILE_NOT_FOUND on Windows: both are 2).
            QCOMPARE(e.reason(), qt_error_string(ENOENT));
        }
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.txt")));
        try {
            bulk::readDrawableList(dir_.path(), "folder.txt", 2);
            QFAIL("a directory was read as a list");
        } catch (const bulk::UnreadableList &e) {
            QCOMPARE(e.reason(), QStringLiteral("it is a directory"));
        }
    }

    void filesOfEachMode() {
        using modes::Gender;
        using modes::Mode;
        const auto files = [](Mode m, std::optional<Gender> g) {
            const modes::FilePair p = bulk::listFiles(m, g);
            return QStringList{QLatin1String(p.list1File), QLatin1String(p.list2File)};
        };
        QCOMPARE(files(Mode::GameTitle, std::nullopt), (QStringList{"wordlist1.txt", "wordlist2.txt"}));
        QCOMPARE(files(Mode::Hero, std::nullopt), (QStringList{"charlist1.txt", "charlist2.txt"}));
        QCOMPARE(files(Mode::Hero, Gender::Male), (QStringList{"charlist1.txt", "charlist2.txt"}));
        QCOMPARE(files(Mode::Hero, Gender::Female), (QStringList{"charlist3.txt", "charlist2.txt"}));
        QCOMPARE(files(Mode::Skill, std::nullopt), (QStringList{"skillist1.txt", "skillist2.txt"}));
        QCOMPARE(files(Mode::Ship, std::nullopt), (QStringList{"shiplist1.txt", "shiplist2.txt"}));
    }
};

QTEST_MAIN(TestBulkNames)
#include "test_bulk_names.moc"
