/*
 * Helpers shared by the fuzz targets: a headless Qt application so fonts and text layout work, a
 * report-and-abort path for broken properties, readable escapes of bytes and text, conversion of
 * fuzz bytes into pane text, Qt's own line breaking as the reference lines, and the decoding of a
 * line-model input. lineInput cuts the input with splitAtFF and builds the starting text with
 * paneText. Targets call startGuiApplication from LLVMFuzzerInitialize, before any font or layout
 * exists.
 */
#include "fuzz_support.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void startGuiApplication() {
    // A second call returns here, so the process keeps its one application.
    if (QGuiApplication::instance())
        return;
    // Set before the application is built, since it reads them then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives until the process ends
}

void fail(const char *property, const QString &detail) {
    std::fprintf(stderr, "\nproperty broken: %s\n%s\n", property, detail.toLocal8Bit().constData());
    // Flushed first so the report is not lost when abort ends the process.
    std::fflush(stderr);
    std::abort();
}

QString shown(QByteArrayView bytes) {
    QString out;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // A backslash is escaped as well, so every backslash in the output starts an escape; byte
        // 0x0A shows as \x0a.
        if (b >= 0x20 && b < 0x7f && b != '\\')
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return out;
}

QString shown(QStringView text) {
    QString out;
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString paneText(QByteArrayView bytes, bool keepBreaks) {
    static const char16_t kSpecial[] = {
        u'\u00e9', u'\u4e2d', u'\u2028', u'\u00ad', u'\u200b', u'\t', u'\u0301', u'\u0627',
        u'\u05d0', u'\u00a0', u'\ufffc', u'W', u'i', u'-', u'\u2014', u'\u3000',
        u'\u0e01', u'\ufeff', u'\u200d', u'\u2060', u'/', u'\u0644', u'\u00df', u' '};
    QString text;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Tested before the table, so 0xFE gives one surrogate pair (two QChars) instead of a
        // table entry.
        if (b == 0xFE) {
            text += QString::fromUtf16(u"\U0001F600");
            continue;
        }
        // High bytes pick from the table modulo its 24 entries: 0x80 (128) gives entry 128 % 24 =
        // 8.
        QChar ch = b < 0x80 ? QChar(b) : QChar(kSpecial[b % std::size(kSpecial)]);
        // CR becomes LF before the keepBreaks test, so without kept breaks a CR is dropped too.
        if (ch == QLatin1Char('\r'))
            ch = QLatin1Char('\n');
        if (ch == QChar(0))
            ch = QLatin1Char(' ');
        if (ch == QLatin1Char('\n') && !keepBreaks)
            continue;
        text += ch;
    }
    return text;
}

std::vector<Piece> layoutPieces(const QString &text, const QFont &font, const QTextOption &option, qreal width) {
    std::vector<Piece> pieces;
    qsizetype lineStart = 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // An empty line still gives one piece, so each line between breaks is counted.
        if (width <= 0 || line.isEmpty()) {
            pieces.push_back({lineStart, line});
        } else {
            QTextLayout layout(line, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
                // The width is set before the piece's range is read, because the range depends on
                // it.
                piece.setLineWidth(width);
                pieces.push_back({lineStart + piece.textStart(), line.mid(piece.textStart(), piece.textLength())});
            }
            layout.endLayout();
        }
        // The +1 steps over the '\n' that split removed: in "ab\ncd" the second line starts at 3.
        lineStart += line.size() + 1;
    }
    return pieces;
}

namespace {

// The input split at each 0xFF byte, from the given offset on.
QList<QByteArrayView> splitAtFF(QByteArrayView input, qsizetype from) {
    QList<QByteArrayView> parts;
    for (qsizetype at = from;;) {
        const qsizetype end = input.indexOf('\xff', at);
        // An input ending in 0xFF gives an empty last part; empty parts are kept and the targets
        // skip them.
        parts.append(input.sliced(at, (end < 0 ? input.size() : end) - at));
        if (end < 0)
            return parts;
        at = end + 1;
    }
}

}  // namespace

std::optional<LineInput> lineInput(QByteArrayView input, qsizetype maxText, int maxOperations) {
    if (input.size() < 2)
        return std::nullopt;
    const auto fontByte = static_cast<unsigned char>(input[1]);
    QFont font(QStringLiteral("Liberation Sans"));
    // Byte 0x85 (133) gives pixel size 6 + 133 % 24 = 19, bold from the top bit.
    font.setPixelSize(6 + fontByte % 24);
    font.setBold(fontByte & 0x80);
    QList<QByteArrayView> parts = splitAtFF(input, 2);
    QString initial = paneText(parts.front(), true);
    // parts[0] is the text, hence maxOperations + 1 parts at most.
    if (initial.size() > maxText || parts.size() > maxOperations + 1)
        return std::nullopt;
    return LineInput{qreal(static_cast<unsigned char>(input[0])), font, std::move(initial), std::move(parts)};
}

}  // namespace fuzzing
