#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Board pictures: what a picture file is turned into before it is stored
// (upright, at most 1024 x 768, JPEG quality 50) and how stored pictures are read.
// Nothing here needs a window.
namespace Picture {

// The largest picture stored, and the box of the editor's preview.
inline constexpr QSize kStoredBox{1024, 768};
inline constexpr QSize kPreviewBox{250, 200};
inline constexpr int kJpegQuality = 50;

// The most pixels a decode may hold at once. PNG and BMP are decoded at full
// size, so a file declaring more is refused from its header, before anything is
// decoded: 50 million pixels hold a 48-megapixel camera picture or a board
// scanned at 600 dpi, and a 50000 x 50000 bomb does not fit. A JPEG is decoded
// at up to an eighth of each side, so this bounds that reduced decode instead: a
// 200-megapixel camera picture is read as 3 million pixels, while the largest
// size a JPEG can declare (65535 x 65535) would still need 67 million.
inline constexpr qint64 kMaxPixels = 50'000'000;
// The memory a decode may take (MiB), also the image reader's own allocation
// ceiling: a 16-bit PNG at the pixel limit needs 400 MiB; a progressive JPEG
// keeps the coefficients of the whole picture, whatever the scale it is read at.
inline constexpr int kAllocationLimitMiB = 512;
// A picture within the pixel limit is never larger than this as a file.
inline constexpr qint64 kMaxFileBytes = 300LL * 1024 * 1024;
// What a PNG may hold besides its pixels (texts, colour profile, palettes ...),
// compressed chunks counted as unpacked: the image reader takes each chunk whole
// into memory, however large the file says it is. Real pictures hold a few
// kilobytes; this is libpng's own default limit for one chunk.
inline constexpr qint64 kMaxPngMetadataBytes = 8'000'000;

// The fitting rule: the size of a w x h image fitted into a W x H box, keeping
// its proportions (64-bit products, truncating divisions). A non-positive side
// gives 0 x 0; an image of the box's proportions gets the box's size.
QSize fitInto(QSize image, QSize box);
// True when the image is wider or higher than the box.
bool exceeds(QSize image, QSize box);

enum class Format { None, Bmp, Png, Jpeg };
// The format the bytes begin with (by content, never by a file name).
Format sniff(const QByteArray& bytes);

enum class Failure { None, NotAPicture, TooLarge, Damaged, TooMuchMetadata };

struct Limits
{
    qint64 maxPixels = kMaxPixels;
    int allocationLimitMiB = kAllocationLimitMiB;
};

struct Decoded
{
    QImage image;
    Failure failure = Failure::None;
    Format format = Format::None;
    // Width and height as the file's header declares them (stored orientation).
    QSize declaredSize;
    bool ok() const { return failure == Failure::None; }
};

// Decodes the bytes of a BMP, PNG or JPEG file: turned upright as its EXIF
// orientation says, and reduced by the fitting rule when larger than `box` (an
// empty box keeps the size). A JPEG is decoded directly at the reduced size, so a
// camera picture never needs a full-size buffer. Pictures with a colour table
// come out in 32-bit colour, reduced as such. Refuses other content, headers
// whose decode would hold more than limits.maxPixels or take more than
// limits.allocationLimitMiB, and truncated or damaged data.
Decoded decodePicture(const QByteArray& bytes, QSize box = kStoredBox, const Limits& limits = {});

// The colour pixels as a JPEG byte stream; transparent parts are laid on white.
// Empty on failure (an empty image included).
QByteArray encodeJpeg(const QImage& image, int quality = kJpegQuality);

// A stored picture (a JPEG byte stream); anything that does not decode gives a null image.
QImage decodeStored(const QByteArray& jpeg);

// A picture file made ready for storing: the JPEG bytes and their size, or a
// message naming the file that says why it cannot be added.
struct Prepared
{
    QByteArray jpeg;
    QSize size;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
Prepared prepareFile(const QString& path, const Limits& limits = {});

// The user's message for a failed decode of the file at `path`.
QString failureMessage(const Decoded& decoded, const QString& path, const Limits& limits = {});

} // namespace Picture
