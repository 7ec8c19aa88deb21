#pragma once

#include <QSqlDatabase>
#include <QString>

// A copy of the database file of an open session, made through that session's
// own SQLite connection. The file is never opened a second time while SQLite has
// it open: on Linux, closing any descriptor of a file drops every lock the
// process holds on it, and SQLite's locks are what keep another program from
// writing the file under this one.
//
// With the rollback journal the copy is byte for byte the file, read under a
// shared lock so that no other program changes it meanwhile. A database still in
// write-ahead logging (another program holds it so) has committed pages in its
// log; then SQLite's backup copies every page of the database as it stands.
// Either way the copy takes the modification time of the database file, an
// existing copy of that name is replaced, and a copy that fails is removed.
bool copyDatabase(QSqlDatabase db, const QString& to);
