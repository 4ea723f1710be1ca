// The list panes' text and displayed lines (ListText) on random text, widths,
// fonts, edits, typing, undo and redo.
//
// Input: a width byte (0: no wrapping), a font byte, the text up to the first
// 0xFF byte, then operations separated by 0xFF. An operation's first byte
// says what it is: below 0xF0 Replace(byte - 4, rest of the operation);
// 0xF0 a new wrap width; 0xF1 an edit (position, length removed, inserted
// text); 0xF2 typing, one character at a time from a position; 0xF3 undo;
// 0xF4 redo; 0xF5 a new font size. After each one the displayed lines are
// checked against Qt's layout, the text against what the operations should
// have made of it, and the places in the text against the offsets.
#include "fuzz_support.h"
#include "generator/list_text.h"
#include "line_checks.h"

#include <QFont>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr qsizetype kMaxText = 1200;
constexpr int kMaxOperations = 24;

// The texts the undo history can return to, oldest first, and where the text
// stands among them; the texts that redo must give back, latest undo last.
struct History {
    std::vector<QString> states;
    size_t current = 0;
    std::vector<QString> redoable;

    void edited(const QString &text) {
        states.resize(current + 1);
        states.push_back(text);
        current = states.size() - 1;
        redoable.clear();
    }
};

void checkPlaces(ListText &list, const QString &text) {
    using fuzzing::check;
    check(list.characterCount() == text.size(), "the character count is the text's size", fuzzing::shown(text));
    check(list.crlfText() == QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")),
          "Text() is the text with CR LF breaks", fuzzing::shown(text));
    check(list.plainTextEquals(text), "the text equals itself", fuzzing::shown(text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    check(list.lineCount() == lines.size(), "one line between each two breaks", fuzzing::shown(text));
    for (int i = 0; i < lines.size(); ++i)
        check(list.lineText(i) == lines[i], "lineText(i) is line i", fuzzing::shown(text));
    for (int offset = 0; offset <= text.size(); offset += 1 + text.size() / 64)
        check(list.offsetOf(list.positionAt(offset)) == offset, "an offset and its place agree",
              QStringLiteral("offset %1 of %2").arg(offset).arg(fuzzing::shown(text)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzzing::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using fuzzing::check;
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::optional<fuzzing::LineInput> in = fuzzing::lineInput(input, kMaxText, kMaxOperations);
    if (!in)
        return 0;
    qreal &width = in->width;  // operations change the width and the font
    QFont &font = in->font;
    const QString &initial = in->initial;
    const QList<QByteArrayView> &parts = in->parts;

    ListText list;
    list.setFont(font);
    list.setWrapWidth(width);
    list.setPlainText(initial);
    QString expected = initial;
    History history{{initial}, 0, {}};
    auto checkNow = [&](const char *after) {
        checkDisplayedLines(list, list.font(), list.textOption(), width, expected, after);
        checkPlaces(list, expected);
    };
    checkNow("setPlainText keeps the text");

    for (qsizetype k = 1; k < parts.size(); ++k) {
        const QByteArrayView op = parts[k];
        if (op.isEmpty())
            continue;
        const auto kind = static_cast<unsigned char>(op[0]);
        const auto byte = [&](qsizetype i) { return op.size() > i ? static_cast<unsigned char>(op[i]) : 0; };
        if (kind == 0xF0) {
            width = byte(1);
            list.setWrapWidth(width);
            checkNow("a new width keeps the text");
        } else if (kind == 0xF5) {
            font.setPixelSize(6 + byte(1) % 24);
            list.setFont(font);
            checkNow("a new font keeps the text");
        } else if (kind == 0xF1 || kind == 0xF2) {
            const qsizetype at = byte(1) * expected.size() / 255;
            const qsizetype removed = kind == 0xF1 ? std::min<qsizetype>(byte(2) % 8, expected.size() - at) : 0;
            const QString inserted = fuzzing::paneText(op.size() > 3 ? op.sliced(3) : QByteArrayView(), true);
            if (expected.size() + inserted.size() > kMaxText)
                continue;
            const TextPos from = list.positionAt(int(at));
            if (kind == 0xF1) {
                list.edit(from, list.positionAt(int(at + removed)), inserted);
                expected = expected.left(at) + inserted + expected.mid(at + removed);
                if (removed > 0 || !inserted.isEmpty())
                    history.edited(expected);
            } else {
                TextPos caret = from;
                for (qsizetype i = 0; i < inserted.size(); ++i) {
                    caret = list.edit(caret, caret, QStringView(inserted).sliced(i, 1), ListText::EditKind::Typing);
                    expected.insert(at + i, inserted[i]);
                    history.edited(expected);
                    check(list.offsetOf(caret) == at + i + 1, "typing leaves the caret after the character",
                          fuzzing::shown(expected));
                }
            }
            checkNow("an edit changes what it edits");
        } else if (kind == 0xF3) {
            if (!list.canUndo()) {
                check(expected == initial, "nothing is left to undo once the text is back where it started",
                      fuzzing::shown(expected));
                continue;
            }
            const QString before = expected;
            list.undo();
            expected = list.plainText();
            bool found = false;
            for (size_t j = history.current; j-- > 0;) {
                if (history.states[j] == expected) {
                    history.current = j;
                    found = true;
                    break;
                }
            }
            check(found, "undo returns to an earlier text",
                  QStringLiteral("%1 became %2").arg(fuzzing::shown(before), fuzzing::shown(expected)));
            history.redoable.push_back(before);
            checkNow("undo keeps the lines in step");
        } else if (kind == 0xF4) {
            check(list.canRedo() == !history.redoable.empty(), "redo is there exactly after an undo",
                  fuzzing::shown(expected));
            if (!list.canRedo())
                continue;
            list.redo();
            expected = history.redoable.back();
            history.redoable.pop_back();
            for (size_t j = history.current + 1; j < history.states.size(); ++j) {
                if (history.states[j] == expected) {
                    history.current = j;
                    break;
                }
            }
            checkNow("redo gives back the text before the undo");
        } else {
            const int index = kind - 4;
            const QString replacement = fuzzing::paneText(op.sliced(1), false);
            if (expected.size() + replacement.size() > kMaxText)
                continue;
            const std::vector<fuzzing::Piece> pieces =
                fuzzing::layoutPieces(expected, list.font(), list.textOption(), width);
            // An undo step even when the line had that text already, but not
            // when nothing is removed and nothing put in.
            const bool step = index >= 0 && index < static_cast<int>(pieces.size()) &&
                              !(pieces[size_t(index)].text.isEmpty() && replacement.isEmpty());
            expected = afterReplace(expected, list.font(), list.textOption(), width, index, replacement);
            list.replace(index, replacement);
            if (step)
                history.edited(expected);
            checkNow("Replace(i) changes line i alone");
        }
    }
    // Undoing everything gives back the first text.
    for (int guard = 0; list.canUndo() && guard < 10000; ++guard)
        list.undo();
    check(list.plainText() == initial, "undoing every step gives back the first text",
          QStringLiteral("%1, first %2").arg(fuzzing::shown(list.plainText()), fuzzing::shown(initial)));
    return 0;
}
