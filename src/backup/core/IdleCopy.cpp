#include "backup/core/IdleCopy.h"

#include "db/DataFolder.h"
#include "db/Schema.h"
#include "db/Session.h"
#include "db/SessionGuard.h"
#include "db/SqliteHandle.h"
#include "db/WholeFile.h"
#include "db/WorkerConnection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <cstring>
#include <sqlite3.h>

namespace {

// Past this many rows written, copying the whole file at exit is as quick.
constexpr int kMaxRows = 100000;

using Rows = IdleCopy::Rows;

struct State
{
    QString dataDir;
    bool recording = false;
    bool held = false;
    bool useless = false;
    qint64 dataVersion = -1;
    Rows rows; // written since the held copy was last brought up to date
    int count = 0;
    // Handed to the refresh under way, and given back should it not end well.
    Rows applying;
    bool refreshing = false;
    // Every row written counts here, also on the window's thread while a refresh
    // reads: a refresh whose snapshot may hold rows it was not given sees it.
    std::atomic<quint64> written{0};
    // Made whenever the copy holds every row written: the exit then only renames.
    AutoBackup::ExitPlan plan;
};

std::function<void(IdleCopy::ExitStep)> g_exitHook;

State& state()
{
    static State s;
    return s;
}

// The schema's own spelling of a table the hook names; empty for any other.
QString tableName(const char* name)
{
    if (!name)
        return QString();
    for (const TableDef& t : schemaDefinition())
        if (t.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return t.name;
    return QString();
}

void onUpdate(const char* database, const char* table, qint64 rowid)
{
    State& s = state();
    if (!s.recording || s.useless || !database || std::strcmp(database, "main") != 0)
        return;
    const QString name = tableName(table);
    if (name.isEmpty())
        return;
    ++s.written;
    QSet<qint64>& rows = s.rows[name];
    if (!rows.contains(rowid)) {
        rows.insert(rowid);
        if (++s.count > kMaxRows)
            s.useless = true;
    }
}

// A "delete from T" without a condition empties the table without telling the
// update hook; asked this way, SQLite deletes row by row and reports each.
int onAuthorize(int action, const char* table, const char*, const char* database)
{
    if (state().recording && action == SQLITE_DELETE && !tableName(table).isEmpty() &&
        (!database || std::strcmp(database, "main") == 0))
        return SQLITE_IGNORE;
    return SQLITE_OK;
}

qint64 dataVersion()
{
    QSqlQuery q(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    return q.exec("PRAGMA data_version") && q.next() ? q.value(0).toLongLong() : -2;
}

void forget()
{
    State& s = state();
    s.recording = false;
    s.held = false;
    s.useless = false;
    s.rows.clear();
    s.applying.clear();
    s.refreshing = false;
    s.count = 0;
    s.plan = {};
}

// The held copy holds the collection as its files are now (synced, no row written
// since): what its exit will do is worked out now.
void plan()
{
    State& s = state();
    s.plan = {};
    if (s.rows.isEmpty() && !s.refreshing && IdleCopy::held())
        s.plan = AutoBackup::planExit(s.dataDir, DataFolder::filesStamp(DataFolder::database(s.dataDir)));
}

void exitStep(IdleCopy::ExitStep step)
{
    if (g_exitHook)
        g_exitHook(step);
}

int rowCount(const Rows& rows)
{
    int n = 0;
    for (const QSet<qint64>& r : rows)
        n += int(r.size());
    return n;
}

void removeHeld(const QString& dataDir)
{
    const QString path = IdleCopy::heldPath(dataDir);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

QString reason(const QSqlError& e)
{
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

enum class Brought { UpToDate, Overtaken, Failed };

// The rows given, copied into the held copy from VESK.db; then the rows of their
// tables counted in both. `stillAll` is asked once VESK.db's snapshot is taken:
// false when a row not given may have been written before it (the copy then stays
// as it was, Overtaken).
Brought bringUpToDate(QSqlDatabase copy, const QString& source, const Rows& rows,
                      const std::function<bool()>& stillAll, QString& why)
{
    QSqlQuery attach(copy);
    attach.prepare("ATTACH DATABASE ? AS src");
    attach.addBindValue(source);
    if (!attach.exec()) {
        why = reason(attach.lastError());
        return Brought::Failed;
    }
    if (!copy.transaction()) {
        why = reason(copy.lastError());
        QSqlQuery(copy).exec("DETACH DATABASE src");
        return Brought::Failed;
    }
    // The first read of VESK.db takes the snapshot everything below reads.
    QSqlQuery snapshot(copy);
    bool ok = snapshot.exec("select count(*) from src.sqlite_master") && snapshot.next();
    if (!ok)
        why = reason(snapshot.lastError());
    snapshot.finish();
    if (ok && !stillAll()) {
        copy.rollback();
        QSqlQuery(copy).exec("DETACH DATABASE src");
        return Brought::Overtaken;
    }
    for (auto it = rows.cbegin(); ok && it != rows.cend(); ++it) {
        // The names come from the schema definition, never from the file.
        QSqlQuery drop(copy), take(copy);
        ok = drop.prepare(QString("delete from main.%1 where rowid = ?").arg(it.key())) &&
             take.prepare(QString("insert into main.%1 select * from src.%1 where rowid = ?").arg(it.key()));
        for (qint64 row : it.value()) {
            if (!ok)
                break;
            drop.addBindValue(row);
            take.addBindValue(row);
            ok = drop.exec() && take.exec();
        }
        if (!ok)
            why = reason(drop.lastError().isValid() ? drop.lastError() : take.lastError());
    }
    QSqlQuery sequence(copy);
    if (ok && sequence.exec("select 1 from src.sqlite_master where name = 'sqlite_sequence'") &&
        sequence.next()) {
        sequence.finish();
        ok = QSqlQuery(copy).exec("delete from main.sqlite_sequence") &&
             QSqlQuery(copy).exec("insert into main.sqlite_sequence select * from src.sqlite_sequence");
    }
    // The other tables are as the checked copy has them.
    for (auto it = rows.cbegin(); ok && it != rows.cend(); ++it) {
        QSqlQuery count(copy);
        ok = count.exec(QString("select (select count(*) from main.%1), (select count(*) from src.%1)")
                            .arg(it.key())) &&
             count.next() && count.value(0) == count.value(1);
        if (!ok)
            why = QStringLiteral("the rows of %1 differ").arg(it.key());
    }
    if (ok && !copy.commit()) {
        why = reason(copy.lastError());
        ok = false;
    }
    if (!ok)
        copy.rollback();
    QSqlQuery(copy).exec("DETACH DATABASE src");
    return ok ? Brought::UpToDate : Brought::Failed;
}

// Opens the held copy and brings it up to date with `rows`. A crash meanwhile
// leaves a file no one lists, which the next session removes; whoever gives it
// its name syncs it first.
Brought bringHeldUpToDate(const QString& held, const QString& source, const Rows& rows,
                          const std::function<bool()>& stillAll, QString& why)
{
    WorkerConnection copy(held, WorkerConnection::Access::ReadWrite);
    if (!copy.isOpen()) {
        why = copy.error();
        return Brought::Failed;
    }
    for (const char* pragma : {"PRAGMA journal_mode=MEMORY", "PRAGMA synchronous=OFF"})
        QSqlQuery(copy.database()).exec(pragma);
    Brought brought = bringUpToDate(copy.database(), source, rows, stillAll, why);
    if (!copy.close() && brought == Brought::UpToDate)
        brought = Brought::Failed;
    return brought;
}

} // namespace

namespace IdleCopy {

void followSession()
{
    static const bool following = [] {
        Session::onUpdate(onUpdate);
        Session::onAuthorize(onAuthorize);
        Session::onReplaced([] {
            forget();
            State& s = state();
            s.dataDir = DataFolder::current();
            // What a session before left of a copy (cut off, or never finished) goes.
            if (!s.dataDir.isEmpty())
                removeHeld(s.dataDir);
        });
        return true;
    }();
    Q_UNUSED(following);
}

QString heldPath(const QString& dataDir)
{
    return AutoBackup::directory(dataDir) + "/.VESK-session.db";
}

Job begin(const QString& dataDir)
{
    followSession();
    forget();
    State& s = state();
    s.dataDir = dataDir;
    s.recording = true;
    s.dataVersion = dataVersion();
    DataFolder::makeDirectory(AutoBackup::directory(dataDir));
    return {DataFolder::database(dataDir), heldPath(dataDir)};
}

bool run(const Job& job, const std::function<bool()>& goOn)
{
    Backup::CopyOptions options;
    options.pagesPerStep = kPagesPerStep;
    options.neverHold = true;
    options.progress = [&goOn](qint64, qint64) {
        // A moment between steps for the user's writes.
        QThread::msleep(1);
        return goOn();
    };
    return Backup::copyDatabase(job.source, job.target, options).outcome == Backup::Outcome::Written;
}

void ended(bool complete)
{
    State& s = state();
    if (!s.recording)
        return;
    if (complete) {
        s.held = true;
        plan();
    } else {
        forget();
    }
}

bool held()
{
    const State& s = state();
    return s.held && !s.useless && s.dataVersion == dataVersion();
}

bool refreshDue()
{
    const State& s = state();
    return !s.refreshing && !s.rows.isEmpty() && held();
}

bool beginRefresh(const QString& dataDir, RefreshJob* job)
{
    State& s = state();
    if (!refreshDue() || s.dataDir != dataDir)
        return false;
    // Inside a transaction of the session its rows are not written yet.
    const QSqlDatabase session = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    sqlite3* handle = sqliteHandle(session);
    if (!handle || !sqlite3_get_autocommit(handle))
        return false;
    job->source = DataFolder::database(dataDir);
    job->target = heldPath(dataDir);
    job->rows = s.rows;
    job->written = s.written;
    s.applying = std::move(s.rows);
    s.rows.clear();
    s.count = 0;
    s.refreshing = true;
    return true;
}

Refreshed refresh(const RefreshJob& job)
{
    QString why;
    const State& s = state();
    const Brought brought = bringHeldUpToDate(
        job.target, job.source, job.rows, [&s, &job] { return s.written == job.written; }, why);
    if (brought == Brought::Overtaken)
        return Refreshed::Overtaken;
    // Synced now, so that the exit's sync of it has nothing left to write.
    return brought == Brought::UpToDate && WholeFile::syncPath(job.target) ? Refreshed::UpToDate
                                                                           : Refreshed::Failed;
}

void refreshEnded(Refreshed outcome)
{
    State& s = state();
    if (!s.refreshing)
        return;
    s.refreshing = false;
    if (outcome == Refreshed::Failed) {
        // Rows the copy does not hold as VESK.db does: it is of no more use.
        const QString dataDir = s.dataDir;
        forget();
        removeHeld(dataDir);
        return;
    }
    if (outcome == Refreshed::Overtaken) {
        // Back with the rows written since, to be applied with them.
        for (auto it = s.applying.cbegin(); it != s.applying.cend(); ++it)
            s.rows[it.key()].unite(it.value());
        s.count = rowCount(s.rows);
        if (s.count > kMaxRows)
            s.useless = true;
    }
    s.applying.clear();
    if (outcome == Refreshed::UpToDate)
        plan();
}

AutoBackup::Result finishAtExit(const QString& dataDir)
{
    AutoBackup::Result result;
    result.outcome = AutoBackup::Outcome::Failed;
    const QString held = heldPath(dataDir);
    if (!IdleCopy::held() || state().dataDir != dataDir || !QFileInfo::exists(held)) {
        forget();
        removeHeld(dataDir);
        return result;
    }
    const QString stamp = DataFolder::filesStamp(DataFolder::database(dataDir));
    const AutoBackup::ExitPlan plan = state().plan;
    const Rows rows = state().rows;
    // Exit ends a refresh under way first; one still running leaves the copy in doubt.
    const bool refreshing = state().refreshing;
    forget();
    QString why;
    bool full = false;
    if (!refreshing && rows.isEmpty() && AutoBackup::planHolds(dataDir, plan, stamp)) {
        // Synced when it was last brought up to date, the stamp stored then: the name
        // is all that is left. The folder is not flushed: a power cut may take the name
        // back, never leave a half copy, and the stamp then reads as a change.
        if (WholeFile::install(held, plan.target, &why, &full, WholeFile::Sync::NotFlushed)) {
            exitStep(ExitStep::Installed);
            AutoBackup::setAside(plan.expired);
            exitStep(ExitStep::SetAside);
            AutoBackup::plannedCopyNamed(dataDir);
            result.outcome = AutoBackup::Outcome::Written;
            result.path = plan.target;
            result.copy.outcome = Backup::Outcome::Written;
            result.copy.bytes = QFileInfo(plan.target).size();
            return result;
        }
        removeHeld(dataDir);
        result.copy.detail = why;
        return result;
    }
    bool ok = !refreshing;
    if (ok && !rows.isEmpty()) {
        const SessionGuard::Elsewhere elsewhere;
        ok = bringHeldUpToDate(
                 held, DataFolder::database(dataDir), rows, [] { return true; }, why) == Brought::UpToDate;
    }
    if (ok)
        exitStep(ExitStep::BroughtUpToDate);
    const QString target =
        AutoBackup::freeCopyName(AutoBackup::directory(dataDir), QDateTime::currentDateTime());
    // The folder is not flushed: a power cut may take the name back, never leave a
    // half copy; the stamp stored below then reads as a change.
    if (!ok || !WholeFile::install(held, target, &why, &full, WholeFile::Sync::FileOnly)) {
        removeHeld(dataDir);
        result.copy.detail = why;
        return result;
    }
    exitStep(ExitStep::Installed);
    result.outcome = AutoBackup::Outcome::Written;
    result.path = target;
    result.copy.outcome = Backup::Outcome::Written;
    result.copy.bytes = QFileInfo(target).size();
    AutoBackup::copied(dataDir, stamp, target);
    return result;
}

void setExitHook(std::function<void(ExitStep)> hook)
{
    g_exitHook = std::move(hook);
}

} // namespace IdleCopy
