#pragma once

// Reading the PDFs VESK writes back as a user's tools do: poppler's pdftotext and
// pdftoppm, and zbarimg for the codes on the pictures.
#include "labels/core/LabelSheet.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace PdfReading {

// How far a word's box may stand out of where it belongs, in millimetres.
inline constexpr double kTolMm = 0.5;

struct Word
{
    int page;
    QRectF mm; // on the page, in millimetres
    QString text;
};

// The words of a PDF with their boxes, as pdftotext -bbox reads them.
QList<Word> pdfWords(const QString& pdf);

// The pages of a PDF as pictures at 300 dpi, made in `dir`.
QList<QImage> pdfPages(const QString& pdf, const QString& dir);

// What zbarimg reads in each picture: the texts of its codes, sorted and joined by ",".
QStringList decodeEach(const QStringList& files);

// The label at that slot cut out of a 300 dpi page.
QImage labelPicture(const QImage& page, const LabelSheet& sheet, int slot);

} // namespace PdfReading
