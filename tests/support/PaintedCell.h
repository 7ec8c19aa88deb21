#pragma once

#include <QImage>

class QAbstractItemDelegate;
class QModelIndex;
class QStyleOptionViewItem;

// The cell as the delegate paints it, on white, with a margin of 4 pixels beyond
// the option's rectangle for anything painted past its edge.
QImage paintedCell(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option,
                   const QModelIndex& index);
