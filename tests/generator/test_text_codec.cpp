// Decoding file bytes into pane text and encoding it back.
#include "generator/text_codec.h"

#include <QTest>

using namespace textcodec;

class TestTextCodec : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs file bytes with the pane text decodeFileBytes must give. CR LF, a lone CR and
    // a lone LF each become one LF, so "a\r\r\nb" gives two breaks: a lone CR, then a CR LF pair.
    // LF followed by CR is not a pair and also gives two. A zero byte ends the content, and the
    // explicit lengths keep the bytes after it in the input so that they must be dropped.
    void lineBreaks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("crlf") << QByteArray("a\r\nb") << "a\nb";
        QTest::newRow("lone lf") << QByteArray("a\nb") << "a\nb";
        QTest::newRow("lone cr") << QByteArray("a\rb") << "a\nb";
        QTest::newRow("lf then cr is two breaks") << QByteArray("a\n\r") << "a\n\n";
        QTest::newRow("two lf") << QByteArray("a\n\nb") << "a\n\nb";
        QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd\r\n") << "a\nb\nc\nd\n";
        QTest::newRow("cr then crlf") << QByteArray("a\r\r\nb") << "a\n\nb";
        QTest::newRow("crlf first") << QByteArray("\r\nx") << "\nx";
        QTest::newRow("cr last") << QByteArray("x\r") << "x\n";
        QTest::newRow("lf before the first cr") << QByteArray("a\nb\r\nc") << "a\nb\nc";
        QTest::newRow("zero byte ends the content") << QByteArray("ab\ncd\0ef\ngh", 11) << "ab\ncd";
        QTest::newRow("zero at start") << QByteArray("\0abc", 4) << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    // Only the text is compared here; the encoding the decoder picks is checked by encodingChoice.
    void lineBreaks() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeFileBytes(bytes).text, text);
    }

    // The rows show the choice. Bytes are read as UTF-8 only when the whole input is well-formed
    // UTF-8 (no overlong form, no surrogate, no cut-off sequence) and holds none of the characters
    // the marked rows list. Otherwise every byte is read as Windows-1252, and bytes that code page
    // leaves unassigned keep their own value as a character.
    void encodingChoice_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");
        QTest::newRow("ascii is utf-8") << QByteArray("Sword") << "Sword" << int(TextEncoding::Utf8);
        QTest::newRow("utf-8") << QByteArray("\xc3\xa9p\xc3\xa9\x65") << QString::fromUtf8("épée") << int(TextEncoding::Utf8);
        QTest::newRow("latin byte") << QByteArray("\xe9p\xe9\x65") << QString::fromUtf8("épée") << int(TextEncoding::Windows1252);
        QTest::newRow("euro and quotes") << QByteArray("\x80\x93\x94") << QString::fromUtf8("€“”") << int(TextEncoding::Windows1252);
        QTest::newRow("unassigned bytes keep their value") << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QString(QChar(0x81)) + QChar(0x8d) + QChar(0x8f) + QChar(0x90) + QChar(0x9d) << int(TextEncoding::Windows1252);
        // A leading byte-order mark is not stripped; it stays in the text as U+FEFF, and the bom
        // row of roundTrip relies on this to write it back.
        QTest::newRow("bom stays a character") << QByteArray("\xef\xbb\xbfHero") << QString(QChar(0xfeff)) + "Hero" << int(TextEncoding::Utf8);
        QTest::newRow("overlong utf-8 is not utf-8") << QByteArray("\xc0\xaf") << QString::fromUtf8("À¯") << int(TextEncoding::Windows1252);
        QTest::newRow("surrogate in utf-8 is not utf-8") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("í\u00a0€") << int(TextEncoding::Windows1252);
        QTest::newRow("cut sequence") << QByteArray("ab\xc3") << QString::fromUtf8("abÃ") << int(TextEncoding::Windows1252);
        // Valid UTF-8, but a text document would turn these into line breaks.
        QTest::newRow("paragraph separator") << QByteArray("a\xe2\x80\xa9") << QString::fromUtf8("aâ€©") << int(TextEncoding::Windows1252);
        QTest::newRow("frame mark") << QByteArray("\xef\xb7\x91") << QString::fromUtf8("ï·‘") << int(TextEncoding::Windows1252);
        QTest::newRow("frame start mark") << QByteArray("ab\xef\xb7\x90") << QString::fromUtf8("abï·\u0090") << int(TextEncoding::Windows1252);
        QTest::newRow("line separator stays utf-8") << QByteArray("a\xe2\x80\xa8") << QString::fromUtf8("a\u2028") << int(TextEncoding::Utf8);
    }
    void encodingChoice() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        const DecodedText decoded = decodeFileBytes(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(int(decoded.encoding), encoding);
    }

    // What a load then a save writes: the input with every line break as CR LF,
    // cut at the first zero byte, in the same encoding.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("lf file") << QByteArray("one\ntwo\nthree\n") << QByteArray("one\r\ntwo\r\nthree\r\n");
        QTest::newRow("windows-1252") << QByteArray("\xe9l\xe9ment\r\n\x80uro") << QByteArray("\xe9l\xe9ment\r\n\x80uro");
        QTest::newRow("utf-8") << QByteArray("\xc3\xa9l\xc3\xa9ment\r\xe2\x82\xac") << QByteArray("\xc3\xa9l\xc3\xa9ment\r\n\xe2\x82\xac");
        // The output must equal the input. Every byte from 1 to 255 except CR and LF has to
        // survive a decode and an encode unchanged, including the bytes Windows-1252 leaves
        // unassigned. Zero is left out because it would end the content, and CR and LF because
        // they would come back as CR LF.
        QTest::newRow("all 1252 bytes") << [] { QByteArray b; for (int i = 1; i < 256; ++i) if (i != '\r' && i != '\n') b += char(i); return b; }()
                                        << [] { QByteArray b; for (int i = 1; i < 256; ++i) if (i != '\r' && i != '\n') b += char(i); return b; }();
        // The zero byte cuts "c" off, and the break before it gains its CR.
        QTest::newRow("zero byte") << QByteArray("a\nb\0c", 5) << QByteArray("a\r\nb");
        QTest::newRow("bom") << QByteArray("\xef\xbb\xbf" "a\n") << QByteArray("\xef\xbb\xbf" "a\r\n");
    }
    void roundTrip() {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, written);
        const DecodedText decoded = decodeFileBytes(input);
        QCOMPARE(encodeWithCrLf(decoded.text, decoded.encoding), written);
    }

    // The third argument reports the encoding actually used. A character the requested code page
    // cannot hold, here Ω, makes the whole output UTF-8. "used" starts as Windows1252 so the
    // comparison shows the call overwrote it.
    void textThatLeavesTheCodePageIsWrittenAsUtf8() {
        TextEncoding used = TextEncoding::Windows1252;
        const QByteArray bytes = encodeWithCrLf(QString::fromUtf8("Ω\nb"), TextEncoding::Windows1252, &used);
        QCOMPARE(int(used), int(TextEncoding::Utf8));
        QCOMPARE(bytes, QByteArray("\xce\xa9\r\nb"));
    }
};

// Unlike the other suites, this one runs without creating any application object.
QTEST_APPLESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
