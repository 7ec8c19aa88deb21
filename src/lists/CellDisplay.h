#pragma once

#include <QStyledItemDelegate>

// Paints a cell holding a colour as a rectangle filled with that colour, and
// nothing (no text) when the cell holds no colour. One shared instance.
class CellDisplay : public QStyledItemDelegate
{
public:
    static CellDisplay& instance();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CellDisplay() = default;
};
