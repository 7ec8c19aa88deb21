/*
 * Fills the statistics figures from grouped counts made by the database, matched here to their
 * labels. load passes a count query through grouped into named for states, types and makers, and
 * ranks the last two with largest. Faults and months are handled in load itself. Nothing is kept
 * between calls, and a statement that fails yields no rows, so its figures stay zero or absent and
 * no error is reported.
 */
#include "stats/core/Statistics.h"

#include "db/Encodings.h"
#include "pcb/core/FaultSet.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <map>
#include <unordered_map>

namespace Statistics {

namespace {

const char kStates[] = "select ID, LABEL, INK, PAPER from PCB_STATE order by ID";
const char kBoardsByState[] = "select PCB_STATE_ID, count(*) from PCB group by PCB_STATE_ID";
const char kTypes[] = "select ID, LABEL from PCB_TYPE";
const char kBoardsByType[] = "select PCB_TYPE_ID, count(*) from PCB group by PCB_TYPE_ID";
const char kMakers[] = "select ID, MAKER_NAME from MAKER";
// The outer join keeps boards without a game; their MAKER_ID comes back NULL and is counted as
// unknown.
const char kBoardsByMaker[] =
    "select GAME.MAKER_ID, count(*) from PCB left outer join GAME on PCB.GAME_ID = GAME.ID "
    "group by GAME.MAKER_ID";
const char kFaults[] = "select ID, LABEL from PCB_FAULT order by LABEL";
// Few boards have a fault set of their own: counted once per distinct pair.
const char kFaultSets[] = "select PCB_ORIGIN_FAULT_OPTION, PCB_FAULT_OPTION, count(*) from PCB group by 1, 2";
const char kEntriesByMonth[] =
    "select substr(ACTION_DATE, 1, 7), count(*) from PCB_ACTION group by 1 order by 1";

// A month far away from the others (a mistyped year) would stretch the line over
// centuries of empty months; beyond this span only the months with entries are shown.
constexpr int kMaxMonthSpan = 1200;

// Counts keyed by a column that may be NULL or name no row.
struct Counts
{
    std::unordered_map<qint64, int> byKey;
    int unknown = 0; // NULL
    int total = 0;
};

Counts grouped(QSqlDatabase db, const char* statement)
{
    Counts c;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QString::fromLatin1(statement));
    while (q.next()) {
        const int n = q.value(1).toInt();
        // NULL keys are included, so load can take the total of the state grouping as the number
        // of boards.
        c.total += n;
        if (q.value(0).isNull())
            c.unknown += n;
        else
            c.byKey[q.value(0).toLongLong()] += n;
    }
    return c;
}

// The named rows' bars, and one bar `none` for the boards whose key is NULL or names no row.
std::vector<Bar> named(QSqlDatabase db, const char* names, Counts counts, const QString& none)
{
    // counts is a copy, so each key found can be taken out, and what remains names no row. With
    // counts {1: 4, 9: 2}, one NULL board and only row 1 named, the bars are 4 for row 1 and 3 for
    // none.
    std::vector<Bar> bars;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QString::fromLatin1(names));
    while (q.next()) {
        Bar b;
        b.label = q.value(1).toString();
        const auto at = counts.byKey.find(q.value(0).toLongLong());
        if (at != counts.byKey.end()) {
            b.count = at->second;
            counts.byKey.erase(at);
        }
        // Only the state query selects four columns; types and makers have two, so their colours
        // stay invalid.
        if (q.record().count() > 3) {
            b.ink = Encoding::colorFromVariant(q.value(2));
            b.paper = Encoding::colorFromVariant(q.value(3));
        }
        bars.push_back(b);
    }
    int missing = counts.unknown;
    for (const auto& [key, n] : counts.byKey)
        missing += n;
    if (missing > 0)
        bars.push_back({none, missing, {}, {}});
    return bars;
}

} // namespace

// Bars of zero are dropped before the cut, so they never take up a place. Counts 9, 5, 3, 2, 0
// with keep 2 give 9, 5 and a last bar of 5. keep must not be negative, as it serves as index and
// size.
std::vector<Bar> largest(std::vector<Bar> bars, int keep, const QString& other)
{
    std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return a.label.localeAwareCompare(b.label) < 0;
    });
    bars.erase(std::remove_if(bars.begin(), bars.end(), [](const Bar& b) { return b.count == 0; }),
               bars.end());
    if (int(bars.size()) <= keep)
        return bars;
    Bar rest{other, 0, {}, {}};
    for (size_t i = keep; i < bars.size(); ++i)
        rest.count += bars[i].count;
    bars.resize(keep);
    bars.push_back(rest);
    return bars;
}

QStringList statements()
{
    QStringList list;
    for (const char* s : {kStates, kBoardsByState, kTypes, kBoardsByType, kMakers, kBoardsByMaker, kFaults,
                          kFaultSets, kEntriesByMonth})
        list << QString::fromLatin1(s);
    return list;
}

Figures load(QSqlDatabase db)
{
    Figures f;
    const Counts byState = grouped(db, kBoardsByState);
    f.boards = byState.total;
    f.states = named(db, kStates, byState, QCoreApplication::translate("Statistics", "No state"));
    // The limit is far beyond any real list, so types are only sorted and stripped of zeros, and
    // the empty label goes unused.
    f.types = largest(
        named(db, kTypes, grouped(db, kBoardsByType), QCoreApplication::translate("Statistics", "No type")),
        INT_MAX / 2, QString());
    // The bar for boards without a maker is ranked like the others, so it can end up inside Other.
    f.makers = largest(named(db, kMakers, grouped(db, kBoardsByMaker),
                             QCoreApplication::translate("Statistics", "No maker")),
                       kLargest, QCoreApplication::translate("Statistics", "Other"));

    {
        QSqlQuery q(db);
        q.exec(QString::fromLatin1(kFaults));
        // ids[i] and f.faults[i] must stay the same category, as the loop below uses one index for
        // both.
        std::vector<int> ids;
        while (q.next()) {
            ids.push_back(q.value(0).toInt());
            f.faults.push_back({q.value(1).toString(), 0, 0});
        }
        QSqlQuery sets(db);
        sets.setForwardOnly(true);
        sets.exec(QString::fromLatin1(kFaultSets));
        while (sets.next()) {
            const QString origin = sets.value(0).toString(), now = sets.value(1).toString();
            const int n = sets.value(2).toInt();
            // A board counts in each category its set contains, so the bars can add up to more
            // than the number of boards.
            for (size_t i = 0; i < ids.size(); ++i) {
                if (IsFaultSet(ids[i], origin))
                    f.faults[i].onArrival += n;
                if (IsFaultSet(ids[i], now))
                    f.faults[i].now += n;
            }
        }
    }

    {
        std::map<QDate, int> months;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QString::fromLatin1(kEntriesByMonth));
        while (q.next()) {
            const int n = q.value(1).toInt();
            // Added before the date check, so entries with an unreadable month still count in the
            // total.
            f.entries += n;
            const QDate month = Encoding::dateFromText(q.value(0).toString() + QStringLiteral("-01"));
            if (month.isValid())
                months[month] += n;
        }
        if (!months.empty()) {
            const QDate first = months.begin()->first, last = months.rbegin()->first;
            // November to the next February gives 12 + 2 - 11 = 3, which the loop turns into four
            // months.
            const int span = (last.year() - first.year()) * 12 + last.month() - first.month();
            if (span <= kMaxMonthSpan) {
                for (QDate m = first; m <= last; m = m.addMonths(1)) {
                    const auto at = months.find(m);
                    f.months.push_back({m, at == months.end() ? 0 : at->second});
                }
            } else {
                for (const auto& [m, n] : months)
                    f.months.push_back({m, n});
            }
        }
    }
    return f;
}

} // namespace Statistics
