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
#include <cmath>
#include <vector>
#include <zlib.h>

namespace Picture {

namespace {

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

// What a JPEG's headers up to its first scan tell about the decode.
struct JpegFrame
{
    QSize size;
    bool progressive = false;
    // Horizontal and vertical sampling factor of each colour component.
    QList<QPoint> sampling;
    int componentsInFirstScan = 0;
};

// A JPEG's marker segments up to its first scan. `frame` gets the first frame
// header; true when every segment up to the scan is whole.
bool walkJpegHeader(const QByteArray& b, JpegFrame* frame, qsizetype* scanData)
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
        if (startOfFrame && length >= 8 && frame->size.isEmpty()) {
            frame->size = QSize(int(be16(b, i + 5)), int(be16(b, i + 3)));
            frame->progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            const int components = d[i + 7];
            for (int c = 0; c < components && 8 + 3 * c + 3 <= length; ++c) {
                const uchar factors = d[i + 8 + 3 * c + 1];
                frame->sampling.append(QPoint(factors >> 4, factors & 0x0F));
            }
        }
        if (marker == 0xDA && length >= 3)
            frame->componentsInFirstScan = d[i + 2];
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
    JpegFrame frame;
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
        JpegFrame frame;
        qsizetype scan = 0;
        walkJpegHeader(b, &frame, &scan);
        return {frame.size.width(), frame.size.height()};
    }
    case Format::None:
        break;
    }
    return {};
}

// How many bytes a zlib stream unpacks to, counted up to `cap` (a result past
// it means "more"); the bytes themselves are thrown away.
qint64 inflatedSize(const char* data, qsizetype size, qint64 cap)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return 0;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(size);
    static thread_local std::vector<Bytef> scratch(64 * 1024);
    qint64 total = 0;
    for (;;) {
        z.next_out = scratch.data();
        z.avail_out = uInt(scratch.size());
        const int r = inflate(&z, Z_NO_FLUSH);
        total += qint64(scratch.size() - z.avail_out);
        if (r != Z_OK || total > cap || (z.avail_in == 0 && z.avail_out != 0))
            break;
    }
    inflateEnd(&z);
    return total;
}

enum class PngWalk { Sound, Damaged, TooMuchMetadata };

// Walks a PNG's chunks before the image reader sees them: libpng allocates (and
// clears) a chunk's declared length before it reads it, so a chunk that runs past
// the end of the file, or metadata past the limit, is refused here.
PngWalk walkPng(const QByteArray& b)
{
    qsizetype at = 8;
    qint64 metadata = 0;
    while (at + 8 <= b.size()) {
        const quint32 length = be32(b, at);
        const QByteArray type = b.mid(at + 4, 4);
        if (length > 0x7FFFFFFFu || qint64(at) + 12 + length > b.size())
            return PngWalk::Damaged;
        if (type == "IEND")
            return PngWalk::Sound;
        if (type != "IDAT") {
            const char* data = b.constData() + at + 8;
            qint64 size = length;
            // Where a compressed text or profile starts: after its name (and for
            // iTXt the compression flag, method, language and translated keyword).
            qsizetype packed = -1;
            const qsizetype nameEnd = QByteArrayView(data, length).indexOf('\0');
            if ((type == "zTXt" || type == "iCCP") && nameEnd >= 0)
                packed = nameEnd + 2;
            if (type == "iTXt" && nameEnd >= 0 && nameEnd + 1 < qsizetype(length) && data[nameEnd + 1] != 0) {
                const QByteArrayView rest(data + nameEnd + 3,
                                          qsizetype(length) - std::min<qsizetype>(length, nameEnd + 3));
                const qsizetype language = rest.indexOf('\0');
                const qsizetype translated = language < 0 ? -1 : rest.indexOf('\0', language + 1);
                if (translated >= 0)
                    packed = nameEnd + 3 + translated + 1;
            }
            if (packed >= 0 && packed <= qsizetype(length))
                size += inflatedSize(data + packed, qsizetype(length) - packed, kMaxPngMetadataBytes);
            metadata += size;
            if (metadata > kMaxPngMetadataBytes)
                return PngWalk::TooMuchMetadata;
        }
        at += 12 + qsizetype(length);
    }
    return PngWalk::Sound;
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

qint64 divRoundUp(qint64 value, qint64 divisor)
{
    return (value + divisor - 1) / divisor;
}

qint64 rowBytes(qint64 width, int bitsPerPixel)
{
    return divRoundUp(width * bitsPerPixel, 32) * 4;
}

// What a decode holds at its peak: the pixels of the image it decodes into and
// all the bytes it takes.
struct Needs
{
    qint64 pixels = 0;
    qint64 bytes = 0;
};

// Qt's reader has libjpeg decode at M/8 of each side (M from 1 to 8), with the
// smallest M whose result still covers the size asked for, and reduces the rest
// of the way itself. `target` is that size in the stored orientation; an empty
// one decodes at full size.
Needs jpegNeeds(const QByteArray& b, QSize target)
{
    JpegFrame frame;
    qsizetype scan = 0;
    walkJpegHeader(b, &frame, &scan);
    const qint64 w = frame.size.width(), h = frame.size.height();
    int eighths = 8;
    if (!target.isEmpty() && w > 0 && h > 0) {
        const double factor = std::min(double(w) / target.width(), double(h) / target.height());
        eighths = std::clamp(int(std::ceil(8 / factor)), 1, 8);
    }
    Needs needs;
    const qint64 decodedW = divRoundUp(w * eighths, 8), decodedH = divRoundUp(h * eighths, 8);
    needs.pixels = decodedW * decodedH;
    needs.bytes = rowBytes(decodedW, 32) * decodedH;
    // A picture in several scans (progressive, or one component at a time) is
    // gathered whole before anything is output: 64 16-bit coefficients for every
    // 8 x 8 block of every component at full size, whatever the output scale.
    if (frame.progressive || frame.componentsInFirstScan < frame.sampling.size()) {
        qint64 maxH = 1, maxV = 1;
        for (const QPoint& f : frame.sampling) {
            maxH = std::max<qint64>(maxH, f.x());
            maxV = std::max<qint64>(maxV, f.y());
        }
        for (const QPoint& f : frame.sampling) {
            const qint64 fh = std::max(f.x(), 1), fv = std::max(f.y(), 1);
            const qint64 blocksWide = divRoundUp(divRoundUp(w * fh, maxH * 8), fh) * fh;
            const qint64 blocksHigh = divRoundUp(divRoundUp(h * fv, maxV * 8), fv) * fv;
            needs.bytes += blocksWide * blocksHigh * 64 * 2;
        }
    }
    return needs;
}

// PNG and BMP are decoded at full size: 32 bits a pixel (64 for a 16-bit PNG),
// and a picture with a colour table is held once more in 32-bit colour.
Needs fullSizeNeeds(Format format, const QByteArray& b, qint64 w, qint64 h)
{
    int bits = 32;
    if (format == Format::Png && b.size() >= 26) {
        const int depth = bytesOf(b)[24], colourType = bytesOf(b)[25];
        if (depth == 16)
            bits = 64;
        else if (colourType == 3 || (colourType == 0 && depth < 8))
            bits += 8;
    } else if (format == Format::Bmp && bmpHeader(b).bitsPerPixel <= 8) {
        bits += 8;
    }
    return {w * h, rowBytes(w, bits) * h};
}

bool tooLarge(const Needs& needs, const Limits& limits)
{
    const qint64 allowedBytes = qint64(limits.allocationLimitMiB) * 1024 * 1024;
    return needs.pixels > limits.maxPixels || (allowedBytes > 0 && needs.bytes > allowedBytes);
}

// Scaling keeps a colour table and picks from it instead of mixing colours:
// fine patterns come out in one of their colours, dithered photos stay dithered,
// and a partly transparent colour can turn opaque. So such a picture is made
// 32-bit colour before anything else is done with it.
QImage inFullColour(const QImage& image)
{
    const QImage::Format f = image.format();
    if (f != QImage::Format_Mono && f != QImage::Format_MonoLSB && f != QImage::Format_Indexed8)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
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

    if (result.format == Format::Png) {
        const PngWalk walk = walkPng(bytes);
        if (walk != PngWalk::Sound) {
            result.declaredSize = QSize(int(std::min<qint64>(declared(Format::Png, bytes).width, INT_MAX)),
                                        int(std::min<qint64>(declared(Format::Png, bytes).height, INT_MAX)));
            result.failure = walk == PngWalk::Damaged ? Failure::Damaged : Failure::TooMuchMetadata;
            return result;
        }
    }

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, readerFormat(result.format));
    reader.setAutoTransform(true);

    const Declared header = declared(result.format, bytes);
    result.declaredSize =
        QSize(int(std::min<qint64>(header.width, INT_MAX)), int(std::min<qint64>(header.height, INT_MAX)));
    // Each side is checked alone first, so that no product below can overflow.
    if (header.width > limits.maxPixels || header.height > limits.maxPixels) {
        result.failure = Failure::TooLarge;
        return result;
    }
    const bool jpeg = result.format == Format::Jpeg;
    // The JPEG reader scales before it turns the picture upright, so a
    // quarter-turned picture is fitted as shown and scaled in its stored orientation.
    QSize scaledTo;
    if (jpeg) {
        const bool quarterTurn = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize shown = quarterTurn ? result.declaredSize.transposed() : result.declaredSize;
        if (box.isValid() && exceeds(shown, box)) {
            const QSize fitted = atLeastOnePixel(fitInto(shown, box));
            scaledTo = quarterTurn ? fitted.transposed() : fitted;
        }
    }
    const Needs needs =
        jpeg ? jpegNeeds(bytes, scaledTo) : fullSizeNeeds(result.format, bytes, header.width, header.height);
    if (tooLarge(needs, limits)) {
        result.failure = Failure::TooLarge;
        return result;
    }
    // A top-down BMP gives its height as negative, and the reader passes that on.
    const QSize readerSize(reader.size().width(), std::abs(reader.size().height()));
    if (readerSize != result.declaredSize || result.declaredSize.isEmpty() ||
        !complete(result.format, bytes)) {
        result.failure = Failure::Damaged;
        return result;
    }

    QImageReader::setAllocationLimit(limits.allocationLimitMiB);
    if (scaledTo.isValid())
        reader.setScaledSize(scaledTo);
    QImage image = reader.read();
    if (image.isNull()) {
        result.failure = Failure::Damaged;
        return result;
    }
    image = inFullColour(image);
    if (!jpeg && box.isValid() && exceeds(image.size(), box))
        image = image.scaled(atLeastOnePixel(fitInto(image.size(), box)), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    result.image = image;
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
        return QCoreApplication::translate("Picture", "The file \"%1\" is not a BMP, PNG or JPEG picture.")
            .arg(path);
    case Failure::TooLarge: {
        const int w = decoded.declaredSize.width(), h = decoded.declaredSize.height();
        if (decoded.format == Format::Jpeg)
            return QCoreApplication::translate(
                       "Picture",
                       "The picture \"%1\" is too large: it declares %2 x %3 pixels, too many to be read "
                       "even at a reduced size.")
                .arg(path)
                .arg(w)
                .arg(h);
        if (qint64(w) * h > limits.maxPixels)
            return QCoreApplication::translate(
                       "Picture",
                       "The picture \"%1\" is too large: it declares %2 x %3 pixels, and PNG and BMP "
                       "pictures of at most %4 million pixels can be added.")
                .arg(path)
                .arg(w)
                .arg(h)
                .arg(limits.maxPixels / 1'000'000);
        return QCoreApplication::translate(
                   "Picture",
                   "The picture \"%1\" is too large: it declares %2 x %3 pixels, which need more memory "
                   "to be read than a picture may take (%4 MiB).")
            .arg(path)
            .arg(w)
            .arg(h)
            .arg(limits.allocationLimitMiB);
    }
    case Failure::Damaged:
        return QCoreApplication::translate("Picture", "The picture file \"%1\" is damaged or incomplete.")
            .arg(path);
    case Failure::TooMuchMetadata:
        return QCoreApplication::translate(
                   "Picture",
                   "The picture \"%1\" holds more than %2 MB of text or other data besides its pixels, "
                   "which no picture needs; it can't be added.")
            .arg(path)
            .arg(kMaxPngMetadataBytes / 1'000'000);
    case Failure::None:
        break;
    }
    return {};
}

Prepared prepareFile(const QString& path, const Limits& limits)
{
    Prepared result;
    if (path.trimmed().isEmpty()) {
        result.error = QCoreApplication::translate(
            "Picture", "No picture file is named: choose a BMP, PNG or JPEG file first.");
        return result;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error =
            QCoreApplication::translate("Picture", "The picture file \"%1\" does not exist.").arg(path);
        return result;
    }
    if (info.isDir()) {
        result.error =
            QCoreApplication::translate("Picture", "\"%1\" is a folder, not a picture file.").arg(path);
        return result;
    }
    if (info.size() > kMaxFileBytes) {
        result.error =
            QCoreApplication::translate(
                "Picture", "The file \"%1\" is too large (%2 MB) to be a picture that can be added.")
                .arg(path)
                .arg(info.size() / (1024 * 1024));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("Picture", "The picture file \"%1\" cannot be read: %2.")
                           .arg(path, file.errorString());
        return result;
    }
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = QCoreApplication::translate("Picture", "The picture file \"%1\" cannot be read: %2.")
                           .arg(path, file.errorString());
        return result;
    }
    if (bytes.isEmpty()) {
        result.error = QCoreApplication::translate("Picture", "The picture file \"%1\" is empty.").arg(path);
        return result;
    }
    if (bytes.size() > kMaxFileBytes) {
        result.error = QCoreApplication::translate(
                           "Picture", "The file \"%1\" is too large to be a picture that can be added.")
                           .arg(path);
        return result;
    }

    const Decoded decoded = decodePicture(bytes, kStoredBox, limits);
    if (!decoded.ok()) {
        result.error = failureMessage(decoded, path, limits);
        return result;
    }
    result.jpeg = encodeJpeg(decoded.image);
    if (result.jpeg.isEmpty()) {
        result.error =
            QCoreApplication::translate("Picture", "The picture \"%1\" could not be converted to JPEG.")
                .arg(path);
        return result;
    }
    result.size = decoded.image.size();
    return result;
}

} // namespace Picture
