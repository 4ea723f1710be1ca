// The order of the browser's lists as sorted through folded keys must be the
// order the comparison without regard to case gives, for every kind of text;
// and a file listing keeps each entry's text and picture together through it.
#include "file_browser/file_listing.h"
#include "file_browser/list_order.h"

#include <QTest>
#include <algorithm>
#include <random>

using namespace browser;

namespace {

QStringList sortedByComparison(QStringList texts) {
    std::stable_sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) { return showsBefore(a, b); });
    return texts;
}

// Many texts alike in their first bytes, so that the sort's buckets fill up
// and the keys' first bytes run out: they differ before, at and after the
// twentieth byte of the folded text, in case and in letters beyond ASCII.
QStringList crowd() {
    QStringList texts;
    const QString stems[] = {QStringLiteral("step_sound_"), QStringLiteral("Step_Sound_"), QStringLiteral("tile_"),
                             QStringLiteral("tile"), QStringLiteral("character_walk_left_"),
                             QStringLiteral("Character_Walk_Left_"), QString::fromUtf8("ÉCRAN_ÉCRAN_ÉCRAN_")};
    std::mt19937 pick(20240611);
    for (int i = 0; i < 3000; ++i) {
        const QString &stem = stems[pick() % std::size(stems)];
        const QString number = QString::number(pick() % 5000).rightJustified(1 + pick() % 4, QLatin1Char('0'));
        texts << stem + number + (pick() % 3 ? QStringLiteral(".png") : QStringLiteral(".OGG"));
    }
    return texts;
}

// Texts alike up to one letter, with one to five texts for each letter, given
// in the reverse of their order: every size of group meets the sort.
QStringList groupsOfEverySize() {
    QStringList texts;
    for (int letter = 0; letter < 26; ++letter)
        for (int i = 0; i <= letter % 5; ++i)
            texts << QStringLiteral("common_") + QChar(u'a' + letter) + QStringLiteral("_%1").arg(i);
    std::reverse(texts.begin(), texts.end());
    return texts;
}

}  // namespace

class TestListOrder : public QObject {
    Q_OBJECT

private slots:
    void orderAgreesWithTheComparison_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("case") << QStringList{"b", "B", "a", "A", "ab", "Ab", "aB", "AB", "a", "abc", "ABC"};
        QTest::newRow("brackets, dots and digits")
            << QStringList{"[..]", "[.]", "[a-]", "[a]", "[ab]", "a-", "a", "a.txt", "a0", "a_", "[", "]", "~x", " x"};
        QTest::newRow("letters beyond ASCII")
            << QString::fromUtf8("Ärger ärger Zebra zebra Éclair eclair ß ss SS ẞ ſ s K k K σ ς Σ ǅ ǆ Ǆ İ ı i I ﬀ ff æ Æ")
                   .split(QLatin1Char(' '));
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("𐐀a 𐐨a 𐐀b 😀 😀a a😀 \xef\xbf\xbd \xef\xbc\xa1 ａ").split(QLatin1Char(' '));
        QTest::newRow("equal in the first twenty bytes")
            << QStringList{"abcdefghijklmnopqrstX", "abcdefghijklmnopqrstx", "ABCDEFGHIJKLMNOPQRSTu",
                           "abcdefghijklmnopqrst", "abcdefghijklmnopqrs", "abcdefghijklmnopqrstuvwxyz",
                           QString::fromUtf8("abcdefghijklmnopqrsé"), QString::fromUtf8("abcdefghijklmnopqrÉ")};
        QTest::newRow("a crowd alike in their first bytes") << crowd();
        QTest::newRow("groups of every size") << groupsOfEverySize();
    }
    void orderAgreesWithTheComparison() {
        QFETCH(QStringList, texts);
        QStringList sorted = texts;
        sortShown(sorted, [](const QString &t) -> const QString & { return t; });
        QCOMPARE(sorted, sortedByComparison(texts));
    }

    // Enough entries to fill several of the listing's blocks of text, of every
    // length a name may have, some in brackets.
    void listingKeepsTextAndPictureTogether() {
        FileListing listing;
        QStringList expected;
        for (int i = 0; i < 3000; ++i) {
            const QString name = QStringLiteral("n%1_").arg(i * 37 % 3000).leftJustified(1 + i % 255, QLatin1Char('x'));
            const bool directory = i % 10 == 0;
            listing.append(name, directory, directory ? EntryPicture::Folder : EntryPicture::Document, false);
            expected << (directory ? QLatin1Char('[') + name + QLatin1Char(']') : name);
        }
        listing.sort();
        QStringList shown;
        for (qsizetype i = 0; i < listing.size(); ++i) {
            const QStringView text = listing.text(i);
            shown << text.toString();
            QCOMPARE(listing.picture(i), text.startsWith(QLatin1Char('[')) ? EntryPicture::Folder : EntryPicture::Document);
        }
        QCOMPARE(shown, sortedByComparison(expected));
    }
};

QTEST_APPLESS_MAIN(TestListOrder)
#include "test_list_order.moc"
