/*
 * Makes labels for added pictures and turns a pasted image into the same Picture::Prepared result
 * that prepareFile gives for a file, with no state kept between calls.
 */
#include "pcb/core/PictureBatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace PictureBatch {

QString labelFor(const QString& path)
{
    // Only the last extension goes: "board.front.jpg" gives "board.front".
    QString label = QFileInfo(path).completeBaseName();
    if (label.size() > kLabelLength) {
        int cut = kLabelLength;
        // With a surrogate pair at indexes 19 and 20, a cut at 20 would keep only its first half,
        // so the label ends at 19 units.
        if (label[cut - 1].isHighSurrogate())
            --cut;
        label.truncate(cut);
    }
    return label;
}

QString pastedLabel(const QDateTime& when)
{
    return QCoreApplication::translate("PictureBatch", "Pasted %1").arg(when.toString("yyyy-MM-dd HH:mm:ss"));
}

Picture::Prepared prepareImage(const QImage& image)
{
    Picture::Prepared prepared;
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        prepared.error = QCoreApplication::translate("PictureBatch", "The clipboard holds no picture.");
        return prepared;
    }
    // Palette and one-bit pictures are reduced in full colour, as files are.
    QImage colour =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // fitInto would also enlarge a smaller picture, hence the check first.
    if (Picture::exceeds(colour.size(), Picture::kStoredBox))
        colour = colour.scaled(Picture::fitInto(colour.size(), Picture::kStoredBox), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    // Any transparency kept so far is painted over white by encodeJpeg.
    prepared.jpeg = Picture::encodeJpeg(colour);
    prepared.size = colour.size();
    if (prepared.jpeg.isEmpty())
        prepared.error =
            QCoreApplication::translate("PictureBatch", "The pasted picture could not be encoded.");
    return prepared;
}

} // namespace PictureBatch
