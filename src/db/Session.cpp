/*
 * Opens the collection, prepares its schema and passes the events of its connection on to
 * subscribers. Four callback lists share one static Subscribers object; attach installs one SQLite
 * hook of each kind, which calls the matching list, while open itself calls the replaced list. The
 * calling loops go by index over copies, and unsubscribing empties an entry without erasing it, so
 * the lists may change during a call.
 */
#include "db/Session.h"

#include "db/DataFolder.h"
#include "db/Defaults.h"
#include "db/SessionGuard.h"
#include "db/SqliteHandle.h"

#include <QFile>
#include <QSqlDriver>

#include <sqlite3.h>
#include <utility>
#include <vector>

namespace {

using Updated = std::function<void(const char*, const char*, qint64)>;
using Authorize = std::function<int(int, const char*, const char*, const char*)>;
using Notice = std::function<void()>;

template <typename F> struct List
{
    std::vector<std::pair<int, F>> entries;
};

struct Subscribers
{
    int next = 1;
    List<Notice> replaced;
    List<Updated> updated;
    List<Authorize> authorize;
    List<Notice> committed;
};

Subscribers& subscribers()
{
    static Subscribers s;
    return s;
}

template <typename F> int add(List<F>& list, F f)
{
    // One counter serves all four lists, so an id belongs to a single entry and unsubscribe can
    // try every list with it.
    const int id = subscribers().next++;
    list.entries.emplace_back(id, std::move(f));
    return id;
}

// Clears the callback but leaves its entry, so the positions a running loop relies on do not
// shift. The loops skip empty entries, and an unknown id changes nothing.
template <typename F> void remove(List<F>& list, int id)
{
    for (auto& [key, f] : list.entries)
        if (key == id)
            f = nullptr;
}

void onUpdate(void*, int, const char* database, const char* table, sqlite3_int64 rowid)
{
    // By index, each called through a copy of its own: a subscriber may subscribe
    // another (the list grows and moves) or end its own subscription while it is told.
    auto& list = subscribers().updated.entries;
    for (size_t i = 0; i < list.size(); ++i)
        if (const Updated f = list[i].second)
            f(database, table, rowid);
}

// Ranks the answers, because SQLite's own numbers do not follow strictness: SQLITE_DENY is 1 and
// SQLITE_IGNORE is 2, yet a denial must win.
int strictness(int answer)
{
    return answer == SQLITE_DENY ? 2 : answer == SQLITE_IGNORE ? 1 : 0;
}

int onAuthorize(void*, int action, const char* table, const char* column, const char* database, const char*)
{
    int answer = SQLITE_OK;
    auto& list = subscribers().authorize.entries;
    for (size_t i = 0; i < list.size(); ++i) {
        const Authorize f = list[i].second;
        if (!f)
            continue;
        const int a = f(action, table, column, database);
        // Answers of ignore, deny and OK rank 1, 2 and 0, so deny stands. Later subscribers are
        // still asked after a denial; with no subscriber the answer is SQLITE_OK.
        if (strictness(a) > strictness(answer))
            answer = a;
    }
    return answer;
}

int onCommit(void*)
{
    auto& list = subscribers().committed.entries;
    for (size_t i = 0; i < list.size(); ++i)
        if (const Notice f = list[i].second)
            f();
    // Zero lets the commit go ahead; any other value would turn it into a rollback. Subscribers
    // are thus told before the commit has finished.
    return 0;
}

} // namespace

namespace Session {

bool open(const QString& dataDir, Bootstrap::OpenFailure* failure)
{
    if (!Bootstrap::openDatabase(dataDir, failure))
        return false;
    // The schema comes before the notice, as a subscriber may query the new collection at once.
    // Default rows are seeded after it, so a subscriber can't count on finding them yet.
    Bootstrap::prepareSchema(dataDir);
    auto& list = subscribers().replaced.entries;
    for (size_t i = 0; i < list.size(); ++i)
        if (const Notice f = list[i].second)
            f();
    seedDefaults();
    return true;
}

void close()
{
    Bootstrap::closeDatabase();
}

bool harden(sqlite3* db)
{
    if (!db)
        return false;
    // Both start at the unwanted value, so a call that fails to report a setting makes the result
    // false.
    int defensive = 0, trusted = 1;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted);
    return defensive == 1 && trusted == 0;
}

void attach(QSqlDatabase db)
{
    sqlite3* connection = sqliteHandle(db);
    if (!connection)
        return;
    SessionGuard::guard(db);
    // SQLite keeps one hook of each kind per connection, so setting another later would displace
    // these. The leading :: picks the callbacks above rather than the Session functions of the
    // same name.
    sqlite3_update_hook(connection, ::onUpdate, nullptr);
    sqlite3_set_authorizer(connection, ::onAuthorize, nullptr);
    sqlite3_commit_hook(connection, ::onCommit, nullptr);
}

void unsubscribe(Subscription subscription)
{
    Subscribers& s = subscribers();
    remove(s.replaced, subscription);
    remove(s.updated, subscription);
    remove(s.authorize, subscription);
    remove(s.committed, subscription);
}

Subscription onReplaced(std::function<void()> replaced)
{
    return add(subscribers().replaced, std::move(replaced));
}

Subscription onUpdate(std::function<void(const char*, const char*, qint64)> updated)
{
    return add(subscribers().updated, std::move(updated));
}

Subscription onAuthorize(std::function<int(int, const char*, const char*, const char*)> authorize)
{
    return add(subscribers().authorize, std::move(authorize));
}

Subscription onCommit(std::function<void()> committed)
{
    return add(subscribers().committed, std::move(committed));
}

} // namespace Session
