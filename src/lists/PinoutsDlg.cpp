/*
 * Supplies the shared list window with the pinouts' table, three text columns and delete question;
 * rows are created and edited through PinoutDlg, given as the template argument.
 */
#include "lists/PinoutsDlg.h"

#include "db/Identifiers.h"
#include "lists/PinoutDlg.h"

void WithPinoutsLayout::createLayout(QDialog* w)
{
    RecordList::createListLayout(w, kSize, TAB_pinouts, "TAB_pinouts", BTN_Close, 277);
}

PinoutsDlg::PinoutsDlg(QWidget* parent) : RecordsWindow(parent)
{
    createLayout(this);
    setUp<PinoutDlg>(
        TAB_pinouts, BTN_Close,
        {tr("Pinouts list"),
         Sql::PINOUT,
         {{Sql::LABEL, tr("Label")}, {Sql::PIN_SIZE, tr("Pin size")}, {Sql::DETAIL, tr("Detail")}},
         tr("Delete pinout ?")});
}
