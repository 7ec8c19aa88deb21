#pragma once

#include "ui/ColumnMap.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QMenu;
class QPushButton;

// The commands shared by the lists whose rows are edited in a single-record
// dialog (locations, origins, pinouts): the dialog runs no SQL, the list writes
// the row from the dialog's column map after OK.
namespace RecordList {

// Shows the database's refusal of a write, which would otherwise vanish unnoticed.
void reportFailure(const QString& message, const ColumnMap& map);

template <class Dlg> void create(SqlArray& list, const QString& table)
{
    Dlg dialog(0, list.window());
    if (runModal(dialog) != QDialog::Accepted)
        return;
    ColumnMap& map = dialog.columnMap();
    const bool stored = map.insert(table);
    list.reQuery();
    if (stored)
        list.setCurrentKey(map.lastInsertId());
    else
        reportFailure(QCoreApplication::translate("RecordList", "Can't insert record."), map);
}

template <class Dlg> void edit(SqlArray& list, const QString& table)
{
    const QVariant id = list.currentKey();
    if (id.isNull())
        return;
    Dlg dialog(1, list.window());
    ColumnMap& map = dialog.columnMap();
    if (!map.load(table, id) || runModal(dialog) != QDialog::Accepted)
        return;
    const bool stored = map.update(table, id);
    list.reQuery();
    if (!stored)
        reportFailure(QCoreApplication::translate("RecordList", "Can't update record."), map);
}

// True, after telling the user, while a row of `table` still has `id` in `column`:
// such a row is kept, so that no board or game is left pointing at nothing.
bool refuseWhileUsed(QLatin1StringView table, QLatin1StringView column, const QVariant& id);

// Asks `question` with Yes/No and deletes the current row; the first row is current afterwards.
void remove(SqlArray& list, const QString& table, const QString& question);

// The list windows' one layout: the list from the top left, "Close" to its right,
// `closeBottom` units above the bottom edge of a window of `size` units.
void createListLayout(QDialog* window, QSize size, SqlArray*& list, const char* listName, QPushButton*& close,
                      int closeBottom);

// "Create", "Edit", "Remove", always enabled.
void fillMenu(QMenu& menu, QObject* receiver, std::function<void()> create, std::function<void()> edit,
              std::function<void()> remove);

} // namespace RecordList
