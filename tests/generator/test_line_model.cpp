// The displayed-line model: Count, Line, Replace and Text on wrapped lines.
#include "app/fonts.h"
#include "line_model_cases.h"
#include "generator/line_model.h"
#include "generator/text_codec.h"

#include <QTest>
#include <QTextDocument>

namespace {

struct Fixture {
    QTextDocument doc;
    LineModel model{&doc};
    explicit Fixture(const QString &text, qreal width = 137) {
        doc.setDefaultFont(fonts::arial(11));
        QTextOption option = doc.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc.setDefaultTextOption(option);
        model.setWrapWidth(width);
        model.setPlainText(text);
    }
    LineModel *operator->() { return &model; }
};

}  // namespace

class TestLineModel : public QObject {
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
    void replace() { linecases::checkReplace<Fixture>(); }
    void replaceFirstPieceOfWrappedEntry() { linecases::checkReplaceFirstPieceOfWrappedEntry<Fixture>(); }
    void lineIsCappedAt4096Characters() { linecases::checkLineIsCappedAt4096Characters<Fixture>(); }

    void editsAreCountedAgain() {
        Fixture f(QStringLiteral("alpha\nbeta\ngamma"));
        QCOMPARE(f.model.count(), 3);
        QTextCursor cursor(&f.doc);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("\ndelta"));
        QCOMPARE(f.model.count(), 4);
        cursor.insertText(QStringLiteral(" and a very long tail that surely wraps in the pane"));
        QVERIFY(f.model.count() > 4);
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();  // drops "alpha\n"
        QCOMPARE(f.model.line(0), QStringLiteral("beta"));
        // Enter after the last character of a list without a final break: the
        // count stays; a second Enter raises it by one.
        Fixture g(QStringLiteral("a\nb"));
        QTextCursor end(&g.doc);
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("\n"));
        QCOMPARE(g.model.count(), 2);
        end.insertText(QStringLiteral("\n"));
        QCOMPARE(g.model.count(), 3);
    }

    // A whole document is measured in one pass over its text; an edit measures
    // only the blocks it touched, each from its own text. Both must agree.
    void wholeDocumentAgreesWithEdits_data() {
        QTest::addColumn<QString>("text");
        const QString shortLine = QStringLiteral("Ember Cinder\n");
        const QString wrapping = QStringLiteral("The Legend of the Seven Shattered Crowns of the Northern Realm\n");
        QTest::newRow("many short lines") << shortLine.repeated(5000);
        QTest::newRow("wrapping lines") << wrapping.repeated(1000);
        QTest::newRow("long words") << (QString(32, QLatin1Char('m')) + QLatin1Char('\n')).repeated(1000);
        QTest::newRow("one very long line")
            << QStringLiteral("a\n") + QStringLiteral("word ").repeated(20000) + QStringLiteral("\nb");
        QTest::newRow("empty lines") << QStringLiteral("\n").repeated(20000) + QStringLiteral("x");
        QTest::newRow("mixed, no final break") << (shortLine + wrapping + QStringLiteral("\n")).repeated(800) + QStringLiteral("end");
    }
    void wholeDocumentAgreesWithEdits() {
        QFETCH(QString, text);
        Fixture whole(text);
        Fixture edited{QString()};
        QCOMPARE(edited.model.count(), 0);
        QTextCursor(&edited.doc).insertText(text);
        QCOMPARE(whole.model.count(), edited.model.count());
        QCOMPARE(whole.model.displayedLineCount(), edited.model.displayedLineCount());
    }

    // A line asked for after an edit (which measures the changed text) must not
    // leave the count from before the edit behind.
    void countAfterEditThenLine() {
        Fixture f(QStringLiteral("\na\nb\n"), 149);
        QCOMPARE(f.model.count(), 3);
        QTextCursor cursor(&f.doc);
        cursor.setPosition(2);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("-cmaps"));  // "\na-cmaps"
        QCOMPARE(f.model.line(2), QString());
        f.model.replace(2, QStringLiteral("b"));
        QCOMPARE(f.model.count(), 2);
    }
};

QTEST_MAIN(TestLineModel)
#include "test_line_model.moc"
