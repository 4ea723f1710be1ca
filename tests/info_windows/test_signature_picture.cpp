// Decoding the signature picture with libjpeg, and what bad data gives.
#include "info_windows/signature_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

// Qt Test runs these private slots in the order they are declared. QTEST_GUILESS_MAIN gives them
// an application object with no widgets, which is all that decoding into a QImage needs.
class TestSignaturePicture : public QObject {
    Q_OBJECT
private slots:
    void builtInPictureDecodesAtFullSize() {
        const QImage &image = signature::picture();
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(234, 90));
        QCOMPARE(image.format(), QImage::Format_RGB888);
        // The background near the top-left corner is light grey.
        const QColor corner = image.pixelColor(5, 5);
        // Any light near-grey passes. Each channel must be at least 190, and neighbouring channels
        // must differ by at most 12, which allows for JPEG colour drift. For example, (200, 195,
        // 205) passes, while (200, 180, 200) fails because red and green differ by 20.
        QVERIFY2(corner.red() >= 190 && corner.green() >= 190 && corner.blue() >= 190,
                 qPrintable(corner.name()));
        QVERIFY2(qAbs(corner.red() - corner.green()) <= 12 && qAbs(corner.green() - corner.blue()) <= 12,
                 qPrintable(corner.name()));
        // The signature itself is dark ink on it.
        int dark = 0;
        // qGray weights the channels as (11r + 16g + 5b) / 32. A pixel below 64 counts as ink. The
        // picture has 234 × 90 = 21060 pixels, and more than 500 of them must be dark.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 64;
        QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
    }

    // Qt's own JPEG reader, where installed, must see the same picture.
    void agreesWithQtsReader() {
        QByteArray bytes = signature::embeddedBytes();
        QBuffer buffer(&bytes);
        // The "jpeg" hint makes the reader use Qt's JPEG plugin. Without that plugin, read() gives
        // a null image and the test is skipped instead of failing.
        QImageReader reader(&buffer, "jpeg");
        const QImage theirs = reader.read();
        if (theirs.isNull())
            QSKIP("no JPEG image plugin");
        const QImage ours = signature::decodeJpeg(bytes);
        QCOMPARE(ours.size(), theirs.size());
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                // worst keeps the largest difference in any one channel over all pixels. A
                // tolerance of 2 allows small rounding differences between the two decoders.
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                  qAbs(qBlue(a) - qBlue(b))});
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void badDataGivesNullImage_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = signature::embeddedBytes();
        QVERIFY(good.size() > 1000);
        // The bytes follow (i * 131 + 7) % 251, so they take values 0 to 250 in a fixed pattern.
        // For example, i = 0 gives 7 and i = 1 gives 138.
        QByteArray garbage(4096, '\0');
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 131 + 7) % 251);
        QByteArray badFrame = good;
        // In a frame segment, the two-byte marker is followed by a two-byte length and a one-byte
        // precision. That puts the 16-bit height at sof + 5..6 and the width at sof + 7..8. The
        // file begins with the start marker, so sof is greater than 0.
        const int sof = badFrame.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        badFrame[sof + 5] = '\0';  // frame height and width 0
        badFrame[sof + 6] = '\0';
        badFrame[sof + 7] = '\0';
        badFrame[sof + 8] = '\0';

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << garbage;
        QTest::newRow("start marker then garbage") << QByteArray("\xFF\xD8", 2) + garbage;
        QTest::newRow("PNG signature") << QByteArray("\x89PNG\r\n\x1A\n", 8) + garbage;
        QTest::newRow("only the first bytes") << good.left(40);
        QTest::newRow("cut after the header") << good.left(sof + 40);
        QTest::newRow("cut in the middle") << good.left(good.size() / 2);
        // A well-formed JPEG ends with a two-byte end marker, and this row drops exactly those
        // last two bytes.
        QTest::newRow("last marker missing") << good.left(good.size() - 2);
        QTest::newRow("frame of size zero") << badFrame;
    }
    void badDataGivesNullImage() {
        QFETCH(QByteArray, bytes);
        const QImage image = signature::decodeJpeg(bytes);
        QVERIFY(image.isNull());
    }

    // A failed decode leaves nothing behind that spoils the next one.
    void decodesAgainAfterFailure() {
        const QByteArray good = signature::embeddedBytes();
        // The decode of the first third must fail. The full file must then decode pixel for pixel
        // equal to picture(), which shows that the failed attempt left no state behind.
        QVERIFY(signature::decodeJpeg(good.left(good.size() / 3)).isNull());
        const QImage image = signature::decodeJpeg(good);
        QCOMPARE(image.size(), QSize(234, 90));
        QCOMPARE(image, signature::picture());
    }
};

QTEST_GUILESS_MAIN(TestSignaturePicture)
#include "test_signature_picture.moc"
