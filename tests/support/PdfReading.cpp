/*
 * Reads printed label sheets back through command line tools, so tests can check what a PDF really
 * shows. Words come with boxes in millimetres, pages come as pictures, and a label can be cut from
 * a page and its codes decoded. A tool that gives no output leads to empty results.
 */
#include "support/PdfReading.h"

#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

namespace PdfReading {

namespace {

constexpr double kMmPerPt = 25.4 / 72;

} // namespace

// The words of a PDF with their boxes, as poppler's pdftotext reads them.
QList<Word> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished(60000);
    QList<Word> words;
    QXmlStreamReader xml(p.readAllStandardOutput());
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Pages count from 1, and each word belongs to the page element opened last.
        if (xml.name() == u"page")
            ++page;
        if (xml.name() == u"word") {
            const auto a = xml.attributes();
            const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()) * kMmPerPt,
                             QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()) * kMmPerPt);
            // The attributes are read first, since readElementText() moves on to the closing tag.
            words.append({page, box, xml.readElementText()});
        }
    }
    return words;
}

// The pages of a PDF as pictures at 300 dpi.
QList<QImage> pdfPages(const QString& pdf, const QString& dir)
{
    QProcess p;
    p.start("pdftoppm", {"-r", "300", "-png", pdf, dir + "/page"});
    p.waitForFinished(60000);
    QList<QImage> pages;
    for (int i = 1;; ++i) {
        QImage page;
        // pdftoppm pads numbers to the width of the last one: page-1.png among 9 pages,
        // page-01.png among 10. The folder should hold no pages of an earlier run.
        for (const QString& name :
             {QString("page-%1.png").arg(i), QString("page-%1.png").arg(i, 2, 10, QChar('0'))})
            if (page.isNull())
                page.load(dir + "/" + name);
        if (page.isNull())
            break;
        pages.append(page);
    }
    return pages;
}

// What zbarimg reads in each picture: the texts of its codes, joined by ",".
QStringList decodeEach(const QStringList& files)
{
    QProcess p;
    p.start("zbarimg", QStringList{"--xml", "-q"} + files);
    p.waitForFinished(60000);
    QMap<QString, QStringList> found;
    QXmlStreamReader xml(p.readAllStandardOutput());
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source")
            source = xml.attributes().value("href").toString();
        if (xml.name() == u"data")
            found[source] << xml.readElementText();
    }
    QStringList out;
    // Keeps the order of the input, with an empty text for a picture without codes. Sorting makes
    // the result independent of the order of detection.
    for (const QString& f : files) {
        QStringList codes = found.value(f);
        codes.sort();
        out << codes.join(",");
    }
    return out;
}

// Crops the label at that slot out of a 300 dpi page.
QImage labelPicture(const QImage& page, const LabelSheet& sheet, int slot)
{
    // Must match the resolution used in pdfPages(): 25.4 mm are 300 pixels.
    const double pxPerMm = 300 / 25.4;
    const QRectF mm = sheet.labelRect(slot);
    return page.copy(QRectF(mm.topLeft() * pxPerMm, mm.size() * pxPerMm).toRect());
}

} // namespace PdfReading
