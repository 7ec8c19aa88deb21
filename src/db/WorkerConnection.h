#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

// A connection of its own to a database file, for the time of one piece of work:
// an export or an import on its thread, the ROM catalogue while dumps are looked
// up, the search index beside the collection. Qt SQL connections belong to the
// thread that opens them, so each thread makes its own. Every one is hardened as
// the session is (Session::harden), waits for another program's write as long as
// the session does (SessionGuard::busyWaitMs), and is closed and forgotten when
// the object goes. On another thread than the session's its errors never reach the
// collection's warnings; on the session's thread they stay out only while a
// SessionGuard::Elsewhere is alive there, so whoever uses one on that thread holds
// one for as long as it reads or writes (not for the object's life: the search
// index keeps its connection open beside the collection's).
class WorkerConnection
{
public:
    enum class Access { ReadOnly, ReadWrite };

    WorkerConnection(const QString& path, Access access);
    ~WorkerConnection();
    WorkerConnection(const WorkerConnection&) = delete;
    WorkerConnection& operator=(const WorkerConnection&) = delete;

    bool isOpen() const { return m_open; }
    // Qt's words for a failed opening.
    QString error() const { return m_error; }
    QSqlDatabase database() const;
    sqlite3* handle() const;
    QString name() const { return m_name; }
    // False when SQLite could not close the file cleanly.
    bool close();

    // For a new file that takes its real name only once complete (a part file, the
    // new catalogue): no journal at all, as a crash before then leaves only a stray
    // file. Defensive mode refuses journal_mode=OFF, whose only risk is a torn file,
    // so it is lifted for that one statement, before anything reads the file.
    bool dropJournal();

private:
    QString m_name;
    QString m_error;
    bool m_open = false;
};
