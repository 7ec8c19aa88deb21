#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Watches the database session for failures that would otherwise pass unseen:
// most statements of the program do not examine their result, so a write refused
// because the disk is full, the file is damaged or another VESK holds the
// database would silently vanish. SQLite's error log and the busy handler report
// such failures here; `problem` is emitted once per kind after the statement has
// returned, from the event loop, so whoever shows it never runs inside SQLite.
//
// SQLite's error log is one for the whole process and does not say which
// connection failed. Only the collection's own connection counts: what is logged
// on another thread than the session's, or while an `Elsewhere` is alive on the
// session's thread (a copy being checked, the search index, a chosen file), is
// about another file and never reaches the collection's warnings.
class QElapsedTimer;

class SessionGuard : public QObject
{
    Q_OBJECT
public:
    enum class Problem { Full, Damaged, ReadOnly, Busy, InputOutput };
    Q_ENUM(Problem)

    static SessionGuard& instance();

    // Routes SQLite's error log here. Must run before the first connection of the
    // process opens; later calls do nothing.
    static void installErrorLog();
    // Gives the session the waiting rule for a database that another VESK holds,
    // and makes its thread the one whose errors count.
    static void guard(QSqlDatabase db);
    // The busy handler of the session's connection, for the session layer that owns
    // the connection's hooks.
    static int busyHandler(void* clock, int attempts);
    // The one wait for another program's lock, the busy handler's and that of work
    // retrying a step itself (a copy): attempt 0 starts `since`; sleeps a little and
    // returns true while less than busyWaitMs() has passed, false once it has.
    static bool waitForLock(QElapsedTimer& since, int attempts);
    // While disarmed (during the checks of start-up, which expect failures on a
    // bad file) nothing is reported.
    static void setArmed(bool armed);

    // How long a statement waits for another program's write to end before it
    // gives up and reports `Busy`. Writes of the program take milliseconds, and a
    // compaction is never run while another VESK is open. Every connection VESK
    // opens waits this long (worker connections without the report).
    static constexpr int kBusyWaitMs = 15000;
    static int busyWaitMs();
    static void setBusyWaitMs(int ms); // for tests

    // While one is alive on a thread, what SQLite logs on that thread comes from a
    // connection other than the collection's.
    class Elsewhere
    {
    public:
        Elsewhere();
        ~Elsewhere();
        Elsewhere(const Elsewhere&) = delete;
        Elsewhere& operator=(const Elsewhere&) = delete;
    };

    // While one is alive, a statement of the session that finds the database
    // locked gives up at once, without a report (the exit's last tidying, which
    // another VESK reading at that moment may refuse).
    class NoWait
    {
    public:
        NoWait();
        ~NoWait();
        NoWait(const NoWait&) = delete;
        NoWait& operator=(const NoWait&) = delete;
    };

    // The text to show a user for a problem.
    static QString message(Problem problem);

    // A window that has just told the user a change failed covers what is pending,
    // so the same failure is not announced twice.
    void discardPending();

    // Called from the error log and the busy handler; public for tests.
    void report(Problem problem);

signals:
    void problem(SessionGuard::Problem problem);

private:
    SessionGuard() = default;
    void deliver();

    bool m_armed = true;
    bool m_scheduled = false;
    QList<Problem> m_pending;
};
