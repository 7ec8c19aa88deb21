#include "lists/core/GameChoices.h"

#include "db/KeyedListModel.h"
#include "db/Session.h"
#include "db/SqlStatus.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>

namespace GameChoices {

namespace {

struct State
{
    State()
    {
        Session::onReplaced([this] { stale = true; });
    }
    KeyedListModel model;
    bool stale = true;
    // The session the list was read from; a closed session destroys its driver.
    QPointer<QSqlDriver> driver;
    qlonglong dataVersion = -1;
    int reads = 0;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

KeyedListModel& model()
{
    State& s = state();
    QSqlDatabase db = QSqlDatabase::database();
    // data_version moves when another connection commits to the file, never for
    // this session's own writes.
    const qlonglong version = dataVersion(db);
    if (!s.stale && s.driver && s.driver == db.driver() && version == s.dataVersion && version >= 0)
        return s.model;
    std::vector<KeyedListModel::Entry> games;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(
            "select GAME.ID, MAKER_NAME, GAME_NAME from MAKER,GAME where GAME.MAKER_ID = MAKER.ID order by "
            "MAKER_NAME,GAME_NAME");
        while (q.next())
            games.push_back({q.value(0), q.value(1).toString() + " - " + q.value(2).toString()});
    }
    s.model.setEntries(games);
    s.stale = false;
    s.driver = db.driver();
    s.dataVersion = version;
    ++s.reads;
    return s.model;
}

void changed()
{
    state().stale = true;
}

qlonglong writeCount()
{
    QSqlQuery q(QSqlDatabase::database());
    // Unknown counts as "written": a list read once too often is better than a stale one.
    return q.exec("select total_changes()") && q.next() ? q.value(0).toLongLong() : -1;
}

void changedSince(qlonglong since)
{
    const qlonglong now = writeCount();
    if (since < 0 || now < 0 || now != since)
        changed();
}

int reads()
{
    return state().reads;
}

} // namespace GameChoices
