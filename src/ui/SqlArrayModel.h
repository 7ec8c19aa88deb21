#pragma once

#include "db/Convert.h"
#include "db/ShownText.h"
#include "ui/SqlArray.h"
#include "ui/SqlArrayRows.h"

#include <QAbstractTableModel>
#include <vector>

// The rows on screen: each a record of the rows read (SqlArrayRows), the key first,
// then the stored value of every shown column. The records the row filter keeps
// aside stay in the same store; only their order of showing is kept here.
class SqlArrayModel : public QAbstractTableModel
{
public:
    explicit SqlArrayModel(SqlArray* owner) : QAbstractTableModel(owner), m_owner(owner) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_shown.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 1 + int(m_owner->m_columns.size());
    }

    QVariant value(int row, int viewColumn) const { return m_rows.value(m_shown[size_t(row)], viewColumn); }
    QVariantList values(int row) const { return m_rows.values(m_shown[size_t(row)]); }
    int record(int row) const { return m_shown[size_t(row)]; }

    QVariant shown(int row, int viewColumn) const
    {
        const QVariant v = value(row, viewColumn);
        if (viewColumn == 0)
            return v;
        const Convert* c = m_owner->m_columns[size_t(viewColumn - 1)].convert;
        return c ? c->format(v) : v;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return ShownText::cell(shown(index.row(), index.column()));
        if (role == Qt::EditRole)
            return value(index.row(), index.column());
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section > 0)
            return m_owner->m_columns[size_t(section - 1)].heading;
        return {};
    }

    // Every record dropped, then `fill` adds the new ones to `rows` and says which
    // show, in which order; the view is told once.
    template <class Fill> void reset(Fill fill)
    {
        beginResetModel();
        m_rows.clear(columnCount());
        m_shown.clear();
        fill(m_rows, m_shown);
        endResetModel();
    }
    // The same records shown in another choice or order.
    void show(std::vector<int> records)
    {
        beginResetModel();
        m_shown = std::move(records);
        endResetModel();
    }
    const SqlArrayRows& rows() const { return m_rows; }
    const std::vector<int>& shownRecords() const { return m_shown; }

    void appendRow(const QVariantList& r)
    {
        beginInsertRows({}, int(m_shown.size()), int(m_shown.size()));
        m_shown.push_back(m_rows.append(r));
        endInsertRows();
    }
    void removeRowAt(int row)
    {
        beginRemoveRows({}, row, row);
        m_shown.erase(m_shown.begin() + row);
        endRemoveRows();
    }
    void replaceRow(int row, const QVariantList& r)
    {
        m_rows.replace(m_shown[size_t(row)], r);
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    void sortRows(int viewColumn, Qt::SortOrder order);

private:
    SqlArray* m_owner;
    SqlArrayRows m_rows;
    std::vector<int> m_shown;
};
