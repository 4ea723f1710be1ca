#pragma once
// Turning the bytes of a text file into the text a pane holds, and back.
//
// A file whose bytes are valid UTF-8 is read as UTF-8; any other file is read as
// Windows-1252, where each of the 256 byte values stands for one character (the
// five bytes that code page leaves unassigned stand for the C1 controls of the
// same value), so no byte is ever lost. A text document turns the paragraph
// separator U+2029 and the frame marks U+FDD0 and U+FDD1 into line breaks, so a
// UTF-8 file holding one of them is read as Windows-1252 too: it would not come
// back byte for byte otherwise. The usable content ends at the first zero byte.
// Line breaks (CR LF, a lone CR, a lone LF) become one '\n' each.
#include <QByteArray>
#include <QString>

enum class TextEncoding { Utf8, Windows1252 };

struct DecodedText {
    QString text;  // lines separated by '\n'
    TextEncoding encoding = TextEncoding::Utf8;
};

namespace textcodec {

DecodedText decodeFileBytes(QByteArrayView bytes);

// Encodes text whose line breaks are '\n' with CR LF line breaks. Windows-1252 is
// used when asked for and every character fits it; UTF-8 otherwise.
QByteArray encodeWithCrLf(QStringView text, TextEncoding preferred, TextEncoding *used = nullptr);

bool fitsWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);  // characters that do not fit become '?'
bool isValidUtf8(QByteArrayView bytes);
// Whether the text holds a character that a text document takes as a line break
// of its own (U+2029, U+FDD0, U+FDD1).
bool holdsDocumentBreaks(QStringView text);

// Every CR LF, lone CR and lone LF becomes one '\n'.
QString normaliseLineBreaks(QStringView text);

}  // namespace textcodec
