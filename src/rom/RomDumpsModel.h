#pragma once

#include "rom/core/DumpScan.h"

#include <QAbstractTableModel>
#include <vector>

// The lines of the ROM dumps window, appended as the reading thread hands them over.
class RomDumpsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void append(const QList<DumpRow>& rows);
    void clear();
    const DumpRow& row(int i) const { return m_rows[std::size_t(i)]; }
    const std::vector<DumpRow>& rows() const { return m_rows; }

private:
    std::vector<DumpRow> m_rows;
};
