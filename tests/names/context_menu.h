#pragma once
// A context menu opened the way a right click opens it, for the tests of the
// names windows.
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

// Opens the widget's context menu as a right click does, lists its captions
// and chooses the item with the given caption (none: closes it). The menu may
// run its own loop (exec) or just pop up.
inline QStringList useContextMenu(QWidget *viewport, const QString &choose) {
    QStringList captions;
    bool used = false;
    auto use = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (used || !menu)
            return;
        used = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            captions << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (action->text() == choose)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    };
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, use);
    whileOpen.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &event);
    use();
    return captions;
}
