#include "catalogue/core/Importer.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/MakerGames.h"
#include "db/WorkerConnection.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <sqlite3.h>

namespace Catalogue {

namespace {

// The import's own connection to VESK.db, on the thread that runs it, with the
// write lock taken at once so that nothing else writes half-way through.
class ImportSession
{
public:
    explicit ImportSession(const QString& databasePath)
        : m_connection(databasePath, WorkerConnection::Access::ReadWrite), m_db(m_connection.handle())
    {
        applyLengthLimit(m_db);
    }
    ~ImportSession()
    {
        finalize();
        if (m_begun)
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    }

    QSqlDatabase database() const { return m_connection.database(); }
    QString error() const
    {
        if (m_bindFailure != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errstr(m_bindFailure));
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_connection.error();
    }

    bool begin()
    {
        if (!m_db || sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        m_begun = true;
        return sqlite3_prepare_v2(m_db, "insert into MAKER (MAKER_NAME) values (?)", -1, &m_maker, nullptr) ==
                   SQLITE_OK &&
               sqlite3_prepare_v2(m_db, "insert into GAME (MAKER_ID, GAME_NAME) values (?, ?)", -1, &m_game,
                                  nullptr) == SQLITE_OK;
    }
    bool commit()
    {
        finalize();
        if (sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        m_begun = false;
        return true;
    }

    // The new row's key, or 0 when the insert failed.
    qint64 insertMaker(const QString& name)
    {
        if (!bound(m_maker, {bindText16(m_maker, 1, name)}))
            return 0;
        return step(m_maker);
    }
    qint64 insertGame(qint64 makerId, const QString& name)
    {
        if (!bound(m_game,
                   {makerId > 0 ? sqlite3_bind_int64(m_game, 1, makerId) : sqlite3_bind_null(m_game, 1),
                    bindText16(m_game, 2, name)}))
            return 0;
        return step(m_game);
    }

private:
    // A value SQLite refused to bind stops the row: it would go in as NULL.
    bool bound(sqlite3_stmt* s, std::initializer_list<int> results)
    {
        for (const int rc : results)
            if (rc != SQLITE_OK) {
                m_bindFailure = rc;
                sqlite3_clear_bindings(s);
                return false;
            }
        return true;
    }
    qint64 step(sqlite3_stmt* s)
    {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE ? sqlite3_last_insert_rowid(m_db) : 0;
    }
    void finalize()
    {
        if (m_maker)
            sqlite3_finalize(m_maker);
        if (m_game)
            sqlite3_finalize(m_game);
        m_maker = m_game = nullptr;
    }

    WorkerConnection m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_maker = nullptr;
    sqlite3_stmt* m_game = nullptr;
    bool m_begun = false;
    int m_bindFailure = SQLITE_OK;
};

} // namespace

bool wanted(const Machine& m, const ImportOptions& options, bool fileHasInputs)
{
    if (!m.isGame())
        return false;
    if (options.coinOnly && fileHasInputs && !m.isCoinOperated())
        return false;
    return !(options.leaveOutClones && m.isClone());
}

namespace {

// About what a machine holds in memory, its ROMs included.
qint64 weight(const Machine& m)
{
    qint64 bytes =
        256 + 2 * (m.name.size() + m.description.size() + m.maker.size() + m.year.size() + m.cloneOf.size());
    for (const Rom& r : m.roms)
        bytes += qint64(sizeof(Rom)) + 64 + 2 * (r.name.size() + r.crc32.size() + r.sha1.size());
    return bytes;
}

// Machines on their way from the reading thread to the writing one. Parsing and
// writing each take a good part of an import; side by side, the import takes
// little longer than the reading alone. Bounded in machines and in bytes, so
// memory stays small even when every machine lists thousands of ROMs.
class Pipe
{
public:
    // False once the writer gave up.
    bool push(Machine&& m)
    {
        const qint64 w = weight(m);
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return (m_queue.size() < kMax && (m_queue.empty() || m_weight + w <= kMaxBytes)) || m_failed;
        });
        if (m_failed)
            return false;
        m_weight += w;
        m_queue.push_back({std::move(m), w});
        m_changed.notify_all();
        return true;
    }
    // False at the end of the machines, or when the reading was abandoned.
    bool pop(Machine& m)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_queue.empty() || m_ended; });
        if (m_abandoned || m_queue.empty())
            return false;
        m = std::move(m_queue.front().first);
        m_weight -= m_queue.front().second;
        m_queue.pop_front();
        m_changed.notify_all();
        return true;
    }
    void end(bool abandoned)
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_abandoned = abandoned;
        m_changed.notify_all();
    }
    void fail()
    {
        std::lock_guard lock(m_mutex);
        m_failed = true;
        m_changed.notify_all();
    }
    bool abandoned()
    {
        std::lock_guard lock(m_mutex);
        return m_abandoned;
    }

private:
    static constexpr size_t kMax = 256;
    static constexpr qint64 kMaxBytes = qint64(16) << 20;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<Machine, qint64>> m_queue;
    qint64 m_weight = 0;
    bool m_ended = false;
    bool m_abandoned = false;
    bool m_failed = false;
};

// Everything that writes: both connections live on the writing thread.
void writeMachines(Pipe& pipe, const QString& source, const QString& databasePath,
                   const QString& cataloguePath, ImportResult& result, QString& failure)
{
    auto fail = [&](const QString& why) {
        failure = why;
        pipe.fail();
    };
    ImportSession session(databasePath);
    if (!session.begin())
        return fail(QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                        .arg(databasePath, session.error()));

    // What is there already. Of two makers of the same name (which only edits that
    // bypass the duplicate check can make) the first is the one games go to.
    QHash<QString, qint64> makers;
    QHash<GameKey, qint64> known;
    QString unread;
    if (!existingMakers(session.database(), &makers, &unread) ||
        !existingGames(session.database(), &known, &unread))
        return fail(QCoreApplication::translate("Catalogue", "The database %1 can't be read: %2")
                        .arg(databasePath, unread));
    QSet<GameKey> games;
    {
        games.reserve(known.size());
        for (auto it = known.constBegin(); it != known.constEnd(); ++it)
            games.insert(it.key());
    }
    const QHash<QString, qint64> makersBefore = makers;
    const QSet<GameKey> gamesBefore = games;
    QSet<QString> makersSeen;
    QSet<GameKey> gamesSeen;

    Writer catalogue(cataloguePath, source);
    QString why;
    if (!catalogue.begin(&why))
        return fail(why);

    Machine m;
    while (pipe.pop(m)) {
        qint64 makerId = 0;
        if (!m.maker.isEmpty()) {
            auto it = makers.constFind(m.maker);
            if (it != makers.constEnd()) {
                makerId = it.value();
            } else {
                makerId = session.insertMaker(m.maker);
                if (makerId <= 0)
                    return fail(
                        QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                            .arg(databasePath, session.error()));
                makers.insert(m.maker, makerId);
            }
            makersSeen.insert(m.maker);
        }
        const GameKey key{makerId, m.description};
        if (!games.contains(key)) {
            if (session.insertGame(makerId, m.description) <= 0)
                return fail(QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                                .arg(databasePath, session.error()));
            games.insert(key);
        }
        gamesSeen.insert(key);
        if (!catalogue.add(m, &why))
            return fail(why);
        ++result.machinesImported;
        result.roms += qint64(m.roms.size());
    }
    // Cancelled, or the file was refused: the session rolls back, the new
    // catalogue is removed.
    if (pipe.abandoned())
        return;
    if (!catalogue.finish(&why))
        return fail(why);
    if (!session.commit())
        return fail(QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                        .arg(databasePath, session.error()));
    // VESK.db holds the games now; a catalogue that cannot be put in place is
    // said so, the games stay.
    if (!catalogue.install(&why))
        return fail(why);
    for (const QString& name : makersSeen)
        ++(makersBefore.contains(name) ? result.makersKnown : result.makersAdded);
    for (const GameKey& key : gamesSeen)
        ++(gamesBefore.contains(key) ? result.gamesKnown : result.gamesAdded);
    result.ok = true;
}

} // namespace

ImportResult importFile(const QString& path, const ImportOptions& options, bool fileHasInputs,
                        const QString& databasePath, const QString& cataloguePath, const Progress& progress)
{
    ImportResult result;
    QString failure;
    Pipe pipe;
    std::thread writer(writeMachines, std::ref(pipe), sourceName(path), databasePath, cataloguePath,
                       std::ref(result), std::ref(failure));
    const ReadResult read = Catalogue::read(
        path,
        [&](const Machine& m) {
            if (!wanted(m, options, fileHasInputs))
                return true;
            return pipe.push(Machine(m));
        },
        progress);
    pipe.end(!read.ok || read.cancelled);
    writer.join();

    result.machinesRead = read.machines;
    if (read.cancelled) {
        result.ok = false;
        result.cancelled = true;
    } else if (!read.ok) {
        result.ok = false;
        result.error = read.error.isEmpty() ? failure : read.error;
    } else if (!result.ok) {
        result.error = failure;
    }
    return result;
}

} // namespace Catalogue
