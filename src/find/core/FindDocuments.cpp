/*
 * Builds and refreshes the search tables of the index database by reading the attached "vesk"
 * database over the same connection. Text flows in two stages: log comments and picture labels are
 * first copied into main.log and main.pic, then one SQL statement joins them with the board and
 * its reference rows into one full-text document per board. That statement also reads
 * temp.fault_text, which has to be filled beforehand on the same connection. Partial refreshes
 * first collect the affected board ids, then delete and reinsert just those documents. Column
 * names are cached per thread, so a column missing from an older file turns into NULL in the
 * generated SQL.
 */
#include "find/core/FindDocuments.h"

#include "db/SqlStatus.h"
#include "pcb/core/FaultSet.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace {

QString reason(const QSqlQuery& q)
{
    return sqlErrorText(q.lastError());
}

// Values in binds go to the question marks in order, so their number must match the statement's.
// The query is local and ends with the call, so no statement stays active to hinder a later drop
// or commit.
bool run(QSqlDatabase db, const QString& statement, QString& error, const QVariantList& binds = {})
{
    QSqlQuery q(db);
    if (!q.prepare(statement)) {
        error = reason(q);
        return false;
    }
    for (const QVariant& v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        error = reason(q);
        return false;
    }
    return true;
}

// Appends to out without clearing it, so the ids already gathered from other sources are kept.
bool collectIds(QSqlDatabase db, const QString& statement, std::vector<qint64>& out, QString& error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(statement)) {
        error = reason(q);
        return false;
    }
    while (q.next())
        out.push_back(q.value(0).toLongLong());
    return true;
}

// The document's columns: the unindexed state key, then one column per Place.
const char kCreate[] =
    "create virtual table main.board_text using fts5(state_id unindexed, maker, game, type, "
    "state, tag, location, origin, pinout, rom_name, section, crc_32, signature, "
    "faults_now, faults_arrival, log, pictures, "
    "tokenize = 'unicode61 remove_diacritics 2')";

// Per thread: a rebuild in the background reads the columns on its own connection.
thread_local QHash<QString, QSet<QString>> known;

// An older VESK.db may lack columns added later; they read as empty.
QString column(QSqlDatabase db, const QString& table, const QString& alias, const QString& name)
{
    // The names are stored in upper case, so callers must pass the column name in upper case,
    // whatever the spelling in the file.
    if (!known.contains(table)) {
        QSqlQuery q(db);
        QSet<QString> names;
        if (q.exec(QString("PRAGMA vesk.table_info(%1)").arg(table)))
            while (q.next())
                names.insert(q.value(1).toString().toUpper());
        // An empty answer is not cached: a table that could not be read now is asked for again at
        // the next call instead of counting as empty until forgetColumns().
        if (names.isEmpty())
            return "NULL";
        known.insert(table, names);
    }
    return known.value(table).contains(name) ? alias + "." + name : QString("NULL");
}

// The condition in where names the board as P and may hold question marks, which the caller binds.
// The left joins keep a board whose game, location or other reference is missing; its columns are
// then NULL. Before this runs, temp.fault_text, main.log and main.pic must already be up to date
// for the boards chosen.
QString documentsStatement(QSqlDatabase db, const QString& where)
{
    const auto c = [&db](const char* table, const char* alias, const char* name) {
        return column(db, table, alias, name);
    };
    // Values pair with columns by position, so both lists must change together. The rowid is the
    // board's ID, which lets a match return board ids directly. The origin joins two columns: "A"
    // and NULL give "A " and after the trim "A", while two NULLs give an empty text that nullif
    // turns back into NULL.
    return "insert into main.board_text(rowid, state_id, maker, game, type, state, tag, location, origin, "
           "pinout, rom_name, section, crc_32, signature, faults_now, faults_arrival, log, pictures) "
           "select P.ID, " +
           c("PCB", "P", "PCB_STATE_ID") + ", M.MAKER_NAME, G.GAME_NAME, T.LABEL, S.LABEL, " +
           c("PCB", "P", "TAG") + ", L.LABEL, nullif(trim(coalesce(" + c("ORIGIN", "O", "NAME") +
           ", '') || ' ' || coalesce(" + c("ORIGIN", "O", "ORIGIN") + ", '')), ''), N.LABEL, " +
           c("PCB", "P", "ROM_NAME") + ", " + c("PCB", "P", "SECTION") + ", " + c("PCB", "P", "CRC_32") +
           ", " + c("PCB", "P", "FLUKE_SIG") +
           ", (select labels from temp.fault_text where faults = " + c("PCB", "P", "PCB_FAULT_OPTION") +
           "), (select labels from temp.fault_text where faults = " +
           c("PCB", "P", "PCB_ORIGIN_FAULT_OPTION") +
           "), (select group_concat(body, char(10)) from (select body from main.log where pcb_id = P.ID "
           "order by id)), (select group_concat(label, char(10)) from (select label from main.pic where "
           "pcb_id = P.ID order by id)) "
           "from vesk.PCB P left join vesk.GAME G on " +
           c("PCB", "P", "GAME_ID") + " = G.ID left join vesk.MAKER M on " + c("GAME", "G", "MAKER_ID") +
           " = M.ID left join vesk.PCB_TYPE T on " + c("PCB", "P", "PCB_TYPE_ID") +
           " = T.ID left join vesk.PCB_STATE S on " + c("PCB", "P", "PCB_STATE_ID") +
           " = S.ID left join vesk.LOCATION L on " + c("PCB", "P", "LOCATION_ID") +
           " = L.ID left join vesk.ORIGIN O on " + c("PCB", "P", "ORIGIN_ID") +
           " = O.ID left join vesk.PINOUT N on " + c("PCB", "P", "PINOUT_ID") + " = N.ID " + where;
}

// The category names of every fault set the boards in `where` carry, as the
// documents hold them: the labels of the categories marked present, in label order.
bool fillFaultTexts(QSqlDatabase db, const QString& where, QString& error)
{
    // The temp table belongs to this connection and outlives the call, so it is emptied first;
    // otherwise labels from an earlier fill would survive a renamed category.
    if (!run(db, "create temp table if not exists fault_text(faults text primary key, labels text)", error) ||
        !run(db, "delete from temp.fault_text", error))
        return false;
    std::vector<std::pair<int, QString>> categories;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec("select ID, LABEL from vesk.PCB_FAULT order by LABEL")) {
            error = reason(q);
            return false;
        }
        while (q.next())
            categories.emplace_back(q.value(0).toInt(), q.value(1).toString());
    }
    // When an older file lacks one of these columns the text is NULL, and the query below yields a
    // null row that the loop skips.
    const QString now = column(db, "PCB", "P", "PCB_FAULT_OPTION");
    const QString arrival = column(db, "PCB", "P", "PCB_ORIGIN_FAULT_OPTION");
    QSqlQuery sets(db);
    sets.setForwardOnly(true);
    // The condition is used twice and nothing is bound here, so it must not contain question
    // marks. The union leaves each distinct value once, however many boards share it, so the
    // categories are tested once per set rather than once per board.
    if (!sets.exec("select distinct " + now + " from vesk.PCB P " + where + " union select distinct " +
                   arrival + " from vesk.PCB P " + where)) {
        error = reason(sets);
        return false;
    }
    QSqlQuery insert(db);
    // Two values that differ in the database, such as the number 5 and the text "5", become the
    // same key once read as text; the second is then ignored instead of failing.
    insert.prepare("insert or ignore into temp.fault_text(faults, labels) values (?, ?)");
    while (sets.next()) {
        if (sets.value(0).isNull())
            continue;
        const QString text = sets.value(0).toString();
        QStringList labels;
        for (const auto& [id, label] : categories)
            if (IsFaultSet(id, text))
                labels << label;
        // A set without a present category gets no row, so the lookup in documentsStatement gives
        // NULL for it.
        if (labels.isEmpty())
            continue;
        insert.addBindValue(text);
        insert.addBindValue(labels.join(", "));
        if (!insert.exec()) {
            error = reason(insert);
            return false;
        }
    }
    return true;
}

// Replaces the id list kept in temp.find_ids, which later statements read with a subselect, so any
// number of ids fits without a long list of bound values. Duplicates are ignored. There is one
// list per connection: a second call overwrites the first, so a statement that uses it must run
// before the next fill.
bool fillIds(QSqlDatabase db, const std::vector<qint64>& ids, QString& error)
{
    if (!run(db, "create temp table if not exists find_ids(id integer primary key)", error) ||
        !run(db, "delete from temp.find_ids", error))
        return false;
    QSqlQuery q(db);
    q.prepare("insert or ignore into temp.find_ids(id) values (?)");
    for (qint64 id : ids) {
        q.addBindValue(id);
        if (!q.exec()) {
            error = reason(q);
            return false;
        }
    }
    return true;
}

// The documents come last because they read the fault texts just filled, and also main.log and
// main.pic, which this function leaves as they are.
bool recreateDocuments(QSqlDatabase db, QString& error)
{
    return run(db, "drop table if exists main.board_text", error) && run(db, kCreate, error) &&
           fillFaultTexts(db, QString(), error) && run(db, documentsStatement(db, QString()), error);
}

// One copy table (log or pic) brought up to date for these rows of its source.
bool refreshCopies(QSqlDatabase db, const QString& copy, const QString& select,
                   const std::vector<qint64>& ids, std::vector<qint64>& boards, QString& error)
{
    // The four statements are prepared once and run again for each id. The source query must take
    // the id as its only bound value and return the board id first and the text second, the order
    // in which write expects them after the id.
    QSqlQuery source(db), before(db), write(db), drop(db);
    source.prepare(select);
    before.prepare("select pcb_id from main." + copy + " where id = ?");
    write.prepare("insert or replace into main." + copy + " values (?, ?, ?)");
    drop.prepare("delete from main." + copy + " where id = ?");
    for (qint64 id : ids) {
        before.addBindValue(id);
        if (!before.exec()) {
            error = reason(before);
            return false;
        }
        // The old board is noted before the copy is overwritten. If entry 7 moves from board 3 to
        // board 5, both are added, so that board 3 loses the text and board 5 gains it. An entry
        // that stays on its board adds that board twice, so boards may hold duplicates.
        if (before.next())
            boards.push_back(before.value(0).toLongLong());
        before.finish();
        source.addBindValue(id);
        if (!source.exec()) {
            error = reason(source);
            return false;
        }
        // A row still in the source replaces its copy; one that is gone has its copy deleted. The
        // id is the first bound value of both statements, so it is bound before they part.
        QSqlQuery& change = source.next() ? write : drop;
        change.addBindValue(id);
        if (&change == &write) {
            boards.push_back(source.value(0).toLongLong());
            write.addBindValue(source.value(0));
            write.addBindValue(source.value(1));
        }
        // The source row may be released only now, after its values have been bound to the write.
        source.finish();
        if (!change.exec()) {
            error = reason(change);
            return false;
        }
    }
    return true;
}

} // namespace

namespace FindDocuments {

// The cache is per thread, so this clears just the calling thread's; a worker with its own
// connection must call it for itself.
void forgetColumns()
{
    known.clear();
}

// A file without a meta table makes the query fail, which counts as not current, the same as a
// different format number.
bool isCurrent(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec("select value from main.meta where key = 'format'") && q.next() &&
           q.value(0).toInt() == kFormat;
}

// Needs no attached "vesk", since it only creates empty tables; filling them is left to a rebuild.
// The format row is written last, after the tables it vouches for.
bool prepare(QSqlDatabase db, QString& error)
{
    if (isCurrent(db))
        return true;
    for (const char* table : {"board_text", "log", "pic", "meta"})
        if (!run(db, QString("drop table if exists main.%1").arg(table), error))
            return false;
    return run(db, "create table main.meta(key text primary key, value)", error) &&
           run(db, "create table main.log(id integer primary key, pcb_id integer, body text)", error) &&
           run(db, "create index main.log_pcb on log(pcb_id)", error) &&
           run(db, "create table main.pic(id integer primary key, pcb_id integer, label text)", error) &&
           run(db, "create index main.pic_pcb on pic(pcb_id)", error) && run(db, kCreate, error) &&
           run(db, "insert into main.meta(key, value) values ('format', ?)", error, {kFormat});
}

// The copies are refilled before the documents, which take their log and picture texts from them.
bool rebuildAll(QSqlDatabase db, QString& error)
{
    return run(db, "delete from main.log", error) &&
           run(db,
               "insert into main.log(id, pcb_id, body) select ID, " +
                   column(db, "PCB_ACTION", "A", "PCB_ID") + ", " +
                   column(db, "PCB_ACTION", "A", "COMMENTARY") + " from vesk.PCB_ACTION A",
               error) &&
           run(db, "delete from main.pic", error) &&
           run(db,
               "insert into main.pic(id, pcb_id, label) select ID, " + column(db, "PICTURE", "I", "PCB_ID") +
                   ", " + column(db, "PICTURE", "I", "LABEL") + " from vesk.PICTURE I",
               error) &&
           recreateDocuments(db, error);
}

bool refreshLog(QSqlDatabase db, const std::vector<qint64>& ids, std::vector<qint64>& boards, QString& error)
{
    return refreshCopies(db, "log",
                         "select " + column(db, "PCB_ACTION", "A", "PCB_ID") + ", " +
                             column(db, "PCB_ACTION", "A", "COMMENTARY") +
                             " from vesk.PCB_ACTION A where ID = ?",
                         ids, boards, error);
}

bool refreshPictures(QSqlDatabase db, const std::vector<qint64>& ids, std::vector<qint64>& boards,
                     QString& error)
{
    return refreshCopies(db, "pic",
                         "select " + column(db, "PICTURE", "I", "PCB_ID") + ", " +
                             column(db, "PICTURE", "I", "LABEL") + " from vesk.PICTURE I where ID = ?",
                         ids, boards, error);
}

// Uses temp.find_ids for the given rows, replacing what was there. A table not known here adds no
// board and still succeeds.
bool boardsUsing(QSqlDatabase db, const QString& table, const std::vector<qint64>& ids,
                 std::vector<qint64>& boards, QString& error)
{
    static const QHash<QString, QString> reference = {
        {"GAME", "GAME_ID"},         {"PCB_TYPE", "PCB_TYPE_ID"}, {"PCB_STATE", "PCB_STATE_ID"},
        {"LOCATION", "LOCATION_ID"}, {"ORIGIN", "ORIGIN_ID"},     {"PINOUT", "PINOUT_ID"}};
    if (!fillIds(db, ids, error))
        return false;
    QString key;
    // A board does not refer to its maker directly, so the search goes from the makers to their
    // games and from those to the boards.
    if (table == "MAKER")
        key = column(db, "PCB", "P", "GAME_ID") + " in (select G.ID from vesk.GAME G where " +
              column(db, "GAME", "G", "MAKER_ID") + " in (select id from temp.find_ids))";
    else if (reference.contains(table))
        key = column(db, "PCB", "P", reference.value(table)) + " in (select id from temp.find_ids)";
    else
        return true;
    return collectIds(db, "select P.ID from vesk.PCB P where " + key, boards, error);
}

bool refreshBoards(QSqlDatabase db, const std::vector<qint64>& boards, QString& error)
{
    if (boards.empty())
        return true;
    const QString where = "where P.ID in (select id from temp.find_ids)";
    // The order matters: the id list serves the three steps after it, the old documents must go
    // before new ones with the same rowid are inserted, and the fault texts must be there before
    // the documents read them. A board gone from PCB is deleted and matches nothing in the insert,
    // so it stays gone.
    return fillIds(db, boards, error) &&
           run(db, "delete from main.board_text where rowid in (select id from temp.find_ids)", error) &&
           fillFaultTexts(db, where, error) && run(db, documentsStatement(db, where), error);
}

bool refreshAllBoards(QSqlDatabase db, QString& error)
{
    return recreateDocuments(db, error);
}

bool rebuildInPieces(QSqlDatabase db, const Step& step, QString& error)
{
    // Runs work in a transaction of its own. A failed commit is handled like failed work: both
    // roll back, and the database's reason is used only when work left none of its own.
    const auto transact = [&db, &error](const std::function<bool()>& work) {
        if (!db.transaction()) {
            error = db.lastError().text();
            return false;
        }
        if (work() && db.commit())
            return true;
        if (error.isEmpty())
            error = db.lastError().text();
        db.rollback();
        return false;
    };
    // Everything is emptied in one go before the pieces, since these insert without replacing and
    // would collide with keys already present.
    if (!transact([&] {
            return run(db, "delete from main.log", error) && run(db, "delete from main.pic", error) &&
                   run(db, "drop table if exists main.board_text", error) && run(db, kCreate, error);
        }))
        return false;

    struct Piece
    {
        QString table;
        // A span of IDs, not a number of rows: gaps in the keys make a piece smaller.
        qint64 size;
        // Called when the table's turn comes, just before its first piece.
        std::function<QString()> statement;
        // As they stand these describe an empty table: low is above high, so the loop over the
        // pieces does not run.
        qint64 low = 0, high = -1;
    };
    // The PCB entry must stay last, because its documents read the log and picture copies the
    // first two make.
    std::vector<Piece> pieces = {
        {"PCB_ACTION", 50000,
         [&db] {
             return "insert into main.log(id, pcb_id, body) select ID, " +
                    column(db, "PCB_ACTION", "A", "PCB_ID") + ", " +
                    column(db, "PCB_ACTION", "A", "COMMENTARY") +
                    " from vesk.PCB_ACTION A where A.ID >= ? and A.ID < ?";
         }},
        {"PICTURE", 50000,
         [&db] {
             return "insert into main.pic(id, pcb_id, label) select ID, " +
                    column(db, "PICTURE", "I", "PCB_ID") + ", " + column(db, "PICTURE", "I", "LABEL") +
                    " from vesk.PICTURE I where I.ID >= ? and I.ID < ?";
         }},
        {"PCB", 5000, [&db] { return documentsStatement(db, "where P.ID >= ? and P.ID < ?"); }}};
    qint64 total = 0;
    for (Piece& p : pieces) {
        QSqlQuery q(db);
        if (!q.exec("select min(ID), max(ID) from vesk." + p.table) || !q.next()) {
            error = reason(q);
            return false;
        }
        // An empty table still answers with one row, of two NULLs; it keeps the empty range and
        // adds nothing to the total. The upper end is read once here, so rows added above it later
        // are not part of these pieces.
        if (!q.value(0).isNull()) {
            p.low = q.value(0).toLongLong();
            p.high = q.value(1).toLongLong();
            total += p.high - p.low + 1;
        }
    }
    qint64 done = 0;
    // Asked once before the first piece, so the caller learns the total and can stop early; the
    // old contents are already gone by then.
    if (!step(done, total)) {
        error = QStringLiteral("cancelled");
        return false;
    }
    for (const Piece& p : pieces) {
        // The fault texts once, after the log and pictures and before the documents;
        // a board given a new fault set meanwhile is among the rows VESK wrote.
        if (p.table == "PCB" && !fillFaultTexts(db, QString(), error))
            return false;
        const QString statement = p.statement();
        for (qint64 from = p.low; from <= p.high; from += p.size) {
            // The upper end is exclusive, so neighbouring pieces neither overlap nor leave a gap.
            // With IDs 1 to 120000 and a size of 50000 the pieces are 1 to 50001, 50001 to 100001
            // and 100001 to 120001, and done grows by 50000, 50000 and 20000.
            const qint64 to = std::min(from + p.size, p.high + 1);
            if (!transact([&] { return run(db, statement, error, {from, to}); }))
                return false;
            done += to - from;
            // Asked after the piece is committed, so stopping here keeps the pieces done so far
            // and leaves the index partly filled.
            if (!step(done, total)) {
                error = QStringLiteral("cancelled");
                return false;
            }
        }
    }
    return true;
}

// Gives 0 both for an empty table and when the query fails, so 0 alone does not prove that there
// are no boards.
qint64 boardCount(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec("select count(*) from vesk.PCB") && q.next() ? q.value(0).toLongLong() : 0;
}

} // namespace FindDocuments
