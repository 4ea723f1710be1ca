/*
 * Keeps a LineModel built on the editor's own document in step with what the widget shows and how
 * it lays out. The model is invalidated whenever the text, size or font changes, and is told the
 * current wrap width after every resize of the widget or its viewport. The context menu is built
 * anew at each opening, whether by the mouse, the Menu key or Shift+F10.
 */
#include "text_panes/text_pane.h"

#include "text_panes/menu_item.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <memory>

// Members are built after the QPlainTextEdit base, so document() already exists when model_ is
// built on it.
TextPane::TextPane(QWidget *parent) : QPlainTextEdit(parent), model_(document(), this) {
    setTabChangesFocus(true);
    // This first width comes from a viewport that has not been laid out yet; ensureLaidOut() or
    // the first resize replaces it.
    updateWrapWidth();
}

void TextPane::showFileText(const QString &text) {
    // Suspend painting so the new text is drawn once, after it is in place.
    const bool wasEnabled = updatesEnabled();
    setUpdatesEnabled(false);
    setPlainText(text);
    model_.invalidateAll();
    setUpdatesEnabled(wasEnabled);
}

void TextPane::setPaneText(const QString &text) {
    setPlainText(text);
    model_.invalidateAll();
}

void TextPane::ensureLaidOut() {
    ensurePolished();
    QResizeEvent event(size(), size());
    // A resize event of the pane's current size makes the base widget lay out its viewport and
    // runs resizeEvent's invalidation before the width is read.
    QCoreApplication::sendEvent(this, &event);
    updateWrapWidth();
}

void TextPane::contextMenuEvent(QContextMenuEvent *event) {
    // The menu lives only for this one opening; the unique_ptr deletes it, with the items it owns,
    // once exec() returns.
    std::unique_ptr<QMenu> menu;
    if (isReadOnly()) {
        menu = std::make_unique<QMenu>(this);
        QAction *copyAction = menu->addAction(QStringLiteral("Copier"));
        copyAction->setEnabled(textCursor().hasSelection());
        connect(copyAction, &QAction::triggered, this, &QPlainTextEdit::copy);
        menu->addSeparator();
        QAction *all = menu->addAction(QString::fromUtf8("Tout sélectionner"));
        all->setEnabled(!document()->isEmpty());
        connect(all, &QAction::triggered, this, &QPlainTextEdit::selectAll);
    } else {
        // createStandardContextMenu gives the caller ownership of the new menu, which the
        // unique_ptr takes over.
        menu.reset(createStandardContextMenu(event->pos()));
    }
    // Without any actions of the pane's own, no trailing separator is added.
    if (!actions().isEmpty()) {
        menu->addSeparator();
        for (QAction *command : actions())
            menus::addItemFor(menu.get(), command);
    }
    menu->setObjectName(QStringLiteral("textPaneMenu"));
    menu->exec(event->globalPos());
}

void TextPane::keyPressEvent(QKeyEvent *event) {
    // The modifiers must be exactly Shift, so Ctrl+Shift+F10 goes to the base class unchanged.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // cursorRect() is in viewport coordinates, which is why the viewport, not the pane, maps
        // the point to global coordinates.
        const QPoint at = cursorRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menuEvent);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextPane::updateWrapWidth() {
    if (lineWrapMode() == QPlainTextEdit::NoWrap) {
        model_.setWrapWidth(0);
        return;
    }
    // This is the text width inside the document margin on both sides: a 400-pixel viewport with a
    // margin of 4 gives 392. A pane that does not wrap passes 0 instead.
    model_.setWrapWidth(viewport()->width() - 2 * document()->documentMargin());
}

void TextPane::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
    // The widget's own layout starts over at a new width; so do the counts.
    model_.invalidateAll();
    updateWrapWidth();
}

bool TextPane::viewportEvent(QEvent *event) {
    const bool handled = QPlainTextEdit::viewportEvent(event);
    // The viewport can change size without the widget doing so, for example when a scroll bar
    // appears or disappears, so the wrap width is refreshed here too.
    if (event->type() == QEvent::Resize)
        updateWrapWidth();
    return handled;
}

void TextPane::changeEvent(QEvent *event) {
    QPlainTextEdit::changeEvent(event);
    // Line widths depend on the font, so the model's counts for the old font no longer hold.
    if (event->type() == QEvent::FontChange)
        model_.invalidateAll();
}
