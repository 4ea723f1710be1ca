#pragma once
// The list panes of the main window: an editable, wrapping text box built on a
// ListText, so that a list of a million entries loads, shows and counts in a
// fraction of the time a general text document takes.
//
// Only the visible displayed lines are laid out and painted. The vertical
// scroll bar is always shown and scrolls by displayed lines; the wrap width is
// the viewport's width less a 4-pixel margin on each side, as in the other text
// panes of the program, so both kinds of pane break a line at the same places.
#include "generator/list_text.h"
#include "text_panes/pane_file.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <memory>
#include <unordered_map>

class QMenu;
class QTextLayout;

class ListPane : public QAbstractScrollArea, public PaneFile {
    Q_OBJECT
public:
    static constexpr int kMargin = 4;

    explicit ListPane(QWidget *parent = nullptr);
    ~ListPane() override;

    ListText &lines() { return text_; }
    const ListText &lines() const { return text_; }

    // The line operations on displayed lines.
    int count() const { return text_.count(); }
    QString line(int index) { return text_.line(index); }
    void replace(int index, const QString &text);
    QString text() const { return text_.crlfText(); }

    // load(), save(), encoding(), setEncoding(): PaneFile. A loaded text shows from
    // the top with the caret at the start.

    // Sets the content programmatically: lines separated by '\n'.
    void setPaneText(const QString &text);
    // Lays the pane out now so that its wrap width is known before it is shown.
    void ensureLaidOut();

    // Caret and selection, as character offsets in the text with '\n' breaks.
    int caretPosition() const { return text_.offsetOf(caret_); }
    int anchorPosition() const { return text_.offsetOf(anchor_); }
    void setCaretPosition(int offset, bool keepAnchor = false);
    bool hasSelection() const { return caret_ != anchor_; }
    QString selectedText() const { return text_.textBetween(anchor_, caret_); }
    void moveCaretToEnd();
    // The caret's rectangle in viewport coordinates.
    QRect caretRect() const;
    // The first displayed line at the top of the pane.
    int firstVisibleLine() const;
    int visibleLineCount() const;
    qreal lineHeight() const { return lineHeight_; }

    // Editing as the user does it: each replaces the selection where there is one.
    void insertText(const QString &text);
    void deleteSelection();
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

    // The character offset under a point of the viewport.
    int offsetAt(const QPoint &point) const;
    // The rectangle of a character in viewport coordinates.
    QRect characterRect(int offset) const;
    // Scrolls the least that shows the caret.
    void ensureCaretVisible();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

    QString fileText() const override { return text_.plainText(); }
    bool fileTextEquals(const QString &text) const override { return text_.plainTextEquals(text); }
    void showFileText(const QString &text) override { setPaneText(text); }

private:
    enum class Move { Left, Right, WordLeft, WordRight, Up, Down, PageUp, PageDown, LineStart, LineEnd, Start, End };

    QTextLayout *layoutOf(int line) const;
    void dropLayouts() const;
    void updateWrapWidth();
    void updateScrollRange();
    // The displayed line (over the whole text) that shows a place.
    int displayedLineOf(TextPos pos) const;
    TextPos positionAt(const QPoint &point) const;
    TextPos moved(TextPos from, Move move) const;
    void moveCaret(TextPos to, bool keepAnchor, bool keepGoal = false);
    void applyEdit(TextPos from, TextPos to, const QString &text, ListText::EditKind kind);
    void afterChange();
    void restartBlink();
    void selectWordAt(TextPos pos);
    bool handleShortcut(QKeyEvent *event);
    void notifyCaretMoved();
    std::unique_ptr<QMenu> makeContextMenu();

    ListText text_;
    TextPos caret_, anchor_;
    qreal goalX_ = -1;  // where Up and Down aim, while they repeat
    qreal lineHeight_ = 1;
    QString preedit_;   // composed text not yet committed by the input method
    QBasicTimer blink_;
    bool caretOn_ = false;
    bool dragging_ = false;
    mutable std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts_;
    mutable quint64 layoutRevision_ = 0;
};
