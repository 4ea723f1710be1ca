// The list text: the displayed-line rules of a list pane (Count, Line, Replace,
// Text), measured without a text document, and its editing with undo.
#include "app/fonts.h"
#include "line_model_cases.h"
#include "generator/list_text.h"
#include "generator/text_codec.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Builds a list in Arial 11, setting the font and wrap width before the text is loaded. The caller
// owns the result; Fixture takes it into a unique_ptr.
ListText *makeText(const QString &text, qreal width = 137) {
    auto *list = new ListText;
    list->setFont(fonts::arial(11));
    list->setWrapWidth(width);
    list->setPlainText(text);
    return list;
}

// Matches what the linecases templates expect: it is built from a text and a width, and the model
// is reached through operator->. The const operator-> still yields a non-const ListText, so checks
// can edit through it.
struct Fixture {
    std::unique_ptr<ListText> list;
    explicit Fixture(const QString &text, qreal width = 137) : list(makeText(text, width)) {}
    ListText *operator->() const { return list.get(); }
};

}  // namespace

// Runs the shared linecases checks against ListText, then its own checks of editing, undo and
// redo.
class TestListText : public QObject {
    Q_OBJECT
private slots:
    void countFollowsLineBreaks_data() { addLineBreakCountRows(); }
    void countFollowsLineBreaks() {
        QFETCH(QByteArray, file);
        linecases::checkCountFollowsLineBreaks<Fixture>(textcodec::decodeFileBytes(file).text);
    }
    void lineAndItsEnd() { linecases::checkLineAndItsEnd<Fixture>(); }
    void longEntryWraps_data() { linecases::addLongEntryRows(); }
    void longEntryWraps() { linecases::checkLongEntryWraps<Fixture>(); }
    void narrowerPaneMeansMoreLines() { linecases::checkNarrowerPaneMeansMoreLines<Fixture>(); }
    void replace_data() { addReplaceRows(); }
    void replace() {
        // For ListText, the replace check also compares characterCount with the expected length.
        // For example, "\n" with "Ashford" at index 0 must give 8.
        linecases::checkReplace<Fixture>(
            [](Fixture &f, const QString &after) { QCOMPARE(f->characterCount(), after.size()); });
    }
    void replaceFirstPieceOfWrappedEntry() { linecases::checkReplaceFirstPieceOfWrappedEntry<Fixture>(); }
    void lineIsCappedAt4096Characters() { linecases::checkLineIsCappedAt4096Characters<Fixture>(); }

    // Each edit against the same edit on a plain string: text, count and the
    // lines around it; then undo brings back the text and count before it, and
    // redo the text after it.
    void edits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("insert");
        // With -1 the exact count is not checked, but the comparison with a freshly built list
        // still runs.
        QTest::addColumn<int>("countAfter");  // -1: as many as the wrapping makes
        QTest::newRow("typing a letter") << "alpha\nbeta\ngamma" << 8 << 8 << "x" << 3;
        QTest::newRow("enter in a line") << "alpha\nbeta\ngamma" << 8 << 8 << "\n" << 4;
        // From and to are offsets into the plain text. A break typed after "b" only ends that
        // entry, so the count stays at 2.
        QTest::newRow("enter after the last character") << "a\nb" << 3 << 3 << "\n" << 2;
        QTest::newRow("backspace at a line start joins") << "alpha\nbeta\ngamma" << 5 << 6 << "" << 2;
        QTest::newRow("delete at a line end joins") << "alpha\nbeta\ngamma" << 10 << 11 << "" << 2;
        // Replacing offsets 2 to 13 of "alpha\nbeta\ngamma" with "Z" leaves "alZmma", one entry.
        QTest::newRow("selection over lines replaced") << "alpha\nbeta\ngamma" << 2 << 13 << "Z" << 1;
        QTest::newRow("multi-line paste") << "alpha\nbeta" << 2 << 2 << "one\ntwo\nthree" << 4;
        QTest::newRow("paste into an empty pane") << "" << 0 << 0 << "a\nb\n" << 2;
        // Offsets 0 to 6 cover all of "a\nb\nc\n", leaving an empty text with 0 entries.
        QTest::newRow("everything removed") << "a\nb\nc\n" << 0 << 6 << "" << 0;
        QTest::newRow("a long tail that wraps")
            << "alpha\nbeta" << 10 << 10 << " and a very long tail that surely wraps in the pane" << -1;
    }
    void edits() {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, insert);
        QFETCH(int, countAfter);
        Fixture f(text);
        const int countBefore = f->count();
        QString expected = text;
        // The same replace on a plain QString serves as the reference result.
        expected.replace(from, to - from, insert);
        // positionAt turns offsets into TextPos values. edit returns the position just after the
        // inserted text, which must map back to from + insert.size().
        const TextPos end = f->edit(f->positionAt(from), f->positionAt(to), insert);
        QCOMPARE(f->plainText(), expected);
        QCOMPARE(f->characterCount(), expected.size());
        QCOMPARE(f->offsetOf(end), from + insert.size());
        if (countAfter >= 0)
            QCOMPARE(f->count(), countAfter);
        // Every displayed line agrees with a list made from the edited text at once.
        Fixture fresh(expected);
        QCOMPARE(f->count(), fresh->count());
        // The loop includes i == count, so the line just past the end must match as well.
        for (int i = 0; i <= fresh->count(); ++i)
            QCOMPARE(f->line(i), fresh->line(i));
        // One undo reverts the whole edit. No undo step is left afterwards, which shows the
        // initial load is not an undo step.
        QVERIFY(f->undo().has_value());
        QCOMPARE(f->plainText(), text);
        QCOMPARE(f->count(), countBefore);
        QVERIFY(!f->canUndo());
        QVERIFY(f->redo().has_value());
        QCOMPARE(f->plainText(), expected);
        QCOMPARE(f->count(), fresh->count());
    }

    // Typed characters in a row make one undo step; a load clears the history.
    void typingIsOneUndoStep() {
        // TextPos holds a line and a column; {0, 3} is just after "Ash".
        Fixture f(QStringLiteral("Ash\n"));
        TextPos caret{0, 3};
        for (QChar c : QStringLiteral(" Vale"))
            caret = f->edit(caret, caret, QStringView(&c, 1), ListText::EditKind::Typing);
        // Closing the group makes the following "!" a separate undo step.
        f->closeTypingGroup();
        caret = f->edit(caret, caret, u"!", ListText::EditKind::Typing);
        QCOMPARE(f->plainText(), QStringLiteral("Ash Vale!\n"));
        f->undo();
        QCOMPARE(f->plainText(), QStringLiteral("Ash Vale\n"));
        // The second undo removes all of " Vale" and returns the caret it started from.
        const auto back = f->undo();
        QCOMPARE(f->plainText(), QStringLiteral("Ash\n"));
        QVERIFY(back && *back == (TextPos{0, 3}));
        // Loading a text clears both the undo and the redo history.
        f->setPlainText(QStringLiteral("loaded"));
        QVERIFY(!f->canUndo() && !f->canRedo());
    }

    // Many random edits keep the trees in step with the lines: offsets and
    // displayed lines agree with a list built from the resulting text.
    void randomEditsKeepTheIndexes() {
        // The fixed seed makes the sequence of edits the same on every run.
        QRandomGenerator rng(2024);
        const QString alphabet = QStringLiteral("abc def\nghij klmnop qrstuvwxyz ");
        QString text = QStringLiteral("start\n");
        // A width of 90 is narrow, so many entries wrap and the displayed-line indexes are
        // exercised.
        Fixture f(text, 90);
        for (int round = 0; round < 400; ++round) {
            // a lies in [0, size], and b is up to 5 past a, clamped to the end. Inserts of 0 to 11
            // characters include spaces and breaks, so edits both join and split entries.
            const int a = int(rng.bounded(text.size() + 1));
            const int b = std::min(int(text.size()), a + int(rng.bounded(6)));
            QString insert;
            for (int k = int(rng.bounded(12)); k > 0; --k)
                insert += alphabet[int(rng.bounded(alphabet.size()))];
            f->edit(f->positionAt(a), f->positionAt(b), insert);
            text.replace(a, b - a, insert);
            // characterCount is checked every round, so a drift shows at the edit that causes it.
            QCOMPARE(f->characterCount(), text.size());
        }
        QCOMPARE(f->plainText(), text);
        Fixture fresh(text, 90);
        QCOMPARE(f->count(), fresh->count());
        for (int i = 0; i < fresh->count(); ++i)
            QCOMPARE(f->line(i), fresh->line(i));
        // Every seventh offset must survive the round trip through positionAt and offsetOf.
        for (int offset = 0; offset <= text.size(); offset += 7)
            QCOMPARE(f->offsetOf(f->positionAt(offset)), offset);
        // Undoing every step must return the text from the load, since the history starts there.
        while (f->canUndo())
            f->undo();
        QCOMPARE(f->plainText(), QStringLiteral("start\n"));
    }

    // plainTextEquals compares the whole text, so a missing final break or a changed letter makes
    // it false.
    void sameTextIsRecognised() {
        Fixture f(QStringLiteral("a\nb\n"));
        QVERIFY(f->plainTextEquals(u"a\nb\n"));
        QVERIFY(!f->plainTextEquals(u"a\nb"));
        QVERIFY(!f->plainTextEquals(u"a\nc\n"));
        // Replacing "b" with "b" leaves the text equal to what it was.
        f->edit({1, 0}, {1, 1}, u"b");
        QVERIFY(f->plainTextEquals(u"a\nb\n"));
    }
};

QTEST_MAIN(TestListText)
#include "test_list_text.moc"
