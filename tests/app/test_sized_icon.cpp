// The window icon made of one picture file per size: which file answers which
// size, and that a file is read only when its size is asked for.
#include "app/sized_icon.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

class TestSizedIcon : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QList<sizedicon::SizedFile> files;

    // Each size is a square of its own colour.
    static QColor colourOf(int size) { return size == 16 ? Qt::red : size == 32 ? Qt::green : Qt::blue; }

private slots:
    void initTestCase() {
        for (int size : {16, 32, 64}) {
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(colourOf(size));
            const QString path = dir.filePath(QStringLiteral("icon-%1.png").arg(size));
            QVERIFY(image.save(path));
            files.append({size, path});
        }
    }

    void sizes_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("fromFile");
        QTest::newRow("exact small") << 16 << 16 << 16;
        QTest::newRow("between: scaled down from the next") << 24 << 24 << 32;
        QTest::newRow("exact middle") << 32 << 32 << 32;
        QTest::newRow("exact large") << 64 << 64 << 64;
        QTest::newRow("larger than all: never scaled up") << 200 << 64 << 64;
        QTest::newRow("smaller than all") << 8 << 8 << 16;
    }
    void sizes() {
        QFETCH(int, asked);
        QFETCH(int, given);
        QFETCH(int, fromFile);
        const QIcon icon = sizedicon::fromFiles(files);
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
        const QImage image = icon.pixmap(QSize(asked, asked)).toImage();
        QCOMPARE(image.size(), QSize(given, given));
        QCOMPARE(image.pixelColor(given / 2, given / 2), colourOf(fromFile));
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
    }

    // The files are read when a size is first asked for, not when the icon is made.
    void readOnDemand() {
        QTemporaryDir own;
        QList<sizedicon::SizedFile> copies;
        for (const sizedicon::SizedFile &file : files) {
            const QString path = own.filePath(QFileInfo(file.path).fileName());
            QVERIFY(QFile::copy(file.path, path));
            copies.append({file.size, path});
        }
        const QIcon icon = sizedicon::fromFiles(copies);
        QVERIFY(!icon.pixmap(QSize(16, 16)).isNull());
        QVERIFY(QFile::remove(copies[0].path));
        QVERIFY(QFile::remove(copies[2].path));
        QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));  // kept once read
        QVERIFY(icon.pixmap(QSize(64, 64)).isNull());                // gone before it was asked for
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestSizedIcon)
#include "test_sized_icon.moc"
