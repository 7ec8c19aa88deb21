/*
 * Splits the records read into those on screen and those a row filter keeps aside. A change of
 * filter pools both groups and splits them again, so the split itself needs no new query.
 */
#include "ui/SqlArray.h"
#include "ui/SqlArrayModel.h"

void SqlArray::partition(const SqlArrayRows& rows, std::vector<int>& shown)
{
    if (!m_rowFilter)
        return;
    std::vector<int> kept;
    kept.reserve(shown.size());
    // The filter looks at each row in turn and keeps nothing of it: its texts are lent.
    QVariantList row;
    for (int record : shown) {
        rows.borrow(record, row);
        if (m_rowFilter(row))
            kept.push_back(record);
        else
            m_filteredOut.push_back(record);
    }
    shown = std::move(kept);
}

bool SqlArray::setRowFilter(RowFilter filter)
{
    if (isEditing() && !accept())
        return false;
    std::vector<int> records = m_model->shownRecords();
    records.insert(records.end(), m_filteredOut.begin(), m_filteredOut.end());
    // Emptied before partition, which only appends to it: otherwise a record refused again would
    // be listed twice.
    m_filteredOut.clear();
    m_rowFilter = std::move(filter);
    partition(m_model->rows(), records);
    m_moving = true;
    m_model->show(std::move(records));
    applySort();
    m_moving = false;
    setCurrentRow(rowCount() > 0 ? 0 : -1);
    return true;
}
