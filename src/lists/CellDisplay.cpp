#include "lists/CellDisplay.h"

#include <QPainter>

CellDisplay& CellDisplay::instance()
{
    // Lives until the program ends; views that use it hold no ownership.
    static CellDisplay* display = new CellDisplay;
    return *display;
}

void CellDisplay::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant v = index.data(Qt::DisplayRole);
    if (!v.canConvert<QColor>() || v.typeId() != QMetaType::QColor)
        return;
    const QColor color = v.value<QColor>();
    if (color.isValid())
        painter->fillRect(option.rect, color);
}
