#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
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
    QVariant date; // ACTION_DATE as stored
};

// Whether an entry is an analysis, for every window and file that shows the log: its
// PARENT_ID is stored and reads as 0, where a text that is no number (an empty one,
// as another program may write) reads as 0 too. NULL is an action that lost its
// place. ACTION_TYPE is not asked: other programs do not keep it in step.
bool isAnalysis(const QVariant& parentId);
inline bool isAnalysis(const Entry& entry)
{
    return isAnalysis(entry.parentId);
}
// An entry counts as finished unless its FINISHED text is "0".
bool isFinished(const QVariant& finished);

// The board's entries in position order (position = index + 1). Without `withDates`
// every date is left null (the editor's tree shows none).
std::vector<Entry> loadEntries(qint64 pcbId, QSqlDatabase db = QSqlDatabase::database(),
                               bool withDates = true);
// The columns an entry is read from, after whatever a statement puts first.
QString entryColumns();
// The position order of a board's entries, for statements that read them.
QString positionOrder();

// The entries of many boards read in one pass, a board at a time, and forgotten once
// taken. The statement gives PCB_ID and then entryColumns(), every board's rows
// together and in position order; boards are asked for in the statement's order.
class BoardEntries
{
public:
    explicit BoardEntries(QSqlDatabase db = QSqlDatabase::database());
    // Runs `statement` with `binds`; false with the reason in *error.
    bool exec(const QString& statement, const QVariantList& binds = {}, QString* error = nullptr);
    // The entries of `pcbId` in position order (none when the next rows are another
    // board's).
    const std::vector<Entry>& take(qint64 pcbId);

private:
    QSqlQuery m_query;
    bool m_pending = false;
    qint64 m_pendingBoard = 0;
    std::vector<Entry> m_entries;
};

// For each entry in position order, the index of the entry it hangs under, or -1 for the
// root. A PARENT_ID that names no other entry (NULL, 0, negative, its own position,
// beyond the last) hangs the entry under the root; so does a link that would close a
// loop, where links to earlier positions win over links to later ones.
std::vector<int> parentIndices(const std::vector<QVariant>& parentIds);
std::vector<int> parentIndices(const std::vector<Entry>& entries);
// The same from PARENT_IDs read as positions already: 0 for one that is no number.
std::vector<int> parentIndices(const std::vector<qint64>& positions);
// A PARENT_ID as such a position.
qint64 positionOf(const QVariant& parentId);

// One step of the depth-first walk: an entry (its index in position order) and how
// deep it hangs, 0 for an entry under the root.
struct Step
{
    int index = 0;
    int depth = 0;
};
// Every entry once, depth first: the entries under the root in position order, each
// followed by the entries under it, in position order too. `parents` as parentIndices
// gives them. No recursion: a long chain of actions cannot exhaust the stack.
std::vector<Step> walk(const std::vector<int>& parents);
std::vector<Step> walk(const std::vector<Entry>& entries);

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
