/*
 * Builds a captionless tool button from a picture file, with a 32 x 32 icon, no keyboard focus and
 * the hint doubling as its accessible name; event() takes over tooltip display to set how long the
 * hint stays.
 */
#include "main_window/picture_button.h"

#include "app/pictures.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {
constexpr int kHintShowMs = 2500;
}

PictureButton::PictureButton(QWidget *parent, const QString &picturePath, const QString &hint, bool handCursor)
    : QToolButton(parent) {
    setIcon(pictures::pixelIcon(pictures::loadWithTransparentCorner(picturePath)));
    setIconSize(QSize(32, 32));
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool PictureButton::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Returning true after showing the text keeps QToolButton from showing the hint again with
        // Qt's default display time.
        QToolTip::showText(help->globalPos(), toolTip(), this, {}, kHintShowMs);
        return true;
    }
    return QToolButton::event(event);
}
