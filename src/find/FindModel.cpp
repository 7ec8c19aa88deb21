/*
 * Serves the found boards to the table from a list of IDs and a cache of rows filled on demand.
 * setResults replaces the list, the words and the state colours together and empties the cache.
 * After that data goes through row, which on a miss reads a whole block and has makeRow turn each
 * board into cell texts. Cached rows depend on all three, so change them only inside a model
 * reset.
 */
#include "find/FindModel.h"
#include "db/ShownText.h"

#include "db/Encodings.h"
#include "pcb/core/BoardList.h"

#include <QBrush>
#include <QSqlQuery>
#include <utility>

namespace {

// Rows are read from the index in blocks around the one asked for.
constexpr int kBlock = FindModel::kFirstRows;

QString plain(QString text)
{
    text.remove(FindIndex::kMatchStart);
    text.remove(FindIndex::kMatchEnd);
    return text;
}

} // namespace

std::vector<qint64> FindModel::setResults(std::vector<qint64> ids, const QStringList& words,
                                          const std::vector<FindIndex::Found>& first)
{
    beginResetModel();
    // The old vector goes back to the caller with its capacity, and FindDlg hands it to the next
    // search.
    std::vector<qint64> before = std::exchange(m_ids, std::move(ids));
    m_words = words;
    // Rows are cached by row number, so old ones would show under other boards.
    m_rows.clear();
    // Colours are read where the board list reads them, so a row looks as it does there.
    m_stateColours.clear();
    QSqlQuery q;
    q.setForwardOnly(true);
    if (q.exec("select ID, INK, PAPER from PCB_STATE"))
        while (q.next())
            m_stateColours.insert(q.value(0).toLongLong(), {Encoding::colorFromVariant(q.value(1)),
                                                            Encoding::colorFromVariant(q.value(2))});
    // A row is taken over only where its ID matches the list at the same position; one left out is
    // read later by row().
    for (int i = 0; i < int(first.size()) && i < int(m_ids.size()) && i < kFirstRows; ++i)
        if (first[i].board.id == m_ids[i])
            m_rows.insert(i, makeRow(&first[i]));
    endResetModel();
    return before;
}

// 0 means no board; FindDlg::OpenBoard tests for it.
qint64 FindModel::keyAt(int row) const
{
    return row >= 0 && row < int(m_ids.size()) ? m_ids[row] : 0;
}

int FindModel::rowOfKey(qint64 key) const
{
    // The binary search needs m_ids in ascending order. With 3, 7, 9 the key 7 gives row 1, while
    // 8 stops at 9, which differs, and gives -1.
    const auto it = std::lower_bound(m_ids.begin(), m_ids.end(), key);
    return it != m_ids.end() && *it == key ? int(it - m_ids.begin()) : -1;
}

int FindModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int FindModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

FindModel::Row FindModel::makeRow(const FindIndex::Found* f) const
{
    Row row;
    // A board the index did not return becomes a blank row without colours.
    if (!f)
        return row;
    const FindIndex::Board& b = f->board;
    row.cells[GameColumn] = BoardList::gameText(b.maker, b.game);
    row.cells[TypeColumn] = b.type;
    row.cells[TagColumn] = b.tag;
    row.cells[LocationColumn] = b.location;
    const auto colours = m_stateColours.constFind(b.stateId.toLongLong());
    // A null state converts to 0, so it is ruled out apart from the lookup.
    if (!b.stateId.isNull() && colours != m_stateColours.cend()) {
        row.ink = colours->first;
        row.paper = colours->second;
    }
    QStringList places, texts;
    for (const FindIndex::Match& m : f->matches) {
        places << FindIndex::placeName(m.place);
        QString text = m.text;
        text.replace(QLatin1Char('\n'), QLatin1String(" / "));
        texts << FindIndex::placeName(m.place) + ": " + text;
    }
    row.cells[PlacesColumn] = places.join(", ");
    row.marked = texts.join(QStringLiteral("  \u2014  "));
    // The same text without the marks, for display and tooltip; row.marked keeps them for
    // MatchDelegate.
    row.cells[TextColumn] = plain(row.marked);
    return row;
}

const FindModel::Row& FindModel::row(int r) const
{
    const auto cached = m_rows.constFind(r);
    if (cached != m_rows.cend())
        return *cached;
    // With blocks of 24 and 40 boards, row 30 reads rows 24 to 39.
    const int first = r - r % kBlock;
    const int last = std::min(int(m_ids.size()), first + kBlock);
    std::vector<qint64> ids(m_ids.begin() + first, m_ids.begin() + last);
    QHash<qint64, FindIndex::Found> found;
    // Keyed by ID, so the order of the answer does not matter.
    for (FindIndex::Found& f : FindIndex::found(ids, m_words))
        found.insert(f.board.id, std::move(f));
    // Every row of the block gets an entry, even a blank one, so the row asked for is there below
    // and is not read again.
    for (int i = first; i < last; ++i) {
        const auto f = found.constFind(m_ids[i]);
        m_rows.insert(i, makeRow(f != found.cend() ? &*f : nullptr));
    }
    return m_rows[r];
}

QVariant FindModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_ids.size()) || index.column() >= ColumnCount)
        return {};
    // The key comes straight from the list, without reading the index.
    if (role == Qt::UserRole)
        return m_ids[index.row()];
    // Other roles leave before row(), so asking for a font or an icon never causes a block to be
    // read.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole &&
        role != Qt::BackgroundRole && role != MarkedTextRole)
        return {};
    const Row& r = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return ShownText::cell(r.cells[index.column()]);
    case Qt::ToolTipRole:
        return index.column() == TextColumn ? QVariant(ShownText::toolTip(r.cells[TextColumn])) : QVariant();
    case MarkedTextRole:
        return index.column() == TextColumn ? QVariant(r.marked) : QVariant();
    case Qt::ForegroundRole:
        return index.column() == GameColumn && r.ink.isValid() ? QVariant(QBrush(r.ink)) : QVariant();
    case Qt::BackgroundRole:
        return index.column() == GameColumn && r.paper.isValid() ? QVariant(QBrush(r.paper)) : QVariant();
    default:
        return {};
    }
}

QVariant FindModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case GameColumn:
        return tr("Game");
    case TypeColumn:
        return tr("Type");
    case TagColumn:
        return tr("Tag");
    case LocationColumn:
        return tr("Location");
    case PlacesColumn:
        return tr("Found in");
    case TextColumn:
        return tr("Text");
    default:
        return {};
    }
}
