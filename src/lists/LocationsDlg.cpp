/*
 * Sets the shared records window up for the location table, with one column.
 */
#include "lists/LocationsDlg.h"

#include "db/Identifiers.h"
#include "lists/LocationDlg.h"

void WithLocationsLayout::createLayout(QDialog* w)
{
    RecordList::createListLayout(w, kSize, TAB_locations, "TAB_locations", BTN_Close, 177);
}

LocationsDlg::LocationsDlg(QWidget* parent) : RecordsWindow(parent)
{
    // Must come first: the table and button pointers are null until then.
    createLayout(this);
    setUp<LocationDlg>(
        TAB_locations, BTN_Close,
        {tr("Locations list"), Sql::LOCATION, {{Sql::LABEL, tr("Label")}}, tr("Delete location ?")});
}
