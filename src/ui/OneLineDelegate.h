#pragma once

#include <QStyledItemDelegate>
#include <vector>

// Paints the rows of a list of one-line texts (the log tree, the picture list, the Find
// window's plain columns) as the standard delegate does, for less: a row of one line
// has the height of any other (no text laid out to learn it), its text is laid out
// once to be painted (the style lays it out again for every part of the row it
// places), a text sure to be too long is cut before it is laid out (only a start of
// it, sure to be cut too, is shaped to find the cut), and where the style puts the
// text is asked once for the rows of one size. A text of several lines, one that would
// wrap, or a row the style shows otherwise, is left to the standard delegate.
class OneLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The width of the size hint: the row's own, for a list whose one column fills it
    // (its rows' heights taken without laying out their texts), or the text's as the
    // standard delegate measures it, for a table whose columns are fitted to their
    // texts (a divider double-clicked).
    enum class Width { Row, Text };
    explicit OneLineDelegate(QObject* parent = nullptr, Width width = Width::Row)
        : QStyledItemDelegate(parent), m_width(width)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Where the style puts a row's text and focus frame, for rows of one size and kind.
    struct Place
    {
        QSize size;
        QSize decorationSize;
        QStyleOptionViewItem::ViewItemFeatures features;
        Qt::Alignment displayAlignment;
        Qt::Alignment decorationAlignment;
        QRect text;  // relative to the row's top left corner
        QRect focus; // the same
    };
    // Forgets what was taken with another font.
    void useFont(const QFont& font) const;

    // The height of a one-line row, with an icon and without, and the places, for the
    // font they were taken with.
    mutable QFont m_font;
    mutable bool m_fontTaken = false;
    mutable int m_height[2] = {-1, -1};
    mutable std::vector<Place> m_places;
    Width m_width;
};
