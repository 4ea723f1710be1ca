/*
 * A scrolling text pane that keeps its content in a ListText and paints it line by line. Each
 * logical line is laid out once into a cached QTextLayout that wraps it into one or more displayed
 * lines. The vertical scroll bar counts displayed lines rather than pixels, so every position,
 * rectangle and paint step converts between logical positions (TextPos), displayed-line numbers
 * and pixels using the single lineHeight_. Edits from the keyboard, the input method, the
 * clipboard and the context menu all go through applyEdit and afterChange. These refresh the
 * scroll range, the caret and the repaint together and emit textChanged.
 */
#include "text_panes/list_pane.h"

#include "text_panes/list_pane_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Turns a UTF-8 literal into a QString, so the accented menu captions below keep their letters
// whatever the source's narrow encoding.
QString menuText(const char *utf8) { return QString::fromUtf8(utf8); }

// The height of one displayed line in a font: that of a laid-out line with its
// leading, as the other text panes stack their lines (the font's rounded
// ascent and descent, not its fractional line spacing).
qreal lineHeightOf(const QFont &font) {
    // Two letters, one with an ascender and one with a descender, so that the laid-out line gets
    // the font's full height.
    QTextLayout layout(QStringLiteral("Xg"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    // If no line could be laid out, or it has no height, the font's fractional line spacing is
    // used instead so that the height is never zero; visibleLineCount divides by it.
    return line.isValid() && line.height() > 0 ? line.height() : QFontMetricsF(font).lineSpacing();
}

}  // namespace

ListPane::ListPane(QWidget *parent) : QAbstractScrollArea(parent) {
    // The accessibility support has to be installed before the pane is used, so it is done in the
    // constructor and not left to the caller.
    list_pane_accessibility::install();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Key compression is off so that each typed character arrives as its own key event.
    setAttribute(Qt::WA_KeyCompression, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // The pane paints every pixel of its viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A single step of 1 scrolls one displayed line per arrow click, because the scroll bar's
    // units are displayed lines.
    verticalScrollBar()->setSingleStep(1);
    // The ListText gets the font before the wrap width is set, because updateWrapWidth makes it
    // re-measure the wrapped lines.
    text_.setFont(font());
    lineHeight_ = lineHeightOf(font());
    updateWrapWidth();
}

ListPane::~ListPane() = default;

void ListPane::replace(int index, const QString &text) {
    text_.replace(index, text);
    // The replacement may shorten the text, so the caret and anchor are clamped back inside it.
    // Unlike applyEdit, this leaves the selection as it was and sends no accessibility event.
    caret_ = text_.clamp(caret_);
    anchor_ = text_.clamp(anchor_);
    afterChange();
}

void ListPane::setPaneText(const QString &text) {
    text_.setPlainText(text);
    // The caret and anchor collapse to a default-constructed position, and any pending
    // input-method text is discarded along with the cached layouts.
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
    // A resize event with equal old and new sizes makes the pane's resize handling run before the
    // pane is ever shown, so the wrap width matches the current viewport.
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
    // The margin is taken off both ends and the fraction of a line that is left over is dropped,
    // so only lines that fit whole are counted. The result is never below 1.
    return std::max(1, int((viewport()->height() - 2 * kMargin) / lineHeight_));
}

int ListPane::firstVisibleLine() const { return verticalScrollBar()->value(); }

void ListPane::updateScrollRange() {
    QScrollBar *bar = verticalScrollBar();
    const int page = visibleLineCount();
    bar->setPageStep(page);
    // The maximum leaves one full page at the bottom. For example, 100 displayed lines with 15
    // visible give a range of 0 to 85. Text shorter than a page gives 0 to 0.
    bar->setRange(0, std::max(0, text_.displayedLineCount() - page));
}

void ListPane::dropLayouts() const {
    layouts_.clear();
    // Records the text revision the cache now matches, so layoutOf can tell when an edit has made
    // every cached layout stale.
    layoutRevision_ = text_.revision();
}

QTextLayout *ListPane::layoutOf(int line) const {
    // The whole cache is thrown away when the text has changed or more than 512 layouts are held.
    // Nothing is evicted one by one, so memory stays bounded when scrolling through a long text.
    if (layoutRevision_ != text_.revision() || layouts_.size() > 512)
        dropLayouts();
    auto &slot = layouts_[line];
    if (slot)
        return slot.get();
    slot = std::make_unique<QTextLayout>(text_.lineText(line).toString(), font());
    QTextLayout *layout = slot.get();
    layout->setTextOption(text_.textOption());
    layout->setCacheEnabled(true);
    // Input-method text is shown only inside the caret's line, at the caret's column. This is why
    // inputMethodEvent drops the layouts whenever the preedit changes.
    if (!preedit_.isEmpty() && line == caret_.line)
        layout->setPreeditArea(caret_.column, preedit_);
    // A wrap width of zero or less means a viewport too narrow for the margins; a huge width then
    // keeps each logical line on one displayed line.
    const qreal width = text_.wrapWidth() > 0 ? text_.wrapWidth() : 1e9;
    layout->beginLayout();
    int n = 0;
    for (;;) {
        QTextLine piece = layout->createLine();
        if (!piece.isValid())
            break;
        piece.setLeadingIncluded(true);
        piece.setLineWidth(width);
        // Each wrapped piece is placed one lineHeight_ below the last, so the pieces stack at the
        // same spacing that scrolling and hit-testing assume.
        piece.setPosition(QPointF(0, n * lineHeight_));
        ++n;
    }
    layout->endLayout();
    return layout;
}

int ListPane::displayedLineOf(TextPos pos) const {
    pos = text_.clamp(pos);
    const int first = text_.firstDisplayedLine(pos.line);
    // A line that fits on one displayed line needs no layout, which keeps this lookup cheap for
    // unwrapped text.
    if (text_.displayedLinesOf(pos.line) == 1)
        return first;
    const int within = layoutOf(pos.line)->lineForTextPosition(pos.column).lineNumber();
    // The piece index from the layout is clamped to the pieces the ListText counts for that line,
    // in case the two disagree.
    return first + std::clamp(within, 0, text_.displayedLinesOf(pos.line) - 1);
}

QRect ListPane::caretRect() const {
    const int displayed = displayedLineOf(caret_);
    QTextLayout *layout = layoutOf(caret_.line);
    const int within = displayed - text_.firstDisplayedLine(caret_.line);
    const QTextLine piece = layout->lineAt(within);
    // The caret is drawn after any preedit text, so the preedit length is added to the column. If
    // the piece is missing, the caret falls back to the left edge.
    const qreal x = piece.isValid() ? piece.cursorToX(caret_.column + int(preedit_.isEmpty() ? 0 : preedit_.size())) : 0;
    // The y position is relative to the first visible displayed line, so it is negative or past
    // the viewport when the caret is scrolled out of view.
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
    // Taking the smaller x and the absolute width gives a proper rectangle even when the next
    // cursor position lies to the left, as in right-to-left text.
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
    // Scrolled past the end of the text, only the background is painted.
    if (first >= text_.displayedLineCount())
        return;
    // locateDisplayed gives the logical line that holds the first visible displayed line and which
    // of its pieces that is. Drawing therefore starts above the margin by that many line heights,
    // so a wrapped line scrolled halfway shows only its lower pieces.
    auto [line, within] = text_.locateDisplayed(first);
    qreal top = kMargin - within * lineHeight_;
    for (; line < text_.lineCount() && top < height; ++line) {
        const qreal bottom = top + text_.displayedLinesOf(line) * lineHeight_;
        // Only lines that overlap the exposed rectangle are laid out and drawn; the loop still
        // walks every line above the viewport's bottom to keep top correct.
        if (bottom >= event->rect().top() && top <= event->rect().bottom() + 1) {
            QTextLayout *layout = layoutOf(line);
            QList<QTextLayout::FormatRange> selections;
            if (hasSelection() && line >= selFrom.line && line <= selTo.line) {
                const int start = line == selFrom.line ? selFrom.column : 0;
                // On every selected line except the last, the highlight runs one column past the
                // text, so that the line break is shown as selected too.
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
                // The caret is drawn only while the pane has focus and the blink phase is on,
                // after any preedit text on its line.
                layout->drawCursor(&painter, QPointF(kMargin, top), column, 1);
            }
        }
        top = bottom;
    }
}

void ListPane::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    // The wrap width depends on the viewport's width, so every resize re-wraps the text and
    // recomputes the scroll range.
    updateWrapWidth();
}

// Painting reads the scroll bar's value directly, so a scroll simply repaints the whole viewport
// instead of moving pixels.
void ListPane::scrollContentsBy(int, int) { viewport()->update(); }

void ListPane::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // A new font changes both the text's measurements and the line height, so both are
        // recomputed before the cached layouts and the scroll range are rebuilt.
        text_.setFont(font());
        lineHeight_ = lineHeightOf(font());
        dropLayouts();
        updateScrollRange();
        viewport()->update();
    }
}

void ListPane::applyEdit(TextPos from, TextPos to, const QString &text, ListText::EditKind kind) {
    // edit returns the position just after the new text. The caret and anchor both collapse there,
    // so no selection survives an edit.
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
    // The scroll range is updated first so that ensureCaretVisible scrolls within the new range of
    // the edited text.
    updateScrollRange();
    restartBlink();
    ensureCaretVisible();
    viewport()->update();
    emit textChanged();
}

void ListPane::insertText(const QString &text) {
    // The selection, or the empty range at the caret, is replaced by the text, with its line
    // breaks normalised first. Passing an empty string just deletes the selection.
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
    // The copy has to come first, because deleting collapses the selection that copy reads.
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
    // An empty paste with a selection still deletes the selection, as pasting over it would. An
    // empty paste with nothing selected does nothing at all.
    if (!text.isEmpty() || hasSelection())
        insertText(text);
}

std::unique_ptr<QMenu> ListPane::makeContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    auto add = [&](const char *caption, bool enabled, void (ListPane::*slot)()) {
        QAction *action = menu->addAction(menuText(caption));
        action->setEnabled(enabled);
        // Each action's enabled state is fixed when the menu is built, from the undo history, the
        // selection and the clipboard at that moment.
        connect(action, &QAction::triggered, this, slot);
    };
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    add("Annuler", text_.canUndo(), &ListPane::undo);
    add("Rétablir", text_.canRedo(), &ListPane::redo);
    menu->addSeparator();
    add("Couper", hasSelection(), &ListPane::cut);
    QAction *copyAction = menu->addAction(menuText("Copier"));
    copyAction->setEnabled(hasSelection());
    // copy is a const member and does not fit the helper's member-pointer type, so it is connected
    // through a lambda.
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
    // exec blocks until the menu closes. The unique_ptr then destroys the menu, so a fresh one is
    // built for every right click.
    menu->exec(e->globalPos());
}

void ListPane::inputMethodEvent(QInputMethodEvent *e) {
    const QString commit = e->commitString();
    if (!commit.isEmpty() || e->replacementLength() > 0) {
        TextPos from = std::min(anchor_, caret_);
        TextPos to = std::max(anchor_, caret_);
        // With no selection, the replacement range is given relative to the caret. From is moved
        // by the start offset within the caret's line, and to lies the replacement length beyond
        // it, both clamped to the line.
        if (e->replacementLength() > 0 && from == to) {
            const int line = from.line;
            from = text_.clamp({line, from.column + e->replacementStart()});
            to = text_.clamp({line, from.column + e->replacementLength()});
        }
        // The preedit is cleared before the edit, so the layouts rebuilt by applyEdit do not show
        // the old composition along with the committed text.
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
    // Input methods see only the caret's line as the surrounding text. An anchor on another line
    // is therefore reported as the caret column, which means no selection.
    case Qt::ImAnchorPosition: return anchor_.line == caret_.line ? anchor_.column : caret_.column;
    case Qt::ImSurroundingText: return text_.lineText(caret_.line).toString();
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImHints: return int(Qt::ImhMultiLine);
    // An empty QVariant reports no length limit.
    case Qt::ImMaximumTextLength: return QVariant();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

