#include "ui/ColumnWeights.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ColumnWeights {

void apply(QTableView* view, const std::vector<int>& weights, Fit fit, const Measure& measure)
{
    QHeaderView* header = view->horizontalHeader();
    const std::size_t n = std::min(weights.size(), std::size_t(std::max(header->count(), 0)));
    if (n == 0)
        return;
    // The width left of the vertical scroll bar, whether it shows now or not.
    const int client = view->width() - 2 * view->frameWidth() -
                       view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    std::vector<int> width(n, 0);
    std::vector<bool> fixed(n, false);
    long long remaining = client;
    long long weightLeft = 0;
    for (std::size_t i = 0; i < n; ++i)
        weightLeft += weights[i];
    if (fit == Fit::Contents) {
        std::vector<int> need(n, 0);
        std::vector<int> least(n, 0);
        // Only the rows a screen holds from the top one: the table's own measure goes
        // through up to a thousand rows when it has just been given new ones, and a
        // model that reads its rows on demand then reads them all.
        const QModelIndex topIndex = view->indexAt(QPoint(0, 0));
        const int top = topIndex.isValid() ? topIndex.row() : 0;
        const int rowHeight = std::max(1, view->verticalHeader()->defaultSectionSize());
        const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
        const int bottom = std::min(rows - 1, top + view->viewport()->height() / rowHeight + 1);
        for (std::size_t i = 0; i < n; ++i) {
            least[i] = header->sectionSizeHint(int(i));
            int hint = 0;
            for (int r = top; r <= bottom; ++r) {
                const QModelIndex cell = view->model()->index(r, int(i), view->rootIndex());
                hint = std::max(hint, (measure ? measure(cell) : view->sizeHintForIndex(cell).width()) +
                                          (view->showGrid() ? 1 : 0));
            }
            need[i] = std::max(least[i], hint);
        }
        for (;;) {
            std::size_t pick = n;
            for (std::size_t i = 0; i < n; ++i) {
                if (fixed[i] || weightLeft <= 0)
                    continue;
                const long long share = remaining * weights[i] / weightLeft;
                if (need[i] > share && (pick == n || need[i] < need[pick]))
                    pick = i;
            }
            if (pick == n)
                break;
            long long othersLeast = 0;
            for (std::size_t i = 0; i < n; ++i)
                if (!fixed[i] && i != pick)
                    othersLeast += least[i];
            if (remaining - need[pick] < othersLeast)
                break;
            fixed[pick] = true;
            width[pick] = need[pick];
            remaining -= need[pick];
            weightLeft -= weights[pick];
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!fixed[i] && weightLeft > 0)
            width[i] = int(remaining * weights[i] / weightLeft);
    // The last column stretches over what is left.
    for (std::size_t i = 0; i + 1 < n; ++i)
        header->resizeSection(int(i), width[i]);
}

int plainTextWidth(const QTableView* view, const QString& text)
{
    // As the style lays out an item's text for its size hint: lines as wide as
    // anything can be, the widest line's natural width rounded up, and the text
    // margin on either side.
    constexpr int kUnbounded = std::numeric_limits<int>::max() / 256;
    QTextLayout layout(text, view->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kUnbounded);
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return int(std::ceil(width)) + 2 * margin;
}

} // namespace ColumnWeights
