#include "lists/LocationsDlg.h"

#include "db/Identifiers.h"
#include "lists/LocationDlg.h"
#include "lists/RecordList.h"
#include "ui/Layout.h"

#include <QMenu>
#include <QPushButton>

void WithLocationsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_locations = new SqlArray(w);
    BTN_Close = new QPushButton(QDialog::tr("Close"), w);
    TAB_locations->setObjectName("TAB_locations");
    BTN_Close->setObjectName("BTN_Close");
    place(kSize, {{TAB_locations, xw(4, 436), tb(8, 4)}, {BTN_Close, xw(452, 56), tb(8, 177)}});
}

LocationsDlg::LocationsDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("Locations list"));
    BTN_Close->setAutoDefault(false);
    TAB_locations->setTable(Sql::LOCATION, Sql::ID);
    TAB_locations->addColumn(Sql::LABEL, tr("Label"));
    TAB_locations->setMenuBuilder([this](QMenu& menu) {
        RecordList::fillMenu(
            menu, this, [this] { create(); }, [this] { edit(); }, [this] { remove(); });
    });
    connect(TAB_locations, &SqlArray::doubleClicked, this, &LocationsDlg::edit);
    connect(BTN_Close, &QPushButton::clicked, this, [this] { done(999); });
    TAB_locations->query();
}

void LocationsDlg::create()
{
    RecordList::create<LocationDlg>(*TAB_locations, Sql::LOCATION);
}

void LocationsDlg::edit()
{
    RecordList::edit<LocationDlg>(*TAB_locations, Sql::LOCATION);
}

void LocationsDlg::remove()
{
    RecordList::remove(*TAB_locations, Sql::LOCATION, tr("Delete location ?"));
}
