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
#include "line_checks.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype kMaxText = 1500;
constexpr int kMaxOperations = 16;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzing::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::optional<fuzzing::LineInput> in = fuzzing::lineInput(input, kMaxText, kMaxOperations);
    if (!in)
        return 0;
    qreal &width = in->width;  // operations change the width and the font
    QFont &font = in->font;
    const QString &initial = in->initial;
    const QList<QByteArrayView> &parts = in->parts;

    QTextDocument document;
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);  // as the panes wrap
    document.setDefaultTextOption(option);
    LineModel model(&document);
    model.setWrapWidth(width);
    model.setPlainText(initial);
    QString expected = initial;
    auto checkNow = [&](const char *after) {
        checkDisplayedLines(model, document.defaultFont(), document.defaultTextOption(), width, expected, after);
    };
    checkNow("setPlainText keeps the text");

    for (qsizetype k = 1; k < parts.size(); ++k) {
        const QByteArrayView op = parts[k];
        if (op.isEmpty())
            continue;
        const auto kind = static_cast<unsigned char>(op[0]);
        if (kind == 0xF0) {
            width = op.size() > 1 ? static_cast<unsigned char>(op[1]) : 0;
            model.setWrapWidth(width);
            checkNow("a new width keeps the text");
        } else if (kind == 0xF1) {
            const qsizetype length = expected.size();
            const qsizetype at = op.size() > 1 ? static_cast<unsigned char>(op[1]) * length / 255 : 0;
            const qsizetype removed =
                std::min<qsizetype>(op.size() > 2 ? static_cast<unsigned char>(op[2]) % 8 : 0, length - at);
            const QString inserted = fuzzing::paneText(op.size() > 3 ? op.sliced(3) : QByteArrayView(), true);
            if (expected.size() + inserted.size() > kMaxText)
                continue;
            QTextCursor cursor(&document);
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(at + removed), QTextCursor::KeepAnchor);
            cursor.insertText(inserted);
            expected = expected.left(at) + inserted + expected.mid(at + removed);
        } else {
            const int index = kind - 4;
            const QString replacement = fuzzing::paneText(op.sliced(1), false);
            if (expected.size() + replacement.size() > kMaxText)
                continue;
            expected = afterReplace(expected, document.defaultFont(), document.defaultTextOption(), width, index,
                                    replacement);
            model.replace(index, replacement);
            checkNow("Replace(i) changes line i alone");
        }
    }
    checkNow("edits through a cursor change what they edit");
    return 0;
}
