#pragma once
// The program's small pictures are drawn on a background colour that is taken
// from their lower-left pixel; that colour is made transparent when a picture
// is loaded.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QtMath>

namespace pictures {

inline QImage withTransparentCorner(QImage image) {
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

// The picture at the path (a file or a resource), or a null pixmap when it
// cannot be read.
inline QPixmap loadWithTransparentCorner(const QString &path) {
    return QPixmap::fromImage(withTransparentCorner(QImage(path)));
}

// The pictures are pixel art. On a display with several device pixels per
// design pixel (a scale factor of 2, say) a smooth enlargement blurs them, so
// they are enlarged by a whole multiple, each pixel repeated as a block.

// The picture for a painter whose device has the given pixel ratio: enlarged
// by the ratio rounded up, and marked with that ratio, so it is drawn at the
// design size from sharp pixel blocks.
inline QPixmap forDevicePixelRatio(const QPixmap &picture, qreal devicePixelRatio) {
    const int factor = qMax(1, qCeil(devicePixelRatio - 0.001));
    if (picture.isNull() || factor == 1)
        return picture;
    QPixmap large = picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    large.setDevicePixelRatio(factor);
    return large;
}

// An icon of the picture that holds, besides the picture itself, its copies
// enlarged two to four times by repeating pixels; the icon picks the copy that
// fits the display.
inline QIcon pixelIcon(const QPixmap &picture) {
    QIcon icon(picture);
    if (picture.isNull())
        return icon;
    for (int factor = 2; factor <= 4; ++factor)
        icon.addPixmap(picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}

}  // namespace pictures
