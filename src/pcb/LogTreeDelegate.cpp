#include "pcb/LogTreeDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

// What the shortcut paints exactly as the style would: one line of text, left to
// right, beside an icon on its left, not being edited.
bool plain(const QStyleOptionViewItem& opt)
{
    for (QChar c : opt.text)
        if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return opt.direction == Qt::LeftToRight && opt.decorationPosition == QStyleOptionViewItem::Left &&
           !(opt.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator)) &&
           !(opt.state & QStyle::State_Editing) && !opt.text.isEmpty();
}

QStyle* styleOf(const QStyleOptionViewItem& opt)
{
    return opt.widget ? opt.widget->style() : QApplication::style();
}

} // namespace

QSize LogTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!plain(opt))
        return QStyledItemDelegate::sizeHint(option, index);
    // A one-line row is as high as any other one-line row: the height is taken once,
    // from a short text. The width is never asked of this tree (its one column fills it).
    const bool icon = opt.features & QStyleOptionViewItem::HasDecoration;
    if (m_font != opt.font || m_height[0] < 0) {
        m_font = opt.font;
        m_height[0] = m_height[1] = -1;
    }
    int& height = m_height[icon ? 1 : 0];
    if (height < 0) {
        opt.text = QStringLiteral("x");
        height = styleOf(opt)->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget).height();
    }
    return {opt.rect.width(), height};
}

void LogTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!plain(opt)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = styleOf(opt);
    // The text's place does not depend on the text: the row less its icon.
    const QString text = opt.text;
    opt.text = QStringLiteral("x");
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const QRect focusRect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
    // Background, selection and icon as the style paints them; the focus frame goes
    // over the text, as the style draws it.
    opt.text.clear();
    const bool focus = opt.state & QStyle::State_HasFocus;
    opt.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // The text as the style paints it: inside the focus margins, cut with an ellipsis
    // when it does not fit, in the colours of the row's state.
    painter->save();
    painter->setClipRect(opt.rect);
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect room = textRect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    const auto layOut = [&](QTextLayout& layout) {
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        return line;
    };
    QTextLayout layout(text, opt.font);
    // Kept shaped after the layout: drawing it would otherwise shape the text again.
    layout.setCacheEnabled(true);
    QTextLine line = layOut(layout);
    if (line.naturalTextWidth() > room.width()) {
        layout.setText(opt.fontMetrics.elidedText(text, opt.textElideMode, room.width()));
        line = layOut(layout);
    }
    const QRect place = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                            QSize(room.width(), int(line.height())), room);
    layout.draw(painter, place.topLeft());
    if (focus) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(opt);
        frame.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        frame.rect = focusRect;
        frame.backgroundColor =
            opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                              opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, opt.widget);
    }
    painter->restore();
}
