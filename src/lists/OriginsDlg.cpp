/*
 * Supplies the shared list window with the origins' table, three text columns and delete question;
 * reading, editing in OriginDlg and removing are done by that shared code.
 */
#include "lists/OriginsDlg.h"

#include "db/Identifiers.h"
#include "lists/OriginDlg.h"

void WithOriginsLayout::createLayout(QDialog* w)
{
    RecordList::createListLayout(w, kSize, TAB_origins, "TAB_origins", BTN_Close, 277);
}

OriginsDlg::OriginsDlg(QWidget* parent) : RecordsWindow(parent)
{
    createLayout(this);
    setUp<OriginDlg>(
        TAB_origins, BTN_Close,
        {tr("Origins list"),
         Sql::ORIGIN,
         {{Sql::NAME, tr("Name")}, {Sql::ORIGIN, tr("Origin")}, {Sql::COMMENTARY, tr("Comment")}},
         tr("Delete origin ?")});
}
