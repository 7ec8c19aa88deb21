/*
 * Shows the board types as a label list edited in place; LabelList sets the list up and also ends
 * the dialog, whichever way it is closed.
 */
#include "lists/PcbTypeDlg.h"

#include "db/Identifiers.h"
#include "lists/LabelList.h"
#include "ui/Layout.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QPushButton>

void WithPcbTypesLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_pcbType = Layout::make<SqlArray>(w, "TAB_pcbType");
    BTN_Close = Layout::make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {{TAB_pcbType, xw(4, 176), tb(8, 4)}, {BTN_Close, xw(184, 56), tb(8, 177)}});
}

PcbTypeDlg::PcbTypeDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("PCB Type"));
    // A push button in a dialog is an auto-default button, so Enter could otherwise press "Close"
    // while the user works in the list.
    BTN_Close->setAutoDefault(false);
    LabelList::configure(*TAB_pcbType, Sql::PCB_TYPE);
    connect(BTN_Close, &QPushButton::clicked, this,
            [this] { LabelList::finish(*this, *TAB_pcbType, kClosedByButton); });
}

void PcbTypeDlg::reject()
{
    LabelList::finish(*this, *TAB_pcbType, 1);
}
