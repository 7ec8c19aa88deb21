/*
 * Opens a Qt SQLite connection under a name of its own, hardens the SQLite handle beneath it and
 * removes the connection at the end. The object keeps only the name and looks the connection up
 * when asked, since a stored QSqlDatabase would still be in use when Qt is told to remove it. If
 * opening or hardening fails, isOpen() is false and error() has the reason.
 */
#include "db/WorkerConnection.h"

#include "db/Session.h"
#include "db/SessionGuard.h"
#include "db/SqliteHandle.h"

#include <QCoreApplication>
#include <QSqlError>
#include <atomic>
#include <sqlite3.h>

WorkerConnection::WorkerConnection(const QString& path, Access access)
{
    static std::atomic<int> serial{0};
    // Qt's connection names are shared by the whole process, and adding a name again replaces the
    // earlier connection. The atomic counter keeps names apart across threads.
    m_name = QString("vesk-worker-%1").arg(++serial);
    const SessionGuard::Elsewhere elsewhere;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
    db.setDatabaseName(path);
    QString options = QString("QSQLITE_BUSY_TIMEOUT=%1").arg(SessionGuard::busyWaitMs());
    if (access == Access::ReadOnly)
        options += ";QSQLITE_OPEN_READONLY";
    db.setConnectOptions(options);
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    m_open = true;
    if (!Session::harden(sqliteHandle(db))) {
        m_error = QCoreApplication::translate("WorkerConnection", "SQLite's defensive mode is missing.");
        close();
    }
}

WorkerConnection::~WorkerConnection()
{
    close();
}

QSqlDatabase WorkerConnection::database() const
{
    // The false keeps a mere lookup from opening a closed connection.
    return QSqlDatabase::database(m_name, false);
}

sqlite3* WorkerConnection::handle() const
{
    return m_open ? sqliteHandle(database()) : nullptr;
}

bool WorkerConnection::dropJournal()
{
    sqlite3* db = handle();
    if (!db)
        return false;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
    const bool off = sqlite3_exec(db, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    int defensive = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive);
    // SQLite reports the setting in force after the call, so true also means that defensive mode
    // is on again.
    return off && defensive == 1;
}

bool WorkerConnection::close()
{
    // Makes a second call harmless, such as the destructor's after an explicit close().
    if (!QSqlDatabase::contains(m_name))
        return true;
    const SessionGuard::Elsewhere elsewhere;
    bool clean = true;
    {
        QSqlDatabase db = database();
        // Qt keeps a failed close as the connection's last error.
        const QString before = db.lastError().text();
        db.close();
        clean = db.lastError().text() == before;
    }
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
    return clean;
}
