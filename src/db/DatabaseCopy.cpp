/*
 * Chooses between two ways of copying by the journal mode SQLite reports: copyPages for "wal",
 * copyBytes for anything else, including a mode that could not be read. Both work on the session's
 * connection and need the target file to exist already, so copyDatabase first replaces it with an
 * empty one. The modification time is set last, once the content has been written, since a later
 * write would change it again.
 */
#include "db/DatabaseCopy.h"
#include "db/Session.h"
#include "db/SqliteHandle.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

QString journalMode(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec("PRAGMA journal_mode") && q.next() ? q.value(0).toString() : QString();
}

// Reads through the descriptor SQLite already has, inside a read transaction;
// `modified` is the file's time as copied.
bool copyBytes(QSqlDatabase db, sqlite3* connection, QFile& target, QDateTime* modified)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return false;
    if (!QSqlQuery(db).exec("BEGIN"))
        return false;
    // BEGIN alone takes no lock in SQLite; this first read takes the shared lock, so the file's
    // time and size are read only after it.
    bool ok = QSqlQuery(db).exec("select count(*) from sqlite_master");
    *modified = QFileInfo(db.databaseName()).lastModified();
    sqlite3_int64 size = 0;
    ok = ok && file->pMethods->xFileSize(file, &size) == SQLITE_OK;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; ok && at < size; at += chunk.size()) {
        // The last chunk is cut to what is left: a file of 2.5 MiB is read as 1, 1 and 0.5 MiB.
        const int n = int(qMin<sqlite3_int64>(chunk.size(), size - at));
        ok = file->pMethods->xRead(file, chunk.data(), n, at) == SQLITE_OK &&
             target.write(chunk.constData(), n) == n;
    }
    // Reached after a failed read or write too, so the session is not left inside a transaction.
    QSqlQuery(db).exec("COMMIT");
    return ok;
}

bool copyPages(sqlite3* connection, const QString& to)
{
    sqlite3* copy = nullptr;
    // Without SQLITE_OPEN_CREATE the open fails unless the caller has already made the file.
    bool ok = sqlite3_open_v2(QFile::encodeName(to).constData(), &copy, SQLITE_OPEN_READWRITE, nullptr) ==
                  SQLITE_OK &&
              Session::harden(copy);
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", connection, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        // The finish call stands before "&& ok" so that it runs after a failed step as well and
        // releases the backup; for a null backup it does nothing and ok stays false.
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    // SQLite usually hands out a connection even when opening fails, so it is closed on every
    // path.
    sqlite3_close(copy);
    return ok;
}

} // namespace

bool copyDatabase(QSqlDatabase db, const QString& to)
{
    sqlite3* connection = sqliteHandle(db);
    if (!connection)
        return false;
    QDateTime modified;
    QFile::remove(to);
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    bool ok;
    if (journalMode(db).compare("wal", Qt::CaseInsensitive) == 0) {
        target.close();
        // Taken before the pages are copied, so a write to the database file during the copy
        // cannot make the copy look newer than its content.
        modified = QFileInfo(db.databaseName()).lastModified();
        // Reopened only to set the time; ReadWrite keeps the content, where WriteOnly would empty
        // the file.
        ok = copyPages(connection, to) && target.open(QIODevice::ReadWrite);
    } else {
        // Flushing here makes a failed write count and leaves nothing buffered to be written after
        // the time is set.
        ok = copyBytes(db, connection, target, &modified) && target.flush();
    }
    ok = ok && target.setFileTime(modified, QFileDevice::FileModificationTime);
    target.close();
    if (!ok)
        QFile::remove(to);
    return ok;
}
