// The list pane's caret: where each key and click moves it, the selection it
// draws, its blinking, and the keys the pane takes for its own editing.
#include "text_panes/list_pane.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// True only for an in-range column that holds white space; -1 and columns at or past the end are
// false.
bool isSpaceAt(QStringView text, int column) {
    return column >= 0 && column < text.size() && text[column].isSpace();
}

}  // namespace

TextPos ListPane::positionAt(const QPoint &point) const {
    const int displayed = std::clamp(firstVisibleLine() + int(std::floor((point.y() - kMargin) / lineHeight_)), 0,
                                     text_.displayedLineCount() - 1);
    const auto [line, within] = text_.locateDisplayed(displayed);
    const QTextLine piece = layoutOf(line)->lineAt(within);
    // A piece that is not valid gives the line's start.
    if (!piece.isValid())
        return {line, 0};
    int column = piece.xToCursor(point.x() - kMargin);
    // A click past the end of a wrapped piece stays on that piece.
    const int pieceEnd = piece.textStart() + piece.textLength();
    // xToCursor past the end of a wrapped piece returns that end, which is also where the next
    // piece starts. The column is pulled back before the space the line wrapped at, or kept at the
    // end when there is none. The last piece is left alone because its end is the line's end.
    if (column >= pieceEnd && within < text_.displayedLinesOf(line) - 1 && column > piece.textStart())
        column = isSpaceAt(text_.lineText(line), pieceEnd - 1) ? pieceEnd - 1 : pieceEnd;
    return text_.clamp({line, column});
}

int ListPane::offsetAt(const QPoint &point) const { return text_.offsetOf(positionAt(point)); }

// Returns where a move takes a position without moving anything. Columns step by the layout's
// cursor positions, which pass over a surrogate pair or a composed character whole.
TextPos ListPane::moved(TextPos from, Move move) const {
    const QStringView lineText = text_.lineText(from.line);
    QTextLayout *layout = layoutOf(from.line);
    switch (move) {
    case Move::Left:
        if (from.column > 0)
            return {from.line, layout->previousCursorPosition(from.column)};
        // Left at column 0 goes to the end of the previous line; at the very start of the text it
        // stays put.
        return from.line > 0 ? TextPos{from.line - 1, int(text_.lineText(from.line - 1).size())} : from;
    case Move::Right:
        if (from.column < lineText.size())
            return {from.line, layout->nextCursorPosition(from.column)};
        // Right at the end of a line goes to the start of the next; at the end of the text it
        // stays put.
        return from.line + 1 < text_.lineCount() ? TextPos{from.line + 1, 0} : from;
    case Move::WordLeft:
        if (from.column > 0)
            return {from.line, layout->previousCursorPosition(from.column, QTextLayout::SkipWords)};
        // At a line's edge a word move is a single step across the line break.
        return moved(from, Move::Left);
    case Move::WordRight:
        if (from.column < lineText.size())
            return {from.line, layout->nextCursorPosition(from.column, QTextLayout::SkipWords)};
        return moved(from, Move::Right);
    case Move::Start:
        return {0, 0};
    case Move::End:
        return text_.endPosition();
    case Move::LineStart:
    case Move::LineEnd: {
        // Home and End work on the wrapped piece holding the column, not on the whole list line.
        const QTextLine piece = layout->lineForTextPosition(from.column);
        if (!piece.isValid())
            return from;
        if (move == Move::LineStart)
            return {from.line, piece.textStart()};
        int end = piece.textStart() + piece.textLength();
        // On a piece that is not the last, End stops before the space the line wrapped at, so the
        // caret stays on this piece instead of showing at the start of the next.
        if (piece.lineNumber() < layout->lineCount() - 1 && isSpaceAt(lineText, end - 1))
            --end;
        return {from.line, end};
    }
    case Move::Up:
    case Move::Down:
    case Move::PageUp:
    case Move::PageDown: {
        // Steps count displayed lines, and a page is visibleLineCount of them.
        const int step = move == Move::Up ? -1 : move == Move::Down ? 1 : move == Move::PageUp ? -visibleLineCount() : visibleLineCount();
        const int current = displayedLineOf(from);
        const int target = std::clamp(current + step, 0, text_.displayedLineCount() - 1);
        // The target equals the current line only when clamping held it at the first or last
        // displayed line.
        if (target == current) {
            // A page move at the first or last displayed line goes to the very start or end.
            if (move == Move::PageUp)
                return {0, 0};
            return move == Move::PageDown ? text_.endPosition() : from;
        }
        // goalX_ holds the x a run of Up or Down started from, so passing a short line does not
        // drag the caret left on the longer lines after it.
        const qreal x = goalX_ >= 0 ? goalX_ : layout->lineForTextPosition(from.column).cursorToX(from.column);
        const auto [line, within] = text_.locateDisplayed(target);
        const QTextLine piece = layoutOf(line)->lineAt(within);
        int column = piece.xToCursor(x);
        const int pieceEnd = piece.textStart() + piece.textLength();
        // As in positionAt, an x past a wrapped piece's end would land on the next piece, so the
        // column is pulled back before its wrap space or its last character.
        if (column >= pieceEnd && within < text_.displayedLinesOf(line) - 1)
            column = isSpaceAt(text_.lineText(line), pieceEnd - 1) ? pieceEnd - 1 : std::max(piece.textStart(), pieceEnd - 1);
        return {line, column};
    }
    }
    return from;
}

// Every caret move goes through here. It clamps the target, clears goalX_ unless a vertical move
// keeps it, and closes ListText's typing group.
void ListPane::moveCaret(TextPos to, bool keepAnchor, bool keepGoal) {
    to = text_.clamp(to);
    if (!keepGoal)
        goalX_ = -1;
    text_.closeTypingGroup();
    // A move to the same place still counts as a change when it collapses a selection. Only a
    // change restarts the blink, scrolls, repaints and tells accessibility.
    const bool changed = to != caret_ || (!keepAnchor && anchor_ != caret_);
    caret_ = to;
    if (!keepAnchor)
        anchor_ = to;
    if (changed) {
        restartBlink();
        ensureCaretVisible();
        viewport()->update();
        notifyCaretMoved();
    }
}

void ListPane::setCaretPosition(int offset, bool keepAnchor) {
    moveCaret(text_.positionAt(offset), keepAnchor);
}

void ListPane::moveCaretToEnd() { moveCaret(text_.endPosition(), false); }

// Sets both ends directly instead of through moveCaret, so the view does not scroll to the end and
// goalX_ is left as it was.
void ListPane::selectAll() {
    anchor_ = {0, 0};
    caret_ = text_.endPosition();
    text_.closeTypingGroup();
    viewport()->update();
    notifyCaretMoved();
}

void ListPane::ensureCaretVisible() {
    const int displayed = displayedLineOf(caret_);
    QScrollBar *bar = verticalScrollBar();
    if (displayed < bar->value())
        bar->setValue(displayed);
    else if (displayed >= bar->value() + visibleLineCount())
        bar->setValue(displayed - visibleLineCount() + 1);
}

void ListPane::selectWordAt(TextPos pos) {
    const QStringView lineText = text_.lineText(pos.line);
    QTextLayout *layout = layoutOf(pos.line);
    int start = pos.column;
    int end = pos.column;
    auto isWordChar = [&](int i) { return i >= 0 && i < lineText.size() && (lineText[i].isLetterOrNumber() || lineText[i] == QLatin1Char('_')); };
    // Words are letters, digits and '_'. In "foo bar" a double-click at column 3 touches 'o' on
    // its left and selects "foo". On a space it selects the one character after the click, and at
    // a line end it selects nothing.
    if (isWordChar(pos.column) || isWordChar(pos.column - 1)) {
        while (isWordChar(start - 1))
            --start;
        while (isWordChar(end))
            ++end;
    } else if (pos.column < lineText.size()) {
        end = layout->nextCursorPosition(pos.column);
    }
    anchor_ = {pos.line, start};
    caret_ = {pos.line, end};
    text_.closeTypingGroup();
    restartBlink();
    viewport()->update();
    notifyCaretMoved();
}

bool ListPane::handleShortcut(QKeyEvent *e) {
    // Besides the platform's standard sequences, Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the Insert and
    // Delete pairs are taken. These extra pairs need exactly those modifiers, keypad aside. The
    // return value is true when the key was handled.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool shift = mods == Qt::ShiftModifier;
    if (e->matches(QKeySequence::Undo) || (ctrl && key == Qt::Key_Z)) {
        undo();
    } else if (e->matches(QKeySequence::Redo) || (ctrl && key == Qt::Key_Y) || (ctrlShift && key == Qt::Key_Z)) {
        redo();
    } else if (e->matches(QKeySequence::Paste) || (shift && key == Qt::Key_Insert)) {
        paste();
    } else if (e->matches(QKeySequence::Copy) || (ctrl && key == Qt::Key_Insert)) {
        copy();
    } else if (e->matches(QKeySequence::Cut) || (shift && key == Qt::Key_Delete)) {
        cut();
    } else if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else {
        return false;
    }
    return true;
}

bool ListPane::event(QEvent *e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys the pane edits with are the pane's, not a shortcut's; the
        // application's own filter still takes the menu's keys away first.
        auto *key = static_cast<QKeyEvent *>(e);
        // Shift is dropped, so shifted keys count like plain ones. Accepting the override makes Qt
        // deliver the key as a key press instead of firing a shortcut.
        const auto mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool editing = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                             key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) ||
                             key->matches(QKeySequence::Cut) || key->matches(QKeySequence::SelectAll) ||
                             key->matches(QKeySequence::DeleteStartOfWord) || key->matches(QKeySequence::DeleteEndOfWord) ||
                             key->matches(QKeySequence::MoveToNextWord) || key->matches(QKeySequence::MoveToPreviousWord) ||
                             key->matches(QKeySequence::SelectNextWord) || key->matches(QKeySequence::SelectPreviousWord) ||
                             key->matches(QKeySequence::MoveToStartOfDocument) || key->matches(QKeySequence::MoveToEndOfDocument) ||
                             key->matches(QKeySequence::SelectStartOfDocument) || key->matches(QKeySequence::SelectEndOfDocument);
        const bool plainKey = mods == Qt::NoModifier &&
                              (key->key() == Qt::Key_Home || key->key() == Qt::Key_End || key->key() == Qt::Key_Left ||
                               key->key() == Qt::Key_Right || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                               key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete);
        if (typed || editing || plainKey) {
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void ListPane::keyPressEvent(QKeyEvent *e) {
    // Shortcuts come first, then movement and deletion keys unless Alt or Meta is held, then typed
    // text; anything left is ignored and goes on to the parent.
    if (handleShortcut(e))
        return;
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    auto go = [&](Move move) {
        const bool vertical = move == Move::Up || move == Move::Down || move == Move::PageUp || move == Move::PageDown;
        // The first vertical move of a run records the caret's x. moveCaret keeps it for vertical
        // moves, and any other move clears it.
        if (vertical && goalX_ < 0) {
            const QTextLine piece = layoutOf(caret_.line)->lineForTextPosition(caret_.column);
            goalX_ = piece.isValid() ? piece.cursorToX(caret_.column) : 0;
        }
        const int before = firstVisibleLine();
        moveCaret(moved(caret_, move), shift, vertical);
        // Page moves also scroll a full page from where the view was, so the caret holds its place
        // on screen. ensureCaretVisible corrects the view when the scroll bar clamped at an edge.
        if (move == Move::PageUp || move == Move::PageDown) {
            const int page = visibleLineCount() * (move == Move::PageUp ? -1 : 1);
            verticalScrollBar()->setValue(before + page);
            ensureCaretVisible();
        }
    };
    if (!alt) {
        switch (e->key()) {
        case Qt::Key_Left: return go(ctrl ? Move::WordLeft : Move::Left);
        case Qt::Key_Right: return go(ctrl ? Move::WordRight : Move::Right);
        // Ctrl+Up and Ctrl+Down are not moves here; they reach the typed-text check, which refuses
        // Ctrl, and are ignored.
        case Qt::Key_Up: if (!ctrl) return go(Move::Up); break;
        case Qt::Key_Down: if (!ctrl) return go(Move::Down); break;
        case Qt::Key_PageUp: return go(Move::PageUp);
        case Qt::Key_PageDown: return go(Move::PageDown);
        case Qt::Key_Home: return go(ctrl ? Move::Start : Move::LineStart);
        case Qt::Key_End: return go(ctrl ? Move::End : Move::LineEnd);
        case Qt::Key_Backspace:
            if (hasSelection())
                return deleteSelection();
            // Ctrl+Backspace deletes back to where WordLeft would move.
            if (ctrl)
                return applyEdit(moved(caret_, Move::WordLeft), caret_, QString(), ListText::EditKind::Other);
            if (caret_.column > 0) {
                // Backspace takes one character, even out of a composed one.
                const QStringView line = text_.lineText(caret_.line);
                int from = caret_.column - 1;
                // Backspace removes one code unit, or both halves of a surrogate pair. An accented
                // letter built from a base and a combining mark therefore loses only the mark,
                // while Left steps over both.
                if (from > 0 && line[from].isLowSurrogate() && line[from - 1].isHighSurrogate())
                    --from;
                return applyEdit({caret_.line, from}, caret_, QString(), ListText::EditKind::Other);
            }
            // At column 0 the range runs from the end of the previous line, so the break is
            // removed and the lines join; at the very start of the text the range is empty.
            return applyEdit(moved(caret_, Move::Left), caret_, QString(), ListText::EditKind::Other);
        case Qt::Key_Delete:
            // Shift+Delete alone was already taken as cut; with other modifiers it falls through
            // to the typed-text check.
            if (shift)
                break;
            if (hasSelection())
                return deleteSelection();
            return applyEdit(caret_, moved(caret_, ctrl ? Move::WordRight : Move::Right), QString(), ListText::EditKind::Other);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ctrl)
                break;
            // Enter replaces the selection with a line break; Ctrl+Enter is left for others.
            return applyEdit(anchor_, caret_, QStringLiteral("\n"), ListText::EditKind::Other);
        default:
            break;
        }
    }
    const QString typed = e->text();
    // Text is inserted only when it is printable or space, typed without Ctrl, and is not a tab or
    // a bare line break. A plain insertion with no selection is Typing, so it can join the typing
    // group; replacing a selection is not.
    if (!typed.isEmpty() && !ctrl && std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() || c.isSpace(); }) &&
        e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab && typed != QLatin1String("\t") &&
        typed != QLatin1String("\r") && typed != QLatin1String("\n")) {
        applyEdit(anchor_, caret_, typed, hasSelection() ? ListText::EditKind::Other : ListText::EditKind::Typing);
        return;
    }
    e->ignore();
}

void ListPane::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // A Shift-click extends the selection from the current anchor.
    moveCaret(positionAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void ListPane::mouseMoveEvent(QMouseEvent *e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton))
        return;
    // Dragging keeps the anchor where the press put it.
    moveCaret(positionAt(e->position().toPoint()), true);
}

void ListPane::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
}

void ListPane::mouseDoubleClickEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAt(e->position().toPoint()));
}

void ListPane::focusInEvent(QFocusEvent *e) {
    QAbstractScrollArea::focusInEvent(e);
    restartBlink();
    viewport()->update();
}

void ListPane::focusOutEvent(QFocusEvent *e) {
    QAbstractScrollArea::focusOutEvent(e);
    blink_.stop();
    caretOn_ = false;
    viewport()->update();
}

void ListPane::restartBlink() {
    // The caret shows at once on every restart. Each tick toggles it, so ticks come at half the
    // flash time. With no focus or a zero flash time, the caret stays on without a timer.
    caretOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void ListPane::timerEvent(QTimerEvent *e) {
    // Other timers belong to the base class.
    if (e->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(e);
        return;
    }
    caretOn_ = !caretOn_;
    // Only the caret's rectangle, widened by 2 pixels on each side, is repainted.
    viewport()->update(caretRect().adjusted(-2, 0, 2, 0));
}

void ListPane::notifyCaretMoved() {
    // Skipped when no assistive tool is listening, which saves computing the offset on every move.
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, caretPosition());
    QAccessible::updateAccessibility(&moved);
}
