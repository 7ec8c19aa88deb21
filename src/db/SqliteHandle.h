#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The SQLite connection under a Qt SQL connection, for what Qt has no call for
// (hooks, the backup API, file control); null when the connection is not an open
// SQLite one.
sqlite3* sqliteHandle(const QSqlDatabase& db);
