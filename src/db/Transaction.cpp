/*
 * Turns begin, work and commit into one result and one reason; a failed commit's error is read
 * before the rollback, which could replace it.
 */
#include "db/Transaction.h"

#include "db/SqlStatus.h"

bool inTransaction(const std::function<bool(QString& error)>& work, QString* error, QSqlDatabase db)
{
    QString why;
    bool ok = db.transaction();
    if (!ok) {
        why = sqlErrorText(db.lastError());
    } else if (!work(why)) {
        db.rollback();
        ok = false;
    } else if (!db.commit()) {
        why = sqlErrorText(db.lastError());
        db.rollback();
        ok = false;
    }
    if (!ok && error)
        *error = why;
    return ok;
}
