/*
 * Shows a long-lived command in a menu through an item that the menu owns. The item copies the
 * command's text, icon, tooltip, shortcut and states, copies them again on each change signal, and
 * triggering it triggers the command.
 */
#include "text_panes/menu_item.h"

#include <QAction>
#include <QMenu>

namespace menus {

namespace {

void copyLook(QAction *item, const QAction *command) {
    item->setText(command->text());
    item->setIcon(command->icon());
    item->setToolTip(command->toolTip());
    item->setShortcut(command->shortcut());
    item->setSeparator(command->isSeparator());
    item->setCheckable(command->isCheckable());
    item->setChecked(command->isChecked());
    item->setEnabled(command->isEnabled());
    item->setVisible(command->isVisible());
}

}  // namespace

QAction *addItemFor(QMenu *menu, QAction *command) {
    auto *item = new QAction(menu);
    copyLook(item, command);
    // The item is the connection's context object, so the connection ends when the menu deletes
    // the item.
    QObject::connect(command, &QAction::changed, item, [item, command] { copyLook(item, command); });
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
    menu->addAction(item);
    return item;
}

}  // namespace menus
