#include "labels/core/LabelPrint.h"

#include "labels/core/QrCode.h"

#include "db/WholeFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <unordered_map>

namespace {

// The resolution of the PDF's coordinates: fine enough that every edge lands within
// 0.02 mm of where the sheet wants it.
constexpr int kDpi = 1200;
constexpr double kPxPerMm = kDpi / 25.4;

// Inner margin of a label: die-cut sheets are rarely placed more accurately than this.
constexpr double kPaddingMm = 2.0;

void paintCode(QPainter& painter, const QRectF& square, const QrCode& code)
{
    // A quiet zone of two modules keeps the code readable next to the label's edge and
    // its text; scanners manage with that much.
    const int modules = code.size + 4;
    const double module = square.width() / modules;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < code.size; ++y) {
        for (int x = 0; x < code.size; ++x) {
            if (!code.dark(x, y))
                continue;
            int run = 1;
            while (x + run < code.size && code.dark(x + run, y))
                ++run;
            painter.drawRect(QRectF(square.left() + (x + 2) * module, square.top() + (y + 2) * module,
                                    run * module, module));
            x += run - 1;
        }
    }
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
        c.makerGame = q.value(1).toString() + " - " + q.value(2).toString();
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
        paintCode(painter, square, code);

    QStringList lines;
    if (options.showGame)
        lines << label.makerGame;
    if (options.showTag && !label.tag.isEmpty())
        lines << label.tag;
    if (options.showLocation && !label.location.isEmpty())
        lines << label.location;
    if (lines.isEmpty())
        return;

    const double gap = 1.5 * pxPerMm;
    const QRectF text(square.right() + gap, inner.top(), inner.right() - square.right() - gap,
                      inner.height());
    if (text.width() <= 0)
        return;
    // Three lines always fit the label's height; lines of at most 4 mm give type of
    // about 8 points, which reads well on the common label sizes.
    const double lineHeight = std::min(text.height() / 3, 4.0 * pxPerMm);
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(1, int(lineHeight * 0.72)));
    double y = text.top() + (text.height() - lineHeight * lines.size()) / 2;
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i) {
        QFont lineFont = font;
        lineFont.setBold(options.showGame && i == 0);
        painter.setFont(lineFont);
        const QFontMetricsF metrics(lineFont, painter.device());
        // One line each: line breaks and tabs in a stored text would spill over.
        QString one = lines[i];
        one.replace(QRegularExpression("[\\r\\n\\t]+"), " ");
        const QString shown = metrics.elidedText(one, Qt::ElideRight, text.width());
        painter.drawText(QRectF(text.left(), y, text.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         shown);
        y += lineHeight;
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

bool write(QIODevice* device, const std::vector<LabelContent>& labels, const LabelOptions& options)
{
    const LabelSheet& sheet = options.sheet;
    QPdfWriter writer(device);
    writer.setResolution(kDpi);
    writer.setCreator("VESK");
    writer.setTitle(QObject::tr("Tag labels"));
    const QPageSize pageSize(sheet.page, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    if (!writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0))))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int perPage = sheet.labelsPerPage();
    int slot = std::clamp(options.firstLabel, 0, perPage - 1);
    for (size_t i = 0; i < labels.size(); ++i, ++slot) {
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
          QString* error)
{
    // Made in memory first: the writer's own buffered writes would hide a short write.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer, labels, options)) {
        if (error)
            *error = QObject::tr("The PDF could not be made.");
        return false;
    }
    return WholeFile::save(path, pdf, error);
}

} // namespace LabelPrint
