// The body text's two forms: the stored body (CR LF after each line, lone LF
// and CR kept inside lines) and the text the body view's document holds.
#include "tutorials/body_text.h"

#include <QTest>

// Each _data function builds a table of rows, and QTest runs its test function once for each row,
// fetching the columns by name.
class TestBodyText : public QObject {
    Q_OBJECT
private slots:
    void toView_data();
    void toView();
    void fromView_data();
    void fromView();
    void normalizeRaw_data();
    void normalizeRaw();
};

namespace {
// LF and CR hold the single characters bodytext::kLoneLineFeed and kLoneCarriageReturn. The rows
// below show the view using them for a "\n" or "\r" that stands inside a stored line.
const QString LF = QString(QChar(bodytext::kLoneLineFeed));
const QString CR = QString(QChar(bodytext::kLoneCarriageReturn));
}  // namespace

void TestBodyText::toView_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("view");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one line") << QStringLiteral("Nothing loaded yet.\r\n") << QStringLiteral("Nothing loaded yet.\n");
    QTest::newRow("empty lines kept") << QStringLiteral("a\r\n\r\n\r\nb\r\n") << QStringLiteral("a\n\n\nb\n");
    // Only the pair CR LF ends a stored line. A lone "\n" inside a line becomes LF in the view, so
    // every "\n" in the view maps back to a stored CR LF.
    QTest::newRow("lone line feed inside a line") << QStringLiteral("x\ny\r\n") << (QStringLiteral("x") + LF + QStringLiteral("y\n"));
    QTest::newRow("lone carriage return inside a line") << QStringLiteral("x\ry\r\n") << (QStringLiteral("x") + CR + QStringLiteral("y\n"));
    // In "x\r\r\n" the first CR has no LF after it and becomes CR. The CR LF pair that follows
    // becomes "\n".
    QTest::newRow("CR before CR LF") << QStringLiteral("x\r\r\n") << (QStringLiteral("x") + CR + QStringLiteral("\n"));
    // LF followed by CR is not read as a break pair: each character is mapped on its own.
    QTest::newRow("LF CR is no break") << QStringLiteral("x\n\ry\r\n") << (QStringLiteral("x") + LF + CR + QStringLiteral("y\n"));
    QTest::newRow("LF after CR LF") << QStringLiteral("x\r\n\ny\r\n") << (QStringLiteral("x\n") + LF + QStringLiteral("y\n"));
    // A body need not end in CR LF. The text after the last break is carried over as it is, with
    // no "\n" added.
    QTest::newRow("text without final break") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
    QTest::newRow("ends in a lone CR") << QStringLiteral("a\r") << (QStringLiteral("a") + CR);
    QTest::newRow("other characters unchanged")
        << QString::fromUtf8("\t\xE2\x80\x9C" "caf\xC3\xA9\xE2\x80\x9D \xC2\xA0\xE2\x80\xA6\xC2\xAB\xC2\xBB\r\n")
        << QString::fromUtf8("\t\xE2\x80\x9C" "caf\xC3\xA9\xE2\x80\x9D \xC2\xA0\xE2\x80\xA6\xC2\xAB\xC2\xBB\n");
}

void TestBodyText::toView() {
    QFETCH(QString, body);
    QFETCH(QString, view);
    // Every row also goes back through fromView and must give the stored body again, so the rows
    // with lone CR and LF prove the mapping loses nothing.
    QCOMPARE(bodytext::toView(body), view);
    // Nothing is lost on the way back.
    QCOMPARE(bodytext::fromView(view), body);
}

void TestBodyText::fromView_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("body");
    // fromView turns each break the view's document can hold into CR LF: a typed "\n", U+2029 and
    // U+2028.
    QTest::newRow("typed line break") << QStringLiteral("ab\ncd") << QStringLiteral("ab\r\ncd");
    QTest::newRow("document block separator") << QStringLiteral("ab\u2029cd\u2029") << QStringLiteral("ab\r\ncd\r\n");
    QTest::newRow("document line separator") << QStringLiteral("ab\u2028cd") << QStringLiteral("ab\r\ncd");
    // LF and CR go back to a lone "\n" and "\r", and the U+2029 becomes CR LF, which gives
    // "\na\r\r\n".
    QTest::newRow("stand-ins restored") << (LF + QStringLiteral("a") + CR + QStringLiteral("\u2029"))
                                        << QStringLiteral("\na\r\r\n");
    // Only break characters change, so U+00A0 passes through unchanged.
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
}

void TestBodyText::fromView() {
    QFETCH(QString, view);
    QFETCH(QString, body);
    QCOMPARE(bodytext::fromView(view), body);
}

void TestBodyText::normalizeRaw_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("normalized");
    // normalizeRaw turns only U+2029 into "\n". U+2028 is kept, while fromView would turn it into
    // CR LF.
    QTest::newRow("block separators") << QStringLiteral("a\u2029b\u2029") << QStringLiteral("a\nb\n");
    QTest::newRow("line separator stays") << QStringLiteral("a\u2028b") << QStringLiteral("a\u2028b");
    QTest::newRow("stand-ins and no-break space stay") << (QStringLiteral("\u00A0") + LF + CR) << (QStringLiteral("\u00A0") + LF + CR);
}

void TestBodyText::normalizeRaw() {
    QFETCH(QString, raw);
    QFETCH(QString, normalized);
    QCOMPARE(bodytext::normalizeRaw(raw), normalized);
}

// QTEST_APPLESS_MAIN gives a main that builds no QApplication, so these tests run without a GUI
// event loop.
QTEST_APPLESS_MAIN(TestBodyText)
#include "test_body_text.moc"
