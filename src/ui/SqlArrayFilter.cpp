#include "ui/SqlArray.h"
#include "ui/SqlArrayModel.h"

void SqlArray::partition(std::vector<QVariantList>& rows)
{
    if (!m_rowFilter)
        return;
    std::vector<QVariantList> shown;
    shown.reserve(rows.size());
    for (QVariantList& row : rows) {
        if (m_rowFilter(row))
            shown.push_back(std::move(row));
        else
            m_filteredOut.push_back(std::move(row));
    }
    rows = std::move(shown);
}

bool SqlArray::setRowFilter(RowFilter filter)
{
    if (isEditing() && !accept())
        return false;
    std::vector<QVariantList> rows = m_model->rows;
    rows.reserve(rows.size() + m_filteredOut.size());
    for (QVariantList& row : m_filteredOut)
        rows.push_back(std::move(row));
    m_filteredOut.clear();
    m_rowFilter = std::move(filter);
    partition(rows);
    m_moving = true;
    m_model->setRows(std::move(rows));
    applySort();
    m_moving = false;
    setCurrentRow(rowCount() > 0 ? 0 : -1);
    return true;
}
