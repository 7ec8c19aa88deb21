// Exporting 100,000 boards as CSV, against the statements the export reads fully
// fetched (the boards, the log for the counts of entries and open analyses, the
// picture counts); and the statistics window opened on the same collection,
// against its statements fully fetched.
#include "BenchSupport.h"

#include "export/core/BoardData.h"
#include "export/core/CsvExport.h"
#include "stats/StatsDlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int kBoards = 100000;
constexpr int kEntries = 300000;

// Three log entries a board on average over five years: analyses with actions under them.
bool addLog()
{
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    QSqlQuery q;
    const bool ok = q.exec(
        QString("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
                "select 1 + (i * 7919) % %2, case when i % 3 = 0 then 0 else 1 end, "
                "datetime('2021-01-01 08:00:00', '+' || (i * 9) || ' minutes'), "
                "printf('Entry %d: checked the video RAM', i), case when i % 4 = 0 then '1' else '0' end, "
                "case when i % 3 = 0 then 0 else 1 end from n")
            .arg(kEntries)
            .arg(kBoards));
    return ok && db.commit();
}

qint64 written = 0;

double exportCsv(const QString& path)
{
    return Bench::timeMs([&] {
        int rows = 0;
        if (CsvExport::write(path, std::nullopt, &rows))
            written = QFileInfo(path).size();
    });
}

double exportReference()
{
    return Bench::timeMs([] {
        Bench::fetchAll(BoardData::boardStatement());
        Bench::fetchAll(BoardData::logStatement());
        Bench::fetchAll(BoardData::pictureCountStatement());
    });
}

int charts = 0;

double openStatistics()
{
    const auto start = Bench::Clock::now();
    {
        StatsDlg dlg;
        Bench::waitUntilShown(dlg);
        charts = int(dlg.charts().size());
    }
    Bench::settle();
    return Bench::msSince(start);
}

double statisticsReference()
{
    return Bench::timeMs([] {
        for (const QString& statement : Statistics::statements())
            Bench::fetchAll(statement);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench::Home home;
    Bench::Data data;
    data.boards = kBoards;
    data.pictures = 1000;
    data.pictureBytes = 20 * 1024;
    if (!Bench::createDatabase(home.dataDir(), data) || !addLog())
        return 1;
    const QTemporaryDir out;
    const QString path = out.filePath("boards.csv");
    const Bench::Comparison csv = Bench::compare(
        7, [&] { return exportCsv(path); }, exportReference);
    if (written <= 0)
        return 1;
    Bench::printComparison("export csv (100,000 boards)", csv, 2);
    Bench::print("export csv size", written / 1024.0 / 1024.0, "MiB");

    const Bench::Comparison stats = Bench::compare(7, openStatistics, statisticsReference);
    if (charts != 5)
        return 1;
    Bench::printComparison("statistics window (100,000 boards)", stats, 2);
    Bench::closeDatabase();
    return 0;
}
