#pragma once

#include "pcb/core/BoardList.h"

#include <QAbstractTableModel>

// The board list's rows, their texts held once: filled in one reset, sorted in memory.
class PcbsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(BoardList::Rows rows);
    const BoardList::Rows& rows() const { return m_rows; }
    qint64 keyAt(int row) const;
    int rowOfKey(qint64 key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Stable, by the shown text of the column, ignoring case first.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    BoardList::Rows m_rows;
};
