/*
 * Serves BoardList::Rows to the table view: setRows swaps in a whole new set, data() answers from
 * it, and sort() rearranges it in place. Rows are known to callers by board key, with keyAt and
 * rowOfKey translating between key and current row.
 */
#include "pcb/PcbsModel.h"
#include "db/ShownText.h"

#include <QBrush>

void PcbsModel::setRows(BoardList::Rows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Any row out of range gives 0, which callers take as "no board".
qint64 PcbsModel::keyAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].id : 0;
}

int PcbsModel::rowOfKey(qint64 key) const
{
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i].id == key)
            return i;
    return -1;
}

int PcbsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PcbsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant PcbsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const BoardList::Row& r = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return ShownText::cell(m_rows.cell(r, index.column()));
    case Qt::ForegroundRole:
        // Only the first column is coloured; an invalid colour yields an empty value and the view
        // uses its own.
        if (index.column() == 0 && m_rows.colours(r).ink.isValid())
            return QBrush(m_rows.colours(r).ink);
        return {};
    case Qt::BackgroundRole:
        if (index.column() == 0 && m_rows.colours(r).paper.isValid())
            return QBrush(m_rows.colours(r).paper);
        return {};
    case Qt::UserRole:
        return r.id;
    default:
        return {};
    }
}

QVariant PcbsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return tr("Game");
    case 1:
        return tr("Type");
    case 2:
        return tr("Tag");
    case 3:
        return tr("Location");
    default:
        return {};
    }
}

void PcbsModel::sort(int column, Qt::SortOrder sortOrder)
{
    if (column < 0 || column > 3)
        return;
    // Must precede the reordering: views and selections save their positions as persistent indexes
    // on this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> order = m_rows.sortedOrder(column, sortOrder == Qt::AscendingOrder);
    // Turns "old row at each new place" into "new place of each old row": order {2, 0, 1} gives
    // {1, 2, 0}, so old row 0 lands in row 1.
    std::vector<int> newRowOf(order.size());
    for (int i = 0; i < int(order.size()); ++i)
        newRowOf[size_t(order[size_t(i)])] = i;
    m_rows.reorder(order);
    // Moves the saved indexes along with their boards, so cursor and selection stay on the same
    // board.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& i : before)
        after << index(newRowOf[i.row()], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
