#include "lists/OriginsDlg.h"

#include "db/Identifiers.h"
#include "lists/OriginDlg.h"
#include "lists/RecordList.h"
#include "ui/Layout.h"

#include <QMenu>
#include <QPushButton>

void WithOriginsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_origins = new SqlArray(w);
    BTN_Close = new QPushButton(QDialog::tr("Close"), w);
    TAB_origins->setObjectName("TAB_origins");
    BTN_Close->setObjectName("BTN_Close");
    place(kSize, {{TAB_origins, xw(4, 436), tb(8, 4)}, {BTN_Close, xw(452, 56), tb(8, 277)}});
}

OriginsDlg::OriginsDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("Origins list"));
    BTN_Close->setAutoDefault(false);
    TAB_origins->setTable(Sql::ORIGIN, Sql::ID);
    TAB_origins->addColumn(Sql::NAME, tr("Name"));
    TAB_origins->addColumn(Sql::ORIGIN, tr("Origin"));
    TAB_origins->addColumn(Sql::COMMENTARY, tr("Comment"));
    TAB_origins->setMenuBuilder([this](QMenu& menu) {
        RecordList::fillMenu(
            menu, this, [this] { create(); }, [this] { edit(); }, [this] { remove(); });
    });
    connect(TAB_origins, &SqlArray::doubleClicked, this, &OriginsDlg::edit);
    connect(BTN_Close, &QPushButton::clicked, this, [this] { done(999); });
    TAB_origins->query();
}

void OriginsDlg::create()
{
    RecordList::create<OriginDlg>(*TAB_origins, Sql::ORIGIN);
}

void OriginsDlg::edit()
{
    RecordList::edit<OriginDlg>(*TAB_origins, Sql::ORIGIN);
}

void OriginsDlg::remove()
{
    RecordList::remove(*TAB_origins, Sql::ORIGIN, tr("Delete origin ?"));
}
