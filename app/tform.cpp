#include "app/tform.h"

#include "app/activation_tracker.h"
#include "app/window_ops.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

TForm::TForm(QWidget *owner, const QString &caption, QPoint framePosition, QSize clientSize)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setFixedSize(clientSize);
    move(framePosition);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::ensureBuilt() {
    if (built_)
        return;
    built_ = true;
    buildWindow();
}

void TForm::setVisible(bool visible) {
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

void TForm::closeEvent(QCloseEvent *event) {
    if (isMainWindow()) {
        event->accept();
        windows::Quit();
        return;
    }
    event->accept();  // hides the window; nothing in it is reset
}

void TForm::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // The desktop hands the focus back to the main window when the active
    // secondary window goes away; where no window manager does (a bare display
    // server, the offscreen platform), do so ourselves once the hide is done.
    const bool wasActive = QApplication::activeWindow() == this || ActivationTracker::instance().lastActive() == this;
    if (!isMainWindow() && !event->spontaneous() && wasActive) {
        // A window shown in the same pass (hide one dialog, show another) keeps
        // the focus it asked for.
        const unsigned shownBefore = windows::showSequence();
        QTimer::singleShot(0, qApp, [shownBefore] {
            if (windows::showSequence() != shownBefore)
                return;
            if (QApplication::activeWindow() == nullptr || !QApplication::activeWindow()->isVisible())
                windows::ActivateMainWindow();
        });
    }
}
