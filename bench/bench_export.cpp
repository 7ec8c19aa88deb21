// Exporting every board as CSV and as JSON, each against its floor, with the memory
// each export adds; and the statistics window opened on the same collection, against
// its statements fully fetched. The CSV floor is the least any export of these rows
// reads and writes: the board list's one statement and the log as one grouped
// statement, fully fetched, and the same bytes written through a plain buffered file.
// The JSON floor reads its statements (boards, log entries, pictures with their
// bytes) fully fetched and writes the same file and pictures through plain files.
// 100,000 boards, or the large run's collection (Bench::large()).
#include "BenchSupport.h"

#include "export/core/BoardData.h"
#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "pcb/core/ActionTree.h"
#include "stats/StatsDlg.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Three log entries a board on average over five years: analyses with actions under them.
bool addLog(int boards)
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
            .arg(boards * 3)
            .arg(boards));
    return ok && db.commit();
}

// The bytes of a file, to write them again in the floor.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` through a plain stdio file, in the pieces a program writing row by
// row hands its buffer.
void plainWrite(const QString& path, const QByteArray& bytes)
{
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return;
    for (qsizetype at = 0; at < bytes.size(); at += 64 * 1024)
        std::fwrite(bytes.constData() + at, 1, size_t(std::min<qsizetype>(64 * 1024, bytes.size() - at)), f);
    std::fclose(f);
}

qint64 written = 0;

double exportCsv(const QString& path)
{
    return Bench::timeMs([&] {
        int rows = 0;
        QFile::remove(path);
        if (CsvExport::write(path, std::nullopt, &rows))
            written = QFileInfo(path).size();
    });
}

double csvFloor(const QString& path, const QByteArray& bytes)
{
    return Bench::timeMs([&] {
        Bench::fetchAll(BoardData::boardStatement());
        Bench::fetchAll(BoardData::groupedLogStatement());
        plainWrite(path, bytes);
    });
}

int exportedPictures = 0;

double exportJson(const QString& path)
{
    return Bench::timeMs([&] {
        QFile::remove(path);
        QDir(JsonExport::picturesFolder(path)).removeRecursively();
        JsonExport::Result result;
        if (JsonExport::write(path, std::nullopt, &result))
            exportedPictures = result.pictures;
    });
}

double jsonFloor(const QString& folder, const QByteArray& bytes)
{
    return Bench::timeMs([&] {
        const BoardData::Selection all;
        Bench::fetchAll(all.boardStatement());
        Bench::fetchAll(
            all.rowsStatement("PCB_ACTION", ActionTree::entryColumns(), ActionTree::positionOrder()));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        plainWrite(folder + "/boards.json", bytes);
        QSqlQuery q;
        q.setForwardOnly(true);
        q.exec("select ID, LABEL, DATA, PCB_ID from PICTURE");
        while (q.next())
            plainWrite(folder + '/' + q.value(0).toString() + ".jpg", q.value(2).toByteArray());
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
    const int boards = Bench::boards(100000);
    const QString size = Bench::count(boards) + " boards";
    if (Bench::large()) {
        if (!Bench::openLargeDatabase(home.dataDir()))
            return 1;
    } else {
        Bench::Data data;
        data.boards = boards;
        data.pictures = 1000;
        data.pictureBytes = 20 * 1024;
        if (!Bench::createDatabase(home.dataDir(), data) || !addLog(boards))
            return 1;
    }
    const QTemporaryDir out;
    const QString csvPath = out.filePath("boards.csv");
    const QString jsonPath = out.filePath("boards.json");

    // Memory first, in a process that has not yet grown for anything else.
    Bench::releaseFreedMemoryEagerly();
    const qint64 csvMemory = Bench::peakGrowthKiB([&] { exportCsv(csvPath); });
    const qint64 jsonMemory = Bench::peakGrowthKiB([&] { exportJson(jsonPath); });
    if (written <= 0 || !QFileInfo::exists(jsonPath))
        return 1;
    Bench::print(QString("export csv memory added (%1) (goal < 64 MiB)").arg(size), csvMemory / 1024.0,
                 "MiB");
    Bench::print(QString("export json memory added (%1) (goal < 64 MiB)").arg(size), jsonMemory / 1024.0,
                 "MiB");

    const QByteArray csvBytes = contents(csvPath);
    const Bench::Comparison csv = Bench::compare(
        Bench::runs(7), [&] { return exportCsv(csvPath); },
        [&] { return csvFloor(out.filePath("floor.csv"), csvBytes); });
    Bench::printComparison(QString("export csv (%1)").arg(size), csv, 1.3);
    if (!Bench::large())
        Bench::print(QString("export csv (%1) time (goal <= 600 ms)").arg(size), csv.work, "ms");
    Bench::print("export csv size", written / 1024.0 / 1024.0, "MiB");

    const QByteArray jsonBytes = contents(jsonPath);
    const Bench::Comparison json = Bench::compare(
        Bench::large() ? 1 : 3, [&] { return exportJson(jsonPath); },
        [&] { return jsonFloor(out.filePath("floor"), jsonBytes); });
    if (exportedPictures <= 0)
        return 1;
    Bench::printComparison(QString("export json (%1)").arg(size), json, 2);
    Bench::print("export json size", jsonBytes.size() / 1024.0 / 1024.0, "MiB");

    const Bench::Comparison stats = Bench::compare(Bench::runs(7), openStatistics, statisticsReference);
    if (charts != 5)
        return 1;
    Bench::printComparison(QString("statistics window (%1)").arg(size), stats, 2);
    Bench::closeDatabase();
    return 0;
}
