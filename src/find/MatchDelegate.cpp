#include "find/MatchDelegate.h"
#include "find/FindModel.h"
#include "find/core/FindIndex.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
// The line drawText lays a single line out on: as wide as anything can be.
constexpr int kUnbounded = 0x01000000;

// What a font's characters are guessed to take, to know where a piece may be cut: the
// sum of their advances (kerning left out). Only characters of the font's own glyphs
// that run left to right are guessed (printable ASCII, Latin letters, the general
// punctuation): a character drawn from another font may make the line taller, one of
// another direction moves what is shown.
class Advances
{
public:
    explicit Advances(const QFont& font) : m_metrics(font), m_raw(QRawFont::fromFont(font))
    {
        for (char16_t c = 0x20; c < 0x7f; ++c)
            m_ascii[c] = m_raw.supportsCharacter(QChar(c)) ? m_metrics.horizontalAdvance(QChar(c)) : -1;
    }
    // -1 for a character that is not guessed.
    qreal of(QChar c)
    {
        const char16_t u = c.unicode();
        if (u < 0x80)
            return u >= 0x20 && u < 0x7f ? m_ascii[u] : -1;
        if (!((u >= 0xa0 && u < 0x250) || (u >= 0x2010 && u < 0x2028) || (u >= 0x2030 && u < 0x205f)))
            return -1;
        auto known = m_other.constFind(u);
        if (known == m_other.cend()) {
            if (m_other.size() > 1024)
                m_other.clear();
            known = m_other.insert(u, m_raw.supportsCharacter(c) ? m_metrics.horizontalAdvance(c) : -1);
        }
        return *known;
    }

private:
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    std::array<qreal, 128> m_ascii{};
    QHash<char16_t, qreal> m_other;
};

Advances& advancesOf(const QFont& font)
{
    // The two fonts of the column (and a few more should the view's font change).
    static std::vector<std::pair<QFont, std::unique_ptr<Advances>>> fonts;
    for (auto& f : fonts)
        if (f.first == font)
            return *f.second;
    if (fonts.size() >= 8)
        fonts.clear();
    fonts.emplace_back(font, std::make_unique<Advances>(font));
    return *fonts.back().second;
}

// How much of a piece to lay out: a start guessed to reach past `beyond`, or all of it
// when any of its characters is not guessed (the part cut off included).
qsizetype lengthToLayOut(const QString& piece, const QFont& font, qreal beyond)
{
    Advances& advances = advancesOf(font);
    qreal width = 0;
    qsizetype cut = piece.size();
    for (qsizetype i = 0; i < piece.size(); ++i) {
        const qreal advance = advances.of(piece[i]);
        if (advance < 0)
            return piece.size();
        width += advance;
        if (cut == piece.size() && width > beyond)
            cut = i + 1;
    }
    return cut;
}

// What drawText changes in a text or lays out otherwise than on one line: none of it
// is in a piece drawn through its own layout.
bool laidOutAsIs(const QString& piece)
{
    for (QChar c : piece)
        if (c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// Draws a piece as drawText(room, kFlags, piece) draws it, and returns the advance
// QFontMetrics gives it (when asked; for a piece reaching past the room, any advance
// past it).
int drawPiece(QPainter* painter, const QRect& room, const QString& piece, bool advanceWanted)
{
    if (painter->layoutDirection() == Qt::RightToLeft || !laidOutAsIs(piece)) {
        painter->drawText(room, kFlags, piece);
        return advanceWanted ? QFontMetrics(painter->font()).horizontalAdvance(piece) : 0;
    }
    const QFont font = painter->font();
    // A piece guessed to reach well past the room is laid out only so far: what comes
    // after that start is not shown, and far enough from the edge that nothing of it
    // reaches back in (a glyph's ink left of its place, a kerned pair, a shaping).
    const int past = 2 * QFontMetrics(font).height();
    const qsizetype length = lengthToLayOut(piece, font, 1.1 * room.width() + 2 * past);
    QTextLayout layout(length < piece.size() ? piece.left(length) : piece, font);
    QTextOption option;
    option.setTextDirection(painter->layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    // Kept shaped after the layout: drawing it would otherwise shape the text again.
    layout.setCacheEnabled(true);
    const auto layOut = [&layout] {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(kUnbounded);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        return line;
    };
    QTextLine line = layOut();
    // A wrong guess costs the time of laying it out whole, never the look.
    if (length < piece.size() && line.horizontalAdvance() <= room.width() + past) {
        layout.setText(piece);
        line = layOut();
    }
    // Centred as drawText centres a line, on a whole pixel.
    const qreal height = line.ascent() + line.descent();
    qreal top = (room.height() - height) / 2;
    const QTransform& transform = painter->transform();
    if (transform.type() <= QTransform::TxScale && transform.m22() != 0)
        top = -qRound(-top * transform.m22()) / transform.m22();
    const bool clipped =
        !QRectF(room).contains(QRectF(room.x(), room.y() + top, line.naturalTextWidth(), height));
    if (clipped) {
        painter->save();
        painter->setClipRect(room, Qt::IntersectClip);
    }
    line.draw(painter, QPointF(room.x(), room.y() + top));
    if (clipped)
        painter->restore();
    return advanceWanted ? qRound(line.horizontalAdvance()) : 0;
}

} // namespace

void MatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString marked = index.data(FindModel::MarkedTextRole).toString();
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
    painter->save();
    painter->setClipRect(area);
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    QFont bold = opt.font;
    bold.setBold(true);
    // The pieces between the marks, each starting where the one before it ends, until
    // one reaches past the edge. The last piece needs no advance: nothing goes after it.
    int x = area.left();
    bool inMatch = false;
    qsizetype from = 0;
    while (from <= marked.size() && x <= area.right()) {
        qsizetype to = from;
        while (to < marked.size() && marked[to] != FindIndex::kMatchStart &&
               marked[to] != FindIndex::kMatchEnd)
            ++to;
        if (to > from) {
            painter->setFont(inMatch ? bold : opt.font);
            x += drawPiece(painter, QRect(x, area.top(), area.right() - x + 1, area.height()),
                           marked.mid(from, to - from), to < marked.size());
        }
        if (to < marked.size())
            inMatch = marked[to] == FindIndex::kMatchStart;
        from = to + 1;
    }
    painter->restore();
}
