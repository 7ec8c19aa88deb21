/*
 * Tests how picture bytes are recognised, checked, reduced and encoded as JPEG, from decodePicture
 * on bytes up to prepareFile on files. The helpers build pictures in memory, among them hand-made
 * headers that declare huge sizes, and the tests compare failure kinds, messages, sizes and
 * colours. Tests that pass their own Limits share one piece of state: QImageReader's allocation
 * limit holds for the whole process, so each of them sets it back to kAllocationLimitMiB. A new
 * test with its own Limits has to do the same, or later tests may run under its limit.
 */
#include "pcb/core/PictureCodec.h"
#include "support/PictureFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <climits>

using namespace Picture;
using namespace PictureFiles;

namespace {

// A picture with structure, so that encoders have something to work on and
// orientation can be told from the colours: red left half, blue right half.
QImage sample(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 220));
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height(), QColor(220, 0, 0));
    p.setPen(Qt::white);
    // The step of 37 shares no factor with 8, so the lines fall on changing columns of JPEG's
    // 8-pixel blocks.
    for (int x = 0; x < size.width(); x += 37)
        p.drawLine(x, 0, x, size.height());
    return image;
}

// A quality of -1 leaves the choice to the format's own default. The result stays in memory, so
// tests can cut or change the bytes before decoding them.
QByteArray encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// Asks the reader for the size only, which comes from the header; the pixels are not decoded, so
// this does not show that the JPEG is whole.
QSize sizeOfJpeg(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.size();
}

// A PNG of a few dozen bytes whose header declares width x height pixels.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    // The 13 bytes are width, height, bit depth, colour type, compression, filter and interlace.
    // The last three stay zero, the usual values, and PNG stores its numbers big-endian.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8;                                                           // bit depth
    ihdr[9] = 2;                                                           // RGB
    // Seven bytes are exactly one row of two RGB pixels: a filter byte and 2 x 3 colour bytes. So
    // the file is complete at 2 x 1, and at greater sizes it declares far more than it holds.
    const QByteArray idat = QByteArray::fromHex("78da636000030000070001"); // seven zero bytes
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) +
           pngChunk("IEND", {});
}

// A run-length encoded BMP of 60 bytes declaring width x height pixels.
QByteArray bmpDeclaring(qint32 width, qint32 height)
{
    // 14 bytes of file header, 40 of info header and two palette entries of 4 bytes, 62 in all.
    // BMP numbers are little-endian, and fields not set below stay zero.
    QByteArray b(54 + 8, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    // Where the pixel data starts: right after the palette, at byte 62.
    qToLittleEndian<quint32>(54 + 8, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(8, b.data() + 28);
    // Run-length encoding lets the end mark come at once, so the few bytes below can stand for a
    // picture of whatever size the header declares.
    qToLittleEndian<quint32>(1, b.data() + 30); // BI_RLE8
    qToLittleEndian<quint32>(2, b.data() + 46); // two palette entries follow
    // Palette entries are stored blue first, so this makes the second colour pure blue; the first
    // stays black.
    b[54 + 4] = char(0xff);
    return b + QByteArray::fromHex("00010000"); // end of bitmap
}

// The JPEG with an EXIF block whose orientation tag has that value, inserted after SOI.
QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    // Offsets inside the block count from this header, not from the start of the JPEG, so the
    // first directory at 8 follows it directly.
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"); // big-endian TIFF, IFD at 8
    tiff += QByteArray::fromHex("0001");                       // one entry
    tiff += QByteArray::fromHex("0112000300000001");           // Orientation, SHORT, count 1
    // A SHORT sits at the front of the four-byte value field, so in big-endian order 6 is written
    // as 00 06 00 00.
    QByteArray value(4, '\0');
    qToBigEndian<quint16>(orientation, value.data());
    tiff += value + QByteArray::fromHex("00000000"); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment = QByteArray::fromHex("ffe1") + QByteArray(2, '\0') + payload;
    // The segment length counts its own two bytes but not the ffe1 marker. The payload is 6 + 26 =
    // 32 bytes, so the field holds 34; a wrong length would make a reader look for the next marker
    // in the wrong place.
    qToBigEndian<quint16>(quint16(payload.size() + 2), segment.data() + 2);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The file is closed, and so flushed, when f goes out of scope on return; the caller can read it
// at once by the path returned.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

} // namespace

class TestPictureCodec : public QObject
{
    Q_OBJECT
private slots:
    void fitting_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("fitted");
        const QSize stored = kStoredBox, preview = kPreviewBox;
        QTest::newRow("box proportions") << QSize(2048, 1536) << stored << QSize(1024, 768);
        // Width decides: 1000 * 1024 / 3000 = 341.3, rounded down to 341. In the next row height
        // decides: 1000 * 768 / 3000 = 256.
        QTest::newRow("wide") << QSize(3000, 1000) << stored << QSize(1024, 341);
        QTest::newRow("tall") << QSize(1000, 3000) << stored << QSize(256, 768);
        QTest::newRow("stored in preview") << QSize(1024, 768) << preview << QSize(250, 187);
        QTest::newRow("tall in preview") << QSize(300, 1000) << preview << QSize(60, 200);
        // fitInto enlarges as well as reduces, so code that must keep small pictures as they are
        // has to ask exceeds first.
        QTest::newRow("small grows") << QSize(200, 150) << preview << QSize(250, 187);
        // A side of zero or less gives 0 x 0 instead of a division by zero or a negative size.
        QTest::newRow("zero width") << QSize(0, 500) << stored << QSize(0, 0);
        QTest::newRow("negative height") << QSize(500, -1) << stored << QSize(0, 0);
        // 50000 * 50000 does not fit in 32 bits: the products must be 64-bit.
        QTest::newRow("big products") << QSize(60000, 50000) << QSize(50000, 40000) << QSize(48000, 40000);
        // 3 * 1000000 / 2000000000 rounds down to 0, so a very thin picture can come back with an
        // empty side, which callers have to expect.
        QTest::newRow("big wide") << QSize(2000000000, 3) << QSize(1000000, 1000000) << QSize(1000000, 0);
    }
    void fitting()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, box);
        QFETCH(QSize, fitted);
        QCOMPARE(fitInto(image, box), fitted);
    }
    void exceedsEitherSide()
    {
        QVERIFY(exceeds({1025, 10}, kStoredBox));
        QVERIFY(exceeds({10, 769}, kStoredBox));
        // The box itself does not exceed it: a picture of exactly 1024 x 768 needs no reduction.
        QVERIFY(!exceeds({1024, 768}, kStoredBox));
        QVERIFY(!exceeds({800, 600}, kStoredBox));
    }

    void sniffsByContent()
    {
        QCOMPARE(sniff(encode(sample({8, 8}), "png")), Format::Png);
        QCOMPARE(sniff(encode(sample({8, 8}), "bmp")), Format::Bmp);
        QCOMPARE(sniff(encode(sample({8, 8}), "jpeg")), Format::Jpeg);
        // Qt can write and read PPM, but only PNG, BMP and JPEG count as pictures here. Below, the
        // two letters BM alone are also too little to be taken for a BMP.
        QCOMPARE(sniff(encode(sample({8, 8}), "ppm")), Format::None);
        QCOMPARE(sniff("BM"), Format::None);
        QCOMPARE(sniff({}), Format::None);
    }

    void decodesAndFits_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        const QList<QByteArray> formats{"png", "bmp", "jpeg"};
        for (const QByteArray& f : formats) {
            QTest::addRow("%s 2048x1536", f.constData()) << f << QSize(2048, 1536) << QSize(1024, 768);
            QTest::addRow("%s 3000x1000", f.constData()) << f << QSize(3000, 1000) << QSize(1024, 341);
            QTest::addRow("%s 1000x3000", f.constData()) << f << QSize(1000, 3000) << QSize(256, 768);
            // Smaller than the box, so the size is kept: decoding reduces but never enlarges to
            // 1024 x 768.
            QTest::addRow("%s 800x600", f.constData()) << f << QSize(800, 600) << QSize(800, 600);
        }
    }
    void decodesAndFits()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        const Decoded d = decodePicture(encode(sample(size), format));
        QVERIFY(d.ok());
        // declaredSize is the size in the file's header, before any reduction; image has the
        // reduced one.
        QCOMPARE(d.declaredSize, size);
        QCOMPARE(d.image.size(), stored);
        // Left stays red, right stays blue.
        QVERIFY(qRed(d.image.pixel(2, stored.height() / 2)) > 150);
        // The samples are 220 in their own colour and 0 in the other, so a limit of 150 leaves
        // room for JPEG losses but not for swapped halves or colour channels.
        QVERIFY(qBlue(d.image.pixel(stored.width() - 3, stored.height() / 2)) > 150);
    }

    void progressiveAndThumbnailedJpeg()
    {
        QByteArray progressive;
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(sample({2048, 1536})));
        const Decoded d = decodePicture(progressive);
        QVERIFY(d.ok());
        QCOMPARE(d.image.size(), QSize(1024, 768));

        // A camera's EXIF block carries a whole thumbnail JPEG, end marker included:
        // the main picture cut short must still be refused.
        const QByteArray thumbnail = encode(sample({160, 120}), "jpeg");
        const QByteArray main = encode(sample({640, 480}), "jpeg");
        QByteArray app1 =
            QByteArray::fromHex("ffe1") + QByteArray(2, '\0') + QByteArray("Exif\0\0", 6) + thumbnail;
        // app1 already contains the marker, so two bytes come off here to leave the length field
        // plus what follows it.
        qToBigEndian<quint16>(quint16(app1.size() - 2), app1.data() + 2);
        const QByteArray camera = main.left(2) + app1 + main.mid(2);
        QVERIFY(decodePicture(camera).ok());
        // The cut removes the main picture's end marker but leaves the thumbnail's. A check
        // content with any end marker in the bytes would let this one through.
        QCOMPARE(decodePicture(camera.left(camera.size() - 2000)).failure, Failure::Damaged);
    }

    void largeJpegNeverDecodedAtFullSize()
    {
        // 4000 x 3000 needs 46 MiB at full size; the reduced decode fits in 16.
        const QByteArray photo = encode(sample({4000, 3000}), "jpeg", 90);
        Limits tight;
        tight.allocationLimitMiB = 16;
        // JPEG can be decoded straight to a fraction of its size. At three eighths of each side,
        // for example, 1500 x 1125 pixels of 4 bytes take 6.4 MiB, still larger than the box and
        // well below 16.
        const Decoded reduced = decodePicture(photo, kStoredBox, tight);
        QVERIFY(reduced.ok());
        QCOMPARE(reduced.image.size(), QSize(1024, 768));
        // At full size it does not fit, and that is known from the header.
        const Decoded full = decodePicture(photo, QSize(), tight);
        QCOMPARE(full.failure, Failure::TooLarge);
        QVERIFY(full.image.isNull());
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
    }

    void exifOrientation_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QPoint>("redAt");
        QTest::newRow("upright") << QSize(400, 300) << 1 << QSize(400, 300) << QPoint(20, 150);
        // Value 6 means a quarter turn clockwise for display, so the red left half ends up on top
        // and the sides swap: 400 x 300 becomes 300 x 400.
        QTest::newRow("quarter turn") << QSize(400, 300) << 6 << QSize(300, 400) << QPoint(150, 20);
        QTest::newRow("half turn") << QSize(400, 300) << 3 << QSize(400, 300) << QPoint(380, 150);
        // The box applies to the picture as shown: 2000 x 1000 turned is 1000 x 2000, and a height
        // of 768 gives a width of 384. Fitting before the turn would give 512 x 1024, taller than
        // the box.
        QTest::newRow("quarter turn, reduced")
            << QSize(2000, 1000) << 6 << QSize(384, 768) << QPoint(192, 20);
        // Value 8 turns the other way, so red lies at the bottom and the probe is 20 rows above
        // the lower edge.
        QTest::newRow("three quarters, reduced")
            << QSize(2000, 1000) << 8 << QSize(384, 768) << QPoint(192, 748);
    }
    void exifOrientation()
    {
        QFETCH(QSize, size);
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        QFETCH(QPoint, redAt);
        const QByteArray jpeg = withExifOrientation(encode(sample(size), "jpeg", 90), quint16(orientation));
        const Decoded d = decodePicture(jpeg);
        QVERIFY(d.ok());
        QCOMPARE(d.image.size(), shown);
        QVERIFY2(qRed(d.image.pixel(redAt)) > 150, qPrintable(QColor(d.image.pixel(redAt)).name()));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("failure");
        const QByteArray jpeg = encode(sample({640, 480}), "jpeg");
        const QByteArray png = encode(sample({640, 480}), "png");
        const QByteArray bmp = encode(sample({640, 480}), "bmp");
        QByteArray damagedPng = png;
        // The signature and IHDR take the first 33 bytes, so bytes 100 to 139 leave the declared
        // size readable. Inverting changes every one of the 40 bytes, and png itself stays intact
        // for the rows that cut it.
        for (int i = 100; i < 140; ++i)
            damagedPng[i] = char(~damagedPng[i]);
        QTest::newRow("nothing") << QByteArray() << int(Failure::NotAPicture);
        QTest::newRow("text") << QByteArray("Game: Rygar\nState: working\n") << int(Failure::NotAPicture);
        QTest::newRow("other format") << encode(sample({64, 64}), "ppm") << int(Failure::NotAPicture);
        QTest::newRow("png bomb") << pngDeclaring(50000, 50000) << int(Failure::TooLarge);
        QTest::newRow("bmp bomb") << bmpDeclaring(16000, 16000) << int(Failure::TooLarge);
        // A negative height marks a top-down BMP, so the size check has to use its magnitude:
        // 30000 x 30000 is 900 million pixels, while the plain product would be negative and pass
        // below a limit.
        QTest::newRow("bmp bomb beyond the reader") << bmpDeclaring(30000, -30000) << int(Failure::TooLarge);
        QTest::newRow("truncated jpeg") << jpeg.left(jpeg.size() / 2) << int(Failure::Damaged);
        QTest::newRow("jpeg header only") << jpeg.left(300) << int(Failure::Damaged);
        // The signature is enough to recognise a JPEG, so what is missing counts as damage, not as
        // another kind of file.
        QTest::newRow("jpeg signature only") << jpeg.left(3) << int(Failure::Damaged);
        QTest::newRow("truncated png") << png.left(png.size() / 2) << int(Failure::Damaged);
        QTest::newRow("damaged png") << damagedPng << int(Failure::Damaged);
        QTest::newRow("truncated bmp") << bmp.left(bmp.size() / 2) << int(Failure::Damaged);
        QTest::newRow("bmp header only") << bmp.left(30) << int(Failure::Damaged);
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, failure);
        const Decoded d = decodePicture(bytes);
        QCOMPARE(int(d.failure), failure);
        QVERIFY(d.image.isNull());
    }
    void bombRefusedBeforeTheReaderAllocates()
    {
        // With the reader's own ceiling lifted, only our header check stands
        // between the declared 2.5 gigapixels and an allocation.
        Limits open;
        open.allocationLimitMiB = 0;
        const Decoded d = decodePicture(pngDeclaring(50000, 50000), kStoredBox, open);
        // Set back before the first check: a failed check returns at once and would leave the
        // limit lifted for later tests.
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
        QCOMPARE(d.failure, Failure::TooLarge);
        // The size is filled in although decoding was refused, because failureMessage quotes it.
        // Its 2.5 billion pixels are beyond a signed 32-bit integer, so the check needs a 64-bit
        // product.
        QCOMPARE(d.declaredSize, QSize(50000, 50000));
        QVERIFY(failureMessage(d, "/tmp/bomb.png").contains("50000 x 50000"));
        QVERIFY(failureMessage(d, "/tmp/bomb.png").contains("/tmp/bomb.png"));
    }
    void smallPngWithinLimitsDecodes()
    {
        // The hand-made PNG is sound apart from its size: small, it decodes.
        const Decoded d = decodePicture(pngDeclaring(2, 1));
        QVERIFY(d.ok());
        QCOMPARE(d.image.size(), QSize(2, 1));
    }

    void paletteReducedInFullColour_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("stored");
        const QImage blueAndRed = indexed({2048, 1536}, {qRgb(0, 0, 255), qRgb(255, 0, 0)}, 2048);
        const QImage sixteen = indexed({2000, 1500}, sixteenColours(), 128);
        const QImage photo = ditheredPhoto({1600, 1200});
        // Alpha runs from 0 (invisible) through 128 and 200 to 255 (solid). Four colours fit in 2
        // bits, so the same picture can be written at 2 and at 8 bits.
        const QList<QRgb> seeThrough{qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 255), qRgba(0, 160, 0, 0),
                                     qRgba(255, 255, 0, 200)};
        const QImage halfTransparent = indexed({1600, 1200}, seeThrough, 100);
        const QImage smallHalfTransparent = indexed({800, 600}, seeThrough, 50);
        QTest::newRow("1-bit bmp, blue and red") << bmpOf(blueAndRed, 1) << blueAndRed << QSize(1024, 768);
        QTest::newRow("4-bit bmp") << bmpOf(sixteen, 4) << sixteen << QSize(1024, 768);
        QTest::newRow("8-bit bmp, dithered photo") << bmpOf(photo, 8) << photo << QSize(1024, 768);
        QTest::newRow("1-bit png, blue and red") << pngOf(blueAndRed, 1) << blueAndRed << QSize(1024, 768);
        QTest::newRow("4-bit png") << pngOf(sixteen, 4) << sixteen << QSize(1024, 768);
        QTest::newRow("8-bit png, dithered photo") << pngOf(photo, 8) << photo << QSize(1024, 768);
        QTest::newRow("2-bit png, half transparent")
            << pngOf(halfTransparent, 2) << halfTransparent << QSize(1024, 768);
        QTest::newRow("8-bit png, half transparent")
            << pngOf(halfTransparent, 8) << halfTransparent << QSize(1024, 768);
        // No reduction takes place here, yet the palette's transparency must still be handled
        // before the JPEG is made.
        QTest::newRow("8-bit png, half transparent, kept size")
            << pngOf(smallHalfTransparent, 8) << smallHalfTransparent << QSize(800, 600);
    }
    void paletteReducedInFullColour()
    {
        QFETCH(QByteArray, file);
        QFETCH(QImage, source);
        QFETCH(QSize, stored);
        QTemporaryDir dir;
        // The name has no suffix, so the format can only come from the content.
        const Prepared p = prepareFile(writeFile(dir, "board", file));
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.size, stored);
        // The reference passes through the same JPEG encoding as the result, so both carry similar
        // losses and the difference left shows mainly how the reduction was done.
        const QImage reference = decodeStored(encodeJpeg(fullColourReduction(source, kStoredBox)));
        const int difference = largestDifference(decodeStored(p.jpeg), reference);
        QVERIFY2(difference <= kJpegTolerance, qPrintable(QString("differs by %1").arg(difference)));
    }

    void topDownBmp_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QImage>("source");
        QImage banded = sample({2048, 1536});
        // sample looks the same from top to bottom, so a flipped picture would go unnoticed; the
        // green band on the top 300 rows makes it show. The temporary painter ends with this
        // statement, before the image is copied.
        QPainter(&banded).fillRect(0, 0, 2048, 300, QColor(0, 200, 0));
        QTest::newRow("24-bit, kept size") << 24 << banded.copy(0, 0, 640, 480);
        QTest::newRow("24-bit") << 24 << banded;
        QTest::newRow("8-bit, dithered photo") << 8 << ditheredPhoto({1600, 1200});
        QTest::newRow("4-bit") << 4 << withTopBand(indexed({2000, 1500}, sixteenColours(), 128));
        QTest::newRow("1-bit, blue and red")
            << 1 << withTopBand(indexed({2048, 1536}, {qRgb(0, 0, 255), qRgb(255, 0, 0)}, 2048));
    }
    void topDownBmp()
    {
        QFETCH(int, bits);
        QFETCH(QImage, source);
        const Decoded topDown = decodePicture(bmpOf(source, bits, true));
        QVERIFY(topDown.ok());
        // The declared size has a positive height, although a top-down BMP stores it as negative.
        QCOMPARE(topDown.declaredSize, source.size());
        const Decoded bottomUp = decodePicture(bmpOf(source, bits, false));
        QVERIFY(bottomUp.ok());
        // Equal to the pixel, with no tolerance: both files hold the same picture and differ only
        // in row order. The comparison with the reference below is still needed, since both could
        // be wrong in the same way.
        QCOMPARE(topDown.image, bottomUp.image);
        const QImage reference = decodeStored(encodeJpeg(fullColourReduction(source, kStoredBox)));
        const int difference = largestDifference(decodeStored(encodeJpeg(topDown.image)), reference);
        QVERIFY2(difference <= kJpegTolerance, qPrintable(QString("differs by %1").arg(difference)));
    }

    void cameraJpegsBeyondTheFullSizeLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        // 6336 * 1024 / 9504 = 682.7, rounded down to 682.
        QTest::newRow("61 megapixels") << QSize(9504, 6336) << QSize(1024, 682);
        QTest::newRow("200 megapixels") << QSize(16320, 12240) << QSize(1024, 768);
    }
    void cameraJpegsBeyondTheFullSizeLimit()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        // Makes sure the rows really test what they are for: if kMaxPixels were raised above them,
        // this would fail rather than let the test pass without meaning. The cast comes first so
        // that the product is 64-bit.
        QVERIFY(qint64(size.width()) * size.height() > kMaxPixels);
        const QByteArray camera = cameraJpeg(size.width(), size.height());
        QTemporaryDir dir;
        const Prepared p = prepareFile(writeFile(dir, "camera.jpg", camera));
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.size, stored);
        QCOMPARE(sizeOfJpeg(p.jpeg), stored);
        const QImage back = decodeStored(p.jpeg);
        // The probes are 3 pixels right of the middle of each half, at x = 259 and 771 for a width
        // of 1024, far from the edge where the colours meet.
        const QRgb left = back.pixel(stored.width() / 4 + 3, stored.height() / 2);
        const QRgb right = back.pixel(stored.width() * 3 / 4 + 3, stored.height() / 2);
        // Both channels are checked, since grey or white would also be high in red.
        QVERIFY2(qRed(left) > 150 && qBlue(left) < 90, qPrintable(QColor(left).name()));
        QVERIFY2(qBlue(right) > 150 && qRed(right) < 90, qPrintable(QColor(right).name()));
        // Read at an eighth of each side, it fits where the full size never could.
        Limits tight;
        tight.allocationLimitMiB = 16;
        // The larger camera picture at an eighth is 2040 x 1530, or 11.9 MiB at 4 bytes a pixel,
        // while its full size would take 762 MiB.
        QVERIFY(decodePicture(camera, kStoredBox, tight).ok());
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
    }

    void jpegBoundByWhatItsDecodeHolds()
    {
        const QByteArray baseline = encode(sample({2000, 1500}), "jpeg");
        QByteArray progressive;
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(sample({2000, 1500})));
        // Read at 5/8 both need under 5 MiB for their pixels; the progressive one
        // also keeps the coefficients of the whole picture, 9 MiB more.
        Limits tight;
        tight.allocationLimitMiB = 8;
        // Same picture, same limit: 4.5 MiB fits in 8, but 4.5 plus about 9 does not. So the
        // estimate has to tell progressive files from baseline ones.
        QVERIFY(decodePicture(baseline, kStoredBox, tight).ok());
        QCOMPARE(decodePicture(progressive, kStoredBox, tight).failure, Failure::TooLarge);
        QImageReader::setAllocationLimit(kAllocationLimitMiB);

        QTemporaryDir dir;
        const QByteArray small = encode(sample({64, 48}), "jpeg");
        // An eighth of 65535 x 65535 is still 67 million pixels; 20000 x 20000
        // progressive would keep 1.2 GB of coefficients.
        const QString widest = writeFile(dir, "widest.jpg", jpegDeclaring(small, 65535, 65535));
        // At an eighth this one is only 2500 x 2500 pixels, 24 MiB, so it is the coefficients that
        // make it too large, not the reduced picture.
        const QString layered = writeFile(dir, "layered.jpg", jpegDeclaring(progressive, 20000, 20000));
        for (const QString& path : {widest, layered}) {
            const Prepared p = prepareFile(path);
            QVERIFY2(!p.ok(), qPrintable(path));
            QVERIFY2(p.error.contains(path), qPrintable(p.error));
            QVERIFY2(p.error.contains("too large"), qPrintable(p.error));
        }
        QVERIFY(prepareFile(widest).error.contains("65535 x 65535"));
    }

    void beyondTheAllocationLimitIsTooLarge()
    {
        // 2500 x 2000 at 32 bits a pixel is 19 MiB; a 16-bit PNG of 1500 x 1000 needs 11.
        Limits tight;
        tight.allocationLimitMiB = 10;
        // This format has 8 bytes a pixel. Counted at 4, the picture would seem to need 5.7 MiB
        // and slip under the limit of 10, so the depth has to enter the estimate.
        QImage deep = sample({1500, 1000}).convertToFormat(QImage::Format_RGBX64);
        const QList<QPair<QString, QByteArray>> files{{"board.png", encode(sample({2500, 2000}), "png")},
                                                      {"board.bmp", encode(sample({2500, 2000}), "bmp")},
                                                      {"deep.png", encode(deep, "png")}};
        QTemporaryDir dir;
        for (const auto& [name, bytes] : files) {
            const Decoded d = decodePicture(bytes, kStoredBox, tight);
            // Running into the limit must not be reported as Damaged: the files are sound, and the
            // user would look for a fault that is not there.
            QCOMPARE(d.failure, Failure::TooLarge);
            QVERIFY(d.image.isNull());
            // The message quotes the limit, so it needs the same Limits as the decode; with the
            // defaults it could not be relied on to say 10 MiB.
            const QString message = failureMessage(d, dir.filePath(name), tight);
            QVERIFY2(message.contains(dir.filePath(name)), qPrintable(message));
            QVERIFY2(message.contains("too large"), qPrintable(message));
            QVERIFY2(message.contains("10 MiB"), qPrintable(message));
        }
        QImageReader::setAllocationLimit(kAllocationLimitMiB);
        // The same bytes decode under the normal limit, so the refusal above came from the limit
        // alone.
        QVERIFY(decodePicture(encode(deep, "png")).ok());
    }

    void encodesJpegAtQualityFifty()
    {
        const QImage image = sample({320, 240});
        const QByteArray jpeg = encodeJpeg(image);
        QVERIFY(jpeg.startsWith("\xff\xd8\xff"));
        QCOMPARE(sizeOfJpeg(jpeg), QSize(320, 240));
        // Encoding the same pixels with the same settings gives the same bytes, so equality pins
        // the quality. The next check shows that the comparison can tell 50 from 75.
        QCOMPARE(jpeg, encode(image, "jpeg", 50));
        QVERIFY(jpeg != encode(image, "jpeg", 75));
        // A null image gives empty bytes, which a caller can test for before storing.
        QVERIFY(encodeJpeg(QImage()).isEmpty());
    }
    void transparencyLaidOnWhite()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        // Qt::transparent is black with alpha 0 and JPEG has no alpha, so dropping the alpha
        // without a white ground would leave a black picture.
        image.fill(Qt::transparent);
        const QImage back = decodeStored(encodeJpeg(image));
        QCOMPARE(back.size(), QSize(40, 40));
        QVERIFY(qGray(back.pixel(20, 20)) > 240);
    }
    void storedPictures()
    {
        const QByteArray jpeg = encodeJpeg(sample({1024, 768}));
        QCOMPARE(decodeStored(jpeg).size(), QSize(1024, 768));
        QVERIFY(decodeStored({}).isNull());
        QVERIFY(decodeStored("not a picture").isNull());
        // A sound PNG is refused too: decodeStored takes only JPEG, the format encodeJpeg writes.
        // A cut JPEG also gives a null image, not the part that could be read.
        QVERIFY(decodeStored(encode(sample({16, 16}), "png")).isNull());
        QVERIFY(decodeStored(jpeg.left(jpeg.size() / 3)).isNull());
    }

    void preparesFilesByContent_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << QByteArray("png") << "board.png";
        QTest::newRow("bmp") << QByteArray("bmp") << "board.bmp";
        QTest::newRow("jpeg") << QByteArray("jpeg") << "board.jpeg";
        // Suffix and content disagree here, and the content decides.
        QTest::newRow("png named jpg") << QByteArray("png") << "board.jpg";
        QTest::newRow("jpeg without suffix") << QByteArray("jpeg") << "board";
    }
    void preparesFilesByContent()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encode(sample({2048, 1536}), format));
        // Closing flushes the bytes; prepareFile opens the path by itself and might otherwise find
        // the file incomplete.
        file.close();
        const Prepared p = prepareFile(path);
        QVERIFY2(p.ok(), qPrintable(p.error));
        QCOMPARE(p.size, QSize(1024, 768));
        QCOMPARE(sizeOfJpeg(p.jpeg), QSize(1024, 768));
    }

    void fileRefusalsNameTheFile()
    {
        QTemporaryDir dir;
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            return f.fileName();
        };
        const QString text = write("notes.jpg", "Fix the sound amplifier first.\n");
        const QString empty = write("empty.png", {});
        // The first 5000 bytes keep the JPEG signature, so the file is recognised and then refused
        // as incomplete.
        const QString cut = write("cut.jpg", encode(sample({640, 480}), "jpeg").left(5000));
        const QString bomb = write("bomb.png", pngDeclaring(50000, 50000));
        const QString missing = dir.filePath("missing.png");

        // A path that is empty or only blanks has no name to show, so it gets a message of its own
        // and stays out of the loop below.
        QVERIFY(!prepareFile("").ok());
        QVERIFY(!prepareFile("   ").ok());
        QVERIFY(prepareFile("").error.contains("No picture file"));
        // One path for each kind of refusal, a folder included. Each must leave jpeg empty, so
        // that a caller cannot store something from a failed file.
        for (const QString& path : {text, empty, cut, bomb, missing, dir.path()}) {
            const Prepared p = prepareFile(path);
            QVERIFY2(!p.ok(), qPrintable(path));
            QVERIFY2(p.jpeg.isEmpty(), qPrintable(path));
            QVERIFY2(p.error.contains(path), qPrintable(p.error));
        }
        // Each cause has its own wording, so the checks are separate: a single general message
        // would satisfy the loop above but not these.
        QVERIFY(prepareFile(text).error.contains("not a BMP, PNG or JPEG picture"));
        QVERIFY(prepareFile(empty).error.contains("is empty"));
        QVERIFY(prepareFile(cut).error.contains("damaged or incomplete"));
        QVERIFY(prepareFile(bomb).error.contains("too large"));
        QVERIFY(prepareFile(missing).error.contains("does not exist"));
        QVERIFY(prepareFile(dir.path()).error.contains("folder"));
    }
    void unreadableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("locked.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encode(sample({16, 16}), "png"));
        f.close();
        // Leaves the owner the right to write but nobody the right to read.
        QVERIFY(f.setPermissions(QFileDevice::WriteOwner));
        // Some users, such as root on Unix, can read in spite of the permissions. The refusal
        // cannot be brought about for them, so the test is skipped, not failed.
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
        const Prepared p = prepareFile(path);
        QVERIFY(!p.ok());
        QVERIFY(p.error.contains("cannot be read"));
        QVERIFY(p.error.contains(path));
    }
};

// No widgets or windows are used, and QImage and QPainter can draw shapes on an image without a
// GUI application, so the tests also run without a display.
QTEST_GUILESS_MAIN(TestPictureCodec)
#include "test_picture_codec.moc"
