/*
 * Holds the parts of the record lists that do not depend on the dialog type: deleting a row,
 * checking whether it is in use, reporting failures, and building the window layout and the menu.
 * The create and edit templates in the header call reportFailure when the column map could not
 * write.
 */
#include "lists/RecordList.h"

#include "db/Identifiers.h"
#include "db/SqlStatus.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace RecordList {

void reportFailure(const QString& message, const ColumnMap& map)
{
    Prompt::warning(message + "\n" + map.lastError());
}

bool refuseWhileUsed(QLatin1StringView table, QLatin1StringView column, const QVariant& id)
{
    QSqlQuery q;
    // Table and column names cannot be bound as parameters, so they go into the text and must be
    // fixed identifiers; the id is bound. One matching row is enough to refuse.
    q.prepare(QString("select 1 from %1 where %2 = ? limit 1").arg(table, column));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return false;
    Prompt::information(QCoreApplication::translate(
        "RecordList", "Entry can't be deleted, at least one record is using it."));
    return true;
}

void remove(SqlArray& list, const QString& table, const QString& question)
{
    const QVariant id = list.currentKey();
    // With no current row the key is null, and the command ends without asking.
    if (id.isNull() || !Prompt::yesNo(question))
        return;
    // Boards are not consulted: those that pointed here keep the identifier.
    QSqlQuery q;
    q.prepare(QString("delete from %1 where %2 = ?").arg(table, Sql::ID));
    q.addBindValue(id);
    const bool deleted = q.exec();
    // The list is read again before any message, so it shows the table's real rows whether or not
    // the delete succeeded.
    list.query();
    if (!deleted)
        Prompt::warning(QCoreApplication::translate("RecordList", "Can't delete record.") + "\n" +
                        sqlErrorText(q.lastError()));
}

void createListLayout(QDialog* w, QSize size, SqlArray*& list, const char* listName, QPushButton*& close,
                      int closeBottom)
{
    using namespace Layout;
    fixSize(w, size);
    list = make<SqlArray>(w, listName);
    close = make<QPushButton>(w, "BTN_Close", QCoreApplication::translate("RecordList", "Close"));
    place(size, {{list, xw(4, 436), tb(8, 4)}, {close, xw(452, 56), tb(8, closeBottom)}});
}

void fillMenu(QMenu& menu, QObject* receiver, std::function<void()> create, std::function<void()> edit,
              std::function<void()> remove)
{
    // Passing the receiver as context ends the connection when it is destroyed, so a callback
    // cannot run on a window that is gone.
    QObject::connect(menu.addAction(QCoreApplication::translate("RecordList", "Create")), &QAction::triggered,
                     receiver, create);
    QObject::connect(menu.addAction(QCoreApplication::translate("RecordList", "Edit")), &QAction::triggered,
                     receiver, edit);
    QObject::connect(menu.addAction(QCoreApplication::translate("RecordList", "Remove")), &QAction::triggered,
                     receiver, remove);
}

} // namespace RecordList
