/*
 * Builds the statements that read boards for an export, turns their rows into Board values and
 * counts what a board's action log holds. A Selection gives its board and row statements the same
 * joins and the same order, so that rows of another table arrive board by board in the order of
 * the boards. BoardReader steps through the board statement one row at a time, and loadBoards()
 * collects the same rows in a vector. Fault names, dates and log counts are worked out apart from
 * these statements, from values the caller passes in.
 */
#include "export/core/BoardData.h"

#include "db/Encodings.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/FaultSet.h"

#include <QCoreApplication>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

namespace BoardData {

namespace {

// boardAt() reads these 16 columns by position, 0 to 15, so a change here needs the same change
// there. The space at the end matters, as the next piece of the statement is appended directly.
const char kBoardColumns[] =
    "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_TYPE.LABEL, PCB_STATE.LABEL, PCB.TAG, "
    "LOCATION.LABEL, ORIGIN.ORIGIN, PINOUT.LABEL, PCB.PCB_FAULT_OPTION, PCB.PCB_ORIGIN_FAULT_OPTION, "
    "PCB.LAST_TEST_DATE, PCB.ROM_NAME, PCB.SECTION, PCB.CRC_32, PCB.FLUKE_SIG ";
// Outer joins keep a board that has no type, state, location, origin or pinout; its label is then
// null and reads as an empty text.
const char kNames[] = "left outer join PCB_TYPE on PCB.PCB_TYPE_ID = PCB_TYPE.ID "
                      "left outer join PCB_STATE on PCB.PCB_STATE_ID = PCB_STATE.ID "
                      "left outer join LOCATION on PCB.LOCATION_ID = LOCATION.ID "
                      "left outer join ORIGIN on PCB.ORIGIN_ID = ORIGIN.ID "
                      "left outer join PINOUT on PCB.PINOUT_ID = PINOUT.ID ";

} // namespace

QString cancelledText()
{
    return QCoreApplication::translate("BoardData", "The export was cancelled.");
}

Selection::Selection(const std::optional<std::vector<qint64>>& ids) : m_ids(ids.has_value())
{
    // Without a list nothing is bound and source() has no placeholder. An empty list is different:
    // it binds "[]", which matches no board.
    if (!ids)
        return;
    // One bound value whatever the number of boards: the IDs as a JSON array.
    QByteArray list = "[";
    list.reserve(qsizetype(ids->size()) * 8 + 2);
    for (size_t i = 0; i < ids->size(); ++i) {
        if (i)
            list += ',';
        // The IDs 12 and 5 become "[12,5]".
        list += QByteArray::number((*ids)[i]);
    }
    list += ']';
    m_binds << QString::fromLatin1(list);
}

// For the list [7,3,7], json_each gives the keys 0, 1 and 2, and the grouping leaves 7 at place 0
// and 3 at place 1: each board once, in the order of the list. An ID without a board drops out in
// the join. The one placeholder is filled from binds().
QString Selection::source() const
{
    // The list's first place of each ID gives the order.
    const QString boards =
        m_ids ? QStringLiteral("(select value as ID, min(key) as POS from json_each(?) group by value) as W "
                               "join PCB on PCB.ID = W.ID ")
              : QStringLiteral("PCB ");
    // The maker is reached through the game, so GAME has to be joined first. Both are needed even
    // where no name is selected, because order() sorts by them.
    return boards + QStringLiteral("left outer join GAME on PCB.GAME_ID = GAME.ID "
                                   "left outer join MAKER on GAME.MAKER_ID = MAKER.ID ");
}

QString Selection::order() const
{
    // The board's ID settles equal names. Without it, two statements could put boards of the same
    // game in different orders and would no longer run side by side.
    return m_ids ? QStringLiteral("W.POS") : QStringLiteral("MAKER.MAKER_NAME, GAME.GAME_NAME, PCB.ID");
}

QString Selection::boardStatement() const
{
    return QLatin1String(kBoardColumns) + QStringLiteral("from ") + source() + QLatin1String(kNames) +
           QStringLiteral("order by ") + order();
}

QString Selection::rowsStatement(const QString& table, const QString& columns, const QString& within) const
{
    // The inner join leaves out boards without a row in the table. `within` sorts the rows of one
    // board, after the order of the boards themselves. source() ends with a space, which is why
    // "join" follows its place directly.
    return QStringLiteral("select %1.PCB_ID, %2 from %3join %1 on %1.PCB_ID = PCB.ID order by %4, %5")
        .arg(table, columns, source(), order(), within);
}

QString Selection::countStatement() const
{
    // With a list the join is needed, so that IDs without a board and repeated IDs are not
    // counted.
    return m_ids ? QStringLiteral("select count(*) from ") + source()
                 : QStringLiteral("select count(*) from PCB");
}

BoardReader::BoardReader(const Selection& selection, QSqlDatabase db) : m_query(db), m_selection(selection) {}

bool BoardReader::exec(QString* error)
{
    // Has to be set before the query runs; the driver then need not keep the rows already passed,
    // which matters for a large collection.
    m_query.setForwardOnly(true);
    // Values can be bound only after prepare() succeeded. Either failure leaves its reason in the
    // query's lastError().
    const bool ok = m_query.prepare(m_selection.boardStatement()) && [&] {
        for (const QVariant& v : m_selection.binds())
            m_query.addBindValue(v);
        return m_query.exec();
    }();
    if (!ok && error)
        *error = m_query.lastError().text();
    return ok;
}

bool BoardReader::next(Board& board)
{
    if (!m_query.next())
        return false;
    boardAt(m_query, board);
    return true;
}

void boardAt(const QSqlQuery& q, Board& b)
{
    b.id = q.value(0).toLongLong();
    b.maker = q.value(1).toString();
    b.game = q.value(2).toString();
    b.type = q.value(3).toString();
    b.state = q.value(4).toString();
    b.tag = q.value(5).toString();
    b.location = q.value(6).toString();
    b.origin = q.value(7).toString();
    b.pinout = q.value(8).toString();
    b.faultText = q.value(9).toString();
    b.originFaultText = q.value(10).toString();
    // Kept as a QVariant, so that a null date can still be told from an empty text.
    b.lastTest = q.value(11);
    b.romName = q.value(12).toString();
    b.section = q.value(13).toString();
    b.crc32 = q.value(14).toString();
    b.signature = q.value(15).toString();
}

QString boardStatement()
{
    return Selection().boardStatement();
}

QString storedOrderStatement()
{
    // Leaves the order to SQLite and puts the game's ID at position 16, behind the columns
    // boardAt() reads, so the same function can read these rows.
    return QLatin1String(kBoardColumns) + QStringLiteral(", PCB.GAME_ID from ") + Selection().source() +
           QLatin1String(kNames);
}

// Gives each game its place in the boards' order, so that boards read unsorted can be sorted by
// number. Equal names share a place and leave no gap: A/X, A/X and A/Y get 1, 1 and 2. The third
// column marks games with neither name, which tie with boards that have no game.
QString gamePlaceStatement()
{
    // The same names, the same joins and the same comparison as the boards' order, so
    // that SQLite tells which names are equal.
    return QStringLiteral("select GAME.ID, dense_rank() over (order by MAKER.MAKER_NAME, GAME.GAME_NAME), "
                          "MAKER.MAKER_NAME is null and GAME.GAME_NAME is null from GAME "
                          "left outer join MAKER on GAME.MAKER_ID = MAKER.ID");
}

std::vector<Board> loadBoards(const std::optional<std::vector<qint64>>& ids, QSqlDatabase db)
{
    std::vector<Board> boards;
    BoardReader reader(Selection(ids), db);
    // A failed query gives an empty list, just as a selection without boards does.
    if (!reader.exec())
        return boards;
    Board b;
    while (reader.next(b))
        boards.push_back(b);
    return boards;
}

std::vector<Category> categories(QSqlDatabase db)
{
    std::vector<Category> list;
    QSqlQuery q(db);
    q.exec("select ID,LABEL from PCB_FAULT order by LABEL");
    while (q.next())
        list.push_back({q.value(0).toInt(), q.value(1).toString()});
    return list;
}

QStringList faultNames(const std::vector<Category>& categories, const QString& faultSet)
{
    QStringList names;
    if (faultSet.isEmpty())
        return names;
    // The names follow the order of `categories`, which categories() sorts by label, and not the
    // order inside the fault set.
    for (const Category& c : categories)
        if (IsFaultSet(c.id, faultSet))
            names << c.label;
    return names;
}

QString isoDate(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString();
    const QDate date = Encoding::dateFromText(text);
    // A text that is no date is passed on as stored, so the export does not lose it.
    return date.isValid() ? date.toString(Qt::ISODate) : text;
}

QString isoDateTime(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    // Date and time as stored, without a local QDateTime: that one would ask the time
    // zone for every entry and move a time inside a summer-time change's skipped hour.
    const QString text = stored.toString();
    const QDate date = Encoding::dateFromText(text);
    // The date alone decides: if it can be read the result looks like 2024-05-01T14:30:00,
    // otherwise the stored text comes back unchanged.
    return date.isValid()
               ? date.toString(Qt::ISODate) + 'T' + Encoding::timeFromText(text).toString(Qt::ISODate)
               : text;
}

// The two lists run in parallel: finished[i] belongs to parentIds[i], so `finished` must be at
// least as long.
LogCounts countLog(const std::vector<QVariant>& parentIds, const std::vector<QVariant>& finished)
{
    LogMarks marks;
    for (size_t i = 0; i < parentIds.size(); ++i) {
        marks.positions.push_back(ActionTree::positionOf(parentIds[i]));
        marks.analysis.push_back(ActionTree::isAnalysis(parentIds[i]));
        marks.finished.push_back(ActionTree::isFinished(finished[i]));
    }
    return countLog(marks);
}

// Counts the entries and the analyses with no finished action anywhere below them. Take analysis 0
// with analyses 1 and 3 under it, and finished action 2 under 1: the parents are -1, 0, 1, 0. The
// walk up from 2 marks 1 and 0, so only 3 is open, and the result is 4 entries with 1 open
// analysis.
LogCounts countLog(const LogMarks& entries)
{
    LogCounts counts;
    counts.entries = int(entries.positions.size());
    const std::vector<int> parent = ActionTree::parentIndices(entries.positions);
    std::vector<char> hasFinished(parent.size(), 0);
    for (size_t i = 0; i < parent.size(); ++i) {
        // Only a finished action starts a walk; an analysis marked as finished does not close the
        // ones above it.
        if (entries.analysis[i] || !entries.finished[i])
            continue;
        // Every entry above a finished action has one under it; stop where an
        // earlier walk already marked the way up.
        for (int up = parent[i]; up >= 0 && !hasFinished[up]; up = parent[up])
            hasFinished[up] = 1;
    }
    for (size_t i = 0; i < parent.size(); ++i)
        if (entries.analysis[i] && !hasFinished[i])
            ++counts.openAnalyses;
    return counts;
}

LogCounts countLog(const std::vector<ActionTree::Entry>& entries)
{
    // Split into two lists so that the stored values are interpreted in one place, the overload
    // that takes them.
    std::vector<QVariant> parentIds, finished;
    parentIds.reserve(entries.size());
    finished.reserve(entries.size());
    for (const ActionTree::Entry& e : entries) {
        parentIds.push_back(e.parentId);
        finished.push_back(e.finished);
    }
    return countLog(parentIds, finished);
}

QString groupedLogStatement()
{
    // One row for each board that has a log, with its values joined by commas. group_concat skips
    // nulls while count(*) counts them, so a list with fewer items than the count had a null among
    // its values, and its items no longer line up with the other list.
    return QStringLiteral("select PCB_ID, count(*), group_concat(PARENT_ID), group_concat(FINISHED) from "
                          "PCB_ACTION group by PCB_ID");
}

} // namespace BoardData
