/*
 * Works out where labels lie on a page, in millimetres. Ready-made sheets and a single custom
 * label share one grid description, so labelRect() needs no special case for either.
 */
#include "labels/core/LabelSheet.h"

#include <QCoreApplication>
#include <algorithm>

QRectF LabelSheet::labelRect(int index) const
{
    const int column = index % columns;
    const int row = index / columns;
    // Steps go by pitch, not by label size, which keeps the gaps: on the Letter sheet index 4 is
    // column 1, row 1, so it starts 4.75 + 69.85 = 74.6 mm across and 12.7 + 25.4 = 38.1 mm down.
    return QRectF(first.x() + column * pitch.width(), first.y() + row * pitch.height(), label.width(),
                  label.height());
}

namespace LabelSheets {

const std::vector<LabelSheet>& standard()
{
    // The A4 sheets centre their labels on the page; the Letter one has the usual
    // half-inch top margin and 1/8-inch gaps between columns.
    static const std::vector<LabelSheet> sheets{
        {QCoreApplication::translate("LabelSheets", "A4, 3 × 8 labels of 70 × 37 mm"),
         {210, 297},
         3,
         8,
         {70, 37},
         {0, 0.5},
         {70, 37}},
        {QCoreApplication::translate("LabelSheets", "A4, 2 × 7 labels of 99.1 × 38.1 mm"),
         {210, 297},
         2,
         7,
         {99.1, 38.1},
         {4.65, 15.15},
         {101.6, 38.1}},
        {QCoreApplication::translate("LabelSheets", "Letter, 3 × 10 labels of 66.7 × 25.4 mm"),
         {215.9, 279.4},
         3,
         10,
         {66.7, 25.4},
         {4.75, 12.7},
         {69.85, 25.4}},
    };
    return sheets;
}

LabelSheet custom(QSizeF labelMm)
{
    const QSizeF size(std::clamp(labelMm.width(), 15.0, 300.0), std::clamp(labelMm.height(), 15.0, 300.0));
    // Page, label and pitch all take the clamped size: 10 × 400 mm becomes 15 × 300 mm.
    return {QCoreApplication::translate("LabelSheets", "Custom label size"), size, 1, 1, size, {0, 0}, size};
}

} // namespace LabelSheets
