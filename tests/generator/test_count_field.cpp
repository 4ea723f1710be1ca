// Conversion of a count field's text to a whole number.
#include "app/failure.h"
#include "generator/count_field.h"

#include <QTest>

// Checks countfield::tryParse, which returns an empty optional on bad text, and countfield::parse,
// which throws a Failure instead.
class TestCountField : public QObject {
    Q_OBJECT
private slots:
    void conversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "12" << true << 12;
        QTest::newRow("leading blanks") << "   12" << true << 12;
        // Blanks before the number are skipped, but a trailing blank makes the text invalid, and
        // so does a tab in front (row "tab before").
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("minus") << "-7" << true << -7;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("leading zeros") << "007" << true << 7;
        // Hex may be written with a $, 0x, 0X, x or X prefix, and its digits may be upper or lower
        // case.
        QTest::newRow("dollar hex") << "$C" << true << 12;
        QTest::newRow("0x hex") << "0xc" << true << 12;
        QTest::newRow("0X hex") << "0X1F" << true << 31;
        QTest::newRow("x hex") << "x10" << true << 16;
        QTest::newRow("X hex") << "Xff" << true << 255;
        // Hex is read as 32 unsigned bits: all bits set gives -1, while a 33rd bit fails, even
        // though leading zeros beyond eight digits are accepted.
        QTest::newRow("hex all bits") << "$FFFFFFFF" << true << -1;
        QTest::newRow("hex 33 bits") << "$100000000" << false << 0;
        QTest::newRow("hex leading zeros") << "$000000010" << true << 16;
        // A sign is accepted only on decimal text, never in front of a hex prefix.
        QTest::newRow("negative hex") << "-0x10" << false << 0;
        QTest::newRow("plus hex") << "+$10" << false << 0;
        QTest::newRow("prefix only") << "$" << false << 0;
        QTest::newRow("0x only") << "0x" << false << 0;
        QTest::newRow("bad hex digit") << "$1G" << false << 0;
        QTest::newRow("blank before hex") << " $A" << true << 10;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("digits then letters") << "12a" << false << 0;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
        QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("above max") << "2147483648" << false << 0;
        QTest::newRow("below min") << "-2147483649" << false << 0;
        QTest::newRow("huge") << "99999999999999999999" << false << 0;
        QTest::newRow("tab before") << "\t12" << false << 0;
        // Digits outside ASCII are rejected, even where Unicode calls them decimal digits.
        QTest::newRow("arabic digits") << QString::fromUtf8("\xd9\xa1\xd9\xa2") << false << 0;
        QTest::newRow("fullwidth digit") << QString::fromUtf8("\xef\xbc\x91") << false << 0;
    }
    void conversion() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto result = countfield::tryParse(text);
        QCOMPARE(result.has_value(), valid);
        // The value column is read only for valid rows.
        if (valid)
            QCOMPARE(*result, value);
    }

    // The failure message quotes the text exactly as typed: " 12 " keeps both blanks, and empty
    // text gives ''.
    void failureQuotesTheWholeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letters") << "abc" << QString::fromUtf8("'abc' ist kein gültiger Integerwert.");
        QTest::newRow("empty") << "" << QString::fromUtf8("'' ist kein gültiger Integerwert.");
        QTest::newRow("blank kept") << " 12 " << QString::fromUtf8("' 12 ' ist kein gültiger Integerwert.");
    }
    void failureQuotesTheWholeText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        try {
            // parse must throw for every row, so reaching QFAIL means it returned a value.
            countfield::parse(text);
            QFAIL("no failure");
        } catch (const Failure &failure) {
            // The check goes through failureDisplayText, whose output here ends in a full stop.
            QCOMPARE(failureDisplayText(failure.message()), shown);
        }
    }
};

// Runs without creating an application object, since these checks only parse strings.
QTEST_APPLESS_MAIN(TestCountField)
#include "test_count_field.moc"
