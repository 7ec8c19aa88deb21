/*
 * Builds the dialog for one pinout on the shared three-field text form. It runs no SQL: the fields
 * are tied to their columns in m_map, through which the owner loads and writes the row.
 */
#include "lists/PinoutDlg.h"

#include "db/Identifiers.h"
#include "lists/TextRecordForm.h"

void WithPinoutLayout::createLayout(QDialog* w)
{
    TextRecordForm::createLayout(w,
                                 {{{&LE_Label, "LE_Label", &L_Label, "L_Label", tr("Label"), 316},
                                   {&LE_Size, "LE_Size", &L_Size, "L_Size", tr("Size"), 68},
                                   {&DE_Detail, "DE_Detail", &L_Detail, "L_Detail", tr("Detail"), 316}}},
                                 ok, cancel);
}

PinoutDlg::PinoutDlg(int mode, QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(titleFor(mode));
    // Fields and columns are paired by position, so both lists must keep the same order.
    TextRecordForm::setUp(this, {LE_Label, LE_Size, DE_Detail}, {Sql::LABEL, Sql::PIN_SIZE, Sql::DETAIL}, ok,
                          cancel, m_map);
}

QString PinoutDlg::titleFor(int mode)
{
    switch (mode) {
    case 0:
        return tr("New pinout");
    case 1:
        return tr("Edit pinout");
    default:
        return tr("Pinout");
    }
}
