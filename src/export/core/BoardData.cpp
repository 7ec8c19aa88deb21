#include "export/core/BoardData.h"

#include "db/Encodings.h"
#include "pcb/core/ActionTree.h"
#include "pcb/core/FaultSet.h"

#include <QObject>
#include <QSqlQuery>
#include <algorithm>

namespace BoardData {

namespace {

constexpr size_t kMaxBoundIds = 500;

} // namespace

QString cancelledText()
{
    return QObject::tr("The export was cancelled.");
}

QString boardStatement(int boundIds)
{
    QString s = QStringLiteral(
        "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_TYPE.LABEL, PCB_STATE.LABEL, PCB.TAG, "
        "LOCATION.LABEL, ORIGIN.ORIGIN, PINOUT.LABEL, PCB.PCB_FAULT_OPTION, PCB.PCB_ORIGIN_FAULT_OPTION, "
        "PCB.LAST_TEST_DATE, PCB.ROM_NAME, PCB.SECTION, PCB.CRC_32, PCB.FLUKE_SIG from PCB "
        "left outer join GAME on PCB.GAME_ID = GAME.ID "
        "left outer join MAKER on GAME.MAKER_ID = MAKER.ID "
        "left outer join PCB_TYPE on PCB.PCB_TYPE_ID = PCB_TYPE.ID "
        "left outer join PCB_STATE on PCB.PCB_STATE_ID = PCB_STATE.ID "
        "left outer join LOCATION on PCB.LOCATION_ID = LOCATION.ID "
        "left outer join ORIGIN on PCB.ORIGIN_ID = ORIGIN.ID "
        "left outer join PINOUT on PCB.PINOUT_ID = PINOUT.ID ");
    if (boundIds >= 0) {
        s += QStringLiteral("where PCB.ID in (");
        for (int i = 0; i < boundIds; ++i)
            s += i ? QStringLiteral(",?") : QStringLiteral("?");
        s += QStringLiteral(") ");
    }
    return s + QStringLiteral("order by MAKER.MAKER_NAME, GAME.GAME_NAME, PCB.ID");
}

std::vector<Board> loadBoards(const std::optional<std::vector<qint64>>& ids, QSqlDatabase db)
{
    std::unordered_map<qint64, size_t> wanted;
    if (ids) {
        wanted.reserve(ids->size());
        for (size_t i = 0; i < ids->size(); ++i)
            wanted.emplace((*ids)[i], i);
    }
    std::vector<Board> boards;
    std::vector<size_t> order;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A few boards are looked up by key; many are picked from one pass over the table.
    const bool bound = ids && ids->size() <= kMaxBoundIds;
    q.prepare(boardStatement(bound ? int(ids->size()) : -1));
    if (bound)
        for (qint64 id : *ids)
            q.addBindValue(id);
    if (!q.exec())
        return boards;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (ids) {
            const auto at = wanted.find(id);
            if (at == wanted.end())
                continue;
            order.push_back(at->second);
        }
        Board b;
        b.id = id;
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
        b.lastTest = q.value(11);
        b.romName = q.value(12).toString();
        b.section = q.value(13).toString();
        b.crc32 = q.value(14).toString();
        b.signature = q.value(15).toString();
        boards.push_back(std::move(b));
    }
    if (ids) {
        // The order the caller gave (the order of the list the user looked at).
        std::vector<size_t> index(boards.size());
        for (size_t i = 0; i < index.size(); ++i)
            index[i] = i;
        std::sort(index.begin(), index.end(), [&](size_t a, size_t b) { return order[a] < order[b]; });
        std::vector<Board> sorted;
        sorted.reserve(boards.size());
        for (size_t i : index)
            sorted.push_back(std::move(boards[i]));
        boards = std::move(sorted);
    }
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
    return date.isValid() ? date.toString(Qt::ISODate) : text;
}

QString isoDateTime(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString();
    const QDateTime dateTime = Encoding::dateTimeFromText(text);
    return dateTime.isValid() ? dateTime.toString(Qt::ISODate) : text;
}

LogCounts countLog(const std::vector<QVariant>& parentIds, const std::vector<QVariant>& finished)
{
    LogCounts counts;
    counts.entries = int(parentIds.size());
    const std::vector<int> parent = ActionTree::parentIndices(parentIds);
    std::vector<char> hasFinished(parent.size(), 0);
    for (size_t i = 0; i < parent.size(); ++i) {
        if (ActionTree::isAnalysis(parentIds[i]) || !ActionTree::isFinished(finished[i]))
            continue;
        // Every entry above a finished action has one under it; stop where an
        // earlier walk already marked the way up.
        for (int up = parent[i]; up >= 0 && !hasFinished[up]; up = parent[up])
            hasFinished[up] = 1;
    }
    for (size_t i = 0; i < parent.size(); ++i)
        if (ActionTree::isAnalysis(parentIds[i]) && !hasFinished[i])
            ++counts.openAnalyses;
    return counts;
}

LogCounts countLog(const std::vector<ActionTree::Entry>& entries)
{
    std::vector<QVariant> parentIds, finished;
    parentIds.reserve(entries.size());
    finished.reserve(entries.size());
    for (const ActionTree::Entry& e : entries) {
        parentIds.push_back(e.parentId);
        finished.push_back(e.finished);
    }
    return countLog(parentIds, finished);
}

QString logStatement()
{
    return QStringLiteral(
        "select PCB_ID, PARENT_ID, FINISHED from PCB_ACTION order by PCB_ID, ACTION_DATE, ID");
}

std::unordered_map<qint64, LogCounts> logCounts(QSqlDatabase db)
{
    std::unordered_map<qint64, LogCounts> counts;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(logStatement()))
        return counts;
    std::vector<QVariant> parents, finished;
    qint64 board = 0;
    bool any = false;
    auto flush = [&] {
        if (any)
            counts[board] = countLog(parents, finished);
        parents.clear();
        finished.clear();
    };
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if (!any || id != board) {
            flush();
            board = id;
            any = true;
        }
        parents.push_back(q.value(1));
        finished.push_back(q.value(2));
    }
    flush();
    return counts;
}

QString pictureCountStatement()
{
    return QStringLiteral("select PCB_ID, count(*) from PICTURE group by PCB_ID");
}

std::unordered_map<qint64, int> pictureCounts(QSqlDatabase db)
{
    std::unordered_map<qint64, int> counts;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(pictureCountStatement()))
        return counts;
    while (q.next())
        counts[q.value(0).toLongLong()] = q.value(1).toInt();
    return counts;
}

} // namespace BoardData
