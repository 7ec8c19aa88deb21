/*
 * Builds picture files in memory and measures how far two pictures differ. Patterns from indexed,
 * sixteenColours, withTopBand and ditheredPhoto can feed bmpOf and pngOf, which pack pixels of one
 * byte each into rows of few bits. The JPEG side goes through libjpeg, and jpegDeclaring alters
 * bytes of a finished file. The functions keep no state between calls.
 */
#include "support/PictureFiles.h"

#include "pcb/core/PictureCodec.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace PictureFiles {

using Picture::exceeds;
using Picture::fitInto;

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= uchar(c);
        // One bit per turn, lowest first: 0u - (crc & 1u) is all ones or zero, so the polynomial
        // is applied only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& payload)
{
    QByteArray chunk(4, '\0');
    // The length counts the payload alone, while the CRC below covers type and payload: an empty
    // IEND has length 0 and still a CRC over its four letters.
    qToBigEndian<quint32>(quint32(payload.size()), chunk.data());
    chunk += type + payload;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(type + payload), crc.data());
    return chunk + crc;
}

QImage indexed(QSize size, const QList<QRgb>& colours, int stripe)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(colours);
    // At least one pair, or the modulo below would divide by zero for a table of one colour. With
    // 16 colours and stripe 4 there are 8 pairs, and the pixel at x 5, y 0 takes pair 1, entry 1 *
    // 2 + 1 = 3.
    const int pairs = std::max(int(colours.size()) / 2, 1);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            line[x] = uchar(((x / stripe + y / stripe) % pairs) * 2 + (x + y) % 2) % colours.size();
    }
    return image;
}

QList<QRgb> sixteenColours()
{
    QList<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << qRgb((i * 97) % 256, (i * 53 + 40) % 256, 255 - i * 15);
    return colours;
}

QImage withTopBand(QImage image)
{
    // memset writes one byte per pixel, so the image must be Indexed8 with at least two colours.
    // It came by value and scanLine detaches it, so the caller's picture keeps its top.
    for (int y = 0; y < image.height() / 4; ++y)
        memset(image.scanLine(y), 1, size_t(image.width()));
    return image;
}

QImage ditheredPhoto(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x + 2 * y) % 256));
    return photo.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

QByteArray bmpOf(const QImage& image, int bits, bool topDown)
{
    const int w = image.width(), h = image.height();
    const int colours = bits <= 8 ? 1 << bits : 0;
    // BMP rows are padded to whole units of four bytes: 5 pixels of 4 bits are 20 bits, and (20 +
    // 31) / 32 * 4 gives 4 bytes.
    const qsizetype row = (qsizetype(w) * bits + 31) / 32 * 4;
    const qsizetype offset = 54 + 4 * colours;
    QByteArray b(offset + row * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    qToLittleEndian<quint32>(quint32(offset), b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(w, b.data() + 18);
    qToLittleEndian<qint32>(topDown ? -h : h, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(quint16(bits), b.data() + 28);
    qToLittleEndian<quint32>(quint32(row * h), b.data() + 34);
    qToLittleEndian<quint32>(quint32(colours), b.data() + 46);
    for (int i = 0; i < colours && i < image.colorCount(); ++i) {
        const QRgb c = image.color(i);
        b[54 + 4 * i] = char(qBlue(c));
        b[54 + 4 * i + 1] = char(qGreen(c));
        b[54 + 4 * i + 2] = char(qRed(c));
    }
    for (int y = 0; y < h; ++y) {
        uchar* out = reinterpret_cast<uchar*>(b.data()) + offset + row * (topDown ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            if (bits == 24) {
                const QRgb c = image.pixel(x, y);
                out[3 * x] = uchar(qBlue(c));
                out[3 * x + 1] = uchar(qGreen(c));
                out[3 * x + 2] = uchar(qRed(c));
                continue;
            }
            const int index = image.constScanLine(y)[x];
            const int perByte = 8 / bits;
            // The leftmost pixel takes the highest bits: at 4 bits, x 0 is shifted by 4 and x 1 by
            // 0. The or relies on zeroed bytes and on an index below 1 << bits, or it would spill
            // into its neighbour.
            out[x / perByte] |= uchar(index << (bits * (perByte - 1 - x % perByte)));
        }
    }
    return b;
}

QByteArray pngOf(const QImage& image, int bits)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(image.width()), ihdr.data());
    qToBigEndian<quint32>(quint32(image.height()), ihdr.data() + 4);
    ihdr[8] = char(bits);
    ihdr[9] = 3; // palette
    QByteArray palette, alpha;
    for (const QRgb c : image.colorTable()) {
        palette += char(qRed(c));
        palette += char(qGreen(c));
        palette += char(qBlue(c));
        alpha += char(qAlpha(c));
    }
    const qsizetype row = (qsizetype(image.width()) * bits + 7) / 8;
    QByteArray raw((row + 1) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        uchar* out = reinterpret_cast<uchar*>(raw.data()) + (row + 1) * y + 1; // filter byte 0 before
        const int perByte = 8 / bits;
        for (int x = 0; x < image.width(); ++x)
            out[x / perByte] |= uchar(image.constScanLine(y)[x] << (bits * (perByte - 1 - x % perByte)));
    }
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("PLTE", palette);
    // The transparency chunk must stand after PLTE and before IDAT, and is left out when every
    // entry is opaque.
    if (alpha.count(char(255)) != alpha.size())
        png += pngChunk("tRNS", alpha);
    // qCompress puts the length in four bytes before the zlib stream.
    return png + pngChunk("IDAT", qCompress(raw).mid(4)) + pngChunk("IEND", {});
}

QImage fullColourReduction(const QImage& source, QSize box)
{
    // The scaler averages neighbours, which needs true colours instead of table indexes;
    // premultiplied alpha keeps the colour of transparent pixels from bleeding into the edges.
    QImage full = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                  : QImage::Format_RGB32);
    if (exceeds(full.size(), box))
        full = full.scaled(fitInto(full.size(), box), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage onWhite(full.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, full);
    return onWhite;
}

int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return INT_MAX;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QByteArray cameraJpeg(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself. out and size are final only after
    // jpeg_finish_compress, and the caller has to free the buffer.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        const bool line = x % 64 == 0;
        row[3 * x] = JSAMPLE(line || x < width / 2 ? 230 : 0);
        row[3 * x + 1] = JSAMPLE(line ? 230 : 0);
        row[3 * x + 2] = JSAMPLE(line || x >= width / 2 ? 230 : 0);
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    jpeg_destroy_compress(&info);
    free(out);
    return bytes;
}

QByteArray jpegDeclaring(QByteArray jpeg, quint16 width, quint16 height)
{
    // The scan starts behind the two-byte start marker and stops at the first match for a baseline
    // (C0) or progressive (C2) frame header. Two marker bytes, two of length and one of precision
    // put the height at offset 5 and the width at 7. Without a match the bytes come back
    // unchanged.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const uchar m = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            qToBigEndian<quint16>(height, jpeg.data() + i + 5);
            qToBigEndian<quint16>(width, jpeg.data() + i + 7);
            break;
        }
    }
    return jpeg;
}

} // namespace PictureFiles
