/*
 * Checks PictureTurn::turnUpright against Qt's own image transforms. For each orientation, a
 * random upright picture is turned into the picture a file would store, packed without padding,
 * handed to turnUpright, and the result is compared byte for byte with the packed upright picture.
 * Each data row also says whether storing swaps width and height, and swapsSides must agree with
 * it. The check runs for 32-bit RGB and for the three planes of YUV 4:2:0.
 */
#include "video/pictureturn.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTransform>
#include <QtTest>

using PictureTurn::Orientation;

// Lets addColumn and QFETCH carry Orientation values in the test data.
Q_DECLARE_METATYPE(PictureTurn::Orientation)

namespace {

// The picture a file stores for an upright one, made the way Qt turns and mirrors images.
QImage storedFor(const QImage &upright, Orientation orientation)
{
    // Turning by 90 or 270 degrees swaps the sides, so a 10x6 picture comes back 6x10.
    const auto turned = [&upright](int degrees) { return upright.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case Orientation::Upright:
        return upright;
    case Orientation::MirroredSideways:
        return upright.mirrored(true, false);
    case Orientation::MirroredUpsideDown:
        return upright.mirrored(false, true);
    case Orientation::UpsideDown:
        return turned(180);
    case Orientation::Transposed:
        return turned(90).mirrored(true, false);
    case Orientation::TurnedClockwise:
        return turned(90);
    case Orientation::TurnedAnticlockwise:
        return turned(270);
    case Orientation::AntiTransposed:
        return turned(270).mirrored(true, false);
    }
    // Reached only for a value outside the cases above; the null image then fails the size
    // comparison.
    return QImage();
}

QImage randomImage(int width, int height, QImage::Format format, QRandomGenerator &random)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        // Fills every byte of the line, padding included, so no pixel byte is left unset.
        for (int x = 0; x < image.bytesPerLine(); ++x)
            line[x] = uchar(random.bounded(256));
    }
    return image;
}

// The pixels of images, packed one after the other without padding.
QByteArray packed(const QList<QImage> &images)
{
    QByteArray bytes;
    for (const QImage &image : images) {
        // Leaves out the padding at the end of each scan line: a 5-pixel Grayscale8 plane has 8
        // bytes per line but packs to 5.
        const int lineBytes = image.width() * image.depth() / 8;
        for (int y = 0; y < image.height(); ++y)
            bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes);
    }
    return bytes;
}

} // namespace

class TestPictureTurn : public QObject
{
    Q_OBJECT

private slots:
    void turnsEveryOrientationUpright_data();
    void turnsEveryOrientationUpright();
};

void TestPictureTurn::turnsEveryOrientationUpright_data()
{
    QTest::addColumn<Orientation>("orientation");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("upright") << Orientation::Upright << false;
    QTest::newRow("mirrored sideways") << Orientation::MirroredSideways << false;
    QTest::newRow("mirrored upside down") << Orientation::MirroredUpsideDown << false;
    QTest::newRow("upside down") << Orientation::UpsideDown << false;
    QTest::newRow("transposed") << Orientation::Transposed << true;
    QTest::newRow("turned clockwise") << Orientation::TurnedClockwise << true;
    QTest::newRow("turned anticlockwise") << Orientation::TurnedAnticlockwise << true;
    QTest::newRow("anti-transposed") << Orientation::AntiTransposed << true;
}

// Random pictures of a size that is neither square nor symmetric, stored in each orientation,
// come back upright pixel for pixel: 32-bit pixels, and the three planes of YUV 4:2:0.
void TestPictureTurn::turnsEveryOrientationUpright()
{
    QFETCH(Orientation, orientation);
    QFETCH(bool, swapped);
    QCOMPARE(PictureTurn::swapsSides(orientation), swapped);
    // A fixed seed gives every row the same pictures, so a failure repeats.
    QRandomGenerator random(69);
    // Not square, so a swapped size differs from the unswapped one; the chroma planes come out
    // 5x3.
    const int width = 10;
    const int height = 6;

    const QImage rgb = randomImage(width, height, QImage::Format_RGB32, random);
    const QImage storedRgb = storedFor(rgb, orientation);
    QCOMPARE(storedRgb.size(), swapped ? QSize(height, width) : QSize(width, height));
    // 10 x 6 pixels at 4 bytes each gives 240 bytes.
    QByteArray upright(width * height * 4, '\0');
    QVERIFY(PictureTurn::turnUpright(reinterpret_cast<const quint8 *>(packed({storedRgb}).constData()),
                                     reinterpret_cast<quint8 *>(upright.data()), width, height, orientation,
                                     QStringLiteral("RV32")));
    QCOMPARE(upright, packed({rgb}));

    QList<QImage> planes;
    planes << randomImage(width, height, QImage::Format_Grayscale8, random)
           << randomImage(width / 2, height / 2, QImage::Format_Grayscale8, random)
           << randomImage(width / 2, height / 2, QImage::Format_Grayscale8, random);
    QList<QImage> storedPlanes;
    for (const QImage &plane : qAsConst(planes))
        storedPlanes << storedFor(plane, orientation);
    // A 60-byte Y plane plus two 15-byte chroma planes gives 90 bytes, which is 10 x 6 x 3 / 2.
    QByteArray uprightYuv(width * height * 3 / 2, '\0');
    QVERIFY(PictureTurn::turnUpright(reinterpret_cast<const quint8 *>(packed(storedPlanes).constData()),
                                     reinterpret_cast<quint8 *>(uprightYuv.data()), width, height, orientation,
                                     QStringLiteral("I420")));
    // Packed in Y, U, V order, the same order in which the stored planes were passed in.
    QCOMPARE(uprightYuv, packed(planes));
}

QTEST_MAIN(TestPictureTurn)
#include "tst_pictureturn.moc"
