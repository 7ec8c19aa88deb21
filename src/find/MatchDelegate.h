#pragma once

#include <QStyledItemDelegate>

// Paints the Find window's text column: the texts where the words were found, the
// words in bold (FindModel::MarkedTextRole), on one line cut by the column's edge.
// Each piece of a text is laid out once, both to be drawn and to know where the next
// one starts, and a piece sure to reach past the edge is cut before it is laid out,
// to a start that still does: the pixels are those of drawing every piece whole
// with QPainter::drawText and measuring it with QFontMetrics.
class MatchDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
