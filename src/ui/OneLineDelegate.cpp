#include "ui/OneLineDelegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <array>

namespace {

// What the shortcut paints exactly as the style would: one line of text, left to
// right, beside an icon on its left, not being edited, in a row whose text takes all
// the room beside the icon (as in a list that selects whole rows; otherwise the
// style fits the text's place to the text).
bool plain(const QStyleOptionViewItem& opt, const QString& text)
{
    for (QChar c : text)
        if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return opt.showDecorationSelected && opt.direction == Qt::LeftToRight &&
           opt.decorationPosition == QStyleOptionViewItem::Left &&
           !(opt.features & QStyleOptionViewItem::HasCheckIndicator) &&
           !(opt.state & QStyle::State_Editing) && !text.isEmpty();
}

// The advances of the printable ASCII characters in the font, taken once for each of the
// few fonts the lists paint with.
const std::array<qreal, 128>& asciiAdvances(const QFont& font)
{
    static std::vector<std::pair<QFont, std::array<qreal, 128>>> fonts;
    auto known = std::find_if(fonts.begin(), fonts.end(), [&font](const auto& f) { return f.first == font; });
    if (known == fonts.end()) {
        if (fonts.size() >= 8)
            fonts.clear();
        std::array<qreal, 128> advances{};
        const QFontMetricsF metrics(font);
        for (char16_t c = 0x20; c < 0x7f; ++c)
            advances[c] = metrics.horizontalAdvance(QChar(c));
        fonts.emplace_back(font, advances);
        known = fonts.end() - 1;
    }
    return known->second;
}

// Whether a text of printable ASCII may be too long for `width`, guessed from the sum of
// its characters' advances: kerning narrows most texts by a few per cent at most, so a
// text guessed wider is mostly too long. Returns -1 where the guess says it fits, for any
// other text, and for one that ends in a space (its laid-out width leaves the space out,
// its cut text counts it). Else the length of a start of it to cut instead of the whole:
// one sure to be too long as well and long enough that the cut falls well before its
// end, so that cutting it gives what cutting the whole text gives (where the ellipsis
// goes depends only on the characters before it and their next few neighbours); the
// whole text where no start is surely too long.
qsizetype cutFrom(const QString& text, const QFont& font, int width)
{
    if (text.isEmpty() || text.back() == u' ')
        return -1;
    const std::array<qreal, 128>& advances = asciiAdvances(font);
    // Enough characters past the cut for every kerned pair and ligature around it.
    constexpr qsizetype kContext = 8;
    const qreal tooLong = width * 1.03;
    qreal sum = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 || c >= 0x7f)
            return -1;
        sum += advances[c];
        if (start < 0 && sum > tooLong)
            start = std::min(text.size(), i + 1 + kContext);
    }
    return start > 0 ? start : sum > width ? text.size() : -1;
}

QStyle* styleOf(const QStyleOptionViewItem& opt)
{
    return opt.widget ? opt.widget->style() : QApplication::style();
}

} // namespace

void OneLineDelegate::useFont(const QFont& font) const
{
    if (m_fontTaken && m_font == font)
        return;
    m_fontTaken = true;
    m_font = font;
    m_height[0] = m_height[1] = -1;
    m_places.clear();
}

QSize OneLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_width == Width::Text)
        return QStyledItemDelegate::sizeHint(option, index);
    // Asked of every row the tree lays out: decided from the few roles that matter
    // rather than from the whole option the standard delegate fills in for a row.
    const QVariant text = index.data(Qt::DisplayRole);
    const QVariant decoration = index.data(Qt::DecorationRole);
    const bool decorated = decoration.isValid() && !decoration.isNull();
    const bool icon =
        decorated && decoration.typeId() == QMetaType::QIcon && !decoration.value<QIcon>().isNull();
    if (text.typeId() != QMetaType::QString || decorated != icon || index.data(Qt::FontRole).isValid() ||
        index.data(Qt::CheckStateRole).isValid() || (option.features & QStyleOptionViewItem::WrapText) ||
        !plain(option, text.toString()))
        return QStyledItemDelegate::sizeHint(option, index);
    // A one-line row is as high as any other one-line row: the height is taken once,
    // from a short text. The width is never asked of these lists (their one column fills them).
    useFont(option.font);
    int& height = m_height[icon ? 1 : 0];
    if (height < 0) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = QStringLiteral("x");
        height = styleOf(opt)->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget).height();
    }
    return {option.rect.width(), height};
}

void OneLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!plain(opt, opt.text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* style = styleOf(opt);
    // The text's place does not depend on the text: the row less its icon. Nor on where
    // the row is (the style places its parts within the row): it is asked once for the
    // rows of one size.
    const QString text = opt.text;
    opt.text = QStringLiteral("x");
    useFont(opt.font);
    const auto same = [&opt](const Place& p) {
        return p.size == opt.rect.size() && p.decorationSize == opt.decorationSize &&
               p.features == opt.features && p.displayAlignment == opt.displayAlignment &&
               p.decorationAlignment == opt.decorationAlignment;
    };
    auto known = std::find_if(m_places.begin(), m_places.end(), same);
    if (known == m_places.end()) {
        if (m_places.size() >= 16)
            m_places.clear();
        const QPoint origin = opt.rect.topLeft();
        m_places.push_back(
            {opt.rect.size(), opt.decorationSize, opt.features, opt.displayAlignment, opt.decorationAlignment,
             style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).translated(-origin),
             style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget).translated(-origin)});
        known = m_places.end() - 1;
    }
    const QRect textRect = known->text.translated(opt.rect.topLeft());
    const QRect focusRect = known->focus.translated(opt.rect.topLeft());

    // The text as the style lays it out: inside the focus margins, cut with an ellipsis
    // when it does not fit. A text that wraps is the style's unless it fits on one line.
    const bool wraps = opt.features & QStyleOptionViewItem::WrapText;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect room = textRect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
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
    // A text that may well be too long is cut first and laid out once. Whether it is too
    // long is guessed from its characters' advances: a wrong guess costs time, never the
    // look, as cutting a text that fits leaves it whole.
    const qsizetype start = wraps ? -1 : cutFrom(text, opt.font, room.width());
    const bool cutFirst = start > 0;
    QString cut;
    if (cutFirst && opt.textElideMode == Qt::ElideRight && start < text.size()) {
        // Cutting shapes all it is given: it is given only a start sure to be cut too.
        // Should that start fit after all, the whole text is cut.
        const QString head = text.left(start);
        cut = opt.fontMetrics.elidedText(head, Qt::ElideRight, room.width());
        if (cut == head)
            cut = opt.fontMetrics.elidedText(text, Qt::ElideRight, room.width());
    } else if (cutFirst) {
        cut = opt.fontMetrics.elidedText(text, opt.textElideMode, room.width());
    }
    QTextLayout layout(cutFirst ? cut : text, opt.font);
    // Kept shaped after the layout: drawing it would otherwise shape the text again.
    layout.setCacheEnabled(true);
    QTextLine line = layOut(layout);
    // A wrapping layout breaks a text that does not fit into more lines.
    if (!cutFirst && (line.naturalTextWidth() > room.width() || line.textLength() < text.size())) {
        if (wraps) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        layout.setText(opt.fontMetrics.elidedText(text, opt.textElideMode, room.width()));
        line = layOut(layout);
    }

    // Background, selection and icon as the style paints them; the focus frame goes
    // over the text, as the style draws it.
    opt.text.clear();
    const bool focus = opt.state & QStyle::State_HasFocus;
    opt.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // The text in the colours of the row's state.
    painter->save();
    painter->setClipRect(opt.rect);
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                : QPalette::Text));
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
