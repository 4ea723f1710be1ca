#include "text_panes/list_pane.h"

#include "generator/text_file.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Screen readers and other assistive tools read and edit a list pane through
// this: its whole text, the caret, the selection, the place of a character.
class ListPaneAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit ListPaneAccessible(ListPane *pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}

    ListPane *pane() const { return static_cast<ListPane *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return pane()->lines().plainText();
        if (t == QAccessible::Name)
            return pane()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !pane()->hasSelection())
            return;
        *startOffset = std::min(pane()->caretPosition(), pane()->anchorPosition());
        *endOffset = std::max(pane()->caretPosition(), pane()->anchorPosition());
    }
    int selectionCount() const override { return pane()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            pane()->setCaretPosition(pane()->caretPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        pane()->setCaretPosition(startOffset);
        pane()->setCaretPosition(endOffset, true);
    }
    int cursorPosition() const override { return pane()->caretPosition(); }
    void setCursorPosition(int position) override { pane()->setCaretPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const ListText &t = pane()->lines();
        return t.textBetween(t.positionAt(startOffset), t.positionAt(endOffset));
    }
    int characterCount() const override { return pane()->lines().characterCount(); }
    QRect characterRect(int offset) const override {
        const QRect r = pane()->characterRect(offset);
        return QRect(pane()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return pane()->offsetAt(pane()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        pane()->setCaretPosition(endIndex);
        pane()->setCaretPosition(startIndex, true);
        pane()->ensureCaretVisible();
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // Editable text interface.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        pane()->setCaretPosition(startOffset);
        pane()->setCaretPosition(endOffset, true);
        pane()->insertText(text);
    }
};

QAccessibleInterface *listPaneAccessibleFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("ListPane") && object && object->isWidgetType())
        return new ListPaneAccessible(static_cast<ListPane *>(object));
    return nullptr;
}

bool isSpaceAt(QStringView text, int column) {
    return column >= 0 && column < text.size() && text[column].isSpace();
}

QString menuText(const char *utf8) { return QString::fromUtf8(utf8); }

// The height of one displayed line in a font: that of a laid-out line with its
// leading, as the other text panes stack their lines (the font's rounded
// ascent and descent, not its fractional line spacing).
qreal lineHeightOf(const QFont &font) {
    QTextLayout layout(QStringLiteral("Xg"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return line.isValid() && line.height() > 0 ? line.height() : QFontMetricsF(font).lineSpacing();
}

}  // namespace

ListPane::ListPane(QWidget *parent) : QAbstractScrollArea(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(listPaneAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The pane paints every pixel of its viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    text_.setFont(font());
    lineHeight_ = lineHeightOf(font());
    updateWrapWidth();
}

ListPane::~ListPane() = default;

void ListPane::replace(int index, const QString &text) {
    text_.replace(index, text);
    caret_ = text_.clamp(caret_);
    anchor_ = text_.clamp(anchor_);
    afterChange();
}

void ListPane::load(const QString &fileName) {
    DecodedText file = textfile::readTextFile(fileName);
    encoding_ = file.encoding;
    if (text_.plainTextEquals(file.text))
        return;
    setPaneText(file.text);
}

void ListPane::save(const QString &fileName) const {
    textfile::writeFileSafely(fileName, textcodec::encodeWithCrLf(text_.plainText(), encoding_));
}

void ListPane::setPaneText(const QString &text) {
    text_.setPlainText(text);
    caret_ = anchor_ = {};
    goalX_ = -1;
    preedit_.clear();
    dropLayouts();
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    emit textChanged();
}

void ListPane::ensureLaidOut() {
    ensurePolished();
    QResizeEvent resize(size(), size());
    QCoreApplication::sendEvent(this, &resize);
    updateWrapWidth();
}

void ListPane::updateWrapWidth() {
    text_.setWrapWidth(viewport()->width() - 2 * kMargin);
    dropLayouts();
    updateScrollRange();
}

int ListPane::visibleLineCount() const {
    return std::max(1, int((viewport()->height() - 2 * kMargin) / lineHeight_));
}

int ListPane::firstVisibleLine() const { return verticalScrollBar()->value(); }

void ListPane::updateScrollRange() {
    QScrollBar *bar = verticalScrollBar();
    const int page = visibleLineCount();
    bar->setPageStep(page);
    bar->setRange(0, std::max(0, text_.displayedLineCount() - page));
}

void ListPane::dropLayouts() const {
    layouts_.clear();
    layoutRevision_ = text_.revision();
}

QTextLayout *ListPane::layoutOf(int line) const {
    if (layoutRevision_ != text_.revision() || layouts_.size() > 512)
        dropLayouts();
    auto &slot = layouts_[line];
    if (slot)
        return slot.get();
    slot = std::make_unique<QTextLayout>(text_.lineText(line).toString(), font());
    QTextLayout *layout = slot.get();
    layout->setTextOption(text_.textOption());
    layout->setCacheEnabled(true);
    if (!preedit_.isEmpty() && line == caret_.line)
        layout->setPreeditArea(caret_.column, preedit_);
    const qreal width = text_.wrapWidth() > 0 ? text_.wrapWidth() : 1e9;
    layout->beginLayout();
    int n = 0;
    for (;;) {
        QTextLine piece = layout->createLine();
        if (!piece.isValid())
            break;
        piece.setLeadingIncluded(true);
        piece.setLineWidth(width);
        piece.setPosition(QPointF(0, n * lineHeight_));
        ++n;
    }
    layout->endLayout();
    return layout;
}

int ListPane::displayedLineOf(TextPos pos) const {
    pos = text_.clamp(pos);
    const int first = text_.firstDisplayedLine(pos.line);
    if (text_.displayedLinesOf(pos.line) == 1)
        return first;
    const int within = layoutOf(pos.line)->lineForTextPosition(pos.column).lineNumber();
    return first + std::clamp(within, 0, text_.displayedLinesOf(pos.line) - 1);
}

QRect ListPane::caretRect() const {
    const int displayed = displayedLineOf(caret_);
    QTextLayout *layout = layoutOf(caret_.line);
    const int within = displayed - text_.firstDisplayedLine(caret_.line);
    const QTextLine piece = layout->lineAt(within);
    const qreal x = piece.isValid() ? piece.cursorToX(caret_.column + int(preedit_.isEmpty() ? 0 : preedit_.size())) : 0;
    const qreal y = kMargin + (displayed - firstVisibleLine()) * lineHeight_;
    return QRect(int(kMargin + x), int(y), 1, int(std::ceil(lineHeight_)));
}

QRect ListPane::characterRect(int offset) const {
    const TextPos pos = text_.positionAt(offset);
    const int displayed = displayedLineOf(pos);
    const QTextLine piece = layoutOf(pos.line)->lineAt(displayed - text_.firstDisplayedLine(pos.line));
    if (!piece.isValid())
        return {};
    const qreal x0 = piece.cursorToX(pos.column);
    const qreal x1 = piece.cursorToX(pos.column + 1);
    const qreal y = kMargin + (displayed - firstVisibleLine()) * lineHeight_;
    return QRectF(kMargin + std::min(x0, x1), y, std::abs(x1 - x0), lineHeight_).toAlignedRect();
}

void ListPane::paintEvent(QPaintEvent *event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().brush(QPalette::Base));
    const int first = firstVisibleLine();
    const int height = viewport()->height();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const TextPos selFrom = std::min(caret_, anchor_);
    const TextPos selTo = std::max(caret_, anchor_);
    painter.setPen(palette().color(QPalette::Text));
    if (first >= text_.displayedLineCount())
        return;
    auto [line, within] = text_.locateDisplayed(first);
    qreal top = kMargin - within * lineHeight_;
    for (; line < text_.lineCount() && top < height; ++line) {
        const qreal bottom = top + text_.displayedLinesOf(line) * lineHeight_;
        if (bottom >= event->rect().top() && top <= event->rect().bottom() + 1) {
            QTextLayout *layout = layoutOf(line);
            QList<QTextLayout::FormatRange> selections;
            if (hasSelection() && line >= selFrom.line && line <= selTo.line) {
                const int start = line == selFrom.line ? selFrom.column : 0;
                const int end = line == selTo.line ? selTo.column : int(text_.lineText(line).size()) + 1;
                QTextLayout::FormatRange range;
                range.start = start;
                range.length = end - start;
                range.format.setBackground(palette().brush(group, QPalette::Highlight));
                range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
                selections.append(range);
            }
            layout->draw(&painter, QPointF(kMargin, top), selections);
            if (line == caret_.line && caretOn_ && hasFocus()) {
                const int column = caret_.column + int(preedit_.size());
                layout->drawCursor(&painter, QPointF(kMargin, top), column, 1);
            }
        }
        top = bottom;
    }
}

void ListPane::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    updateWrapWidth();
}

void ListPane::scrollContentsBy(int, int) { viewport()->update(); }

void ListPane::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        text_.setFont(font());
        lineHeight_ = lineHeightOf(font());
        dropLayouts();
        updateScrollRange();
        viewport()->update();
    }
}

TextPos ListPane::positionAt(const QPoint &point) const {
    const int displayed = std::clamp(firstVisibleLine() + int(std::floor((point.y() - kMargin) / lineHeight_)), 0,
                                     text_.displayedLineCount() - 1);
    const auto [line, within] = text_.locateDisplayed(displayed);
    const QTextLine piece = layoutOf(line)->lineAt(within);
    if (!piece.isValid())
        return {line, 0};
    int column = piece.xToCursor(point.x() - kMargin);
    // A click past the end of a wrapped piece stays on that piece.
    const int pieceEnd = piece.textStart() + piece.textLength();
    if (column >= pieceEnd && within < text_.displayedLinesOf(line) - 1 && column > piece.textStart())
        column = isSpaceAt(text_.lineText(line), pieceEnd - 1) ? pieceEnd - 1 : pieceEnd;
    return text_.clamp({line, column});
}

int ListPane::offsetAt(const QPoint &point) const { return text_.offsetOf(positionAt(point)); }

TextPos ListPane::moved(TextPos from, Move move) const {
    const QStringView lineText = text_.lineText(from.line);
    QTextLayout *layout = layoutOf(from.line);
    switch (move) {
    case Move::Left:
        if (from.column > 0)
            return {from.line, layout->previousCursorPosition(from.column)};
        return from.line > 0 ? TextPos{from.line - 1, int(text_.lineText(from.line - 1).size())} : from;
    case Move::Right:
        if (from.column < lineText.size())
            return {from.line, layout->nextCursorPosition(from.column)};
        return from.line + 1 < text_.lineCount() ? TextPos{from.line + 1, 0} : from;
    case Move::WordLeft:
        if (from.column > 0)
            return {from.line, layout->previousCursorPosition(from.column, QTextLayout::SkipWords)};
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
        const QTextLine piece = layout->lineForTextPosition(from.column);
        if (!piece.isValid())
            return from;
        if (move == Move::LineStart)
            return {from.line, piece.textStart()};
        int end = piece.textStart() + piece.textLength();
        if (piece.lineNumber() < layout->lineCount() - 1 && isSpaceAt(lineText, end - 1))
            --end;
        return {from.line, end};
    }
    case Move::Up:
    case Move::Down:
    case Move::PageUp:
    case Move::PageDown: {
        const int step = move == Move::Up ? -1 : move == Move::Down ? 1 : move == Move::PageUp ? -visibleLineCount() : visibleLineCount();
        const int current = displayedLineOf(from);
        const int target = std::clamp(current + step, 0, text_.displayedLineCount() - 1);
        if (target == current) {
            // A page move at the first or last displayed line goes to the very start or end.
            if (move == Move::PageUp)
                return {0, 0};
            return move == Move::PageDown ? text_.endPosition() : from;
        }
        const qreal x = goalX_ >= 0 ? goalX_ : layout->lineForTextPosition(from.column).cursorToX(from.column);
        const auto [line, within] = text_.locateDisplayed(target);
        const QTextLine piece = layoutOf(line)->lineAt(within);
        int column = piece.xToCursor(x);
        const int pieceEnd = piece.textStart() + piece.textLength();
        if (column >= pieceEnd && within < text_.displayedLinesOf(line) - 1)
            column = isSpaceAt(text_.lineText(line), pieceEnd - 1) ? pieceEnd - 1 : std::max(piece.textStart(), pieceEnd - 1);
        return {line, column};
    }
    }
    return from;
}

void ListPane::moveCaret(TextPos to, bool keepAnchor, bool keepGoal) {
    to = text_.clamp(to);
    if (!keepGoal)
        goalX_ = -1;
    text_.closeTypingGroup();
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

void ListPane::applyEdit(TextPos from, TextPos to, const QString &text, ListText::EditKind kind) {
    const TextPos end = text_.edit(from, to, text, kind);
    caret_ = anchor_ = end;
    goalX_ = -1;
    afterChange();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::TextUpdated);
        QAccessible::updateAccessibility(&changed);
    }
}

void ListPane::afterChange() {
    updateScrollRange();
    restartBlink();
    ensureCaretVisible();
    viewport()->update();
    emit textChanged();
}

void ListPane::insertText(const QString &text) {
    applyEdit(anchor_, caret_, textcodec::normaliseLineBreaks(text), ListText::EditKind::Other);
}

void ListPane::deleteSelection() {
    if (hasSelection())
        applyEdit(anchor_, caret_, QString(), ListText::EditKind::Other);
}

void ListPane::undo() {
    if (const auto at = text_.undo()) {
        caret_ = anchor_ = *at;
        afterChange();
    }
}

void ListPane::redo() {
    if (const auto at = text_.redo()) {
        caret_ = anchor_ = *at;
        afterChange();
    }
}

void ListPane::copy() const {
    if (hasSelection())
        QGuiApplication::clipboard()->setText(QString(selectedText()).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

void ListPane::cut() {
    if (!hasSelection())
        return;
    copy();
    deleteSelection();
}

void ListPane::paste() {
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    if (!clip || !clip->hasText())
        return;
    QString text = clip->text();
    // The pane never holds a zero byte: pasted text ends where a file's would.
    if (const qsizetype zero = text.indexOf(QChar(0)); zero >= 0)
        text.truncate(zero);
    if (!text.isEmpty() || hasSelection())
        insertText(text);
}

void ListPane::selectWordAt(TextPos pos) {
    const QStringView lineText = text_.lineText(pos.line);
    QTextLayout *layout = layoutOf(pos.line);
    int start = pos.column;
    int end = pos.column;
    auto isWordChar = [&](int i) { return i >= 0 && i < lineText.size() && (lineText[i].isLetterOrNumber() || lineText[i] == QLatin1Char('_')); };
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
    if (handleShortcut(e))
        return;
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    auto go = [&](Move move) {
        const bool vertical = move == Move::Up || move == Move::Down || move == Move::PageUp || move == Move::PageDown;
        if (vertical && goalX_ < 0) {
            const QTextLine piece = layoutOf(caret_.line)->lineForTextPosition(caret_.column);
            goalX_ = piece.isValid() ? piece.cursorToX(caret_.column) : 0;
        }
        const int before = firstVisibleLine();
        moveCaret(moved(caret_, move), shift, vertical);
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
        case Qt::Key_Up: if (!ctrl) return go(Move::Up); break;
        case Qt::Key_Down: if (!ctrl) return go(Move::Down); break;
        case Qt::Key_PageUp: return go(Move::PageUp);
        case Qt::Key_PageDown: return go(Move::PageDown);
        case Qt::Key_Home: return go(ctrl ? Move::Start : Move::LineStart);
        case Qt::Key_End: return go(ctrl ? Move::End : Move::LineEnd);
        case Qt::Key_Backspace:
            if (hasSelection())
                return deleteSelection();
            if (ctrl)
                return applyEdit(moved(caret_, Move::WordLeft), caret_, QString(), ListText::EditKind::Other);
            if (caret_.column > 0) {
                // Backspace takes one character, even out of a composed one.
                const QStringView line = text_.lineText(caret_.line);
                int from = caret_.column - 1;
                if (from > 0 && line[from].isLowSurrogate() && line[from - 1].isHighSurrogate())
                    --from;
                return applyEdit({caret_.line, from}, caret_, QString(), ListText::EditKind::Other);
            }
            return applyEdit(moved(caret_, Move::Left), caret_, QString(), ListText::EditKind::Other);
        case Qt::Key_Delete:
            if (shift)
                break;
            if (hasSelection())
                return deleteSelection();
            return applyEdit(caret_, moved(caret_, ctrl ? Move::WordRight : Move::Right), QString(), ListText::EditKind::Other);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (ctrl)
                break;
            return applyEdit(anchor_, caret_, QStringLiteral("\n"), ListText::EditKind::Other);
        default:
            break;
        }
    }
    const QString typed = e->text();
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
    moveCaret(positionAt(e->position().toPoint()), e->modifiers() & Qt::ShiftModifier);
}

void ListPane::mouseMoveEvent(QMouseEvent *e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton))
        return;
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
    caretOn_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void ListPane::timerEvent(QTimerEvent *e) {
    if (e->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(e);
        return;
    }
    caretOn_ = !caretOn_;
    viewport()->update(caretRect().adjusted(-2, 0, 2, 0));
}

std::unique_ptr<QMenu> ListPane::makeContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    auto add = [&](const char *caption, bool enabled, void (ListPane::*slot)()) {
        QAction *action = menu->addAction(menuText(caption));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    add("Annuler", text_.canUndo(), &ListPane::undo);
    add("Rétablir", text_.canRedo(), &ListPane::redo);
    menu->addSeparator();
    add("Couper", hasSelection(), &ListPane::cut);
    QAction *copyAction = menu->addAction(menuText("Copier"));
    copyAction->setEnabled(hasSelection());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    add("Coller", clip && clip->hasText(), &ListPane::paste);
    add("Supprimer", hasSelection(), &ListPane::deleteSelection);
    menu->addSeparator();
    add("Tout sélectionner", text_.characterCount() > 0, &ListPane::selectAll);
    return menu;
}

void ListPane::contextMenuEvent(QContextMenuEvent *e) {
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    menu->setObjectName(QStringLiteral("listPaneMenu"));
    menu->exec(e->globalPos());
}

void ListPane::inputMethodEvent(QInputMethodEvent *e) {
    const QString commit = e->commitString();
    if (!commit.isEmpty() || e->replacementLength() > 0) {
        TextPos from = std::min(anchor_, caret_);
        TextPos to = std::max(anchor_, caret_);
        if (e->replacementLength() > 0 && from == to) {
            const int line = from.line;
            from = text_.clamp({line, from.column + e->replacementStart()});
            to = text_.clamp({line, from.column + e->replacementLength()});
        }
        preedit_.clear();
        applyEdit(from, to, commit, ListText::EditKind::Typing);
    }
    if (preedit_ != e->preeditString()) {
        preedit_ = e->preeditString();
        dropLayouts();
        viewport()->update();
    }
    e->accept();
}

QVariant ListPane::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: return QRect(viewport()->mapTo(this, caretRect().topLeft()), caretRect().size());
    case Qt::ImFont: return font();
    case Qt::ImCursorPosition: return caret_.column;
    case Qt::ImAnchorPosition: return anchor_.line == caret_.line ? anchor_.column : caret_.column;
    case Qt::ImSurroundingText: return text_.lineText(caret_.line).toString();
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImHints: return int(Qt::ImhMultiLine);
    case Qt::ImMaximumTextLength: return QVariant();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void ListPane::notifyCaretMoved() {
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, caretPosition());
    QAccessible::updateAccessibility(&moved);
}
