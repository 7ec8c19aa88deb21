/*
 * Turns failures of the session's connection into queued signals. errorLog filters SQLite's log by
 * thread and by live Elsewhere objects, and busyHandler waits through waitForLock; both end in
 * report, which gathers each kind of problem once and queues one deliver. installErrorLog has to
 * run before SQLite is initialised, and until guard has set the session thread errorLog drops what
 * it gets. The wait time and the NoWait count are shared by the process, while the Elsewhere count
 * is kept per thread.
 */
#include "db/SessionGuard.h"
#include "db/SqliteHandle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <atomic>

#include <sqlite3.h>

namespace {

int busyWait = SessionGuard::kBusyWaitMs;
// Atomic because errorLog may read it on another thread while guard writes it.
std::atomic<QThread*> g_sessionThread{nullptr};
thread_local int t_elsewhere = 0;
int g_noWait = 0;

void errorLog(void*, int code, const char*)
{
    // Called on the thread of the connection that failed, whichever it is.
    if (t_elsewhere > 0 || QThread::currentThread() != g_sessionThread.load())
        return;
    // The low byte is the primary code and extended codes add their detail above it:
    // SQLITE_IOERR_READ is 266, or 256 + 10, and so lands on SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_FULL:
        SessionGuard::instance().report(SessionGuard::Problem::Full);
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        SessionGuard::instance().report(SessionGuard::Problem::Damaged);
        break;
    case SQLITE_READONLY:
        SessionGuard::instance().report(SessionGuard::Problem::ReadOnly);
        break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        SessionGuard::instance().report(SessionGuard::Problem::InputOutput);
        break;
    default:
        // Failed statements of the schema scripts (table exists, duplicate column)
        // are expected; notices and warnings are not failures.
        break;
    }
}

} // namespace

// SQLite does not log a statement that gave up waiting for a lock, so the wait
// is ours: short sleeps up to kBusyWaitMs, then a report.
int SessionGuard::busyHandler(void* clock, int attempts)
{
    // Returning 0 makes SQLite give up and fail the statement as busy; non-zero makes it try the
    // lock again.
    if (g_noWait > 0)
        return 0;
    if (!waitForLock(*static_cast<QElapsedTimer*>(clock), attempts)) {
        SessionGuard::instance().report(SessionGuard::Problem::Busy);
        return 0;
    }
    return 1;
}

bool SessionGuard::waitForLock(QElapsedTimer& since, int attempts)
{
    // SQLite counts from 0 for each new wait, so the clock restarts there and earlier waits don't
    // use up the time.
    if (attempts == 0)
        since.start();
    if (since.elapsed() >= busyWait)
        return false;
    // The first ten sleeps ask for 2 ms each, about 20 ms in all, so the end of a short write is
    // noticed quickly; later ones ask for 20 ms. The limit is checked before sleeping, so a wait
    // can overrun it by one sleep.
    QThread::msleep(attempts < 10 ? 2 : 20);
    return true;
}

SessionGuard& SessionGuard::instance()
{
    static SessionGuard guard;
    return guard;
}

void SessionGuard::installErrorLog()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // SQLITE_MISUSE here means the library was already initialised by an earlier
    // connection; the log then stays unrouted rather than shutting SQLite down
    // under an open connection.
    sqlite3_config(SQLITE_CONFIG_LOG, errorLog, nullptr);
}

void SessionGuard::guard(QSqlDatabase db)
{
    sqlite3* connection = sqliteHandle(db);
    if (!connection)
        return;
    g_sessionThread = QThread::currentThread();
    // Static because SQLite keeps the pointer as long as the handler is set; successive sessions
    // share this clock.
    static QElapsedTimer clock;
    sqlite3_busy_handler(connection, busyHandler, &clock);
}

// A count rather than a flag, so objects may nest and errors matter again once the last one ends.
// It must be destroyed on the thread that made it, as the counter is thread-local.
SessionGuard::Elsewhere::Elsewhere()
{
    ++t_elsewhere;
}
SessionGuard::Elsewhere::~Elsewhere()
{
    --t_elsewhere;
}

SessionGuard::NoWait::NoWait()
{
    ++g_noWait;
}
SessionGuard::NoWait::~NoWait()
{
    --g_noWait;
}

int SessionGuard::busyWaitMs()
{
    return busyWait;
}
void SessionGuard::setBusyWaitMs(int ms)
{
    busyWait = ms;
}

void SessionGuard::setArmed(bool armed)
{
    instance().m_armed = armed;
    // Disarming also drops what is waiting, so a delivery already queued finds nothing to emit.
    if (!armed)
        instance().m_pending.clear();
}

QString SessionGuard::message(Problem problem)
{
    switch (problem) {
    case Problem::Full:
        return QCoreApplication::translate(
            "SessionGuard",
            "The database is full or the disk has no space left: the last change was not saved.");
    case Problem::Damaged:
        return QCoreApplication::translate(
            "SessionGuard",
            "The database file is damaged: what VESK tried to read or save could not be. Close "
            "VESK and keep a copy of VESK.db before trying to repair it.");
    case Problem::ReadOnly:
        return QCoreApplication::translate("SessionGuard",
                                           "The database can't be written: the last change was not saved.");
    case Problem::Busy:
        return QCoreApplication::translate(
            "SessionGuard",
            "The database is busy (another VESK is using it): the last change was not saved. Try again.");
    case Problem::InputOutput:
        return QCoreApplication::translate(
            "SessionGuard",
            "The database file couldn't be read or written: the last change may not have been saved.");
    }
    return {};
}

void SessionGuard::report(Problem problem)
{
    if (!m_armed)
        return;
    if (!m_pending.contains(problem))
        m_pending << problem;
    // One queued delivery serves every report made before it runs: Busy, Full, Busy gives one
    // delivery and two signals.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &SessionGuard::deliver, Qt::QueuedConnection);
}

void SessionGuard::discardPending()
{
    // m_scheduled stays set because the queued deliver still runs; it emits only what was reported
    // after this call.
    m_pending.clear();
}

void SessionGuard::deliver()
{
    // The flag is cleared and the list taken before emitting, so a problem reported while a slot
    // runs gets a delivery of its own.
    m_scheduled = false;
    const QList<Problem> pending = std::exchange(m_pending, {});
    for (Problem p : pending)
        emit problem(p);
}
