#include "main_window/picture_button.h"

#include <QBitmap>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>

namespace {
constexpr int kHintShowMs = 2500;
}

PictureButton::PictureButton(QWidget *parent, const QString &picturePath, const QString &hint, bool handCursor)
    : QToolButton(parent) {
    setIcon(QIcon(pictureWithTransparentCorner(picturePath)));
    setIconSize(QSize(32, 32));
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QPixmap PictureButton::pictureWithTransparentCorner(const QString &path) {
    QImage image(path);
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

bool PictureButton::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), toolTip(), this, {}, kHintShowMs);
        return true;
    }
    return QToolButton::event(event);
}
