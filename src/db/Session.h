#pragma once

#include "db/Bootstrap.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

struct sqlite3;

// The collection's session: the one opening of VESK.db (at start and after a
// restore put another file in its place), the notice that the collection was
// replaced, and the raw SQLite hooks of its connection. The hooks belong here so
// that several parts of the program may listen to one connection: no subsystem
// sets a hook of its own, and none can take another's away.
namespace Session {

// Opens the collection of `dataDir` as the default session, brings its schema up
// to date and gives it its default rows, then tells every subscriber of
// onReplaced() that the collection is a new one. False, with the reason in
// `failure`, when it cannot be opened; a refused file is left as it was.
bool open(const QString& dataDir, Bootstrap::OpenFailure* failure = nullptr);
// Closes the session; the subscriptions stay for the next open().
void close();

// Every connection VESK opens reads its file's schema as data, never as code that
// may run: SQLite's defensive mode on, trusted_schema off.
bool harden(sqlite3* db);

// Called by the opening of the session's connection: the guard's busy handler
// and the hooks that hand every event to the subscribers below.
void attach(QSqlDatabase db);

// Subscriptions live for the process; the number returned ends one.
using Subscription = int;
void unsubscribe(Subscription subscription);

// After every open(): each cache of the collection starts afresh.
Subscription onReplaced(std::function<void()> replaced);
// A row of the session written: SQLite's update hook.
Subscription onUpdate(std::function<void(const char* database, const char* table, qint64 rowid)> updated);
// SQLite's authorizer: the answer is the strictest of the subscribers' (SQLITE_OK,
// SQLITE_IGNORE, SQLITE_DENY).
Subscription onAuthorize(
    std::function<int(int action, const char* table, const char* column, const char* database)> authorize);
// A commit of the session.
Subscription onCommit(std::function<void()> committed);

} // namespace Session
