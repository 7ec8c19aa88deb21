#pragma once

#include "db/Convert.h"
#include "db/KeyedListModel.h"
#include "db/ShownText.h"
#include "ui/SqlArray.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <array>
#include <cstring>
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
        // Each text's sort key is built once, all of them in one block: comparing
        // folded texts afresh at every one of the sort's comparisons is what made a
        // long list slow to sort.
        QByteArray keys;
        keys.reserve(qsizetype(rows.size()) * 64);
        std::vector<qsizetype> start(rows.size() + 1, 0);
        // The first 16 bytes of each key as two numbers, zero-padded: most comparisons
        // end there. A key never holds a zero where a longer one goes on, so the
        // padding orders a shorter key first as the bytes would.
        std::vector<std::array<quint64, 2>> prefix(rows.size());
        std::vector<int> order_(rows.size());
        const Convert* convert =
            viewColumn > 0 ? m_owner->m_columns[size_t(viewColumn - 1)].convert : nullptr;
        for (int i = 0; i < int(rows.size()); ++i) {
            const QVariant& v = rows[size_t(i)][viewColumn];
            // Empty texts first when ascending: an empty key sorts before every other.
            TextSearch::appendSortKey(convert ? convert->format(v).toString() : v.toString(), keys);
            start[size_t(i) + 1] = keys.size();
            order_[i] = i;
        }
        const char* block = keys.constData();
        for (size_t i = 0; i < rows.size(); ++i) {
            unsigned char bytes[16] = {};
            std::memcpy(bytes, block + start[i], size_t(std::min<qsizetype>(16, start[i + 1] - start[i])));
            quint64 a = 0, b = 0;
            for (int k = 0; k < 8; ++k) {
                a = (a << 8) | bytes[k];
                b = (b << 8) | bytes[8 + k];
            }
            prefix[i] = {a, b};
        }
        auto less = [&](int a, int b) {
            const auto& pa = prefix[size_t(a)];
            const auto& pb = prefix[size_t(b)];
            if (pa != pb)
                return pa < pb;
            const qsizetype la = std::max<qsizetype>(0, start[size_t(a) + 1] - start[size_t(a)] - 16),
                            lb = std::max<qsizetype>(0, start[size_t(b) + 1] - start[size_t(b)] - 16);
            const int c = std::memcmp(block + start[size_t(a)] + 16, block + start[size_t(b)] + 16,
                                      size_t(std::min(la, lb)));
            return c != 0 ? c < 0 : la < lb;
        };
        auto before_ = [&](int a, int b) { return order == Qt::AscendingOrder ? less(a, b) : less(b, a); };
        // The rows come in the statement's order, which for a list read by name is
        // mostly this one already: checking costs one pass, sorting many.
        if (!std::is_sorted(order_.begin(), order_.end(), before_))
            std::stable_sort(order_.begin(), order_.end(), before_);
        std::vector<QVariantList> sorted;
        sorted.reserve(rows.size());
        std::vector<int> newRowOf(rows.size());
        for (int i = 0; i < int(order_.size()); ++i) {
            sorted.push_back(std::move(rows[size_t(order_[size_t(i)])]));
            newRowOf[size_t(order_[size_t(i)])] = i;
        }
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& p : before)
            after << (p.row() >= 0 && p.row() < int(newRowOf.size())
                          ? index(newRowOf[size_t(p.row())], p.column())
                          : QModelIndex());
        rows = std::move(sorted);
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    std::vector<QVariantList> rows;

private:
    SqlArray* m_owner;
};
