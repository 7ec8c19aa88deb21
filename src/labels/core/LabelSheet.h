#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// A sheet of self-adhesive labels, all sizes in millimetres: where each label sits on
// the page. A custom label is one label per page of its own size, as label printers
// take them.
struct LabelSheet
{
    QString name;
    QSizeF page; // mm
    int columns = 1;
    int rows = 1;
    QSizeF label;  // mm
    QPointF first; // top-left corner of the first label, mm
    QSizeF pitch;  // distance from one label's corner to the next one's, mm

    int labelsPerPage() const { return columns * rows; }
    // The label at `index` on its page (0 = top left, then along the row), in mm.
    QRectF labelRect(int index) const;
};

namespace LabelSheets {

// The common sheets: A4 3 x 8 of 70 x 37 mm, A4 2 x 7 of 99.1 x 38.1 mm, Letter 3 x 10 of
// 66.7 x 25.4 mm.
const std::vector<LabelSheet>& standard();
// One label of that size per page; sizes outside 15..300 mm are brought into that range.
LabelSheet custom(QSizeF labelMm);

} // namespace LabelSheets
