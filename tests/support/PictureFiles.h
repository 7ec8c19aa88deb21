#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// Picture files that tests write themselves, byte by byte where Qt's writers
// cannot make them (colour tables of few bits, top-down BMPs, camera sizes), and
// the reduction that stored pictures are compared with.
namespace PictureFiles {

quint32 crc32(const QByteArray& data);
// One PNG chunk: length, type, payload and CRC.
QByteArray pngChunk(const QByteArray& type, const QByteArray& payload);

// An indexed picture whose full-colour reduction mixes colours that the colour
// table does not hold: neighbouring pixels alternate between two entries, the
// pair changing every `stripe` pixels.
QImage indexed(QSize size, const QList<QRgb>& colours, int stripe);
// The same with its top quarter in the second colour, so that upside down shows.
QImage withTopBand(QImage image);
QList<QRgb> sixteenColours();
// A 256-colour photo: smooth shading dithered into a colour table.
QImage ditheredPhoto(QSize size);

// An uncompressed BMP of 1, 4 or 8 bits from an indexed image, or of 24 bits from
// any image; a top-down file gives its height as negative and stores the top row first.
QByteArray bmpOf(const QImage& image, int bits, bool topDown = false);
// A palette PNG of 1, 2, 4 or 8 bits from an indexed image; colours that are not
// opaque go into its transparency chunk.
QByteArray pngOf(const QImage& image, int bits);

// A camera-sized JPEG written row by row, so that no full-size image is ever held:
// red left half, blue right half, a white column every 64 pixels.
QByteArray cameraJpeg(int width, int height);
// The JPEG with the size in its frame header replaced: a bomb of a few kilobytes.
QByteArray jpegDeclaring(QByteArray jpeg, quint16 width, quint16 height);

// The reduction as it is meant to be: in 32-bit colour, smoothly into the box, then laid on white.
QImage fullColourReduction(const QImage& source, QSize box);
// The largest difference of one colour channel at one pixel; INT_MAX for different sizes.
int largestDifference(const QImage& a, const QImage& b);
// Stored pictures are JPEG: a reference goes through the same encoder, and what
// is left between the two is the encoder's rounding.
inline constexpr int kJpegTolerance = 12;

} // namespace PictureFiles
