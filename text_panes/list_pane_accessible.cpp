/*
 * Exposes a ListPane to Qt accessibility as an editable multi-line text. A factory hands Qt a
 * wrapper for each object whose class name is ListPane. The wrapper answers text, caret, selection
 * and geometry queries from the pane's ListText and offsets, and it makes edits by setting the
 * pane's selection and then inserting through the pane. Offsets are character offsets in the text
 * with '\n' breaks, the same ones caretPosition and setCaretPosition use. install() registers the
 * factory a single time however often it is called.
 */
#include "text_panes/list_pane_accessible.h"

#include "text_panes/list_pane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

namespace {

// Screen readers and other assistive tools read and edit a list pane through
// this: its whole text, the caret, the selection, the place of a character.
class ListPaneAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    // The wrapped widget is the pane itself; pane() casts it back, which holds because the factory
    // builds this only for ListPane objects.
    explicit ListPaneAccessible(ListPane *pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}

    ListPane *pane() const { return static_cast<ListPane *>(widget()); }

    // Both text interfaces are this same object; any other interface type falls back to the
    // widget's defaults.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Value is the whole text of the pane, Name its accessible name; other kinds come from the
    // widget.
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
        // There is at most one selection, index 0, and only while caret and anchor differ;
        // otherwise both offsets stay 0. The start is the smaller offset, so a backward selection
        // with caret 3 and anchor 10 reports 3 to 10.
        if (selectionIndex != 0 || !pane()->hasSelection())
            return;
        *startOffset = std::min(pane()->caretPosition(), pane()->anchorPosition());
        *endOffset = std::max(pane()->caretPosition(), pane()->anchorPosition());
    }
    int selectionCount() const override { return pane()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Collapses the selection by moving the caret to where it already is without keeping the
    // anchor.
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            pane()->setCaretPosition(pane()->caretPosition());
    }
    // The anchor lands on startOffset and the caret on endOffset.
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
        // Offsets are turned into line-and-column positions before the text between them is taken.
        return t.textBetween(t.positionAt(startOffset), t.positionAt(endOffset));
    }
    int characterCount() const override { return pane()->lines().characterCount(); }
    QRect characterRect(int offset) const override {
        // The pane answers in viewport coordinates and accessibility wants screen ones, so only
        // the top-left corner is mapped and the size is kept.
        const QRect r = pane()->characterRect(offset);
        return QRect(pane()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return pane()->offsetAt(pane()->viewport()->mapFromGlobal(point));
    }
    // Selects the range with the caret at its start, so the scroll brings the start into view.
    void scrollToSubstring(int startIndex, int endIndex) override {
        pane()->setCaretPosition(endIndex);
        pane()->setCaretPosition(startIndex, true);
        pane()->ensureCaretVisible();
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = offset;
        // No attributes are reported, as an empty run at the offset.
        return {};
    }

    // Editable text interface.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Selecting the range and then inserting replaces it, so deleting is inserting an empty string
    // and inserting is replacing an empty range, all through the pane's own editing.
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        pane()->setCaretPosition(startOffset);
        pane()->setCaretPosition(endOffset, true);
        pane()->insertText(text);
    }
};

QAccessibleInterface *listPaneAccessibleFactory(const QString &className, QObject *object) {
    // Anything else gets null, so Qt goes on to other factories.
    if (className == QLatin1String("ListPane") && object && object->isWidgetType())
        return new ListPaneAccessible(static_cast<ListPane *>(object));
    return nullptr;
}

}  // namespace

namespace list_pane_accessibility {

void install() {
    // The static local runs the lambda only once, so the factory is registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(listPaneAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace list_pane_accessibility
