/*
 * Puts an in-place label list for the fault categories in a small window and leaves its set-up and
 * its closing to LabelList.
 */
#include "lists/PcbFaultDlg.h"

#include "db/Identifiers.h"
#include "lists/LabelList.h"
#include "ui/Layout.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QPushButton>

void WithPcbFaultsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    TAB_pcbFault = Layout::make<SqlArray>(w, "TAB_pcbFault");
    BTN_Close = Layout::make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {{TAB_pcbFault, xw(4, 176), tb(8, 4)}, {BTN_Close, xw(184, 56), tb(8, 177)}});
}

PcbFaultDlg::PcbFaultDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("PCB Fault"));
    BTN_Close->setAutoDefault(false);
    LabelList::configure(*TAB_pcbFault, Sql::PCB_FAULT);
    connect(BTN_Close, &QPushButton::clicked, this,
            [this] { LabelList::finish(*this, *TAB_pcbFault, kClosedByButton); });
}

// QDialog sends Escape and the title bar's close button here, so they end through the same finish
// as "Close", with 1 as the result.
void PcbFaultDlg::reject()
{
    LabelList::finish(*this, *TAB_pcbFault, 1);
}
