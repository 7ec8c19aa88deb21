#include "lists/LabelList.h"

#include "db/Identifiers.h"
#include "ui/Layout.h"
#include "ui/SqlArray.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

namespace LabelList {

void configure(SqlArray& table, const QString& tableName)
{
    table.setTable(tableName, Sql::ID);
    table.addColumn(Sql::LABEL, QCoreApplication::translate("LabelList", "Label"), [](QWidget* parent) {
        auto* editor = Layout::make<QLineEdit>(parent, "labelEditor");
        return editor;
    });
    table.setOrderBy(Sql::LABEL);
    table.setAppending(true);
    table.setRemoving(true);
    table.setRecordName(QCoreApplication::translate("LabelList", "record"));
    table.query();
}

bool finish(QDialog& window, SqlArray& table, int code)
{
    // A label typed but not yet confirmed is not thrown away by closing the window.
    if (!table.accept())
        return false;
    window.done(code);
    return true;
}

} // namespace LabelList
