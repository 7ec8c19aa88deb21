#include "db/Transaction.h"

#include <QSqlError>

namespace {

QString reason(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

bool inTransaction(const std::function<bool(QString& error)>& work, QString* error, QSqlDatabase db)
{
    QString why;
    bool ok = db.transaction();
    if (!ok) {
        why = reason(db.lastError());
    } else if (!work(why)) {
        db.rollback();
        ok = false;
    } else if (!db.commit()) {
        why = reason(db.lastError());
        db.rollback();
        ok = false;
    }
    if (!ok && error)
        *error = why;
    return ok;
}
