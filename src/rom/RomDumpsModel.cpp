/*
 * Holds the dumps read so far and serves them to the table view, one row per dump. Cell texts are
 * made anew from the DumpRow at each request, so the rows are the only state, and append() and
 * clear() announce each change to the views.
 */
#include "rom/RomDumpsModel.h"
#include "db/ShownText.h"

#include "rom/core/DumpTable.h"

#include <QBrush>
#include <QColor>

// The table is flat: only the invalid root index has rows.
int RomDumpsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RomDumpsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DumpTable::ColumnCount;
}

QVariant RomDumpsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DumpRow& r = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return ShownText::cell(DumpTable::cells(r).value(index.column()));
    case Qt::ToolTipRole:
        return ShownText::toolTip(DumpTable::cells(r).value(index.column()));
    case Qt::TextAlignmentRole:
        return index.column() == DumpTable::Size ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ForegroundRole:
        // What could not be read, and what looks wrong, stand out from the sound dumps.
        if (!r.ok())
            return QBrush(QColor(170, 0, 0));
        // Reached only by readable dumps: an unreadable one is red across its whole row, while a
        // problem colours just its own cell.
        if (index.column() == DumpTable::Problems && !r.problems.isEmpty())
            return QBrush(QColor(170, 85, 0));
        return {};
    default:
        return {};
    }
}

QVariant RomDumpsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return DumpTable::headers().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void RomDumpsModel::append(const QList<DumpRow>& rows)
{
    if (rows.isEmpty())
        return;
    // Both ends are inclusive: 3 lines added to 10 become rows 10 to 12. An empty list would give
    // 10 to 9, hence the early return.
    beginInsertRows({}, rowCount(), rowCount() + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    endInsertRows();
}

void RomDumpsModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}
