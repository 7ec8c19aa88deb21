#include "backup/core/BackupCopy.h"

#include "db/DataFolder.h"
#include "db/Schema.h"
#include "db/SessionGuard.h"
#include "db/WholeFile.h"
#include "db/WorkerConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <sqlite3.h>

namespace {

int g_pagesPerStep = 1024;
bool g_pagesSet = false;
std::function<void(qint64)> g_stepHook;

// A connection of its own to a file being copied or checked, on whichever thread
// does it: a worker connection, hardened as every other, whose failures are about
// that file and never the collection's session. The path is made absolute, so that
// a chosen name never reads as an SQLite URI.
class Connection
{
public:
    Connection(const QString& path, WorkerConnection::Access access)
        : m_worker(QFileInfo(path).absoluteFilePath(), access), m_db(m_worker.handle())
    {
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_worker.error(); }
    bool dropJournal() { return m_worker.dropJournal(); }
    // False when closing failed (the file's last pages may not have been written).
    bool close()
    {
        m_db = nullptr;
        return m_worker.close();
    }

    // Every row's first column of a statement without parameters; false when it failed.
    bool rows(const char* sql, QStringList* out, int* code = nullptr) const
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                if (out)
                    *out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (code)
            *code = rc;
        return rc == SQLITE_DONE;
    }
    QString value(const char* sql) const
    {
        QStringList out;
        return rows(sql, &out) && !out.isEmpty() ? out.first() : QString();
    }

private:
    SessionGuard::Elsewhere m_elsewhere;
    WorkerConnection m_worker;
    sqlite3* m_db = nullptr;
};

Backup::CopyResult failed(Backup::Failure failure, const QString& detail)
{
    Backup::CopyResult r;
    r.outcome = Backup::Outcome::Failed;
    r.failure = failure;
    r.detail = detail;
    return r;
}

Backup::Failure failureOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return Backup::Failure::Full;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Backup::Failure::Source;
    default:
        return Backup::Failure::Write;
    }
}

// Pages from the source into the (empty) part file. In write-ahead logging the
// whole copy reads one snapshot, which costs writers nothing. With a rollback
// journal a held snapshot keeps writers waiting, so steps let them in between;
// when their writes restart the copy twice, the snapshot is held after all.
Backup::CopyResult copyPages(const QString& source, const QString& part, const Backup::CopyOptions& options)
{
    Connection src(source, WorkerConnection::Access::ReadOnly);
    if (!src.ok())
        return failed(Backup::Failure::Source, src.error());
    Connection dst(part, WorkerConnection::Access::ReadWrite);
    if (!dst.ok())
        return failed(Backup::Failure::Write, dst.error());
    // A part file that is not yet checked needs no journal and no syncing of its own.
    dst.dropJournal();
    dst.rows("PRAGMA synchronous=OFF", nullptr);

    int code = SQLITE_OK;
    if (!src.rows("SELECT count(*) FROM sqlite_master", nullptr, &code))
        return failed(Backup::Failure::Source, src.error());
    bool held = false;
    const auto hold = [&] {
        held = src.rows("BEGIN", nullptr) && src.rows("SELECT count(*) FROM sqlite_master", nullptr);
    };
    if (src.value("PRAGMA journal_mode").compare("wal", Qt::CaseInsensitive) == 0)
        hold();

    sqlite3_backup* backup = sqlite3_backup_init(dst.handle(), "main", src.handle(), "main");
    if (!backup)
        return failed(Backup::Failure::Write, dst.error());
    Backup::CopyResult result;
    result.outcome = Backup::Outcome::Written;
    int restarts = 0;
    QElapsedTimer busySince;
    qint64 lastDone = 0;
    for (;;) {
        // A test's setting goes before the caller's.
        const int pages = options.pagesPerStep > 0 && !g_pagesSet ? options.pagesPerStep : g_pagesPerStep;
        const int rc = sqlite3_backup_step(backup, pages);
        if (rc == SQLITE_DONE)
            break;
        // Another program's commit holds the file while it syncs, which on a busy disk
        // takes a while: the copy waits for it as long as a write of the program would,
        // and gives up only on a lock held longer than that.
        if (rc == SQLITE_OK)
            busySince.invalidate();
        else if (!busySince.isValid())
            busySince.start();
        const bool waitedTooLong = busySince.isValid() && busySince.elapsed() > SessionGuard::busyWaitMs();
        // Worker connections give extended codes (SQLITE_BUSY_RECOVERY is SQLITE_BUSY).
        const int primary = rc & 0xff;
        if ((rc != SQLITE_OK && primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || waitedTooLong) {
            result = failed(failureOf(rc), QString::fromUtf8(sqlite3_errstr(rc)));
            break;
        }
        const qint64 total = sqlite3_backup_pagecount(backup);
        const qint64 done = total - sqlite3_backup_remaining(backup);
        if (done < lastDone && ++restarts >= 2 && !held && !options.neverHold)
            hold();
        lastDone = done;
        if (rc != SQLITE_OK)
            QThread::msleep(5);
        if (g_stepHook)
            g_stepHook(done);
        if (options.progress && !options.progress(done, total)) {
            result.outcome = Backup::Outcome::Cancelled;
            break;
        }
    }
    const int finish = sqlite3_backup_finish(backup);
    if (result.outcome == Backup::Outcome::Written && finish != SQLITE_OK)
        result = failed(failureOf(finish), QString::fromUtf8(sqlite3_errstr(finish)));
    if (held)
        src.rows("COMMIT", nullptr);
    if (!dst.close() && result.outcome == Backup::Outcome::Written)
        result = failed(Backup::Failure::Write, QString::fromUtf8(sqlite3_errstr(SQLITE_IOERR)));
    return result;
}

} // namespace

namespace Backup {

bool Inspection::isCollection() const
{
    return sound && tables.contains("MAKER") && tables.contains("GAME") && tables.contains("PCB");
}

bool Inspection::complete() const
{
    return sound && tables.size() == int(schemaDefinition().size());
}

Inspection inspect(const QString& path)
{
    Inspection ins;
    if (!QFileInfo(path).isFile()) {
        ins.problem = QCoreApplication::translate("Backup", "not a file");
        return ins;
    }
    Connection db(path, WorkerConnection::Access::ReadOnly);
    if (!db.ok()) {
        ins.problem = db.error();
        return ins;
    }
    QStringList check;
    int code = SQLITE_OK;
    if (!db.rows("PRAGMA integrity_check", &check, &code)) {
        ins.problem = db.error();
        return ins;
    }
    ins.readable = true;
    ins.sound = check == QStringList{"ok"};
    if (!ins.sound) {
        ins.problem = check.value(0);
        return ins;
    }
    QStringList tableNames, indexNames;
    db.rows("SELECT name FROM sqlite_master WHERE type = 'table'", &tableNames);
    db.rows("SELECT name FROM sqlite_master WHERE type = 'index'", &indexNames);
    const QSet<QString> tables(tableNames.begin(), tableNames.end());
    const QSet<QString> indexes(indexNames.begin(), indexNames.end());
    for (const TableDef& t : schemaDefinition()) {
        if (!tables.contains(t.name)) {
            ins.missing << t.name;
            continue;
        }
        ins.tables << t.name;
        // The names come from the schema definition, never from the file.
        QStringList columns;
        db.rows(QString("SELECT name FROM pragma_table_info('%1')").arg(t.name).toUtf8().constData(),
                &columns);
        for (const ColumnDef& c : t.columns) {
            if (!columns.contains(c.name))
                ins.missing << t.name + "." + c.name;
            const QString index = "IDX_" + t.name + "$" + c.name;
            if (c.indexed && !indexes.contains(index))
                ins.missing << index;
        }
    }
    if (tables.contains("PCB"))
        ins.boards = db.value("SELECT count(*) FROM PCB").toLongLong();
    ins.userVersion = db.value("PRAGMA user_version").toInt();
    return ins;
}

qint64 boardsIn(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return -1;
    Connection db(path, WorkerConnection::Access::ReadOnly);
    QStringList count;
    return db.ok() && db.rows("SELECT count(*) FROM PCB", &count) && !count.isEmpty()
               ? count.first().toLongLong()
               : -1;
}

CopyResult copyDatabase(const QString& source, const QString& target, const CopyOptions& options)
{
    const QString absTarget = QFileInfo(target).absoluteFilePath();
    QString error;
    bool full = false;
    const QString part = WholeFile::createPart(absTarget, &error, &full);
    if (part.isEmpty())
        return failed(full ? Failure::Full : Failure::Write, error);

    CopyResult result = copyPages(source, part, options);
    if (result.outcome == Outcome::Written) {
        // A copy of a collection in write-ahead logging says so in its header; a
        // copy is one file, so it is turned back to a rollback journal.
        Connection db(part, WorkerConnection::Access::ReadWrite);
        if (!db.ok() || db.value("PRAGMA journal_mode=DELETE").compare("delete", Qt::CaseInsensitive) != 0)
            result = failed(Failure::Write, db.error());
    }
    if (result.outcome == Outcome::Written && options.check != Check::Nothing) {
        result.copy = inspect(part);
        const bool passes =
            options.check == Check::AllTables ? result.copy.complete() : result.copy.isCollection();
        if (!passes) {
            const Inspection found = result.copy;
            result = failed(Failure::Check, found.problem);
            result.copy = found;
        }
    }
    if (result.outcome == Outcome::Written && !WholeFile::install(part, absTarget, &error, &full))
        result = failed(full ? Failure::Full : Failure::Write, error);
    if (result.outcome != Outcome::Written) {
        DataFolder::removeDatabase(part);
        return result;
    }
    result.bytes = QFileInfo(absTarget).size();
    return result;
}

bool targetAllowed(const QString& target, const QString& dataDir)
{
    const QString data = QFileInfo(dataDir).canonicalFilePath();
    if (data.isEmpty())
        return true;
    // The folder the copy goes to, with links resolved; a link at the target's
    // place would be replaced, not followed.
    QString folder = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QFileInfo(target).absolutePath());
    return folder != data && !folder.startsWith(data + "/");
}

void setPagesPerStep(int pages)
{
    g_pagesPerStep = pages > 0 ? pages : 1024;
    g_pagesSet = pages > 0;
}

void setStepHook(std::function<void(qint64)> hook)
{
    g_stepHook = std::move(hook);
}

} // namespace Backup
