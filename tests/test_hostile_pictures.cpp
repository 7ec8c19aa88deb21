// Pictures made the way a hostile one would be: a PNG chunk declaring two gigabytes
// in a file of 141 bytes, metadata of megabytes, a compressed text that unpacks to
// a hundred megabytes. Each goes through the real picture preparation.
#include "pcb/core/PictureCodec.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <zlib.h>

namespace {

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(quint8(v >> (24 - 8 * i)));
    return b;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data, qint64 declared = -1)
{
    const QByteArray body = type + data;
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    return be32(quint32(declared < 0 ? data.size() : declared)) + body + be32(crc);
}

QByteArray smallPng()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// The PNG with `extra` right after its header chunk (8 + 25 bytes).
QByteArray withChunk(const QByteArray& extra)
{
    QByteArray png = smallPng();
    return png.insert(33, extra);
}

QByteArray deflated(const QByteArray& bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
              uLong(bytes.size()), 9);
    out.truncate(qsizetype(size));
    return out;
}

} // namespace

class TestHostilePictures : public QObject
{
    Q_OBJECT
private slots:
    // A chunk that says it holds 2^31 - 1 bytes in a file of 141: libpng would take
    // two gigabytes before it found the file short. Read in a process of its own.
    void aChunkDeclaringGigabytesIsRefusedWithinBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("type");
        for (const char* type : {"tEXt", "iTXt", "zTXt", "sPLT", "pCAL", "sCAL"})
            QTest::newRow(type) << QByteArray(type);
    }
    void aChunkDeclaringGigabytesIsRefusedWithinBoundedMemory()
    {
        QFETCH(QByteArray, type);
        QTemporaryDir dir;
        const QString path = dir.filePath("bomb.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(withChunk(chunk(type, QByteArray("Comment\0x", 9), 0x7FFFFFFF)));
        f.close();
        QProcess child;
        child.start(VESK_HOSTILE_READER, {"picture", path});
        QVERIFY(child.waitForFinished(120000));
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const qint64 peak = lines[1].mid(5).toLongLong();
        QVERIFY2(peak > 0 && peak < 512 * 1024, qPrintable(lines[1]));
        QCOMPARE(lines[0], "The picture file \"" + path + "\" is damaged or incomplete.");
    }

    // What a PNG holds besides its pixels is bounded, compressed chunks as unpacked.
    void metadataIsBounded_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("stored");
        const QByteArray text = QByteArray("Comment\0", 8) + QByteArray(1000, 'c');
        QTest::newRow("a short text") << chunk("tEXt", text) << true;
        QTest::newRow("a compressed text")
            << chunk("zTXt", QByteArray("Comment\0\0", 9) + deflated(text)) << true;
        QTest::newRow("9 MB of text")
            << chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(9'000'000, 'c')) << false;
        QTest::newRow("many texts")
            << QByteArray(chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(1'000'000, 'c'))).repeated(9)
            << false;
        const QByteArray bomb = deflated(QByteArray(100'000'000, 'z'));
        QTest::newRow("zTXt unpacking to 100 MB")
            << chunk("zTXt", QByteArray("Comment\0\0", 9) + bomb) << false;
        QTest::newRow("iTXt unpacking to 100 MB")
            << chunk("iTXt", QByteArray("Comment\0\1\0en\0\0", 14) + bomb) << false;
        QTest::newRow("iCCP unpacking to 100 MB") << chunk("iCCP", QByteArray("icc\0\0", 5) + bomb) << false;
    }
    void metadataIsBounded()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, stored);
        const Picture::Decoded d = Picture::decodePicture(withChunk(extra));
        QCOMPARE(d.ok(), stored);
        if (!stored) {
            QCOMPARE(d.failure, Picture::Failure::TooMuchMetadata);
            QCOMPARE(Picture::failureMessage(d, "x.png"),
                     QString("The picture \"x.png\" holds more than 8 MB of text or other data besides its "
                             "pixels, which no picture needs; it can't be added."));
        }
    }
};

QTEST_MAIN(TestHostilePictures)
#include "test_hostile_pictures.moc"
