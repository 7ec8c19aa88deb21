#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// What a connection says about itself, worded once for every subsystem.

// The reason of a failed statement as SQLite gave it ("UNIQUE constraint failed:
// ..."), or Qt's own text when SQLite gave none (a closed connection, a missing driver).
QString sqlErrorText(const QSqlError& error);

// SQLite's data_version of the connection: it moves when another connection commits
// to the file, never for this connection's own writes. -1 when it cannot be read;
// a cache then takes it as a change, never as "the same as before".
qint64 dataVersion(const QSqlDatabase& db);
