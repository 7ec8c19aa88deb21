#include "pcb/core/BoardList.h"

#include "db/Transaction.h"

#include "db/Encodings.h"
#include "pcb/core/FaultSet.h"

#include <QSqlError>
#include <QSqlQuery>

namespace BoardList {

QString statement(const Filter& filter)
{
    QString s = "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
                "PCB_TYPE.LABEL, TAG, LOCATION.LABEL";
    if (!filter.faults.empty())
        s += ", PCB.PCB_FAULT_OPTION";
    s += " from PCB "
         "left outer join GAME on PCB.GAME_ID = GAME.ID "
         "left outer join MAKER on GAME.MAKER_ID = MAKER.ID "
         "left outer join PCB_TYPE on PCB.PCB_TYPE_ID = PCB_TYPE.ID "
         "left outer join PCB_STATE on PCB.PCB_STATE_ID = PCB_STATE.ID "
         "left outer join LOCATION on PCB.LOCATION_ID = LOCATION.ID "
         "where 1 = 1 ";
    if (filter.state != 0)
        s += "and PCB.PCB_STATE_ID = ? ";
    for (size_t i = 0; i < filter.faults.size(); ++i)
        s += "and PCB.PCB_FAULT_OPTION like ? ";
    s += filter.ascending ? "order by MAKER_NAME asc,GAME_NAME asc,PCB.ID asc"
                          : "order by MAKER_NAME desc,GAME_NAME desc,PCB.ID desc";
    return s;
}

QString gameText(const QVariant& maker, const QVariant& game)
{
    if (!maker.isNull() && !game.isNull())
        return maker.toString() + " - " + game.toString();
    return maker.isNull() ? game.toString() : maker.toString();
}

std::vector<Row> load(const Filter& filter, QSqlDatabase db)
{
    std::vector<Row> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(statement(filter));
    if (filter.state != 0)
        q.addBindValue(filter.state);
    for (int category : filter.faults)
        q.addBindValue(faultSetLikePattern(category));
    if (!q.exec())
        return rows;
    while (q.next()) {
        if (!filter.faults.empty()) {
            // The pattern narrows the rows; the exact reading of each entry decides.
            const QString faults = q.value(8).toString();
            bool all = true;
            for (int category : filter.faults)
                all = all && IsFaultSet(category, faults);
            if (!all)
                continue;
        }
        Row r;
        r.id = q.value(0).toLongLong();
        r.game = gameText(q.value(1), q.value(2));
        r.ink = Encoding::colorFromVariant(q.value(3));
        r.paper = Encoding::colorFromVariant(q.value(4));
        r.type = q.value(5).toString();
        r.tag = q.value(6).toString();
        r.location = q.value(7).toString();
        rows.push_back(std::move(r));
    }
    return rows;
}

bool removeBoard(qint64 id, QString* error, QSqlDatabase db)
{
    return inTransaction(
        [&](QString& why) {
            for (const char* statement :
                 {"delete from PCB_ACTION where PCB_ID = ?", "delete from PICTURE where PCB_ID = ?",
                  "delete from PCB where ID = ?"}) {
                QSqlQuery q(db);
                q.prepare(QString::fromLatin1(statement));
                q.addBindValue(id);
                if (!q.exec()) {
                    why = q.lastError().text();
                    return false;
                }
            }
            return true;
        },
        error, db);
}

} // namespace BoardList
