// The displayed-line model: Count, Line, Replace and Text on wrapped lines.
#include "app/fonts.h"
#include "line_break_cases.h"
#include "generator/line_model.h"
#include "generator/text_codec.h"

#include <QFontMetricsF>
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
};

}  // namespace

class TestLineModel : public QObject {
    Q_OBJECT
private slots:
    void countFollowsLineBreaks_data() { addLineBreakCountRows(); }
    void countFollowsLineBreaks() {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        Fixture f(textcodec::decodeFileBytes(file).text);
        QCOMPARE(f.model.count(), count);
        QCOMPARE(f.model.line(count), QString());
    }

    void lineAndItsEnd() {
        Fixture f(QStringLiteral("Crimson\n\nCrown\n"));
        QCOMPARE(f.model.line(0), QStringLiteral("Crimson"));
        QCOMPARE(f.model.line(1), QString());
        QCOMPARE(f.model.line(2), QStringLiteral("Crown"));
        QCOMPARE(f.model.line(3), QString());
        QCOMPARE(f.model.line(1000), QString());
        QCOMPARE(f.model.line(-1), QString());
        QCOMPARE(f.model.crlfText(), QStringLiteral("Crimson\r\n\r\nCrown\r\n"));
    }

    // An entry wider than the pane counts as several entries, each a displayed piece.
    void longEntryWraps_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("words") << QStringLiteral("The Legend of the Seven Shattered Crowns of the Northern Realm");
        QTest::newRow("one long word") << QString(60, QLatin1Char('m'));
        QTest::newRow("tabs") << QStringLiteral("Sword\tof\tthe\tEndless\tNight\tand\tthe\tDawn");
    }
    void longEntryWraps() {
        QFETCH(QString, entry);
        const qreal width = 137;
        Fixture f(entry + QStringLiteral("\nShort\n"), width);
        const int n = f.model.count();
        QVERIFY2(n >= 3, qPrintable(QString::number(n)));
        QString joined;
        for (int i = 0; i < n - 1; ++i) {
            const QString piece = f.model.line(i);
            QVERIFY(!piece.isEmpty());
            joined += piece;
        }
        QCOMPARE(joined, entry);
        QCOMPARE(f.model.line(n - 1), QStringLiteral("Short"));
        // Each piece but the last reaches close to the width: it really is a wrap.
        QFontMetricsF fm(fonts::arial(11));
        if (!entry.contains(QLatin1Char('\t')))
            QVERIFY(fm.horizontalAdvance(f.model.line(0).trimmed()) <= width);
    }

    void narrowerPaneMeansMoreLines() {
        const QString entry = QStringLiteral("Blade of the Wandering Star");
        Fixture wide(entry, 400);
        Fixture narrow(entry, 60);
        QCOMPARE(wide.model.count(), 1);
        QVERIFY(narrow.model.count() > 1);
        narrow.model.setWrapWidth(400);
        QCOMPARE(narrow.model.count(), 1);
    }

    void replace_data() { addReplaceRows(); }
    void replace() {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, with);
        QFETCH(QString, after);
        Fixture f(text);
        f.model.replace(index, with);
        QCOMPARE(f.model.plainText(), after);
    }

    // Replacing line 0 of a wrapped entry replaces that displayed piece alone; the
    // hidden rest stays and re-wraps with the new text.
    void replaceFirstPieceOfWrappedEntry() {
        const QString entry = QStringLiteral("Sunward Chronicle of Forgotten Lanterns");
        Fixture f(entry + QLatin1Char('\n'), 100);
        QVERIFY(f.model.count() >= 2);
        const QString first = f.model.line(0);
        f.model.replace(0, QStringLiteral("Ash "));
        QCOMPARE(f.model.plainText(), QStringLiteral("Ash ") + entry.mid(first.size()) + QLatin1Char('\n'));
    }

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

    void lineIsCappedAt4096Characters() {
        Fixture f(QString(5000, QLatin1Char('w')), 0);  // no wrapping
        QCOMPARE(f.model.count(), 1);
        QCOMPARE(f.model.line(0).size(), 4096);
    }
};

QTEST_MAIN(TestLineModel)
#include "test_line_model.moc"
