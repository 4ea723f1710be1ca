#include "generator/text_codec.h"

#include <QStringDecoder>
#include <array>
#include <utility>

namespace textcodec {
namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c)
            return 0x80 + i;
    return -1;
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) { ++i; continue; }
        int len;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
        else return false;
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

QString fromWindows1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t(b));
    }
    return out;
}

bool fitsWindows1252(QStringView text) {
    for (QChar c : text)
        if (windows1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray toWindows1252(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = windows1252Byte(text[i].unicode());
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

bool holdsDocumentBreaks(QStringView text) {
    // Three searches for one character each, which Qt runs over many characters
    // at a time, take less than one pass comparing every character three times.
    return text.contains(QChar(QChar::ParagraphSeparator)) || text.contains(QChar(0xFDD0)) ||
           text.contains(QChar(0xFDD1));
}

namespace {

// Every CR LF and lone CR becomes one '\n', in the text's own buffer (the text
// only shrinks). One pass writing character by character: a file of a million
// short lines is rewritten in a few milliseconds, with no second copy of it.
void normaliseInPlace(QString &text) {
    const qsizetype firstCr = text.indexOf(QLatin1Char('\r'));
    if (firstCr < 0)
        return;  // lone LFs already are what a pane holds
    QChar *base = text.data();
    QChar *out = base + firstCr;
    const QChar *in = out;
    const QChar *end = base + text.size();
    while (in < end) {
        if (in->unicode() == u'\r') {
            *out++ = QLatin1Char('\n');
            ++in;
            if (in < end && in->unicode() == u'\n')
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    text.truncate(out - base);
}

}  // namespace

QString normaliseLineBreaks(QStringView text) {
    QString out = text.toString();
    normaliseInPlace(out);
    return out;
}

DecodedText decodeFileBytes(QByteArrayView bytes) {
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes = bytes.first(zero);
    DecodedText result;
    QString raw;
    bool utf8 = isValidUtf8(bytes);
    if (utf8) {
        // A byte-order mark stays an ordinary character of the first line.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        raw = decoder.decode(bytes);
        utf8 = !holdsDocumentBreaks(raw);
    }
    if (utf8) {
        result.encoding = TextEncoding::Utf8;
    } else {
        raw = fromWindows1252(bytes);
        result.encoding = TextEncoding::Windows1252;
    }
    normaliseInPlace(raw);
    result.text = std::move(raw);
    return result;
}

QByteArray encodeWithCrLf(QStringView text, TextEncoding preferred, TextEncoding *used) {
    QString crlf;
    crlf.reserve(text.size() + text.count(QLatin1Char('\n')));
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            crlf.append(text.mid(runStart, i - runStart));
            crlf.append(QLatin1String("\r\n"));
            runStart = i + 1;
        }
    }
    crlf.append(text.mid(runStart));
    TextEncoding enc = preferred;
    if (enc == TextEncoding::Windows1252 && !fitsWindows1252(crlf))
        enc = TextEncoding::Utf8;
    if (used)
        *used = enc;
    return enc == TextEncoding::Windows1252 ? toWindows1252(crlf) : crlf.toUtf8();
}

}  // namespace textcodec
