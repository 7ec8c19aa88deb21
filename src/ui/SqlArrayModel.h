#pragma once

#include "db/Convert.h"
#include "db/KeyedListModel.h"
#include "db/ShownText.h"
#include "ui/SqlArray.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <vector>

// The rows on screen: each holds the key first, then the stored value of every
// shown column.
class SqlArrayModel : public QAbstractTableModel
{
public:
    explicit SqlArrayModel(SqlArray* owner) : QAbstractTableModel(owner), m_owner(owner) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : 1 + int(m_owner->m_columns.size());
    }

    QVariant shown(int row, int viewColumn) const
    {
        const QVariant& v = rows[row][viewColumn];
        if (viewColumn == 0)
            return v;
        const Convert* c = m_owner->m_columns[viewColumn - 1].convert;
        return c ? c->format(v) : v;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return ShownText::cell(shown(index.row(), index.column()));
        if (role == Qt::EditRole)
            return rows[index.row()][index.column()];
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section > 0)
            return m_owner->m_columns[section - 1].heading;
        return {};
    }

    void setRows(std::vector<QVariantList> r)
    {
        beginResetModel();
        rows = std::move(r);
        endResetModel();
    }
    void appendRow(const QVariantList& r)
    {
        beginInsertRows({}, int(rows.size()), int(rows.size()));
        rows.push_back(r);
        endInsertRows();
    }
    void removeRowAt(int row)
    {
        beginRemoveRows({}, row, row);
        rows.erase(rows.begin() + row);
        endRemoveRows();
    }
    void replaceRow(int row, const QVariantList& r)
    {
        rows[row] = r;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    void sortRows(int viewColumn, Qt::SortOrder order)
    {
        emit layoutAboutToBeChanged();
        std::vector<QString> texts;
        std::vector<int> order_(rows.size());
        texts.reserve(rows.size());
        for (int i = 0; i < int(rows.size()); ++i) {
            texts.push_back(shown(i, viewColumn).toString());
            order_[i] = i;
        }
        // Empty texts first when ascending.
        auto less = [&](int a, int b) {
            const QString& x = texts[size_t(a)];
            const QString& y = texts[size_t(b)];
            if (x.isEmpty() || y.isEmpty())
                return x.isEmpty() && !y.isEmpty();
            return TextSearch::sortsBefore(x, y);
        };
        auto before_ = [&](int a, int b) { return order == Qt::AscendingOrder ? less(a, b) : less(b, a); };
        // The rows come in the statement's order, which for a list read by name is
        // mostly this one already: checking costs one pass, sorting many.
        if (!std::is_sorted(order_.begin(), order_.end(), before_))
            std::stable_sort(order_.begin(), order_.end(), before_);
        std::vector<QVariantList> sorted;
        for (int i : order_)
            sorted.push_back(rows[i]);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& p : before) {
            const int newRow = int(std::find(order_.begin(), order_.end(), p.row()) - order_.begin());
            after << index(newRow, p.column());
        }
        rows = std::move(sorted);
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    std::vector<QVariantList> rows;

private:
    SqlArray* m_owner;
};
