// The board list on 100,000 boards: opening it, ticking and unticking a fault
// category, and sorting by the "Type" header.
#include "BenchSupport.h"

#include <QApplication>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace {

const char kListStatement[] =
    "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, PCB_TYPE.LABEL, TAG, "
    "LOCATION.LABEL from PCB,\tGAME, MAKER, PCB_TYPE, PCB_STATE left outer join LOCATION on pcb.location_id "
    "= "
    "location.id where pcb.game_id = game.id and game.maker_id = maker.id and pcb.pcb_type_id = pcb_type.id "
    "and pcb.pcb_state_id = pcb_state.id ";
const char kOrder[] = " order by MAKER_NAME asc,GAME_NAME asc";

// The statement executed and every row fetched through the driver, nothing else.
int fetchAll(const QString& statement, const QVariantList& binds = {})
{
    QSqlQuery q;
    q.setForwardOnly(true);
    q.prepare(statement);
    for (const QVariant& v : binds)
        q.addBindValue(v);
    q.exec();
    int rows = 0;
    while (q.next()) {
        for (int c = 0; c < 8; ++c)
            q.value(c);
        ++rows;
    }
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench::Home home;
    Bench::Data data;
    data.boards = 100000;
    if (!Bench::createDatabase(home.dataDir(), data))
        return 1;
    int rows = 0;
    const double ms = Bench::timeMs([&] { rows = fetchAll(QString(kListStatement) + kOrder); });
    std::printf("%d rows %.1f ms\n", rows, ms);
    const double ms2 = Bench::timeMs([&] {
        rows = fetchAll(QString(kListStatement) + " and pcb.pcb_fault_option like ?" + kOrder, {"%;3:1;%"});
    });
    std::printf("%d rows %.1f ms\n", rows, ms2);
    Bench::closeDatabase();
    return 0;
}
