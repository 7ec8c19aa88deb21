#pragma once

#include "find/core/FindIndex.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <vector>

// The Find window's results: the boards found, in board ID order. A row's texts
// are read from the index when the view first asks for them, so a word found in
// every board shows as fast as the index answers.
class FindModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { GameColumn, TypeColumn, TagColumn, LocationColumn, PlacesColumn, TextColumn, ColumnCount };
    // The text column's text with the found words between FindIndex::kMatchStart and kMatchEnd.
    static constexpr int MarkedTextRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Rows are read from the index in blocks of this many; the search brings the first one.
    static constexpr int kFirstRows = 24;
    // Returns the boards it listed until then, for their storage.
    std::vector<qint64> setResults(std::vector<qint64> ids, const QStringList& words,
                                   const std::vector<FindIndex::Found>& first = {});
    qint64 keyAt(int row) const;
    int rowOfKey(qint64 key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        QString cells[ColumnCount];
        QString marked;
        QColor ink, paper;
    };
    const Row& row(int r) const;
    Row makeRow(const FindIndex::Found* found) const;

    std::vector<qint64> m_ids;
    QStringList m_words;
    QHash<qint64, std::pair<QColor, QColor>> m_stateColours;
    mutable QHash<int, Row> m_rows;
};
