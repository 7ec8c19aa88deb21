#pragma once

#include "labels/core/LabelSheet.h"

#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

class QIODevice;
class QPainter;

// What one board's tag label says.
struct LabelContent
{
    qint64 id = 0;
    QString makerGame; // "Maker - Game", or what there is of it
    QString tag;
    QString location;
};

struct LabelOptions
{
    LabelSheet sheet;
    int firstLabel = 0; // the first free label of the first sheet, 0 = top left
    bool showGame = true;
    bool showTag = true;
    bool showLocation = true;
};

namespace LabelPrint {

// The text of a board's code, which a scanner types back into VESK.
QByteArray codeText(qint64 boardId);

// The boards' label texts, in the order of `ids`; a board that no longer exists is left out.
std::vector<LabelContent> contents(const std::vector<qint64>& ids,
                                   QSqlDatabase db = QSqlDatabase::database());

int pageCount(int labels, const LabelOptions& options);

// Draws one label into `rect` (device pixels, `pxPerMm` of them to the millimetre): the
// code on the left with its quiet zone, the chosen texts beside it in the largest type
// that fits them ("Maker - Game" on up to two lines), cut with an ellipsis where even the
// smallest does not. Empty texts take no line.
void paintLabel(QPainter& painter, const QRectF& rect, double pxPerMm, const LabelContent& label,
                const LabelOptions& options);

// The first page as it will print, `pxPerMm` pixels to the millimetre, on white.
QImage preview(const std::vector<LabelContent>& labels, const LabelOptions& options, double pxPerMm);

// Told the labels drawn of how many as the PDF is made; false stops it.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The whole PDF into `device`; false when it failed or `progress` stopped it.
bool write(QIODevice* device, const std::vector<LabelContent>& labels, const LabelOptions& options,
           const Progress& progress = {});

// Writes the PDF to `path` in one step: a failed write leaves no file behind and an
// existing file of that name as it was.
bool save(const QString& path, const std::vector<LabelContent>& labels, const LabelOptions& options,
          QString* error = nullptr, const Progress& progress = {});

} // namespace LabelPrint
