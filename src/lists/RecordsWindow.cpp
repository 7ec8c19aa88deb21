/*
 * Does the part of the window's set-up that does not depend on the record dialog. The setUp
 * template stores the create and edit functions first and then calls configure, which connects
 * them to the menu and the double click.
 */
#include "lists/RecordsWindow.h"

#include "db/Identifiers.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QMenu>
#include <QPushButton>

void RecordsWindow::configure(SqlArray* list, QPushButton* close, const Shape& shape)
{
    m_list = list;
    m_table = shape.table;
    m_removeQuestion = shape.removeQuestion;
    setWindowTitle(shape.title);
    close->setAutoDefault(false);
    list->setTable(shape.table, Sql::ID);
    for (const auto& [column, heading] : shape.columns)
        list->addColumn(column, heading);
    list->setMenuBuilder([this](QMenu& menu) {
        RecordList::fillMenu(
            menu, this, [this] { create(); }, [this] { edit(); }, [this] { remove(); });
    });
    connect(list, &SqlArray::doubleClicked, this, &RecordsWindow::edit);
    connect(close, &QPushButton::clicked, this, [this] { done(kClosedByButton); });
    // Comes last, when the list knows its table, key and columns.
    list->query();
}

void RecordsWindow::remove()
{
    RecordList::remove(*m_list, m_table, m_removeQuestion);
}
