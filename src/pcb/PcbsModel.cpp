#include "pcb/PcbsModel.h"
#include "db/ShownText.h"

#include <QBrush>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {

const QString& cell(const BoardList::Row& r, int column)
{
    switch (column) {
    case 0:
        return r.game;
    case 1:
        return r.type;
    case 2:
        return r.tag;
    default:
        return r.location;
    }
}

} // namespace

void PcbsModel::setRows(std::vector<BoardList::Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

qint64 PcbsModel::keyAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[row].id : 0;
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
    const BoardList::Row& r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return ShownText::cell(cell(r, index.column()));
    case Qt::ForegroundRole:
        if (index.column() == 0 && r.ink.isValid())
            return QBrush(r.ink);
        return {};
    case Qt::BackgroundRole:
        if (index.column() == 0 && r.paper.isValid())
            return QBrush(r.paper);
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

void PcbsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column > 3)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // A column holds few distinct texts (types, locations) or many (tags): the
    // texts are compared once each, distinct ones only, and the rows sorted by the
    // rank of their text. Only identical texts compare equal, so this is the same
    // stable order as comparing the rows' texts directly.
    QHash<QString, int> rankOf;
    for (const BoardList::Row& r : m_rows)
        rankOf.insert(cell(r, column), 0);
    QStringList distinct = rankOf.keys();
    std::sort(distinct.begin(), distinct.end(), [order](const QString& x, const QString& y) {
        int c = x.compare(y, Qt::CaseInsensitive);
        if (c == 0)
            c = x.compare(y, Qt::CaseSensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    for (int i = 0; i < int(distinct.size()); ++i)
        rankOf[distinct[i]] = i;
    std::vector<int> rank(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
        rank[i] = rankOf.value(cell(m_rows[i], column));
    std::vector<int> perm(m_rows.size());
    std::iota(perm.begin(), perm.end(), 0);
    std::stable_sort(perm.begin(), perm.end(), [&rank](int a, int b) { return rank[a] < rank[b]; });
    std::vector<BoardList::Row> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (int i = 0; i < int(perm.size()); ++i) {
        sorted.push_back(std::move(m_rows[perm[i]]));
        newRowOf[perm[i]] = i;
    }
    m_rows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& i : before)
        after << index(newRowOf[i.row()], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
