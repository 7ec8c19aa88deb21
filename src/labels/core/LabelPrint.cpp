#include "labels/core/LabelPrint.h"

#include "labels/core/QrCode.h"

#include "db/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The resolution of the PDF's coordinates: fine enough that every edge lands within
// 0.02 mm of where the sheet wants it.
constexpr int kDpi = 1200;
constexpr double kPxPerMm = kDpi / 25.4;

// Inner margin of a label: die-cut sheets are rarely placed more accurately than this.
constexpr double kPaddingMm = 2.0;

// The white margin the QR standard asks around a code, in modules; part of the code's
// square, so that nothing else on the label or a neighbouring one comes closer.
constexpr int kQuietModules = 4;

// Printers and page renderers work at 300, 600 or 1200 dots to the inch: modules whose
// edges lie on the 1/300-inch grid are the same whole number of dots at all of them, where
// others come out a dot wider or narrower here and there.
constexpr double kGridMm = 25.4 / 300;

void paintCode(QPainter& painter, const QRectF& square, double pxPerMm, const QrCode& code)
{
    const int modules = code.size + 2 * kQuietModules;
    double module = square.width() / modules;
    QPointF origin = square.topLeft() + QPointF(kQuietModules * module, kQuietModules * module);
    const double grid = kGridMm * pxPerMm;
    if (grid >= 1 && module >= 2 * grid) {
        module = std::floor(module / grid) * grid;
        const double dark = code.size * module;
        const QPointF centre = square.center();
        origin = QPointF(std::round((centre.x() - dark / 2) / grid) * grid,
                         std::round((centre.y() - dark / 2) / grid) * grid);
    }
    // A picture of one pixel a module, drawn scaled without smoothing: the PDF holds
    // it as an image, and renderers and printers repeat its pixels with hard edges, where
    // filled shapes get a smoothed grey seam that a decoder reading a whole page trips on.
    QImage image(code.size, code.size, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < code.size; ++y)
        for (int x = 0; x < code.size; ++x)
            image.setPixel(x, y, code.dark(x, y) ? 1 : 0);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(origin, QSizeF(code.size * module, code.size * module)), image);
    painter.restore();
}

// The texts' type: the largest that lets every text fit whole, so that it grows with the
// label. Lines are at most a third of the text's height (a quarter with a game), at most
// 7 mm (type of about 14 points) and at least 3 mm (about 6 points). "Maker - Game" stays
// on one line where type a tenth smaller allows it, else takes two; what does not fit
// even the smallest type is cut with an ellipsis.
constexpr double kMinLineMm = 3.0;
constexpr double kMaxLineMm = 7.0;
constexpr double kOneLineShrink = 0.9;
constexpr double kFontPerLine = 0.72;
constexpr int kGameLines = 2;

QString oneLine(QString text)
{
    // Line breaks and tabs in a stored text would spill over.
    text.replace(QRegularExpression("[\\r\\n\\t]+"), " ");
    return text.trimmed();
}

// `text` broken at word boundaries (anywhere inside a word too long for a line) into
// lines of `width`, at most `maxLines` of them; `lastStart` is where the last one begins
// in `text`, `whole` whether they hold all of it.
QStringList wrap(const QString& text, const QFont& font, QPaintDevice* device, double width, int maxLines,
                 int* lastStart, bool* whole)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    *whole = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines) {
            *whole = false;
            break;
        }
        *lastStart = line.textStart();
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

struct TextBlock
{
    QFont font;
    double lineHeight = 0;
    QStringList lines;
    int boldLines = 0; // the first lines, "Maker - Game"
};

// The texts in lines of `lineHeight`, the game on at most `gameLines`; `whole` tells
// whether everything fits uncut, else the lines are cut to fit.
TextBlock layOutAt(double lineHeight, int gameLines, const QString& game, const QStringList& others,
                   double width, QPaintDevice* device, bool* whole)
{
    TextBlock block;
    block.lineHeight = lineHeight;
    block.font = QFont("DejaVu Sans");
    block.font.setPixelSize(std::max(1, int(lineHeight * kFontPerLine)));
    QFont bold = block.font;
    bold.setBold(true);
    *whole = true;
    if (!game.isEmpty()) {
        int lastStart = 0;
        block.lines = wrap(game, bold, device, width, gameLines, &lastStart, whole);
        if (!*whole)
            block.lines.last() =
                QFontMetricsF(bold, device).elidedText(game.mid(lastStart), Qt::ElideRight, width);
    }
    block.boldLines = int(block.lines.size());
    const QFontMetricsF metrics(block.font, device);
    for (const QString& text : others) {
        *whole = *whole && metrics.horizontalAdvance(text) <= width;
        block.lines << metrics.elidedText(text, Qt::ElideRight, width);
    }
    return block;
}

TextBlock layOut(const QString& game, const QStringList& others, const QRectF& area, double pxPerMm,
                 QPaintDevice* device)
{
    const int lineCount = (game.isEmpty() ? 0 : kGameLines) + int(others.size());
    const double top = std::min(area.height() / std::max(lineCount, 3), kMaxLineMm * pxPerMm);
    const double bottom = std::min(top, kMinLineMm * pxPerMm);
    bool whole = false;
    for (const auto& [gameLines, smallest] :
         {std::pair{1, std::max(bottom, top * kOneLineShrink)}, std::pair{kGameLines, bottom}}) {
        for (double h = top;; h = std::max(smallest, h * 0.94)) {
            TextBlock block = layOutAt(h, gameLines, game, others, area.width(), device, &whole);
            if (whole)
                return block;
            if (h <= smallest)
                break;
        }
    }
    return layOutAt(bottom, kGameLines, game, others, area.width(), device, &whole);
}

} // namespace

namespace LabelPrint {

QByteArray codeText(qint64 boardId)
{
    return "VESK:" + QByteArray::number(boardId);
}

std::vector<LabelContent> contents(const std::vector<qint64>& ids, QSqlDatabase db)
{
    std::unordered_map<qint64, LabelContent> found;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec("select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB.TAG, LOCATION.LABEL from PCB "
           "left join GAME on GAME.ID = PCB.GAME_ID left join MAKER on MAKER.ID = GAME.MAKER_ID "
           "left join LOCATION on LOCATION.ID = PCB.LOCATION_ID");
    while (q.next()) {
        LabelContent c;
        c.id = q.value(0).toLongLong();
        // A board without a game (or a game without a maker) shows what there is, and
        // no lone dash.
        QStringList names;
        for (int column : {1, 2})
            if (!q.value(column).toString().trimmed().isEmpty())
                names << q.value(column).toString();
        c.makerGame = names.join(" - ");
        c.tag = q.value(3).toString();
        c.location = q.value(4).toString();
        found.emplace(c.id, std::move(c));
    }
    std::vector<LabelContent> labels;
    labels.reserve(ids.size());
    for (qint64 id : ids) {
        const auto it = found.find(id);
        if (it != found.end())
            labels.push_back(it->second);
    }
    return labels;
}

int pageCount(int labels, const LabelOptions& options)
{
    if (labels <= 0)
        return 0;
    const int perPage = options.sheet.labelsPerPage();
    const int first = std::clamp(options.firstLabel, 0, perPage - 1);
    return (first + labels + perPage - 1) / perPage;
}

void paintLabel(QPainter& painter, const QRectF& rect, double pxPerMm, const LabelContent& label,
                const LabelOptions& options)
{
    const QRectF inner = rect.adjusted(kPaddingMm * pxPerMm, kPaddingMm * pxPerMm, -kPaddingMm * pxPerMm,
                                       -kPaddingMm * pxPerMm);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    const QrCode code = QrCode::encode(codeText(label.id));
    // The code takes the label's height, but never more than 40 % of its width, so that
    // the texts keep room on wide and narrow labels alike.
    const double side = std::min(inner.height(), inner.width() * 0.4);
    const QRectF square(inner.left(), inner.top() + (inner.height() - side) / 2, side, side);
    if (!code.isNull())
        paintCode(painter, square, pxPerMm, code);

    const QString game = options.showGame ? oneLine(label.makerGame) : QString();
    QStringList others;
    if (options.showTag && !oneLine(label.tag).isEmpty())
        others << oneLine(label.tag);
    if (options.showLocation && !oneLine(label.location).isEmpty())
        others << oneLine(label.location);
    if (game.isEmpty() && others.isEmpty())
        return;

    const double gap = 1.5 * pxPerMm;
    const QRectF text(square.right() + gap, inner.top(), inner.right() - square.right() - gap,
                      inner.height());
    if (text.width() <= 0)
        return;
    const TextBlock block = layOut(game, others, text, pxPerMm, painter.device());
    double y = text.top() + (text.height() - block.lineHeight * block.lines.size()) / 2;
    painter.setPen(Qt::black);
    for (int i = 0; i < block.lines.size(); ++i) {
        QFont lineFont = block.font;
        lineFont.setBold(i < block.boldLines);
        painter.setFont(lineFont);
        painter.drawText(QRectF(text.left(), y, text.width(), block.lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, block.lines[i]);
        y += block.lineHeight;
    }
}

QImage preview(const std::vector<LabelContent>& labels, const LabelOptions& options, double pxPerMm)
{
    const LabelSheet& sheet = options.sheet;
    QImage image(QSize(int(sheet.page.width() * pxPerMm), int(sheet.page.height() * pxPerMm)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int perPage = sheet.labelsPerPage();
    const int first = std::clamp(options.firstLabel, 0, perPage - 1);
    for (int slot = 0; slot < perPage; ++slot) {
        const QRectF mm = sheet.labelRect(slot);
        const QRectF rect(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm,
                          mm.height() * pxPerMm);
        // The outlines only show where the labels are; they are not printed.
        painter.setPen(QPen(QColor(200, 200, 200), 1));
        painter.setBrush(slot < first ? QColor(235, 235, 235) : QColor(Qt::white));
        painter.drawRoundedRect(rect, 2 * pxPerMm, 2 * pxPerMm);
        const int index = slot - first;
        if (index >= 0 && index < int(labels.size()))
            paintLabel(painter, rect, pxPerMm, labels[index], options);
    }
    return image;
}

bool write(QIODevice* device, const std::vector<LabelContent>& labels, const LabelOptions& options,
           const Progress& progress)
{
    const LabelSheet& sheet = options.sheet;
    QPdfWriter writer(device);
    writer.setResolution(kDpi);
    writer.setCreator("VESK");
    writer.setTitle(QCoreApplication::translate("LabelPrint", "Tag labels"));
    const QPageSize pageSize(sheet.page, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    if (!writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int perPage = sheet.labelsPerPage();
    int slot = std::clamp(options.firstLabel, 0, perPage - 1);
    for (size_t i = 0; i < labels.size(); ++i, ++slot) {
        if (progress && i % 100 == 0 && !progress(qint64(i), qint64(labels.size())))
            return false;
        if (slot == perPage) {
            slot = 0;
            if (!writer.newPage())
                return false;
        }
        const QRectF mm = sheet.labelRect(slot);
        const QRectF rect(mm.left() * kPxPerMm, mm.top() * kPxPerMm, mm.width() * kPxPerMm,
                          mm.height() * kPxPerMm);
        paintLabel(painter, rect, kPxPerMm, labels[i], options);
    }
    return painter.end();
}

bool save(const QString& path, const std::vector<LabelContent>& labels, const LabelOptions& options,
          QString* error, const Progress& progress)
{
    // Made in memory first: the writer's own buffered writes would hide a short write.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer, labels, options, progress)) {
        if (error)
            *error = QCoreApplication::translate("LabelPrint", "The PDF could not be made.");
        return false;
    }
    return WholeFile::save(path, pdf, error);
}

} // namespace LabelPrint
