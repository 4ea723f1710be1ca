/*
 * A QIcon engine over square picture files ordered by size. Each request picks the smallest file
 * at least as large as asked, or else the largest, and decodes it once into a cache kept per file.
 * A picture larger than asked is scaled down to fit. paint, actualSize and availableSizes all rest
 * on that same choice.
 */
#include "app/sized_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <memory>
#include <vector>

namespace sizedicon {
namespace {

class SizedFileEngine : public QIconEngine {
public:
    // decoded_ holds one slot per file, filled on first use; a file that fails to load leaves its
    // slot null and is read again on the next request.
    explicit SizedFileEngine(const QList<SizedFile> &files) : files_(files), decoded_(files.size()) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        if (files_.isEmpty() || size.isEmpty())
            return {};
        const qsizetype i = fileFor(size);
        QPixmap &picture = decoded_[size_t(i)];
        if (picture.isNull())
            picture = QPixmap(files_[i].path);
        // Smaller sizes are scaled down from the next larger picture; nothing is scaled up.
        if (picture.isNull() || (picture.width() <= size.width() && picture.height() <= size.height()))
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        // The picture is asked for in device pixels: a 16×16 rect on a ratio-2 screen requests
        // 32×32, which is then tagged with ratio 2 so it draws at 16×16.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        if (files_.isEmpty())
            return {};
        const int side = files_[fileFor(size)].size;
        // With files of 16, 32 and 48 and a request of 40×20, the 48 file is chosen (the first at
        // least 40), then fitted into 40×20 as 20×20.
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const SizedFile &file : files_)
            sizes << QSize(file.size, file.size);
        return sizes;
    }

    QIconEngine *clone() const override { return new SizedFileEngine(*this); }
    QString key() const override { return QStringLiteral("SizedFileEngine"); }

private:
    // The smallest picture at least as large as the size asked for, else the largest.
    qsizetype fileFor(const QSize &size) const {
        const int wanted = qMax(size.width(), size.height());
        for (qsizetype i = 0; i < files_.size(); ++i)
            if (files_[i].size >= wanted)
                return i;
        return files_.size() - 1;
    }

    QList<SizedFile> files_;
    std::vector<QPixmap> decoded_;
};

}  // namespace

QIcon fromFiles(const QList<SizedFile> &files) { return QIcon(new SizedFileEngine(files)); }

}  // namespace sizedicon
