/*
 * Reads an error's text, preferring the database's own, and SQLite's data version, with -1 for a
 * failed read.
 */
#include "db/SqlStatus.h"

#include <QSqlQuery>
#include <QVariant>

QString sqlErrorText(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

qint64 dataVersion(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec("PRAGMA data_version") && q.next() ? q.value(0).toLongLong() : -1;
}
