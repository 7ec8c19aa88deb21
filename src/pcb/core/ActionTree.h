#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

// A board's analyses and actions (PCB_ACTION rows) form a tree. An entry's tree position
// is its place, counted from 1, among the board's entries ordered by ACTION_DATE and then
// ID; the root is position 0. An action's PARENT_ID holds the position of the entry it
// hangs under, an analysis' PARENT_ID is 0.
namespace ActionTree {

struct Entry
{
    qint64 id = 0;
    QVariant parentId;
    QString commentary;
    QVariant finished;
};

// The board's entries in position order (position = index + 1).
std::vector<Entry> loadEntries(qint64 pcbId, QSqlDatabase db = QSqlDatabase::database());

// For each entry in position order, the index of the entry it hangs under, or -1 for the
// root. A PARENT_ID that names no other entry (NULL, 0, negative, its own position,
// beyond the last) hangs the entry under the root; so does a link that would close a
// loop, where links to earlier positions win over links to later ones.
std::vector<int> parentIndices(const std::vector<QVariant>& parentIds);

// The PARENT_ID values that keep every entry under the parent it had, after a change
// that moved positions. `before` is the order before the change (IDs and PARENT_IDs);
// `after` the order after it, whose PARENT_ID values still mean positions of `before`
// (untouched rows as stored, a new or edited row as its dialog gave it). Returns one
// value per entry of `after`. An entry that hung under the root stays there: its value
// is kept unless it would now name an entry, then it becomes -1.
std::vector<QVariant> rewrittenParents(const std::vector<qint64>& beforeIds,
                                       const std::vector<QVariant>& beforeParents,
                                       const std::vector<qint64>& afterIds,
                                       const std::vector<QVariant>& afterParents);

// Runs `change` (an insert, update or delete of the board's PCB_ACTION rows) and the
// rewriting of the board's other PARENT_IDs in one transaction. `change` returns false
// with its error text to roll everything back.
bool changeEntries(qint64 pcbId, const std::function<bool(QString& error)>& change, QString* error = nullptr,
                   QSqlDatabase db = QSqlDatabase::database());

} // namespace ActionTree
