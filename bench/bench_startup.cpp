// Start-up and Exit on a database of about 1 GiB against a new empty one. Each run
// is a process of its own that goes the program's whole way: QApplication, the
// start-up routine, the main window shown, "Exit" confirmed, compaction, process
// end. The child stamps the moments it alone can see on the shared monotonic clock.
#include "BenchSupport.h"

#include "app/Startup.h"
#include "app/VESK.h"
#include "backup/IdleBackup.h"
#include "backup/core/AutoBackup.h"
#include "backup/core/IdleCopy.h"
#include "db/Bootstrap.h"
#include "db/DataFolder.h"
#include "find/core/FindIndex.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kChildFlag[] = "--child";
// A session in which one board changes, the automatic copy is taken while idle, and
// one more board changes a second before Exit (a person saves a board, goes to the
// menu and confirms): the exit has a copy due.
constexpr char kCopyChildFlag[] = "--child-copy";
// The same with Exit in the very moment the board changed, before the program had
// a moment to itself: the exit finishes everything.
constexpr char kCopyAtOnceChildFlag[] = "--child-copy-at-once";
// No copy due, and the same second before Exit: what an exit with a copy due is
// compared with. A process that waited a second exits more slowly than one that goes
// on at once (its processor and caches have gone cold), copy or no copy.
constexpr char kPausedChildFlag[] = "--child-paused";
constexpr int kPauseBeforeExitMs = 1000;

enum class Copy { None, Due, DueAtOnce, NonePaused };

void pauseBeforeExit()
{
    QElapsedTimer paused;
    paused.start();
    while (paused.elapsed() < kPauseBeforeExitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void changeOneBoard()
{
    QSqlQuery("update PCB set TAG = coalesce(TAG, '') || 'x' where ID = 1").exec();
}

int runChild(int argc, char* argv[], Copy copy)
{
    qInstallMessageHandler(Bench::quietPlatform);
    QApplication app(argc, argv);
    // The data directory is named after the program, as for the real executable.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).path() + "/VESK";
    runStartup(program, [copy](VESK& window) {
        Bench::waitUntilShown(window);
        std::printf("shown %lld\n", static_cast<long long>(Bench::nowNs()));
        if (copy == Copy::NonePaused)
            pauseBeforeExit();
        if (copy == Copy::Due || copy == Copy::DueAtOnce) {
            changeOneBoard();
            IdleBackup::setIdleMs(0);
            IdleBackup::start(DataFolder::current());
            QElapsedTimer waited;
            waited.start();
            while (!IdleCopy::held() && waited.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            changeOneBoard();
            if (copy == Copy::Due)
                pauseBeforeExit();
        }
        Prompt::setScripted(true);
        Prompt::scriptAnswers({Prompt::Answer::Ok});
        std::printf("exit %lld\n", static_cast<long long>(Bench::nowNs()));
        std::fflush(stdout);
        window.menuAction(QObject::tr("Exit"))->trigger();
    });
    return 0;
}

struct Timings
{
    double startup = -1;
    double exit = -1;
};

// One run of the program in a child process with HOME pointing at `home`.
Timings runOnce(const char* self, const Bench::Home& home, const char* flag = kChildFlag)
{
    const Bench::ChildRun run = Bench::runChild(self, flag, home);
    const qint64 shown = run.stamp("shown"), exitAt = run.stamp("exit");
    if (!run.ok || !shown || !exitAt)
        return {};
    return {(shown - run.start) / 1e6, (run.end - exitAt) / 1e6};
}

// The search index brought in step with the collection and its stamp recorded, as
// an exit leaves it: the next start finds nothing to rebuild.
bool indexInStep(const Bench::Home& home)
{
    if (!Bootstrap::openDatabase(home.dataDir()) || !FindIndex::makeInStep())
        return false;
    FindIndex::finish();
    Bootstrap::closeDatabase();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return runChild(argc, argv, Copy::None);
    if (argc > 1 && std::strcmp(argv[1], kCopyChildFlag) == 0)
        return runChild(argc, argv, Copy::Due);
    if (argc > 1 && std::strcmp(argv[1], kPausedChildFlag) == 0)
        return runChild(argc, argv, Copy::NonePaused);
    if (argc > 1 && std::strcmp(argv[1], kCopyAtOnceChildFlag) == 0)
        return runChild(argc, argv, Copy::DueAtOnce);

    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    Bench::Home empty;
    if (!Bench::createDatabase(empty.dataDir(), {}))
        return 1;
    Bench::closeDatabase();

    Bench::Home large;
    Bench::Data data;
    data.boards = 100000;
    data.pictures = 10000;
    const auto build = Bench::Clock::now();
    if (!(Bench::large() ? Bench::openLargeDatabase(large.dataDir())
                         : Bench::createDatabase(large.dataDir(), data)))
        return 1;
    Bench::closeDatabase();
    // Every start of the runs below finds the index in step, but those that lose it.
    if (!indexInStep(large))
        return 1;
    // Written-back pages of the new file would otherwise disturb the first runs.
    ::sync();
    Bench::print("start-up database size", QFileInfo(large.databasePath()).size() / (1024.0 * 1024.0), "MiB");
    Bench::print("start-up data build", Bench::msSince(build), "ms");

    const int runs = Bench::runs(11);
    std::vector<double> startLarge, startEmpty, exitLarge, exitEmpty;
    runOnce(argv[0], empty);
    runOnce(argv[0], large);
    for (int i = 0; i < runs; ++i) {
        const Timings e = runOnce(argv[0], empty);
        const Timings l = runOnce(argv[0], large);
        if (e.startup < 0 || l.startup < 0) {
            std::fprintf(stderr, "bench_startup: a child run failed\n");
            return 1;
        }
        startEmpty.push_back(e.startup);
        exitEmpty.push_back(e.exit);
        startLarge.push_back(l.startup);
        exitLarge.push_back(l.exit);
    }
    Bench::printComparison("start-up", {Bench::median(startLarge), Bench::median(startEmpty)}, 1.2);
    Bench::printComparison("exit", {Bench::median(exitLarge), Bench::median(exitEmpty)}, 1.2);

    // find.db lost: the start rebuilds the index in the background, the exit right
    // after the window opened cuts that off; the index is then put in step again for
    // the start it is compared with.
    std::vector<double> startLost, startInStep;
    for (int i = 0; i < 7; ++i) {
        DataFolder::removeDatabase(DataFolder::searchIndex(large.dataDir()));
        const Timings lost = runOnce(argv[0], large);
        if (!indexInStep(large))
            return 1;
        const Timings inStep = runOnce(argv[0], large);
        if (lost.startup < 0 || inStep.startup < 0) {
            std::fprintf(stderr, "bench_startup: a child run failed\n");
            return 1;
        }
        startLost.push_back(lost.startup);
        startInStep.push_back(inStep.startup);
    }
    Bench::printComparison("find index: start-up out of step",
                           {Bench::median(startLost), Bench::median(startInStep)}, 1.2);

    // A copy due at exit, the copy taken while idle during the session, against an
    // exit with none due after the same second without work.
    // Enough runs that the copies rotate: each exit from the sixth on removes the oldest.
    std::vector<double> exitCopy, exitAtOnce, exitNone, exitNoneAtOnce;
    for (int i = 0; i < 7; ++i) {
        const Timings due = runOnce(argv[0], large, kCopyChildFlag);
        const Timings none = runOnce(argv[0], large, kPausedChildFlag);
        const Timings atOnce = runOnce(argv[0], large, kCopyAtOnceChildFlag);
        const Timings noneAtOnce = runOnce(argv[0], large);
        if (due.exit < 0 || none.exit < 0 || atOnce.exit < 0 || noneAtOnce.exit < 0) {
            std::fprintf(stderr, "bench_startup: a child run failed\n");
            return 1;
        }
        exitCopy.push_back(due.exit);
        exitNone.push_back(none.exit);
        exitAtOnce.push_back(atOnce.exit);
        exitNoneAtOnce.push_back(noneAtOnce.exit);
    }
    Bench::printComparison("exit with a copy due", {Bench::median(exitCopy), Bench::median(exitNone)}, 1.2);
    // No goal: the exit with none due that follows start-up at once, to show what the
    // second before Exit costs by itself.
    Bench::print("exit with none due, at once after start-up", Bench::median(exitNoneAtOnce), "ms");
    // No goal: nothing of it could happen before.
    Bench::print("exit with a copy due, at once after the change", Bench::median(exitAtOnce), "ms");
    Bench::print("automatic copies after the runs",
                 AutoBackup::copies(AutoBackup::directory(large.dataDir())).size(), "copies");
    const qint64 size = QFileInfo(large.databasePath()).size();
    Bench::print("exit database size after runs", size / (1024.0 * 1024.0), "MiB");
    return 0;
}
