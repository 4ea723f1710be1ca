// On a high-resolution display the program's pixel art is enlarged by
// repeating its pixels, so it stays sharp. A smooth enlargement would blend
// neighbouring pixels into colours that the picture does not have; these tests
// paint the controls at a scale factor of 2 or more (QT_SCALE_FACTOR, 2 when
// not set) and look for colours that come neither from the pictures nor from
// the control behind them.
#include "app/failure_guard.h"
#include "app/window_ops.h"
#include "file_browser/browser_controls.h"
#include "file_browser/browser_dialogs.h"
#include "main_window/picture_button.h"
#include "main_window/main_window.h"
#include "program/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QSet<QRgb> opaqueColours(const QImage &image, const QRect &area) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                colours.insert(argb.pixel(x, y));
    return colours;
}

// The widget as it paints itself on this display, in device pixels.
QImage painted(QWidget *widget) {
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The first few pixels of the area whose colour is not allowed, for the
// failure message.
QStringList strayPixels(const QImage &image, const QRect &area, const QSet<QRgb> &allowed) {
    QStringList stray;
    for (int y = area.top(); y <= area.bottom() && stray.size() < 5; ++y)
        for (int x = area.left(); x <= area.right() && stray.size() < 5; ++x)
            if (!allowed.contains(image.pixel(x, y)))
                stray << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(QColor(image.pixel(x, y)).name());
    return stray;
}

}  // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pictureButtons_data();
    void pictureButtons();
    void fileListPictures();

private:
    QTemporaryDir dir_;
    QString startDir_;
    int ratio_ = 1;
};

void TestHighDpi::initTestCase() {
    // A directory with a file and a folder, so the file list shows both kinds
    // of picture.
    QVERIFY(dir_.isValid());
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    QFile file(dir_.filePath(QStringLiteral("names.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    startDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    failures::setReporter([](const QString &) {});
    registry::createAllWindows();
    windows::Show(registry::windows().mainWindow());
    QVERIFY(QTest::qWaitForWindowExposed(registry::windows().mainWindow()));
    ratio_ = qRound(registry::windows().mainWindow()->devicePixelRatioF());
    QVERIFY2(ratio_ >= 2, "the test needs a scale factor of 2 or more");
}

void TestHighDpi::cleanupTestCase() {
    registry::destroyAllWindows();
    QDir::setCurrent(startDir_);
}

void TestHighDpi::pictureButtons_data() {
    QTest::addColumn<QString>("button");
    for (const char *name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestHighDpi::pictureButtons() {
    QFETCH(QString, button);
    auto *widget = registry::windows().mainWindow()->findChild<PictureButton *>(button);
    QVERIFY(widget);
    const QSize pictureSize = widget->iconSize();
    const QImage picture = widget->icon().pixmap(pictureSize, 1.0).toImage();
    const QImage image = painted(widget);

    // The picture sits in the middle of the button; the face around it may
    // show through the picture's transparent parts.
    const QRect middle(QPoint((image.width() - pictureSize.width() * ratio_) / 2,
                              (image.height() - pictureSize.height() * ratio_) / 2),
                       pictureSize * ratio_);
    const QRect around = middle.adjusted(-ratio_, -ratio_, ratio_, ratio_);
    QSet<QRgb> allowed = opaqueColours(picture, picture.rect());
    const QRect bands[] = {
        QRect(0, 0, image.width(), around.top()),
        QRect(0, around.bottom() + 1, image.width(), image.height() - around.bottom() - 1),
        QRect(0, around.top(), around.left(), around.height()),
        QRect(around.right() + 1, around.top(), image.width() - around.right() - 1, around.height())};
    for (const QRect &band : bands)
        allowed.unite(opaqueColours(image, band));

    const QStringList stray = strayPixels(image, middle.adjusted(ratio_, ratio_, -ratio_, -ratio_), allowed);
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("blended colours: ") + stray.join(QStringLiteral("; "))));
}

void TestHighDpi::fileListPictures() {
    windows::Show(registry::windows().saveList1Dialog());  // the first showing reads the directory
    QVERIFY(QTest::qWaitForWindowExposed(registry::windows().saveList1Dialog()));
    QListWidget *list = registry::windows().saveList1Dialog()->fileList();
    QVERIFY(list->count() >= 3);  // [.] or [..], [folder], names.txt
    list->clearSelection();
    list->clearFocus();

    const QImage image = painted(list->viewport());
    QSet<QRgb> allowed = {list->palette().color(QPalette::Base).rgb()};
    for (int row = 0; row < list->count(); ++row) {
        const QImage picture = list->item(row)->data(browser::kPictureRole).value<QPixmap>().toImage();
        allowed.unite(opaqueColours(picture, picture.rect()));
    }
    for (int row = 0; row < list->count(); ++row) {
        const QRect line = list->visualItemRect(list->item(row));
        if (!list->viewport()->rect().contains(line))
            continue;
        // The picture: 2 pixels in from the left, 16 x 15, centred in the
        // line; its outermost device pixels are left out.
        const QRect picture(2, line.top() + (line.height() - 15) / 2, 16, 15);
        const QRect inner(picture.topLeft() * ratio_ + QPoint(ratio_, ratio_),
                          picture.size() * ratio_ - QSize(2 * ratio_, 2 * ratio_));
        const QStringList stray = strayPixels(image, inner, allowed);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("line \"%1\": blended colours: %2")
                                                 .arg(list->item(row)->text(), stray.join(QStringLiteral("; ")))));
    }
    windows::Close(registry::windows().saveList1Dialog());
}

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_dpi.moc"
