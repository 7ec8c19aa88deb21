/*
 * Merges imported makers and games into the database through a nested session that owns the
 * connection, two prepared inserts and the open transaction. begin() loads the rows already there
 * into hashes, add() decides from those hashes whether a row is needed and records the keys it
 * handled, and commit() makes the inserts permanent. begin() must have succeeded before add() or
 * commit(), as both use the session it makes. countInto() then compares the keys handled with
 * copies taken before the first insert.
 */
#include "catalogue/core/GameMerge.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/Importer.h"
#include "db/WorkerConnection.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace Catalogue {

class GameMerge::Session
{
public:
    explicit Session(const QString& databasePath)
        : m_connection(databasePath, WorkerConnection::Access::ReadWrite), m_db(m_connection.handle())
    {
        applyLengthLimit(m_db);
    }
    ~Session()
    {
        // The inserts are finalized first; the connection is still open here because members are
        // destroyed only after this body.
        finalize();
        if (m_begun)
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    }

    QSqlDatabase database() const { return m_connection.database(); }
    QString error() const
    {
        // A refused bind comes first: the insert was never run, so the handle's own message may
        // tell of something else.
        if (m_bindFailure != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errstr(m_bindFailure));
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_connection.error();
    }

    bool begin()
    {
        // The synchronous setting goes before the transaction, since SQLite doesn't let it change
        // inside one.
        if (!m_db || sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Set before the inserts are prepared, so that a failed prepare is still rolled back by
        // the destructor.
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
        if (!bound(m_maker, {bindText(m_maker, 1, name, m_text)}))
            return 0;
        return step(m_maker);
    }
    qint64 insertGame(qint64 makerId, const QString& name)
    {
        // Maker 0 goes in as NULL, which existingGames() reads back as 0, so a game without a
        // maker is found again at the next import.
        if (!bound(m_game,
                   {makerId > 0 ? sqlite3_bind_int64(m_game, 1, makerId) : sqlite3_bind_null(m_game, 1),
                    bindText(m_game, 2, name, m_text)}))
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
        // Nulled so that the destructor's call after commit() doesn't finalize them twice.
        m_maker = m_game = nullptr;
    }

    WorkerConnection m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_maker = nullptr;
    sqlite3_stmt* m_game = nullptr;
    // The UTF-8 of the text being written.
    QByteArray m_text;
    bool m_begun = false;
    int m_bindFailure = SQLITE_OK;
};

GameMerge::GameMerge(const QString& databasePath) : m_databasePath(databasePath) {}

GameMerge::~GameMerge() = default;

bool GameMerge::begin(QString* error)
{
    m_session = std::make_unique<Session>(m_databasePath);
    if (!m_session->begin()) {
        *error = QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                     .arg(m_databasePath, m_session->error());
        return false;
    }
    // What is there already. Of two makers of the same name (which only edits that
    // bypass the duplicate check can make) the first is the one games go to.
    QHash<GameKey, qint64> known;
    QString unread;
    // Read after the write lock is taken, so no other connection can add a maker or game between
    // this look and the inserts.
    if (!existingMakers(m_session->database(), &m_makers, &unread) ||
        !existingGames(m_session->database(), &known, &unread)) {
        *error = QCoreApplication::translate("Catalogue", "The database %1 can't be read: %2")
                     .arg(m_databasePath, unread);
        return false;
    }
    m_games.reserve(known.size());
    for (auto it = known.constBegin(); it != known.constEnd(); ++it)
        m_games.insert(it.key());
    // add() changes only the other two, so these still tell new from known in countInto().
    m_makersBefore = m_makers;
    m_gamesBefore = m_games;
    return true;
}

bool GameMerge::add(const QString& maker, const QString& description, QString* error)
{
    auto failed = [&] {
        *error = QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                     .arg(m_databasePath, m_session->error());
        return false;
    };
    qint64 makerId = 0;
    if (!maker.isEmpty()) {
        auto it = m_makers.constFind(maker);
        if (it != m_makers.constEnd()) {
            makerId = it.value();
        } else {
            makerId = m_session->insertMaker(maker);
            if (makerId <= 0)
                return failed();
            m_makers.insert(maker, makerId);
        }
        m_makersSeen.insert(maker);
    }
    // The maker's key, not its name, identifies the game. Say maker A is there with key 7 and has
    // no games: machines (A, X), (A, X), (A, Y) give the keys (7, X) twice and (7, Y) once, so two
    // rows go in and countInto() reports one maker known and two games added.
    const GameKey key{makerId, description};
    if (!m_games.contains(key)) {
        if (m_session->insertGame(makerId, description) <= 0)
            return failed();
        m_games.insert(key);
    }
    m_gamesSeen.insert(key);
    return true;
}

bool GameMerge::commit(QString* error)
{
    if (m_session->commit())
        return true;
    *error = QCoreApplication::translate("Catalogue", "The database %1 can't be written: %2")
                 .arg(m_databasePath, m_session->error());
    return false;
}

void GameMerge::countInto(ImportResult& result) const
{
    // Counts distinct names, however many machines share them, and adds to the counters rather
    // than setting them. It doesn't check that the commit succeeded, so it belongs after it.
    for (const QString& name : m_makersSeen)
        ++(m_makersBefore.contains(name) ? result.makersKnown : result.makersAdded);
    for (const GameKey& key : m_gamesSeen)
        ++(m_gamesBefore.contains(key) ? result.gamesKnown : result.gamesAdded);
}

} // namespace Catalogue
