// The displayed-line model on random text, widths, fonts and edits.
//
// Input: a width byte (0: no wrapping), a font byte, the text up to the first
// 0xFF byte, then operations separated by 0xFF. An operation's first byte
// says what it is: below 0xF0 Replace(byte - 4, rest of the operation);
// 0xF0 a new wrap width; 0xF1 an edit through a cursor, as typing or pasting
// does (position, length removed, inserted text). After each operation but
// the cursor edits, which may pile up, the model is checked against Qt's own
// layout of every block and against its promises: Line(i) for i >= Count()
// is empty, Count and Line leave the text alone, Replace touches line i only.
#include "fuzz_support.h"
#include "generator/line_model.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype kMaxText = 1500;
constexpr int kMaxOperations = 16;

// Bytes below 0x80 are those characters (CR becomes LF, zero a blank: a pane
// holds neither); higher bytes pick characters that make line breaking hard.
QString textOf(QByteArrayView bytes, bool keepBreaks) {
    static const char16_t kSpecial[] = {
        u'\u00e9', u'\u4e2d', u'\u2028', u'\u00ad', u'\u200b', u'\t', u'\u0301', u'\u0627',
        u'\u05d0', u'\u00a0', u'\ufffc', u'W', u'i', u'-', u'\u2014', u'\u3000',
        u'\u0e01', u'\ufeff', u'\u200d', u'\u2060', u'/', u'\u0644', u'\u00df', u' '};
    QString text;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0xFE) {  // a character outside the basic plane: two QChars
            text += QString::fromUtf16(u"\U0001F600");
            continue;
        }
        QChar ch = b < 0x80 ? QChar(b) : QChar(kSpecial[b % std::size(kSpecial)]);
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

struct Piece {
    qsizetype start;  // in the whole text, '\n' between blocks
    QString text;
};

// The displayed lines as Qt lays out each block on its own.
std::vector<Piece> layoutPieces(const QString &text, const QFont &font, const QTextOption &option, qreal width) {
    std::vector<Piece> pieces;
    qsizetype blockStart = 0;
    for (const QString &block : text.split(QLatin1Char('\n'))) {
        if (width <= 0 || block.isEmpty()) {
            pieces.push_back({blockStart, block});
        } else {
            QTextLayout layout(block, font);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                pieces.push_back({blockStart + line.textStart(), block.mid(line.textStart(), line.textLength())});
            }
            layout.endLayout();
        }
        blockStart += block.size() + 1;
    }
    return pieces;
}

void checkModel(LineModel &model, QTextDocument &document, qreal width, const QString &expectedText,
                const char *after) {
    using fuzzing::check;
    using fuzzing::shown;
    const QString text = model.plainText();
    check(text == expectedText, after,
          QStringLiteral("text %1\nexpected %2").arg(shown(text), shown(expectedText)));

    const int count = model.count();
    const int displayed = model.displayedLineCount();
    const std::vector<Piece> pieces =
        layoutPieces(text, document.defaultFont(), document.defaultTextOption(), width);
    const QString where = QStringLiteral("width %1, text %2").arg(width).arg(shown(text));
    check(displayed == static_cast<int>(pieces.size()), "displayed lines are those Qt lays out",
          QStringLiteral("%1: model %2, Qt %3").arg(where).arg(displayed).arg(pieces.size()));
    const bool lastEmpty = text.isEmpty() || text.endsWith(QLatin1Char('\n'));
    check(count == displayed - (lastEmpty ? 1 : 0), "Count() leaves out an empty last line only",
          QStringLiteral("%1: count %2 of %3 lines").arg(where).arg(count).arg(displayed));
    for (int i = 0; i < displayed; ++i)
        check(model.line(i) == pieces[size_t(i)].text, "Line(i) is displayed line i",
              QStringLiteral("%1: line %2 is %3, Qt shows %4")
                  .arg(where).arg(i).arg(shown(model.line(i)), shown(pieces[size_t(i)].text)));
    for (int i : {count, count + 1, displayed, displayed + 7, -1})
        check(model.line(i).isEmpty(), "Line(i) past the entries is empty",
              QStringLiteral("%1: line %2 of count %3").arg(where).arg(i).arg(count));
    check(model.plainText() == text, "Count() and Line() leave the text alone", where);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzing::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    qreal width = static_cast<unsigned char>(input[0]);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(6 + static_cast<unsigned char>(input[1]) % 24);
    font.setBold(static_cast<unsigned char>(input[1]) & 0x80);

    QList<QByteArrayView> parts;
    for (qsizetype at = 2;;) {
        const qsizetype end = input.indexOf('\xff', at);
        parts.append(input.sliced(at, (end < 0 ? input.size() : end) - at));
        if (end < 0)
            break;
        at = end + 1;
    }
    const QString initial = textOf(parts.front(), true);
    if (initial.size() > kMaxText || parts.size() > kMaxOperations + 1)
        return 0;

    QTextDocument document;
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // as the panes wrap
    document.setDefaultTextOption(option);
    LineModel model(&document);
    model.setWrapWidth(width);
    model.setPlainText(initial);
    QString expected = initial;
    checkModel(model, document, width, expected, "setPlainText keeps the text");

    for (qsizetype k = 1; k < parts.size(); ++k) {
        const QByteArrayView op = parts[k];
        if (op.isEmpty())
            continue;
        const auto kind = static_cast<unsigned char>(op[0]);
        if (kind == 0xF0) {
            width = op.size() > 1 ? static_cast<unsigned char>(op[1]) : 0;
            model.setWrapWidth(width);
            checkModel(model, document, width, expected, "a new width keeps the text");
        } else if (kind == 0xF1) {
            const qsizetype length = expected.size();
            const qsizetype at = op.size() > 1 ? static_cast<unsigned char>(op[1]) * length / 255 : 0;
            const qsizetype removed = std::min<qsizetype>(op.size() > 2 ? op[2] % 8 : 0, length - at);
            const QString inserted = textOf(op.size() > 3 ? op.sliced(3) : QByteArrayView(), true);
            if (expected.size() + inserted.size() > kMaxText)
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(at + std::max<qsizetype>(removed, 0)), QTextCursor::KeepAnchor);
            cursor.insertText(inserted);
            expected = expected.left(at) + inserted + expected.mid(at + std::max<qsizetype>(removed, 0));
        } else {
            const int index = kind - 4;
            const QString replacement = textOf(op.sliced(1), false);
            if (expected.size() + replacement.size() > kMaxText)
                continue;
            const std::vector<Piece> before =
                layoutPieces(expected, document.defaultFont(), document.defaultTextOption(), width);
            if (index >= 0 && index < static_cast<int>(before.size())) {
                const Piece &piece = before[size_t(index)];
                expected = expected.left(piece.start) + replacement + expected.mid(piece.start + piece.text.size());
            }
            model.replace(index, replacement);
            checkModel(model, document, width, expected, "Replace(i) changes line i alone");
        }
    }
    checkModel(model, document, width, expected, "edits through a cursor change what they edit");
    return 0;
}
