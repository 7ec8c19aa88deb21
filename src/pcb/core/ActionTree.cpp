/*
 * Reads a board's log entries and turns their stored parent positions into a tree, a depth-first
 * walk or corrected positions. Since a PARENT_ID names a place in the order and not a row,
 * inserting, deleting or redating one entry can make other links point wrongly. changeEntries
 * therefore reads the entries before and after a change, lets rewrittenParents translate the links
 * through the lasting IDs, and writes back those that differ. parentIndices decides which links
 * count, and both walk and rewrittenParents build on its loop-free result.
 */
#include "pcb/core/ActionTree.h"

#include "db/SqliteStatement.h"
#include "db/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <optional>
#include <unordered_map>

namespace ActionTree {

namespace {

// A stored position as a number; NULL and non-numbers read as no position.
std::optional<qint64> position(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Compares by meaning: the text "3" equals the number 3. Of two values without a position, NULL
// matches NULL and one unreadable text matches another, but NULL does not match an unreadable
// text.
bool samePosition(const QVariant& a, const QVariant& b)
{
    const auto pa = position(a), pb = position(b);
    if (pa.has_value() != pb.has_value())
        return false;
    return pa ? *pa == *pb : a.isNull() == b.isNull();
}

} // namespace

bool isAnalysis(const QVariant& parentId)
{
    return !parentId.isNull() && parentId.toLongLong() == 0;
}

// NULL reads as an empty text here and so counts as finished.
bool isFinished(const QVariant& finished)
{
    return finished.toString() != QLatin1String("0");
}

namespace {

// Reads five columns starting at `first`, in the order entryColumns() lists them; the two have to
// change together.
Entry entryAt(const QSqlQuery& q, int first)
{
    return {q.value(first).toLongLong(), q.value(first + 1), q.value(first + 2).toString(),
            q.value(first + 3), q.value(first + 4)};
}

} // namespace

QString entryColumns()
{
    return QStringLiteral("PCB_ACTION.ID,PCB_ACTION.PARENT_ID,PCB_ACTION.COMMENTARY,PCB_ACTION.FINISHED,PCB_"
                          "ACTION.ACTION_DATE");
}

QString positionOrder()
{
    return QStringLiteral("PCB_ACTION.ACTION_DATE, PCB_ACTION.ID");
}

// Parameters count from 1 and columns from 0, so the indices below follow entryColumns() with ID
// as 0.
std::vector<Entry> loadEntries(qint64 pcbId, QSqlDatabase db, bool withDates)
{
    std::vector<Entry> entries;
    // Read straight from SQLite: Qt's driver would have every text converted to UTF-16
    // first, which costs more than all the rest of reading a long log.
    SqliteStatement q(
        "select " + entryColumns() + " from PCB_ACTION where PCB_ID = ? order by " + positionOrder(), db);
    q.bind(1, pcbId);
    // Nearly every entry's FINISHED is the text "0" or "1": all of them share one copy.
    static const QVariant no(QStringLiteral("0")), yes(QStringLiteral("1"));
    while (q.next()) {
        const int finished = q.digit(3);
        entries.push_back({q.integer(0), q.value(1), q.text(2),
                           finished == 0   ? no
                           : finished == 1 ? yes
                                           : q.value(3),
                           withDates ? q.value(4) : QVariant()});
    }
    return entries;
}

BoardEntries::BoardEntries(QSqlDatabase db) : m_query(db) {}

// Fetches one row ahead: the first row and its board stay pending until take() asks for that
// board. True with nothing pending means the statement gave no rows.
bool BoardEntries::exec(const QString& statement, const QVariantList& binds, QString* error)
{
    m_query.setForwardOnly(true);
    bool ok = m_query.prepare(statement);
    for (const QVariant& v : binds)
        m_query.addBindValue(v);
    ok = ok && m_query.exec();
    if (!ok && error)
        *error = m_query.lastError().text();
    m_pending = ok && m_query.next();
    if (m_pending)
        m_pendingBoard = m_query.value(0).toLongLong();
    return ok;
}

// Stops at the first row of another board and keeps it for a later call. With rows for boards 3, 3
// and 7, take(3) gives two entries, take(5) none and take(7) one; asking for 7 first gives none
// and leaves board 3 pending. The returned reference is refilled by the next call.
const std::vector<Entry>& BoardEntries::take(qint64 pcbId)
{
    m_entries.clear();
    while (m_pending && m_pendingBoard == pcbId) {
        m_entries.push_back(entryAt(m_query, 1));
        m_pending = m_query.next();
        if (m_pending)
            m_pendingBoard = m_query.value(0).toLongLong();
    }
    return m_entries;
}

qint64 positionOf(const QVariant& parentId)
{
    return position(parentId).value_or(0);
}

std::vector<int> parentIndices(const std::vector<QVariant>& parentIds)
{
    std::vector<qint64> positions;
    positions.reserve(parentIds.size());
    for (const QVariant& p : parentIds)
        positions.push_back(positionOf(p));
    return parentIndices(positions);
}

std::vector<int> parentIndices(const std::vector<qint64>& positions)
{
    const int n = int(positions.size());
    std::vector<int> wanted(n, -1), parent(n, -1);
    for (int i = 0; i < n; ++i) {
        const qint64 p = positions[i];
        // Positions count from 1 and indices from 0. Whatever fails this test keeps -1 and hangs
        // under the root.
        if (p >= 1 && p <= n && p - 1 != i)
            wanted[i] = int(p - 1);
    }
    // Links to earlier positions can never close a loop.
    for (int i = 0; i < n; ++i)
        if (wanted[i] >= 0 && wanted[i] < i)
            parent[i] = wanted[i];
    for (int i = 0; i < n; ++i) {
        if (wanted[i] <= i)
            continue;
        // Follows the links accepted so far upwards from the wanted parent; meeting `i` means the
        // new link would close a loop. For positions {2, 1} the second entry's link to the first
        // is accepted above, so the first entry's link to the second is dropped: {-1, 0}. The
        // climb ends because `parent` is kept loop-free at each step.
        int up = wanted[i];
        while (up >= 0 && up != i)
            up = parent[up];
        if (up != i)
            parent[i] = wanted[i];
    }
    return parent;
}

std::vector<int> parentIndices(const std::vector<Entry>& entries)
{
    std::vector<QVariant> parentIds;
    parentIds.reserve(entries.size());
    for (const Entry& e : entries)
        parentIds.push_back(e.parentId);
    return parentIndices(parentIds);
}

// Needs loop-free parents: entries in a loop cannot be reached from the root and would be missing
// from the result.
std::vector<Step> walk(const std::vector<int>& parents)
{
    const int n = int(parents.size());
    // Every entry's children in one array, each entry's in one run in position order:
    // two allocations however many entries have children.
    std::vector<int> first(size_t(n) + 1, 0);
    std::vector<int> children(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (parents[i] >= 0)
            ++first[size_t(parents[i]) + 1];
    // Turns the counts into starts, so the children of i lie from first[i] up to, not including,
    // first[i + 1]. Parents {-1, 0, 0, 1} give starts {0, 2, 3, 3, 3} and children {1, 2, 3}, and
    // the walk visits 0, 1, 3, 2.
    for (int i = 0; i < n; ++i)
        first[size_t(i) + 1] += first[size_t(i)];
    std::vector<int> next(first.begin(), first.end() - 1);
    for (int i = 0; i < n; ++i)
        if (parents[i] >= 0)
            children[size_t(next[size_t(parents[i])]++)] = i;
    std::vector<Step> stack;
    // Pushed from last to first, here and for the children below, so the lowest position is popped
    // first.
    for (int i = n - 1; i >= 0; --i)
        if (parents[i] < 0)
            stack.push_back({i, 0});
    std::vector<Step> steps;
    steps.reserve(size_t(n));
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        steps.push_back(step);
        for (int c = first[size_t(step.index) + 1] - 1; c >= first[size_t(step.index)]; --c)
            stack.push_back({children[size_t(c)], step.depth + 1});
    }
    return steps;
}

std::vector<Step> walk(const std::vector<Entry>& entries)
{
    return walk(parentIndices(entries));
}

// Example: entries 10, 11, 12 with parents 0, 1, 2, and a new 13 placed in front with parent 0.
// Entry 11 hung under 10, now at position 2, so its 1 becomes 2; the 2 of entry 12 becomes 3;
// entries 13 and 10 keep 0.
std::vector<QVariant> rewrittenParents(const std::vector<qint64>& beforeIds,
                                       const std::vector<QVariant>& beforeParents,
                                       const std::vector<qint64>& afterIds,
                                       const std::vector<QVariant>& afterParents)
{
    const std::vector<int> beforeTree = parentIndices(beforeParents);
    std::unordered_map<qint64, int> beforeIndex, afterIndex;
    for (int i = 0; i < int(beforeIds.size()); ++i)
        beforeIndex[beforeIds[i]] = i;
    for (int i = 0; i < int(afterIds.size()); ++i)
        afterIndex[afterIds[i]] = i;

    std::vector<QVariant> result(afterIds.size());
    for (int i = 0; i < int(afterIds.size()); ++i) {
        const qint64 id = afterIds[i];
        const QVariant& value = afterParents[i];
        // The ID of the entry this one hung under, or none for the root.
        std::optional<qint64> parentId;
        const auto known = beforeIndex.find(id);
        // An unchanged value follows the tree as it was shown, so a link ignored for closing a
        // loop stays ignored. A new or edited value is looked up directly in the old order.
        if (known != beforeIndex.end() && samePosition(beforeParents[known->second], value)) {
            if (beforeTree[known->second] >= 0)
                parentId = beforeIds[beforeTree[known->second]];
        } else if (const auto p = position(value); p && *p >= 1 && *p <= qint64(beforeIds.size())) {
            if (beforeIds[*p - 1] != id)
                parentId = beforeIds[*p - 1];
        }
        if (parentId) {
            const auto at = afterIndex.find(*parentId);
            if (at != afterIndex.end()) {
                result[i] = qint64(at->second + 1);
                continue;
            }
        }
        // Reached for entries under the root and for those whose parent is gone. Its own position
        // is harmless, as parentIndices reads that as the root; a number that now names another
        // entry would attach this one there, hence -1.
        const auto p = position(value);
        const bool namesAnEntry = p && *p >= 1 && *p <= qint64(afterIds.size()) && *p - 1 != i;
        result[i] = namesAnEntry ? QVariant(qint64(-1)) : value;
    }
    return result;
}

bool changeEntries(qint64 pcbId, const std::function<bool(QString&)>& change, QString* error, QSqlDatabase db)
{
    return inTransaction(
        [&](QString& why) {
            std::vector<qint64> beforeIds;
            std::vector<QVariant> beforeParents;
            for (const Entry& e : loadEntries(pcbId, db)) {
                beforeIds.push_back(e.id);
                beforeParents.push_back(e.parentId);
            }
            if (!change(why))
                return false;
            std::vector<qint64> afterIds;
            std::vector<QVariant> afterParents;
            for (const Entry& e : loadEntries(pcbId, db)) {
                afterIds.push_back(e.id);
                afterParents.push_back(e.parentId);
            }
            const std::vector<QVariant> parents =
                rewrittenParents(beforeIds, beforeParents, afterIds, afterParents);
            QSqlQuery update(db);
            update.prepare("update PCB_ACTION set PARENT_ID = ? where ID = ?");
            for (int i = 0; i < int(afterIds.size()); ++i) {
                // Leaves rows alone whose link still means the same, so their stored form, text or
                // number, is kept.
                if (samePosition(parents[i], afterParents[i]))
                    continue;
                update.addBindValue(parents[i]);
                update.addBindValue(afterIds[i]);
                if (!update.exec()) {
                    why = update.lastError().text();
                    return false;
                }
            }
            return true;
        },
        error, db);
}

} // namespace ActionTree
