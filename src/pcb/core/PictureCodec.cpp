#include "pcb/core/PictureCodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <climits>

namespace Picture {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Picture", text);
}

const uchar* bytesOf(const QByteArray& b)
{
    return reinterpret_cast<const uchar*>(b.constData());
}

quint32 le16(const QByteArray& b, qsizetype at)
{
    return bytesOf(b)[at] | (bytesOf(b)[at + 1] << 8);
}

quint32 le32(const QByteArray& b, qsizetype at)
{
    return le16(b, at) | (le16(b, at + 2) << 16);
}

quint32 be16(const QByteArray& b, qsizetype at)
{
    return (bytesOf(b)[at] << 8) | bytesOf(b)[at + 1];
}

quint32 be32(const QByteArray& b, qsizetype at)
{
    return (be16(b, at) << 16) | be16(b, at + 2);
}

const char* readerFormat(Format format)
{
    switch (format) {
    case Format::Bmp:
        return "bmp";
    case Format::Png:
        return "png";
    case Format::Jpeg:
        return "jpeg";
    case Format::None:
        break;
    }
    return "";
}

// A JPEG's marker segments up to its first scan. `frame` gets the size of the
// first frame header; true when every segment up to the scan is whole.
bool walkJpegHeader(const QByteArray& b, QSize* frame, qsizetype* scanData)
{
    const uchar* d = bytesOf(b);
    const qsizetype n = b.size();
    qsizetype i = 2;
    while (i < n) {
        if (d[i] != 0xFF) {
            ++i;
            continue;
        }
        while (i < n && d[i] == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const uchar marker = d[i++];
        if (marker == 0xD9)
            return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > n)
            return false;
        const qsizetype length = be16(b, i);
        if (length < 2 || i + length > n)
            return false;
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame && length >= 7 && frame->isEmpty())
            *frame = QSize(int(be16(b, i + 5)), int(be16(b, i + 3)));
        i += length;
        if (marker == 0xDA) {
            *scanData = i;
            return true;
        }
    }
    return false;
}

// libjpeg decodes a cut-off file without complaint, filling the missing part with
// grey, so completeness is checked here: the marker segments must be whole up to
// the first scan, and the end-of-image marker must follow it. Inside entropy-coded
// data a 0xFF byte is always stuffed, so FF D9 there can only be that marker.
bool jpegComplete(const QByteArray& b)
{
    QSize frame;
    qsizetype scan = 0;
    if (!walkJpegHeader(b, &frame, &scan))
        return false;
    for (qsizetype j = scan; j + 1 < b.size(); ++j)
        if (bytesOf(b)[j] == 0xFF && bytesOf(b)[j + 1] == 0xD9)
            return true;
    return false;
}

struct BmpHeader
{
    qint64 offset = 0, width = 0, height = 0, bitsPerPixel = 0;
    quint32 compression = 0;
    bool known = false;
};

BmpHeader bmpHeader(const QByteArray& b)
{
    BmpHeader h;
    if (b.size() < 26)
        return h;
    h.offset = le32(b, 10);
    const quint32 headerSize = le32(b, 14);
    if (headerSize == 12) {
        h.width = qint16(le16(b, 18));
        h.height = qint16(le16(b, 20));
        h.bitsPerPixel = le16(b, 24);
        h.known = true;
    } else if (headerSize >= 40 && b.size() >= 34) {
        h.width = qint32(le32(b, 18));
        h.height = qint32(le32(b, 22));
        h.bitsPerPixel = le16(b, 28);
        h.compression = le32(b, 30);
        h.known = true;
    }
    h.width = std::abs(h.width);
    h.height = std::abs(h.height);
    return h;
}

// Qt's BMP reader also accepts a file whose pixel rows stop early. For the
// uncompressed forms the header tells how many bytes the rows take.
bool bmpComplete(const QByteArray& b)
{
    if (b.size() < 26)
        return false;
    const BmpHeader h = bmpHeader(b);
    // Run-length encoded rows have no size known in advance; the reader checks those.
    if (!h.known || (h.compression != 0 && h.compression != 3 && h.compression != 6))
        return true;
    const qint64 rowBytes = (h.width * h.bitsPerPixel + 31) / 32 * 4;
    return h.offset + rowBytes * h.height <= b.size();
}

// Width and height as the header declares them, read here rather than by the
// reader so that the pixel limit holds whatever the reader accepts. 0 x 0 when
// the header is not there.
struct Declared
{
    qint64 width = 0, height = 0;
};

Declared declared(Format format, const QByteArray& b)
{
    switch (format) {
    case Format::Png:
        if (b.size() >= 24 && b.mid(12, 4) == "IHDR")
            return {be32(b, 16), be32(b, 20)};
        break;
    case Format::Bmp: {
        const BmpHeader h = bmpHeader(b);
        return {h.width, h.height};
    }
    case Format::Jpeg: {
        QSize frame;
        qsizetype scan = 0;
        walkJpegHeader(b, &frame, &scan);
        return {frame.width(), frame.height()};
    }
    case Format::None:
        break;
    }
    return {};
}

bool complete(Format format, const QByteArray& bytes)
{
    switch (format) {
    case Format::Jpeg:
        return jpegComplete(bytes);
    case Format::Bmp:
        return bmpComplete(bytes);
    default:
        return true;
    }
}

QSize atLeastOnePixel(QSize s)
{
    return {std::max(s.width(), 1), std::max(s.height(), 1)};
}

} // namespace

QSize fitInto(QSize image, QSize box)
{
    const qint64 w = image.width(), h = image.height();
    const qint64 boxW = box.width(), boxH = box.height();
    if (w <= 0 || h <= 0)
        return {0, 0};
    if (boxW * h < boxH * w)
        return {int(boxW), int(h * boxW / w)};
    return {int(w * boxH / h), int(boxH)};
}

bool exceeds(QSize image, QSize box)
{
    return image.width() > box.width() || image.height() > box.height();
}

Format sniff(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return Format::Png;
    if (bytes.startsWith("\xff\xd8\xff"))
        return Format::Jpeg;
    if (bytes.startsWith("BM") && bytes.size() >= 26)
        return Format::Bmp;
    return Format::None;
}

Decoded decodePicture(const QByteArray& bytes, QSize box, const Limits& limits)
{
    Decoded result;
    result.format = sniff(bytes);
    if (result.format == Format::None) {
        result.failure = Failure::NotAPicture;
        return result;
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readerFormat(result.format));
    reader.setAutoTransform(true);

    const Declared header = declared(result.format, bytes);
    result.declaredSize =
        QSize(int(std::min<qint64>(header.width, INT_MAX)), int(std::min<qint64>(header.height, INT_MAX)));
    // Each side is checked alone first, so that the product cannot overflow.
    if (header.width > limits.maxPixels || header.height > limits.maxPixels ||
        header.width * header.height > limits.maxPixels) {
        result.failure = Failure::TooLarge;
        return result;
    }
    if (reader.size() != result.declaredSize || result.declaredSize.isEmpty() ||
        !complete(result.format, bytes)) {
        result.failure = Failure::Damaged;
        return result;
    }

    QImageReader::setAllocationLimit(limits.allocationLimitMiB);
    // The reader scales before it turns the picture upright, so a quarter-turned
    // picture is fitted as shown and scaled in its stored orientation.
    const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize shown = quarterTurn ? result.declaredSize.transposed() : result.declaredSize;
    if (box.isValid() && exceeds(shown, box)) {
        const QSize fitted = atLeastOnePixel(fitInto(shown, box));
        reader.setScaledSize(quarterTurn ? fitted.transposed() : fitted);
    }

    result.image = reader.read();
    if (result.image.isNull())
        result.failure = Failure::Damaged;
    return result;
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(opaque))
        return {};
    return bytes;
}

QImage decodeStored(const QByteArray& jpeg)
{
    if (sniff(jpeg) != Format::Jpeg)
        return {};
    return decodePicture(jpeg, QSize()).image;
}

QString failureMessage(const Decoded& decoded, const QString& path, const Limits& limits)
{
    switch (decoded.failure) {
    case Failure::NotAPicture:
        return tr("The file \"%1\" is not a BMP, PNG or JPEG picture.").arg(path);
    case Failure::TooLarge:
        return tr("The picture \"%1\" is too large: it declares %2 x %3 pixels, and pictures of at most "
                  "%4 million pixels can be added.")
            .arg(path)
            .arg(decoded.declaredSize.width())
            .arg(decoded.declaredSize.height())
            .arg(limits.maxPixels / 1'000'000);
    case Failure::Damaged:
        return tr("The picture file \"%1\" is damaged or incomplete.").arg(path);
    case Failure::None:
        break;
    }
    return {};
}

Prepared prepareFile(const QString& path, const Limits& limits)
{
    Prepared result;
    if (path.trimmed().isEmpty()) {
        result.error = tr("No picture file is named: choose a BMP, PNG or JPEG file first.");
        return result;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = tr("The picture file \"%1\" does not exist.").arg(path);
        return result;
    }
    if (info.isDir()) {
        result.error = tr("\"%1\" is a folder, not a picture file.").arg(path);
        return result;
    }
    if (info.size() > kMaxFileBytes) {
        result.error = tr("The file \"%1\" is too large (%2 MB) to be a picture that can be added.")
                           .arg(path)
                           .arg(info.size() / (1024 * 1024));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = tr("The picture file \"%1\" cannot be read: %2.").arg(path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = tr("The picture file \"%1\" cannot be read: %2.").arg(path, file.errorString());
        return result;
    }
    if (bytes.isEmpty()) {
        result.error = tr("The picture file \"%1\" is empty.").arg(path);
        return result;
    }
    if (bytes.size() > kMaxFileBytes) {
        result.error = tr("The file \"%1\" is too large to be a picture that can be added.").arg(path);
        return result;
    }

    const Decoded decoded = decodePicture(bytes, kStoredBox, limits);
    if (!decoded.ok()) {
        result.error = failureMessage(decoded, path, limits);
        return result;
    }
    result.jpeg = encodeJpeg(decoded.image);
    if (result.jpeg.isEmpty()) {
        result.error = tr("The picture \"%1\" could not be converted to JPEG.").arg(path);
        return result;
    }
    result.size = decoded.image.size();
    return result;
}

} // namespace Picture
