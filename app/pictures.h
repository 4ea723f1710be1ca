#pragma once
// The program's small pictures are drawn on a background colour that is taken
// from their lower-left pixel; that colour is made transparent when a picture
// is loaded.
#include <QImage>
#include <QPixmap>
#include <QString>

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

}  // namespace pictures
