#pragma once

#include <QStyledItemDelegate>

// Paints the log tree's rows as the standard delegate does, for less: a row of one line
// has the height of any other (no text laid out to learn it), and its text is laid out
// once to be painted (the style lays it out again for every part of the row it places).
// A text of several lines, or a row the style shows otherwise, is left to the standard
// delegate.
class LogTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The height of a one-line row, with an icon and without, for the font it was taken with.
    mutable QFont m_font;
    mutable int m_height[2] = {-1, -1};
};
