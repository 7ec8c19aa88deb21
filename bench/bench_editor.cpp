// Opening the board editor on a board with 1,000 log entries and 200 pictures, as
// the board list does it, until the window is shown and its picture list is filled,
// against the two statements alone (tree and picture list), each row fetched; the
// same against the editor on a board without log or pictures; and the editor on a
// catalogue of 40,000 games of 3,000 makers against one of 1,000 games of 100.
#include "BenchSupport.h"

#include "db/Bootstrap.h"
#include "db/Identifiers.h"
#include "pcb/PcbDlg.h"
#include "ui/RunModal.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBoard = 1;
// A board with neither log nor pictures: what the window itself costs.
constexpr int kEmptyBoard = 2;

double reference()
{
    return Bench::timeMs([] {
        Bench::fetchAll("select ID,PARENT_ID,COMMENTARY,FINISHED from PCB_ACTION where PCB_ID = ? order by "
                        "ACTION_DATE, ID",
                        {kBoard});
        Bench::fetchAll("select ID,LABEL from PICTURE where PCB_ID = ?", {kBoard});
    });
}

int treeNodes = 0;

// The board list's way of opening the editor, then the Pictures page shown.
double openEditor(int board)
{
    const auto start = Bench::Clock::now();
    {
        PcbDlg dlg(PcbDlg::kExistingBoard);
        if (!dlg.columnMap().load(Sql::PCB, board))
            return -1;
        dlg.CreateFaultOptions();
        dlg.LoadTree(board);
        if (dlg.CountEntries(board) == 0)
            dlg.setTreeRootVisible(false);
        Bench::waitUntilShown(dlg);
        dlg.TC_Tab->setCurrentIndex(1);
        QCoreApplication::processEvents();
        treeNodes = dlg.TC_AnalysisAction->model()->rowCount();
    }
    Bench::settle();
    return Bench::msSince(start);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench::Home home;
    Bench::Data data;
    data.boards = 100000;
    data.logBoard = kBoard;
    data.logEntries = 1000;
    data.logPictures = 200;
    if (!Bench::createDatabase(home.dataDir(), data))
        return 1;
    // The three are interleaved, so that the board's own share (its open minus the
    // empty board's) is taken from runs that saw the same machine state.
    openEditor(kBoard);
    openEditor(kEmptyBoard);
    reference();
    std::vector<double> full, empty, statements;
    for (int i = 0; i < 21; ++i) {
        statements.push_back(reference());
        full.push_back(openEditor(kBoard));
        empty.push_back(openEditor(kEmptyBoard));
    }
    if (treeNodes != 1)
        return 1;
    const Bench::Comparison c{Bench::median(full), Bench::median(statements)};
    Bench::printComparison("editor open", c, 2);
    const double floor = Bench::median(empty);
    Bench::print("editor open, board without log or pictures", floor, "ms");
    Bench::print("editor open beyond that board, ratio to reference", (c.work - floor) / c.reference, "x");
    Bench::printComparison("editor open, long log (1,000 entries, 200 pictures)", {c.work, floor}, 1.25);
    Bench::closeDatabase();

    // The game list's size, alone: two catalogues with the same boards.
    const QString small = home.path() + "/small/.upp/VESK", large = home.path() + "/large/.upp/VESK";
    Bench::Data catalogue;
    catalogue.boards = 1000;
    if (!Bench::createDatabase(small, catalogue))
        return 1;
    Bench::closeDatabase();
    catalogue.games = 40000;
    catalogue.makers = 3000;
    if (!Bench::createDatabase(large, catalogue))
        return 1;
    Bench::closeDatabase();
    // Each opening of a session reads the game list once; what is measured is an
    // opening after that, as every opening but the first of a session is.
    auto openOn = [](const QString& dir) {
        Bootstrap::openDatabase(dir);
        openEditor(kEmptyBoard);
        const double ms = openEditor(kEmptyBoard);
        Bootstrap::closeDatabase();
        return ms;
    };
    std::vector<double> largeRuns, smallRuns;
    openOn(large);
    openOn(small);
    for (int i = 0; i < 15; ++i) {
        smallRuns.push_back(openOn(small));
        largeRuns.push_back(openOn(large));
    }
    Bench::printComparison("editor open, large catalogue (40,000 games of 3,000 makers)",
                           {Bench::median(largeRuns), Bench::median(smallRuns)}, 1.25);
    Bootstrap::openDatabase(large);
    const double first = Bench::timeMs([] { openEditor(kEmptyBoard); });
    Bench::print("editor open, large catalogue, first opening of a session", first, "ms");
    Bootstrap::closeDatabase();
    return 0;
}
