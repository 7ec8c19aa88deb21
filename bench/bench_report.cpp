// The report of a board with 10,000 log entries, built and written as "Generate
// report" does it, against the log statement alone with every row fetched.
#include "BenchSupport.h"

#include "pcb/core/Report.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int kBoard = 1;

double reference()
{
    return Bench::timeMs([] {
        Bench::fetchAll("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION where PCB_ID = ? order by "
                        "ACTION_DATE, ID",
                        {kBoard});
    });
}

qint64 written = 0;

double report(const QString& directory)
{
    return Bench::timeMs([&] {
        const PcbReport::Report r = PcbReport::build(kBoard);
        if (PcbReport::write(r, directory))
            written = r.text.size();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench::Home home;
    Bench::Data data;
    data.boards = 100000;
    data.logBoard = kBoard;
    data.logEntries = 10000;
    if (!Bench::createDatabase(home.dataDir(), data))
        return 1;
    const QTemporaryDir out;
    const Bench::Comparison c = Bench::compare(
        15, [&] { return report(out.path()); }, reference);
    if (written <= 0)
        return 1;
    Bench::printComparison("report", c, 1.5);
    Bench::print("report size", written / 1024.0, "KiB");
    Bench::closeDatabase();
    return 0;
}
