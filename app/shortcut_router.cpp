/*
 * A single event filter, parented to the application so it lives as long as the application does,
 * checks every ShortcutOverride key against the menu's shortcuts. On a match it ignores the event,
 * which lets the shortcut map handle the key instead of the focused control.
 */
#include "app/shortcut_router.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

ShortcutRouter::ShortcutRouter(std::vector<QKeySequence> menuShortcuts, QObject *parent)
    : QObject(parent), shortcuts_(std::move(menuShortcuts)) {}

void ShortcutRouter::install(std::vector<QKeySequence> menuShortcuts) {
    auto *router = new ShortcutRouter(std::move(menuShortcuts), QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(router);
}

bool ShortcutRouter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keypad keys carry KeypadModifier and the menu's sequences do not, so it is dropped
        // before the match; without this, Ctrl with a keypad key would stay with the control.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key->key())));
        if (std::find(shortcuts_.begin(), shortcuts_.end(), pressed) != shortcuts_.end()) {
            event->ignore();  // not the control's: the shortcut map gets the key
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
