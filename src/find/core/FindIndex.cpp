#include "find/core/FindIndex.h"

#include "db/DataFolder.h"
#include "db/Session.h"
#include "db/SessionGuard.h"
#include "db/SqlStatus.h"
#include "db/SqliteHandle.h"
#include "db/SqliteStatement.h"
#include "db/Transaction.h"
#include "db/WorkerConnection.h"
#include "find/core/FindDocuments.h"
#include "find/core/FindQuery.h"
#include "find/core/FoundText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <sqlite3.h>

namespace {

// The tables whose rows a board's document is made of, as the update hook names them.
enum Table {
    MakerT,
    GameT,
    TypeT,
    StateT,
    FaultT,
    PcbT,
    ActionT,
    LocationT,
    OriginT,
    PinoutT,
    PictureT,
    TableCount
};
const char* const kTables[TableCount] = {"MAKER",     "GAME",   "PCB_TYPE",   "PCB_STATE",
                                         "PCB_FAULT", "PCB",    "PCB_ACTION", "LOCATION",
                                         "ORIGIN",    "PINOUT", "PICTURE"};

// Past this many rows written between two searches, a rebuild is cheaper than
// looking at each row, and the record of them stops growing.
constexpr int kMaxPendingRows = 50000;

struct IndexState
{
    bool open = false;
    QString databasePath;
    sqlite3* watched = nullptr;
    std::array<QSet<qint64>, TableCount> pending;
    int pendingRows = 0;
    bool pendingAll = false;
    qint64 dataVersion = -1;
    QString stamp;
    int rebuilds = 0;
    std::unique_ptr<WorkerConnection> connection;
    QString indexPath;
    // The background's, when the index rebuilds there.
    std::function<void()> startBackground, stopBackground;
    bool due = false;         // a rebuild in the background is due or under way
    bool underWay = false;    // the background is working on it
    bool inPlaceNext = false; // the background failed: the next rebuild runs here and says why
    QString rebuildStamp;     // the stamp of the rebuild under way
};

std::function<void(qint64, const std::atomic<bool>&)> g_rebuildHook;

IndexState& state()
{
    static IndexState s;
    return s;
}

int tableIndex(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < TableCount; ++i)
        if (sqlite3_stricmp(name, kTables[i]) == 0)
            return i;
    return -1;
}

void onUpdate(const char* database, const char* table, qint64 rowid)
{
    IndexState& s = state();
    if (!s.open || !database || std::strcmp(database, "main") != 0 || s.pendingAll)
        return;
    const int t = tableIndex(table);
    if (t < 0)
        return;
    if (s.pendingRows >= kMaxPendingRows) {
        s.pendingAll = true;
        for (QSet<qint64>& rows : s.pending)
            rows.clear();
        s.pendingRows = 0;
        return;
    }
    if (!s.pending[t].contains(rowid)) {
        s.pending[t].insert(rowid);
        ++s.pendingRows;
    }
}

// A "delete from T" without a condition empties the table without telling the
// update hook; asked this way, SQLite deletes row by row and reports each.
int onAuthorize(int action, const char* table, const char*, const char* database)
{
    if (state().open && action == SQLITE_DELETE && tableIndex(table) >= 0 &&
        (!database || std::strcmp(database, "main") == 0))
        return SQLITE_IGNORE;
    return SQLITE_OK;
}

QSqlDatabase session()
{
    return QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
}

QSqlDatabase indexDb()
{
    const IndexState& s = state();
    return s.connection ? s.connection->database() : QSqlDatabase();
}

void clearPending(IndexState& s)
{
    for (QSet<qint64>& rows : s.pending)
        rows.clear();
    s.pendingRows = 0;
    s.pendingAll = false;
}

QString stampNow();

bool writeStamp(QSqlDatabase db, const QString& stamp, QString& error)
{
    QSqlQuery q(db);
    q.prepare("insert or replace into main.meta(key, value) values ('stamp', ?)");
    q.addBindValue(stamp);
    if (!q.exec()) {
        error = sqlErrorText(q.lastError());
        return false;
    }
    state().stamp = stamp;
    return true;
}

// One transaction on the index's own connection.
bool inIndexTransaction(const std::function<bool(QSqlDatabase, QString&)>& work, QString* error)
{
    const SessionGuard::Elsewhere elsewhere;
    QSqlDatabase db = indexDb();
    return inTransaction([&](QString& why) { return work(db, why); }, error, db);
}

bool rebuildWith(const QString& stamp, QString* error)
{
    IndexState& s = state();
    FindDocuments::forgetColumns();
    const bool ok = inIndexTransaction(
        [&stamp](QSqlDatabase db, QString& why) {
            return FindDocuments::prepare(db, why) && FindDocuments::rebuildAll(db, why) &&
                   writeStamp(db, stamp, why);
        },
        error);
    if (!ok) {
        s.stamp.clear();
        s.pendingAll = true;
        return false;
    }
    ++s.rebuilds;
    clearPending(s);
    return true;
}

std::vector<qint64> sorted(const QSet<qint64>& rows)
{
    std::vector<qint64> out(rows.begin(), rows.end());
    std::sort(out.begin(), out.end());
    return out;
}

// The rows VESK wrote since the last look, taken into the index.
bool applyPending(const QString& stamp, QString* error)
{
    IndexState& s = state();
    const auto pending = s.pending;
    const bool ok = inIndexTransaction(
        [&](QSqlDatabase db, QString& why) {
            if (!pending[FaultT].isEmpty()) {
                // Fault names are in nearly every document.
                std::vector<qint64> ignored;
                return FindDocuments::refreshLog(db, sorted(pending[ActionT]), ignored, why) &&
                       FindDocuments::refreshPictures(db, sorted(pending[PictureT]), ignored, why) &&
                       FindDocuments::refreshAllBoards(db, why) && writeStamp(db, stamp, why);
            }
            std::vector<qint64> boards = sorted(pending[PcbT]);
            if (!FindDocuments::refreshLog(db, sorted(pending[ActionT]), boards, why) ||
                !FindDocuments::refreshPictures(db, sorted(pending[PictureT]), boards, why))
                return false;
            for (int t : {MakerT, GameT, TypeT, StateT, LocationT, OriginT, PinoutT})
                if (!pending[t].isEmpty() &&
                    !FindDocuments::boardsUsing(db, kTables[t], sorted(pending[t]), boards, why))
                    return false;
            std::sort(boards.begin(), boards.end());
            boards.erase(std::unique(boards.begin(), boards.end()), boards.end());
            const bool most =
                qint64(boards.size()) * 4 > FindDocuments::boardCount(db) && boards.size() > 1000;
            return (most ? FindDocuments::refreshAllBoards(db, why)
                         : FindDocuments::refreshBoards(db, boards, why)) &&
                   writeStamp(db, stamp, why);
        },
        error);
    if (!ok) {
        s.pendingAll = true;
        return false;
    }
    clearPending(s);
    return true;
}

// A rebuild found due: in the background when there is one, here otherwise.
bool requestRebuild(const QString& stamp, QString* error)
{
    IndexState& s = state();
    if (!s.startBackground || s.inPlaceNext) {
        s.inPlaceNext = false;
        return rebuildWith(stamp, error);
    }
    s.due = true;
    if (!s.underWay)
        s.startBackground();
    return true;
}

void watchSession()
{
    static const bool watching = [] {
        Session::onUpdate(onUpdate);
        Session::onAuthorize(onAuthorize);
        return true;
    }();
    Q_UNUSED(watching);
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    FindIndex::close();
    return false;
}

// The objects of a find.db's schema, each as its type, name, table and text.
bool schemaObjects(QSqlDatabase db, QSet<QString>& objects, QString& error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec("select type, name, tbl_name, coalesce(sql, '') from main.sqlite_schema")) {
        error = sqlErrorText(q.lastError());
        return false;
    }
    while (q.next())
        objects << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}
                       .join(QChar(0));
    return true;
}

// The schema the index makes for itself, as made once in memory.
const QSet<QString>& ownSchema()
{
    static const QSet<QString> own = [] {
        QSet<QString> objects;
        WorkerConnection memory(":memory:", WorkerConnection::Access::ReadWrite);
        QString error;
        if (memory.isOpen() && FindDocuments::prepare(memory.database(), error))
            schemaObjects(memory.database(), objects, error);
        return objects;
    }();
    return own;
}

// A find.db is only ever VESK's own: anything else in its schema (a trigger, a view,
// another table or index, another definition) could run when the index writes.
bool checkSchema(QSqlDatabase index, QString& error)
{
    QSet<QString> objects;
    if (!schemaObjects(index, objects, error))
        return false;
    if (objects.isEmpty() || objects == ownSchema())
        return true;
    error = QCoreApplication::translate("FindIndex", "it holds what the search index does not make");
    return false;
}

// Opens find.db beside the session's database, checks that it holds nothing but the
// index, attaches that database and reads the stored stamp.
bool openIndex(const QString& indexPath, const QString& databasePath, QString& error)
{
    const SessionGuard::Elsewhere elsewhere;
    auto& connection = state().connection;
    connection = std::make_unique<WorkerConnection>(indexPath, WorkerConnection::Access::ReadWrite);
    if (!connection->isOpen()) {
        error = connection->error();
        return false;
    }
    QSqlDatabase index = connection->database();
    if (!checkSchema(index, error))
        return false;
    for (const char* pragma :
         {"PRAGMA synchronous=NORMAL", "PRAGMA temp_store=MEMORY", "PRAGMA cache_size=-32768"})
        QSqlQuery(index).exec(pragma);
    // A file that is no database is made anew; one without the index's tables (new,
    // or of another format) is given them by the rebuild that is then due, so that
    // opening writes nothing and a start with find.db lost waits for no disk.
    QSqlQuery probe(index);
    if (!probe.exec("select count(*) from main.sqlite_master") || !probe.next()) {
        error = sqlErrorText(probe.lastError());
        return false;
    }
    probe.finish();
    const bool current = FindDocuments::isCurrent(index);
    if (!FoundText::install(sqliteHandle(index))) {
        error = QCoreApplication::translate("FindIndex", "SQLite's full-text search is missing.");
        return false;
    }
    QSqlQuery attach(index);
    attach.prepare("ATTACH DATABASE ? AS vesk");
    attach.addBindValue(databasePath);
    if (!attach.exec()) {
        error = sqlErrorText(attach.lastError());
        return false;
    }
    QSqlQuery stored(index);
    state().stamp = current && stored.exec("select value from main.meta where key = 'stamp'") && stored.next()
                        ? stored.value(0).toString()
                        : QString();
    return true;
}

// Opens the index and makes it in step with the session's database: rebuilt when
// its stamp differs.
bool openAndStep(QSqlDatabase db, const QString& indexPath, const QString& path, QString& why)
{
    IndexState& s = state();
    if (!openIndex(indexPath, path, why))
        return false;
    FindDocuments::forgetColumns();
    s.databasePath = path;
    s.indexPath = indexPath;
    s.watched = sqliteHandle(db);
    watchSession();
    s.open = true;
    clearPending(s);
    // Read before the files are looked at: whatever another connection commits from
    // here on is seen by the next search.
    s.dataVersion = dataVersion(db);
    const QString stamp = stampNow();
    return stamp == s.stamp || requestRebuild(stamp, &why);
}

// find.db holds nothing that VESK.db does not: whatever went wrong with it, it is
// deleted and made anew from VESK.db, once. Only when that fails is the error told.
bool remake(QSqlDatabase db, QString* error)
{
    FindIndex::close();
    const QString dataDir = DataFolder::current();
    const QString indexPath = DataFolder::searchIndex(dataDir);
    DataFolder::removeDatabase(indexPath);
    QString why;
    if (openAndStep(db, indexPath, DataFolder::database(dataDir), why))
        return true;
    return fail(error, why);
}

bool openFor(QSqlDatabase db, QString* error)
{
    FindIndex::close();
    FindIndex::followSession();
    const QString dataDir = DataFolder::current();
    QString why;
    if (openAndStep(db, DataFolder::searchIndex(dataDir), DataFolder::database(dataDir), why))
        return true;
    return remake(db, error);
}

bool ensureOpen(QString* error)
{
    IndexState& s = state();
    QSqlDatabase db = session();
    if (!db.isOpen() || DataFolder::current().isEmpty())
        return fail(error, QCoreApplication::translate("FindIndex", "The database is not open."));
    const QString path = DataFolder::database(DataFolder::current());
    if (s.open && indexDb().isOpen() && s.databasePath == path && s.watched == sqliteHandle(db))
        return true;
    return openFor(db, error);
}

bool sync(QString* error)
{
    if (!ensureOpen(error))
        return false;
    IndexState& s = state();
    // The rebuild under way takes in everything until it ends; what VESK writes
    // meanwhile is recorded and applied after it.
    if (s.due)
        return true;
    // Inside a transaction of the session its rows are not written yet; the next look takes them.
    if (s.watched && !sqlite3_get_autocommit(s.watched))
        return true;
    const qint64 version = dataVersion(session());
    if (version < 0 || version != s.dataVersion)
        s.pendingAll = true;
    if (!s.pendingAll && s.pendingRows == 0)
        return true;
    // Taken before the commits of others are looked at again and before anything is
    // read, so that what the index then holds is at least as new as the stamp says.
    const QString stamp = stampNow();
    s.dataVersion = dataVersion(session());
    if (s.dataVersion != version)
        s.pendingAll = true;
    if (s.pendingAll ? requestRebuild(stamp, nullptr) : applyPending(stamp, nullptr))
        return true;
    return remake(session(), error);
}

// The highest row key of each table: a row added is seen even by a writer that put
// the file's time back. Eleven seeks, no scan.
QString rowKeys()
{
    static QString statement;
    if (statement.isEmpty()) {
        QStringList parts;
        for (const char* table : kTables)
            parts << QString("(select max(rowid) from main.%1)").arg(QLatin1StringView(table));
        statement = "select " + parts.join(", ");
    }
    QSqlQuery q(session());
    q.setForwardOnly(true);
    if (!q.exec(statement) || !q.next())
        return QString();
    QStringList keys;
    for (int i = 0; i < TableCount; ++i)
        keys << q.value(i).toString();
    return keys.join(QLatin1Char(','));
}

// What says whether VESK.db is still as it was: its files (DataFolder::filesStamp)
// and the row keys.
QString stampNow()
{
    const QString& path = state().databasePath;
    return DataFolder::filesStamp(path) + "|" + rowKeys();
}

} // namespace

namespace FindIndex {

QString placeName(Place place)
{
    static const char* const names[PlaceCount] = {
        QT_TRANSLATE_NOOP("FindIndex", "Maker"),      QT_TRANSLATE_NOOP("FindIndex", "Game"),
        QT_TRANSLATE_NOOP("FindIndex", "Type"),       QT_TRANSLATE_NOOP("FindIndex", "State"),
        QT_TRANSLATE_NOOP("FindIndex", "Tag"),        QT_TRANSLATE_NOOP("FindIndex", "Location"),
        QT_TRANSLATE_NOOP("FindIndex", "Origin"),     QT_TRANSLATE_NOOP("FindIndex", "Pinout"),
        QT_TRANSLATE_NOOP("FindIndex", "ROM name"),   QT_TRANSLATE_NOOP("FindIndex", "Section"),
        QT_TRANSLATE_NOOP("FindIndex", "CRC-32"),     QT_TRANSLATE_NOOP("FindIndex", "Signature"),
        QT_TRANSLATE_NOOP("FindIndex", "Faults now"), QT_TRANSLATE_NOOP("FindIndex", "Faults on arrival"),
        QT_TRANSLATE_NOOP("FindIndex", "Log"),        QT_TRANSLATE_NOOP("FindIndex", "Picture")};
    return place >= 0 && place < PlaceCount ? QCoreApplication::translate("FindIndex", names[place])
                                            : QString();
}

bool makeInStep(QString* error)
{
    close();
    return sync(error);
}

void catchUp()
{
    IndexState& s = state();
    if (!s.open || s.due || s.pendingAll || s.pendingRows == 0 || !s.watched ||
        sqliteHandle(session()) != s.watched || !sqlite3_get_autocommit(s.watched) ||
        dataVersion(session()) != s.dataVersion)
        return;
    sync(nullptr);
}

void finish()
{
    IndexState& s = state();
    QSqlDatabase db = session();
    // An index that could not be opened or brought in step may still hold its
    // connection, with VESK.db attached; it is closed all the same. One that needs a
    // rebuild (cut off by the exit, or another program wrote) keeps the stamp it
    // has, which no longer matches: the next start rebuilds it, and exit never waits
    // for that.
    const bool rebuildDue = s.due || s.pendingAll || (s.open && dataVersion(db) != s.dataVersion);
    if (s.open && !rebuildDue && sync(nullptr) && s.watched && sqliteHandle(db) == s.watched) {
        // With the log moved into the file, closing the session writes nothing more,
        // so the stamp taken now is the one the next start finds. Another VESK
        // reading at this moment may keep the log: then the log stays.
        {
            const SessionGuard::NoWait noWait;
            QSqlQuery(db).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        const QString stamp = stampNow();
        QString why;
        if (s.dataVersion >= 0 && dataVersion(db) == s.dataVersion && s.pendingRows == 0 && !s.pendingAll)
            writeStamp(indexDb(), stamp, why);
    }
    close();
}

void close()
{
    IndexState& s = state();
    // The work under way reads VESK.db and writes find.db: it ends first (or never starts).
    if ((s.underWay || s.due) && s.stopBackground)
        s.stopBackground();
    s.underWay = false;
    s.due = false;
    s.inPlaceNext = false;
    s.watched = nullptr;
    s.open = false;
    clearPending(s);
    FoundText::release();
    s.connection.reset();
}

void followSession()
{
    static const bool following = [] {
        Session::onReplaced([] { makeInStep(); });
        return true;
    }();
    Q_UNUSED(following);
}

QSqlDatabase database()
{
    return indexDb();
}

std::vector<qint64> search(const QStringList& words, QString* error, std::vector<Found>* first, int count,
                           std::vector<qint64> room)
{
    std::vector<qint64> ids = std::move(room);
    ids.clear();
    const QString expression = FindQuery::expression(words);
    if (expression.isEmpty() || !sync(error) || state().due)
        return ids;
    const SessionGuard::Elsewhere elsewhere;
    // A damaged index fails here (or half-way through its rows): made anew once.
    // Straight on SQLite: a common word's row keys are most of the search, and Qt's
    // driver would copy each into a row of values of its own first.
    const auto match = [&ids, &expression](QString& why) {
        ids.clear();
        SqliteStatement q("select rowid from main.board_text where board_text match ?", indexDb());
        q.bind(1, expression);
        while (q.next())
            ids.push_back(q.integer(0));
        if (q.failed())
            why = q.error();
        return !q.failed();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString why;
        if (match(why))
            break;
        if (attempt == 1 || !remake(session(), error)) {
            if (attempt == 1 && error)
                *error = why;
            return {};
        }
        // Made anew in the background: the boards are listed once it is done.
        if (state().due)
            return {};
    }
    if (first && count > 0)
        *first =
            found(std::vector<qint64>(ids.begin(), ids.begin() + std::min<size_t>(ids.size(), count)), words);
    return ids;
}

std::vector<Found> found(const std::vector<qint64>& ids, const QStringList& words)
{
    std::vector<Found> out;
    // While the background rebuilds, find.db is the rebuild's.
    sqlite3* db = sqliteHandle(indexDb());
    if (!state().open || state().due || ids.empty() || !db)
        return out;
    const FoundText::Words tokens = FoundText::tokens(words);
    const SessionGuard::Elsewhere elsewhere;
    // By key, without a second match, a block of boards to a statement (one read of
    // the index for a page rather than one a board): the words are looked for in the
    // rows' UTF-8 texts with the index's tokenizer, and only the pieces shown become
    // text of the window's.
    constexpr int kPerStatement = 32;
    QByteArray sql =
        "select rowid, state_id, maker, game, type, state, tag, location, origin, pinout, rom_name, "
        "section, crc_32, signature, faults_now, faults_arrival, log, pictures from main.board_text "
        "where rowid in (?";
    for (int i = 1; i < kPerStatement; ++i)
        sql += ",?";
    sql += ")";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return out;
    }
    const auto bytes = [&s](int column) {
        return QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                              sqlite3_column_bytes(s, column));
    };
    // As Qt reads a value: a whole number, a real, or text; NULL stays null.
    const auto value = [&](int column) -> QVariant {
        switch (sqlite3_column_type(s, column)) {
        case SQLITE_NULL:
            return QVariant();
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(s, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(s, column));
        default:
            return QVariant(QString::fromUtf8(bytes(column)));
        }
    };
    QHash<qint64, Found> byId;
    for (size_t from = 0; from < ids.size(); from += kPerStatement) {
        // A block short of the statement's size asks for its last board again.
        for (int i = 0; i < kPerStatement; ++i)
            sqlite3_bind_int64(s, i + 1, ids[std::min(ids.size() - 1, from + size_t(i))]);
        while (sqlite3_step(s) == SQLITE_ROW) {
            Found f;
            f.board.id = sqlite3_column_int64(s, 0);
            f.board.stateId = value(1);
            f.board.maker = value(2);
            f.board.game = value(3);
            f.board.type = value(4).toString();
            f.board.tag = value(6).toString();
            f.board.location = value(7).toString();
            for (int place = 0; place < PlaceCount; ++place) {
                const int column = place + 2;
                const QString text = sqlite3_column_type(s, column) == SQLITE_FLOAT
                                         ? FoundText::cut(value(column).toString(), tokens)
                                         : FoundText::cut(bytes(column), tokens);
                if (!text.isEmpty())
                    f.matches.push_back({Place(place), text});
            }
            byId.insert(f.board.id, std::move(f));
        }
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    out.reserve(ids.size());
    for (qint64 id : ids) {
        const auto it = byId.constFind(id);
        if (it != byId.cend())
            out.push_back(*it);
    }
    return out;
}

bool rebuild(QString* error)
{
    if (!ensureOpen(error))
        return false;
    IndexState& s = state();
    s.dataVersion = dataVersion(session());
    return rebuildWith(stampNow(), nullptr) || remake(session(), error);
}

int rebuildCount()
{
    return state().rebuilds;
}

void setBackground(std::function<void()> start, std::function<void()> stop)
{
    IndexState& s = state();
    if ((s.underWay || s.due) && s.stopBackground)
        s.stopBackground();
    // Cut off, the rebuild stays due: nothing of the index is trusted until the next one.
    s.underWay = false;
    s.startBackground = std::move(start);
    s.stopBackground = std::move(stop);
}

bool rebuilding()
{
    return state().due;
}

RebuildJob beginRebuild()
{
    IndexState& s = state();
    s.underWay = true;
    s.due = true;
    // As in a search's look: the commits of others are counted from before anything
    // is read, the stamp is at most as new as what the rebuild reads.
    clearPending(s);
    s.dataVersion = dataVersion(session());
    s.rebuildStamp = stampNow();
    s.stamp.clear();
    return {s.indexPath, s.databasePath, s.rebuildStamp};
}

bool runRebuild(const RebuildJob& job, const std::function<bool(qint64, qint64)>& step,
                const std::atomic<bool>* cancelled, QString* error)
{
    static const std::atomic<bool> never{false};
    const std::atomic<bool>& stop = cancelled ? *cancelled : never;
    const SessionGuard::Elsewhere elsewhere;
    const auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    WorkerConnection connection(job.indexPath, WorkerConnection::Access::ReadWrite);
    if (!connection.isOpen())
        return failed(connection.error());
    QSqlDatabase db = connection.database();
    for (const char* pragma :
         {"PRAGMA synchronous=NORMAL", "PRAGMA temp_store=MEMORY", "PRAGMA cache_size=-65536"})
        QSqlQuery(db).exec(pragma);
    QString why;
    // The stamp goes before anything else changes: from here until the last piece,
    // an index cut off is one no start trusts.
    if (!db.transaction() || !FindDocuments::prepare(db, why) ||
        !QSqlQuery(db).exec("delete from main.meta where key = 'stamp'") || !db.commit()) {
        if (why.isEmpty())
            why = sqlErrorText(db.lastError());
        db.rollback();
        return failed(why);
    }
    QSqlQuery attach(db);
    attach.prepare("ATTACH DATABASE ? AS vesk");
    attach.addBindValue(job.databasePath);
    if (!attach.exec())
        return failed(sqlErrorText(attach.lastError()));
    FindDocuments::forgetColumns();
    const auto piece = [&](qint64 done, qint64 total) {
        if (g_rebuildHook)
            g_rebuildHook(done, stop);
        return step(done, total) && !stop;
    };
    if (!FindDocuments::rebuildInPieces(db, piece, why))
        return failed(why);
    QSqlQuery stamp(db);
    stamp.prepare("insert or replace into main.meta(key, value) values ('stamp', ?)");
    stamp.addBindValue(job.stamp);
    if (!stamp.exec())
        return failed(sqlErrorText(stamp.lastError()));
    return true;
}

void endRebuild(bool complete)
{
    IndexState& s = state();
    s.underWay = false;
    if (!s.open || !s.due)
        return;
    s.due = false;
    if (complete) {
        ++s.rebuilds;
        s.stamp = s.rebuildStamp;
        FindDocuments::forgetColumns();
        return;
    }
    s.pendingAll = true;
    s.inPlaceNext = true;
}

void setRebuildHook(std::function<void(qint64, const std::atomic<bool>&)> hook)
{
    g_rebuildHook = std::move(hook);
}

} // namespace FindIndex
