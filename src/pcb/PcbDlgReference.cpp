#include "pcb/PcbDlg.h"

#include "db/Identifiers.h"
#include "lists/LocationDlg.h"
#include "lists/OriginDlg.h"
#include "lists/PinoutDlg.h"
#include "ui/DropList.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QCoreApplication>

namespace {

// Runs the reference's own dialog for a new row and inserts it; the new key, or
// none when the dialog was cancelled or the insert failed.
template <class Dialog> QVariant insertReference(QWidget* parent, const QString& table)
{
    Dialog dlg(0, parent);
    if (runModal(dlg) != QDialog::Accepted)
        return {};
    if (!dlg.columnMap().insert(table)) {
        Prompt::warning(QCoreApplication::translate("PcbDlg", "The record couldn't be stored:") + "\n" +
                        dlg.columnMap().lastError());
        return {};
    }
    return dlg.columnMap().lastInsertId();
}

} // namespace

void PcbDlg::NewReference(TableType table)
{
    QVariant id;
    DropList* list = nullptr;
    switch (table) {
    case TABLE_PINOUT:
        id = insertReference<PinoutDlg>(this, Sql::PINOUT);
        list = DL_Pinout;
        break;
    case TABLE_LOCATION:
        id = insertReference<LocationDlg>(this, Sql::LOCATION);
        list = DL_Location;
        break;
    case TABLE_ORIGIN:
        id = insertReference<OriginDlg>(this, Sql::ORIGIN);
        list = DL_Origin;
        break;
    default:
        return;
    }
    if (id.isNull() || !id.isValid())
        return;
    LoadList(table);
    list->setValue(id);
}
