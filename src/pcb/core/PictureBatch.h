#pragma once

#include "pcb/core/PictureCodec.h"

#include <QDateTime>
#include <QImage>
#include <QString>

// Several pictures added at once: the labels they get and the pasted ones.
namespace PictureBatch {

// The label field's limit, which the labels made from file names keep too.
inline constexpr int kLabelLength = 20;

// The file's name without its extension, cut to kLabelLength characters (never in
// the middle of a character that takes two UTF-16 units).
QString labelFor(const QString& path);

// "Pasted <date time>" for a picture pasted at that moment.
QString pastedLabel(const QDateTime& when);

// A picture from the clipboard made ready for storing as a file would be: upright
// already, reduced to the stored box in full colour, JPEG at the stored quality.
Picture::Prepared prepareImage(const QImage& image);

} // namespace PictureBatch
