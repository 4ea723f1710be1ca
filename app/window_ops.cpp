/*
 * Keeps two pieces of shared state: a QPointer to the main window, which reads null once that
 * widget is destroyed, and a counter that Show() raises before showing, compared across turns of
 * the event loop.
 */
#include "app/window_ops.h"

#include "app/activation_tracker.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace windows {
namespace {
QPointer<QWidget> theMainWindow;
unsigned showCount = 0;
}

unsigned showSequence() { return showCount; }

void Show(QWidget *window) {
    if (!window)
        return;
    ++showCount;
    window->show();
    window->raise();
    window->activateWindow();
    ActivationTracker::instance().broughtToFront(window);
}

void Close(QWidget *window) {
    if (window)
        window->close();
}

void Quit() { QCoreApplication::exit(0); }

void setMainWindow(QWidget *window) { theMainWindow = window; }
QWidget *mainWindow() { return theMainWindow; }

}  // namespace windows
