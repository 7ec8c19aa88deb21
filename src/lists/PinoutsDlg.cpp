#include "lists/PinoutsDlg.h"

#include "db/Identifiers.h"
#include "lists/PinoutDlg.h"
#include "lists/RecordList.h"
#include "ui/Layout.h"

#include <QMenu>
#include <QPushButton>

void WithPinoutsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_pinouts = new SqlArray(w);
    BTN_Close = new QPushButton(QDialog::tr("Close"), w);
    TAB_pinouts->setObjectName("TAB_pinouts");
    BTN_Close->setObjectName("BTN_Close");
    place(kSize, {{TAB_pinouts, xw(4, 436), tb(8, 4)}, {BTN_Close, xw(452, 56), tb(8, 277)}});
}

PinoutsDlg::PinoutsDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("Pinouts list"));
    BTN_Close->setAutoDefault(false);
    TAB_pinouts->setTable(Sql::PINOUT, Sql::ID);
    TAB_pinouts->addColumn(Sql::LABEL, tr("Label"));
    TAB_pinouts->addColumn(Sql::PIN_SIZE, tr("Pin size"));
    TAB_pinouts->addColumn(Sql::DETAIL, tr("Detail"));
    TAB_pinouts->setMenuBuilder([this](QMenu& menu) {
        RecordList::fillMenu(
            menu, this, [this] { create(); }, [this] { edit(); }, [this] { remove(); });
    });
    connect(TAB_pinouts, &SqlArray::doubleClicked, this, &PinoutsDlg::edit);
    connect(BTN_Close, &QPushButton::clicked, this, [this] { done(999); });
    TAB_pinouts->query();
}

void PinoutsDlg::create()
{
    RecordList::create<PinoutDlg>(*TAB_pinouts, Sql::PINOUT);
}

void PinoutsDlg::edit()
{
    RecordList::edit<PinoutDlg>(*TAB_pinouts, Sql::PINOUT);
}

void PinoutsDlg::remove()
{
    RecordList::remove(*TAB_pinouts, Sql::PINOUT, tr("Delete pinout ?"));
}
