/*
 * Takes the rows of VESK's own tables out of a chosen database file and writes them into a newly
 * created one. fromCopy first reads the source's schema as plain rows, tests the version and the
 * integrity, and matches the file's tables against schemaDefinition() into a list of Found. That
 * list then drives the whole write: tables, rows, then indexes, in one transaction on a part file.
 * The part file is installed under the target's name after its connection has closed, and failWith
 * removes it on the error paths before that.
 */
#include "backup/core/Rebuild.h"

#include "db/Schema.h"
#include "db/SessionGuard.h"
#include "db/WholeFile.h"
#include "db/WorkerConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kShownName = 80;
constexpr int kRowsPerReport = 256;
// No text or blob of a collection comes near this (pictures are stored as JPEGs
// of at most 1024 x 768); no expression of the file's schema may build a longer one.
constexpr int kLongestValue = 256 * 1024 * 1024;

// A statement on a raw handle, finalized when it goes.
class Statement
{
public:
    Statement(sqlite3* db, const QString& sql)
    {
        // A failed prepare leaves m_stmt null and its code in m_rc, where ok() and step() look;
        // finalizing a null statement does nothing.
        m_rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return m_rc == SQLITE_OK; }
    int code() const { return m_rc; }
    // SQLITE_ROW, SQLITE_DONE or the error.
    int step()
    {
        // After a failed prepare or step the stored error is returned again and SQLite is not
        // called, so a loop that tests only step() still sees why the prepare failed.
        return m_rc = ok() || m_rc == SQLITE_ROW || m_rc == SQLITE_DONE ? sqlite3_step(m_stmt) : m_rc;
    }
    sqlite3_stmt* get() const { return m_stmt; }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)));
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

bool exec(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString quoted(const QString& name)
{
    // Doubling the inner quotes keeps the name one SQL identifier: a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// A name from the file, as it may be shown: cut, and on one line.
QString shownName(QString name)
{
    name.replace(QRegularExpression("[\\x00-\\x1f\\x7f]"), " ");
    // A name of 100 characters comes out as its first 80 and an ellipsis, 81 in all; one of
    // exactly 80 is left whole.
    if (name.size() > kShownName)
        name = name.left(kShownName) + QChar(0x2026);
    return name;
}

Rebuild::Result outcome(Rebuild::Outcome o, const QString& detail = {})
{
    Rebuild::Result r;
    r.outcome = o;
    r.detail = detail;
    return r;
}

// What reading the chosen file failed with: damage, or something else.
Rebuild::Result readFailure(sqlite3* db, int rc)
{
    // Extended codes carry their primary code in the low byte: SQLITE_CORRUPT_VTAB, 267, gives 267
    // & 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    const QString why = QString::fromUtf8(sqlite3_errmsg(db));
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        return outcome(Rebuild::Outcome::Damaged, why);
    // fromCopy lowers the source's length limit to kLongestValue, 268,435,456 bytes, so a longer
    // value met while checking or copying ends here and counts as a wrong file, not as damage.
    if (primary == SQLITE_TOOBIG)
        return outcome(
            Rebuild::Outcome::NotACollection,
            QCoreApplication::translate("Rebuild", "it holds a value longer than any collection's"));
    return outcome(Rebuild::Outcome::Failed, why);
}

// One of VESK's tables as the chosen file has it: the definition's columns it
// holds as plain columns, in the definition's order.
struct Found
{
    const TableDef* table = nullptr;
    std::vector<const ColumnDef*> columns;
    QSet<QString> indexes; // VESK's index names the file has on this table
};

struct SchemaObject
{
    QString type, name, table, sql;
};

} // namespace

namespace Rebuild {

Result fromCopy(const QString& source, const QString& target,
                const std::function<bool(qint64 done, qint64 total)>& progress)
{
    const SessionGuard::Elsewhere elsewhere;
    // The source is opened read-only; everything that gets written goes to the part file through a
    // connection of its own.
    WorkerConnection from(QFileInfo(source).absoluteFilePath(), WorkerConnection::Access::ReadOnly);
    sqlite3* src = from.handle();
    if (!src)
        return outcome(Outcome::Failed, from.error());

    // The schema is read as rows: nothing of it runs.
    std::vector<SchemaObject> objects;
    {
        // The sql column is null for the indexes SQLite makes itself, hence the coalesce.
        Statement q(src, "select type, name, tbl_name, coalesce(sql, '') from main.sqlite_schema");
        int rc;
        while ((rc = q.step()) == SQLITE_ROW)
            objects.push_back({q.text(0), q.text(1), q.text(2), q.text(3)});
        if (rc != SQLITE_DONE)
            return readFailure(src, rc);
    }
    qint64 version = 0;
    {
        Statement q(src, "PRAGMA main.user_version");
        if (q.step() != SQLITE_ROW)
            return readFailure(src, q.code());
        version = sqlite3_column_int64(q.get(), 0);
    }
    // Zero is accepted, which is also what SQLite reports for a file whose version was never set.
    // The number is carried into the new file further down.
    if (version < 0 || version > kHighestSchemaVersion)
        return outcome(Outcome::NotACollection,
                       QCoreApplication::translate("Rebuild", "its stored version %1 is not one VESK writes")
                           .arg(version));

    // Every page is checked before a row is trusted: damage can read as rows. The
    // file's CHECK expressions are not run; what expressions its indexes have are
    // without subqueries, and none may build a value longer than a collection holds.
    sqlite3_limit(src, SQLITE_LIMIT_LENGTH, kLongestValue);
    {
        exec(src, "PRAGMA ignore_check_constraints = 1");
        // The argument 1 ends the check at the first problem. A file without one gives the single
        // row "ok"; otherwise the row's text describes the problem and becomes the detail.
        Statement check(src, "PRAGMA main.integrity_check(1)");
        const int rc = check.step();
        if (rc != SQLITE_ROW)
            return readFailure(src, rc);
        if (check.text(0) != "ok")
            return outcome(Outcome::Damaged, check.text(0));
    }

    Result result;
    std::vector<Found> found;
    QSet<QString> kept; // lower-case names of the objects taken over
    for (const TableDef& t : schemaDefinition()) {
        const auto it = std::find_if(objects.begin(), objects.end(), [&t](const SchemaObject& o) {
            return o.name.compare(t.name, Qt::CaseInsensitive) == 0;
        });
        // A view or virtual table that bears the name of a VESK table is passed over like a
        // missing one. As it never enters kept, it is listed in leftOut below.
        if (it == objects.end() || it->type != "table" ||
            it->sql.startsWith("create virtual", Qt::CaseInsensitive))
            continue;
        Found f;
        f.table = &t;
        // Unlike table_info, table_xinfo also lists hidden and generated columns, with a nonzero
        // hidden value. Such a column goes to leftOut even under a name VESK knows, as only plain
        // ones are copied.
        Statement info(src, "select name, hidden from pragma_table_xinfo(?1, 'main')");
        sqlite3_bind_text(info.get(), 1, it->name.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        QStringList plain;
        int rc;
        while ((rc = info.step()) == SQLITE_ROW) {
            const QString column = info.text(0);
            if (sqlite3_column_int(info.get(), 1) == 0)
                plain << column;
            const bool known = std::any_of(t.columns.begin(), t.columns.end(), [&column](const ColumnDef& c) {
                return c.name.compare(column, Qt::CaseInsensitive) == 0;
            });
            if (!known || sqlite3_column_int(info.get(), 1) != 0)
                result.leftOut << QCoreApplication::translate("Rebuild", "column %1")
                                      .arg(shownName(t.name + "." + column));
        }
        if (rc != SQLITE_DONE)
            return readFailure(src, rc);
        // Walking the definition, not the file, puts the columns in the definition's order
        // whatever order the file has. The pointers are used long after this loop, so
        // schemaDefinition() has to return a list that lives on.
        for (const ColumnDef& c : t.columns)
            if (plain.contains(c.name, Qt::CaseInsensitive))
                f.columns.push_back(&c);
        // The first column of the definition is required, later ones may be absent. The empty test
        // has to come first, since front() on an empty vector is undefined.
        if (f.columns.empty() || f.columns.front() != &t.columns.front())
            return outcome(Outcome::NotACollection,
                           QCoreApplication::translate("Rebuild", "its table %1 has no column %2")
                               .arg(t.name, t.columns.front().name));
        // An index counts only under VESK's exact name and on this very table. Its SQL in the file
        // is not looked at: the new index is made from indexStatement.
        for (const ColumnDef* c : f.columns)
            if (c->indexed)
                for (const SchemaObject& o : objects)
                    if (o.type == "index" && o.name == indexName(t, *c) &&
                        o.table.compare(t.name, Qt::CaseInsensitive) == 0)
                        f.indexes << o.name;
        kept << it->name.toLower();
        for (const QString& index : std::as_const(f.indexes))
            kept << index.toLower();
        found.push_back(std::move(f));
    }
    // Other tables may be missing and are then simply not created; without these three the file is
    // refused, with no detail.
    for (const char* needed : {"MAKER", "GAME", "PCB"})
        if (std::none_of(found.begin(), found.end(),
                         [needed](const Found& f) { return f.table->name == QLatin1StringView(needed); }))
            return outcome(Outcome::NotACollection);
    for (const SchemaObject& o : objects) {
        // The indexes SQLite makes for a table's own constraints go with it.
        if (kept.contains(o.name.toLower()) ||
            (o.type == "index" && o.name.startsWith("sqlite_autoindex_") && kept.contains(o.table.toLower())))
            continue;
        result.leftOut << QCoreApplication::translate("Rebuild", "%1 %2").arg(o.type, shownName(o.name));
    }

    QString error;
    bool full = false;
    const QString part = WholeFile::createPart(QFileInfo(target).absoluteFilePath(), &error, &full);
    if (part.isEmpty())
        return outcome(Outcome::Failed, error);
    // The Result is built before this runs, so SQLite's message has already been read from the
    // connection when the files go.
    const auto failWith = [&part](Result r) {
        QFile::remove(part);
        QFile::remove(part + "-journal");
        return r;
    };
    {
        WorkerConnection to(part, WorkerConnection::Access::ReadWrite);
        sqlite3* dst = to.handle();
        if (!dst)
            return failWith(outcome(Outcome::Failed, to.error()));
        const auto dstFailure = [dst] {
            return outcome(Outcome::Failed, QString::fromUtf8(sqlite3_errmsg(dst)));
        };
        // Until it is complete the new file needs no journal and no syncing: a failed
        // or killed rebuild leaves only a part file, which is removed.
        to.dropJournal();
        // SQLite does not let the synchronous setting change inside a transaction, so this has to
        // precede BEGIN.
        exec(dst, "PRAGMA synchronous=OFF");
        if (!exec(dst, QString("PRAGMA user_version = %1").arg(version)) || !exec(dst, "BEGIN"))
            return failWith(dstFailure());
        // Nothing else creates the tables, so the statement for a table's first column has to do
        // it, and the order of f.columns matters here.
        for (const Found& f : found)
            for (const ColumnDef* c : f.columns)
                if (!exec(dst, upgradeStatement(*f.table, *c)))
                    return failWith(dstFailure());
        qint64 done = 0;
        for (const Found& f : found) {
            QStringList names, marks;
            for (const ColumnDef* c : f.columns) {
                names << quoted(c->name);
                marks << "?";
            }
            Statement read(src, "select " + names.join(", ") + " from main." + quoted(f.table->name));
            Statement write(dst, "insert into main." + quoted(f.table->name) + " (" + names.join(", ") +
                                     ") values (" + marks.join(", ") + ")");
            if (!read.ok())
                return failWith(readFailure(src, read.code()));
            if (!write.ok())
                return failWith(dstFailure());
            int rc;
            while ((rc = read.step()) == SQLITE_ROW) {
                // Result columns count from 0 and parameters from 1, so column 0 is bound to ?1.
                // Binding the value itself keeps its type: a blob stays a blob and a null a null.
                // Every parameter is bound anew for each row, so nothing of the previous row
                // remains.
                for (int i = 0; i < int(f.columns.size()); ++i)
                    sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
                const int wrote = sqlite3_step(write.get());
                // The statement must be reset before the next row can be bound. After a failed
                // step the reset reports the same error again, so sqlite3_errmsg below still
                // describes it.
                sqlite3_reset(write.get());
                if (wrote != SQLITE_DONE) {
                    // These codes blame the row itself: a primary key met twice gives 1555, and
                    // 1555 & 0xff = 19 is SQLITE_CONSTRAINT. Others, such as a full disk, are
                    // failures of writing.
                    const int primary = wrote & 0xff;
                    if (primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH ||
                        primary == SQLITE_TOOBIG)
                        return failWith(
                            outcome(Outcome::NotACollection,
                                    QCoreApplication::translate(
                                        "Rebuild", "a row of its table %1 is not one VESK writes (%2)")
                                        .arg(f.table->name, QString::fromUtf8(sqlite3_errmsg(dst)))));
                    return failWith(dstFailure());
                }
                // The count runs on across the tables: 700 rows in all give two reports, at 256
                // and 512. A cancel is noticed only at these points. The total is passed as 0
                // because the rows are not counted beforehand.
                if (++done % kRowsPerReport == 0 && progress && !progress(done, 0))
                    return failWith(outcome(Outcome::Cancelled));
            }
            // The loop also ends on a read error; without this test a table cut short would pass
            // as complete.
            if (rc != SQLITE_DONE)
                return failWith(readFailure(src, rc));
        }
        // Made after the rows, each index is built once over the full table instead of being
        // updated at every insert.
        for (const Found& f : found)
            for (const ColumnDef* c : f.columns)
                if (f.indexes.contains(indexName(*f.table, *c)) && !exec(dst, indexStatement(*f.table, *c)))
                    return failWith(dstFailure());
        if (!exec(dst, "COMMIT"))
            return failWith(dstFailure());
        Statement mode(dst, "PRAGMA journal_mode=DELETE");
        if (mode.step() != SQLITE_ROW || mode.text(0).compare("delete", Qt::CaseInsensitive) != 0)
            return failWith(dstFailure());
    }
    // The block above has ended, so the connection to the part file is closed before the file
    // takes its final name.
    if (!WholeFile::install(part, QFileInfo(target).absoluteFilePath(), &error, &full))
        return failWith(outcome(Outcome::Failed, error));
    // The leftOut list gathered on the way reaches the caller only here; the failure returns build
    // a fresh Result without it.
    result.outcome = Outcome::Rebuilt;
    return result;
}

} // namespace Rebuild
