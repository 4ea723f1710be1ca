// The default word lists as the main window holds them: every entry fits its
// panes and can be drawn, no list repeats itself, no word stands in both lists
// of a pair, the men's and women's first names stay apart, and the lists
// shipped are the lists the modes load.
#include "app/failure_guard.h"
#include "generator/generator_modes.h"
#include "generator/name_generator.h"
#include "generator/reachable_names.h"
#include "generator/text_file.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"
#include "text_panes/list_pane.h"
#include "text_panes/text_pane.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include "app/designed_faces.h"
#include <QTest>

namespace {

QStringList messages;

QStringList entriesOf(const char *file) {
    QStringList lines = textfile::readTextFile(QString::fromLatin1(file)).text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line break after the last entry
    return lines;
}

QStringList repeated(const QStringList &entries) {
    QStringList twice;
    QSet<QString> seen;
    for (const QString &entry : entries)
        if (seen.contains(entry.toLower()))
            twice << entry;
        else
            seen.insert(entry.toLower());
    return twice;
}

// The words of a list's entries, in lower case. A possessive counts as its
// word ("Alchemist's" is "alchemist"), and a hyphen parts words; the little
// words that join a name's parts ("Song of the") belong to no one.
QSet<QString> wordsOf(const QStringList &entries) {
    static const QSet<QString> joining{QStringLiteral("the"), QStringLiteral("of"), QStringLiteral("to"),
                                       QStringLiteral("for"), QStringLiteral("a"),  QStringLiteral("an"),
                                       QStringLiteral("and"), QStringLiteral("in"), QStringLiteral("on")};
    static const QRegularExpression word(QStringLiteral("[\\p{L}']+"));
    QSet<QString> words;
    for (const QString &entry : entries) {
        for (QRegularExpressionMatchIterator it = word.globalMatch(entry); it.hasNext();) {
            QString w = it.next().captured().toLower();
            if (w.endsWith(QLatin1String("'s")))
                w.chop(2);
            w.remove(QLatin1Char('\''));
            if (!w.isEmpty() && !joining.contains(w))
                words.insert(w);
        }
    }
    return words;
}

// The entries that wrap in a result pane: only their first displayed line would show.
QStringList tooWideFor(TextPane *pane, const QStringList &entries) {
    QStringList wide;
    for (const QString &entry : entries) {
        pane->setPaneText(entry + QLatin1Char('\n'));
        if (pane->count() != 1)
            wide << entry;
    }
    pane->setPaneText(QStringLiteral("\n"));
    return wide;
}

}  // namespace

class TestDefaultLists : public QObject {
    Q_OBJECT
    QString oldCwd;

private slots:
    void initTestCase() {
        oldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(DEFAULT_LISTS_DIR)));
        failures::setReporter([](const QString &text) { messages << text; });
        registry::createAllWindows();
        registry::windows().mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(registry::windows().mainWindow()));
        QCOMPARE(messages, QStringList());
    }
    void cleanupTestCase() {
        registry::destroyAllWindows();
        QDir::setCurrent(oldCwd);
    }

    void everyEntryFitsAndCanBeDrawn_data() {
        QTest::addColumn<int>("pair");
        for (int i = 0; i < int(modes::kListPairs.size()); ++i)
            QTest::newRow(modes::kListPairs[size_t(i)].key) << i;
    }
    void everyEntryFitsAndCanBeDrawn() {
        SKIP_WITHOUT_DESIGNED_FACES();
        QFETCH(int, pair);
        const modes::FilePair files = modes::kListPairs[size_t(pair)].files;
        for (const char *file : {files.list1File, files.list2File})
            QVERIFY2(QFileInfo(QString::fromLatin1(file)).isFile(), qPrintable(QStringLiteral("no %1 in data/").arg(file)));
        const QStringList entries1 = entriesOf(files.list1File);
        const QStringList entries2 = entriesOf(files.list2File);
        registry::windows().mainWindow()->listPane1->load(QString::fromLatin1(files.list1File));
        registry::windows().mainWindow()->listPane2->load(QString::fromLatin1(files.list2File));

        // One displayed line an entry in the list panes, within the draw slots.
        QCOMPARE(registry::windows().mainWindow()->listPane1->count(), int(entries1.size()));
        QCOMPARE(registry::windows().mainWindow()->listPane2->count(), int(entries2.size()));
        QVERIFY2(entries1.size() <= qsizetype(namegen::kSlotsList1), files.list1File);
        QVERIFY2(entries2.size() <= qsizetype(namegen::kSlotsList2), files.list2File);

        for (const QStringList *entries : {&entries1, &entries2})
            for (const QString &entry : *entries)
                QVERIFY2(!entry.isEmpty() && entry == entry.trimmed(), qPrintable(QLatin1Char('"') + entry + QLatin1Char('"')));
        QCOMPARE(repeated(entries1), QStringList());
        QCOMPARE(repeated(entries2), QStringList());
        QCOMPARE(tooWideFor(registry::windows().mainWindow()->resultPane1, entries1), QStringList());
        QCOMPARE(tooWideFor(registry::windows().mainWindow()->resultPane2, entries2), QStringList());

        // Every entry is part of some name the generate button can show.
        const namegen::NameSet set = namegen::reachableNames(registry::windows().mainWindow()->listPane1->lines(), registry::windows().mainWindow()->listPane1->count(),
                                                             registry::windows().mainWindow()->listPane2->lines(), registry::windows().mainWindow()->listPane2->count());
        QCOMPARE(set.unreachable1, std::vector<std::uint32_t>{});
        QCOMPARE(set.unreachable2, std::vector<std::uint32_t>{});
        QCOMPARE(messages, QStringList());
    }

    // Any entry of list 1 meets any entry of list 2 (from the command line, or
    // with other counts), so a word in both would double up: "Silk Silk",
    // "Crypt of Crypt", "Alchemist's Alchemist".
    void noWordInBothLists_data() { everyEntryFitsAndCanBeDrawn_data(); }
    void noWordInBothLists() {
        QFETCH(int, pair);
        const modes::FilePair files = modes::kListPairs[size_t(pair)].files;
        const QSet<QString> shared = wordsOf(entriesOf(files.list1File)) & wordsOf(entriesOf(files.list2File));
        QStringList sorted(shared.cbegin(), shared.cend());
        sorted.sort();
        QVERIFY2(sorted.isEmpty(), qPrintable(QStringLiteral("in both lists: ") + sorted.join(QStringLiteral(", "))));
    }

    // The packages ship every file of data/: that is every list a mode loads,
    // and nothing else.
    void shippedListsAreTheModesLists() {
        QStringList named;
        for (const modes::ListPair &pair : modes::kListPairs)
            for (const char *file : {pair.files.list1File, pair.files.list2File})
                if (!named.contains(QLatin1String(file)))
                    named << QLatin1String(file);
        QStringList shipped = QString::fromLatin1(SHIPPED_LISTS).split(QLatin1Char(','), Qt::SkipEmptyParts);
        named.sort();
        shipped.sort();
        QCOMPARE(shipped, named);
    }

    void menAndWomenHaveTheirOwnNames() {
        const QStringList men = entriesOf(modes::kMaleFiles.list1File);
        const QStringList women = entriesOf(modes::kFemaleFiles.list1File);
        QCOMPARE(repeated(men + women), QStringList());
    }
};

QTEST_MAIN(TestDefaultLists)
#include "test_default_lists.moc"
