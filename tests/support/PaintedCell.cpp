/*
 * Renders a single cell through its delegate, without a view.
 */
#include "support/PaintedCell.h"

#include <QAbstractItemDelegate>
#include <QPainter>
#include <QStyleOptionViewItem>

QImage paintedCell(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option,
                   const QModelIndex& index)
{
    // The margin lies right and below: 100 x 20 becomes 104 x 24.
    QImage image(option.rect.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}
