#include "ui/SqlArrayModel.h"

#include "db/KeyedListModel.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

void SqlArrayModel::sortRows(int viewColumn, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    // Each text's sort key is built once, all of them in one block: comparing
    // folded texts afresh at every one of the sort's comparisons is what made a
    // long list slow to sort. The rows are sorted as small entries holding the
    // first 16 bytes of their key as two numbers, zero-padded: most comparisons end
    // there without leaving the entries. A key never holds a zero where a longer one
    // goes on, so the padding orders a shorter key first as the bytes would.
    struct Entry
    {
        quint64 high = 0, low = 0;
        quint32 start = 0; // of the key's bytes past the first 16
        int row = 0;
    };
    const size_t n = m_shown.size();
    std::vector<Entry> entries(n);
    std::vector<qsizetype> ends(n);
    QByteArray keys;
    keys.reserve(qsizetype(n) * 24);
    const Convert* convert = viewColumn > 0 ? m_owner->m_columns[size_t(viewColumn - 1)].convert : nullptr;
    for (size_t i = 0; i < n; ++i) {
        QStringView text;
        // Empty texts first when ascending: an empty key sorts before every other.
        if (!convert && m_rows.textOf(m_shown[i], viewColumn, text))
            TextSearch::appendSortKey(text, keys);
        else {
            const QVariant v = m_rows.value(m_shown[i], viewColumn);
            TextSearch::appendSortKey(convert ? convert->format(v).toString() : v.toString(), keys);
        }
        ends[i] = keys.size();
    }
    const char* block = keys.constData();
    qsizetype start = 0;
    for (size_t i = 0; i < n; ++i) {
        uchar bytes[16] = {};
        std::memcpy(bytes, block + start, size_t(std::min<qsizetype>(16, ends[i] - start)));
        entries[i] = {qFromBigEndian<quint64>(bytes), qFromBigEndian<quint64>(bytes + 8),
                      quint32(std::min<qsizetype>(start + 16, ends[i])), int(i)};
        start = ends[i];
    }
    // Equal keys keep the order the rows had, so that sorting twice changes nothing.
    const auto before = [&](const Entry& a, const Entry& b) {
        const Entry& x = order == Qt::AscendingOrder ? a : b;
        const Entry& y = order == Qt::AscendingOrder ? b : a;
        if (x.high != y.high)
            return x.high < y.high;
        if (x.low != y.low)
            return x.low < y.low;
        const qsizetype lx = ends[size_t(x.row)] - x.start, ly = ends[size_t(y.row)] - y.start;
        const int c = std::memcmp(block + x.start, block + y.start, size_t(std::min(lx, ly)));
        if (c != 0)
            return c < 0;
        if (lx != ly)
            return lx < ly;
        return a.row < b.row;
    };
    // The rows come in the statement's order, which for a list read by name is
    // often this one already: checking costs one pass, sorting many.
    if (!std::is_sorted(entries.begin(), entries.end(), before))
        std::sort(entries.begin(), entries.end(), before);
    std::vector<int> sorted(n);
    std::vector<int> newRowOf(n);
    for (size_t i = 0; i < n; ++i) {
        sorted[i] = m_shown[size_t(entries[i].row)];
        newRowOf[size_t(entries[i].row)] = int(i);
    }
    const QModelIndexList previous = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& p : previous)
        after << (p.row() >= 0 && p.row() < int(n) ? index(newRowOf[size_t(p.row())], p.column())
                                                   : QModelIndex());
    m_shown = std::move(sorted);
    changePersistentIndexList(previous, after);
    emit layoutChanged();
}
