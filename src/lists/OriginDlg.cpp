/*
 * Builds the form for one origin from a shared text form with three fields; the mode picks only
 * the title.
 */
#include "lists/OriginDlg.h"

#include "db/Identifiers.h"
#include "lists/TextRecordForm.h"

void WithOriginLayout::createLayout(QDialog* w)
{
    // Addresses are passed because the widgets do not exist yet: the form creates them and fills
    // these members.
    TextRecordForm::createLayout(w,
                                 {{{&LE_Name, "LE_Name", &L_Name, "L_Name", tr("Name"), 316},
                                   {&LE_Origin, "LE_Origin", &L_Origin, "L_Origin", tr("Origin"), 316},
                                   {&DE_Comment, "DE_Comment", &L_Comment, "L_Comment", tr("Comment"), 316}}},
                                 ok, cancel);
}

OriginDlg::OriginDlg(int mode, QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(titleFor(mode));
    // Fields and columns pair by position: LE_Name with NAME, LE_Origin with ORIGIN, DE_Comment
    // with COMMENTARY.
    TextRecordForm::setUp(this, {LE_Name, LE_Origin, DE_Comment}, {Sql::NAME, Sql::ORIGIN, Sql::COMMENTARY},
                          ok, cancel, m_map);
}

QString OriginDlg::titleFor(int mode)
{
    switch (mode) {
    case 0:
        return tr("New origin");
    case 1:
        return tr("Edit origin");
    default:
        return tr("Origin");
    }
}
