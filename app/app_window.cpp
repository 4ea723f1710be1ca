#include "app/app_window.h"

#include "app/activation_tracker.h"
#include "app/focus_hand_back.h"
#include "app/window_ops.h"

#include <QApplication>
#include <QCloseEvent>

AppWindow::AppWindow(QWidget *owner, const QString &caption, QPoint framePosition, QSize clientSize)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    move(framePosition);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void AppWindow::ensureBuilt() {
    if (built_)
        return;
    built_ = true;
    buildWindow();
}

void AppWindow::setVisible(bool visible) {
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void AppWindow::closeEvent(QCloseEvent *event) {
    if (isMainWindow()) {
        event->accept();
        windows::Quit();
        return;
    }
    event->accept();  // hides the window; nothing in it is reset
}

void AppWindow::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // The focus goes on to the frontmost window of the program still shown
    // (a minimized program keeps it where it was).
    const bool wasActive = QApplication::activeWindow() == this || ActivationTracker::instance().lastActive() == this;
    if (!isMainWindow() && !event->spontaneous() && wasActive)
        focus::handOnAfterHiding();
}
