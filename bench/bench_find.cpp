// Find on 100,000 boards with 1,000,000 log entries: a word typed into the Find
// window until its result list is painted, against the FTS5 query for that word
// alone on the same index; and the program's start-up with the index in step,
// against start-up on an empty database (each a process of its own, from start to
// the main window exposed).
#include "BenchSupport.h"

#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "find/FindDlg.h"
#include "find/FindModel.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTableView>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kChildFlag[] = "--child";

// The program's whole start: QApplication, the start-up routine with its index
// check, the main window shown; then the window is closed without a question.
int runChild(int argc, char* argv[])
{
    qInstallMessageHandler(Bench::quietPlatform);
    QApplication app(argc, argv);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).path() + "/VESK";
    runStartup(program, [](VESK& window) {
        Bench::waitUntilShown(window);
        std::printf("shown %lld\n", static_cast<long long>(Bench::nowNs()));
        std::fflush(stdout);
        window.close();
    });
    return 0;
}

double startOnce(const char* self, const Bench::Home& home)
{
    const Bench::ChildRun run = Bench::runChild(self, kChildFlag, home);
    const qint64 shown = run.stamp("shown");
    return run.ok && shown ? (shown - run.start) / 1e6 : -1;
}

// The reference: the index's own query for the word, every row fetched.
int ftsQuery(const QString& expression)
{
    QSqlQuery q(FindIndex::database());
    q.setForwardOnly(true);
    q.prepare("select rowid from main.board_text where board_text match ?");
    q.addBindValue(expression);
    q.exec();
    int rows = 0;
    while (q.next()) {
        q.value(0);
        ++rows;
    }
    return rows;
}

void measureWord(FindDlg& dlg, const QString& word, double goal)
{
    const QString expression = FindQuery::expression(FindQuery::words(word));
    int rows = 0;
    const Bench::Comparison c = Bench::compare(
        21,
        [&] {
            dlg.ES_Find->clear();
            Bench::settle();
            const auto start = Bench::Clock::now();
            dlg.ES_Find->setText(word);
            dlg.TAB_Results->viewport()->repaint();
            const double ms = Bench::msSince(start);
            rows = dlg.model()->rowCount();
            return ms;
        },
        [&] { return Bench::timeMs([&] { ftsQuery(expression); }); });
    Bench::print(QString("find \"%1\" boards found").arg(word), rows, "boards");
    // Of that, the index brought in step and asked (FindIndex::search).
    std::vector<double> searches;
    for (int i = 0; i < 15; ++i)
        searches.push_back(Bench::timeMs([&] { FindIndex::search(FindQuery::words(word)); }));
    Bench::print(QString("find \"%1\" search alone").arg(word), Bench::median(searches), "ms");
    Bench::printComparison(QString("find \"%1\"").arg(word), c, goal);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return runChild(argc, argv);

    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qInstallMessageHandler(Bench::quietPlatform);
    QApplication app(argc, argv);

    Bench::Home empty;
    if (!Bench::createDatabase(empty.dataDir(), {}))
        return 1;
    Bench::closeDatabase();

    Bench::Home large;
    Bench::Data data;
    data.boards = 100000;
    data.spreadLogEntries = 1000000;
    const auto build = Bench::Clock::now();
    if (!Bench::createDatabase(large.dataDir(), data))
        return 1;
    Bench::print("find data build", Bench::msSince(build), "ms");
    QString error;
    const double rebuild = Bench::timeMs([&] { FindIndex::makeInStep(&error); });
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bench_find: %s\n", qPrintable(error));
        return 1;
    }
    Bench::print("find index rebuild", rebuild, "ms");
    Bench::print("find index size", QFileInfo(large.dataDir() + "/find.db").size() / (1024.0 * 1024.0),
                 "MiB");

    {
        FindDlg dlg;
        Bench::waitUntilShown(dlg);
        // A chip number that a few thousand boards' logs name, then a word in nearly every board.
        std::vector<double> nowhere;
        for (int i = 0; i < 15; ++i)
            nowhere.push_back(Bench::timeMs([&] { FindIndex::search({"qqqzzz"}); }));
        Bench::print("find search of a word found nowhere", Bench::median(nowhere), "ms");
        // What the window costs whatever is found: the field's change, an empty list
        // shown, the count; and the same with a first page of rows painted.
        std::vector<double> floor;
        for (int i = 0; i < 15; ++i) {
            dlg.ES_Find->setText("74LS245");
            dlg.TAB_Results->viewport()->repaint();
            floor.push_back(Bench::timeMs([&] {
                dlg.TAB_Results->viewport()->repaint();
                dlg.ES_Find->setText("qqqzzz");
                dlg.TAB_Results->viewport()->repaint();
            }));
        }
        Bench::print("find window repaint of a page and an empty search shown", Bench::median(floor), "ms");
        measureWord(dlg, "74LS245", 1.5);
        measureWord(dlg, "Sprites", 1.5);
        measureWord(dlg, "Replaced", 1.5);
    }
    Bench::settle();

    // The check alone, in this process, with nothing changed since the last look.
    FindIndex::finish();
    Bench::closeDatabase();
    std::vector<double> checks;
    for (int i = 0; i < 9; ++i) {
        Bootstrap::openDatabase(large.dataDir());
        checks.push_back(Bench::timeMs([] { FindIndex::makeInStep(); }));
        FindIndex::finish();
        Bench::closeDatabase();
    }
    Bench::print("find index check in step", Bench::median(checks), "ms");
    Bench::print("find index rebuilds during the checks", FindIndex::rebuildCount() - 1, "rebuilds");

    const int runs = 11;
    std::vector<double> startLarge, startEmpty;
    startOnce(argv[0], empty);
    startOnce(argv[0], large);
    for (int i = 0; i < runs; ++i) {
        const double e = startOnce(argv[0], empty);
        const double l = startOnce(argv[0], large);
        if (e < 0 || l < 0) {
            std::fprintf(stderr, "bench_find: a child run failed\n");
            return 1;
        }
        startEmpty.push_back(e);
        startLarge.push_back(l);
    }
    Bench::printComparison("find index start-up in step",
                           {Bench::median(startLarge), Bench::median(startEmpty)}, 1.2);
    return 0;
}
