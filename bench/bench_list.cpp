// The board list on 100,000 boards (the large run's million, or VESK_BENCH_BOARDS): the
// memory it holds while open and what stays after it closed, in a fresh process;
// opening it until its rows are shown, ticking and unticking one fault category, and
// a click on the "Type" header; each against the least the same work needs (the list
// statement executed with every row fetched through the same driver; a plain sort of
// the same texts).
#include "BenchSupport.h"

#include "pcb/PcbsDlg.h"
#include "pcb/PcbsModel.h"
#include "pcb/core/BoardList.h"
#include "pcb/core/FaultSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <algorithm>

namespace {

int kBoards = 100000;

// Whatever the collection's size, the open list holds less than 150 MiB for a million
// boards, and gives back all but 20 MiB when it closes.
constexpr double kGoalMiB = 150;
constexpr double kGoalBoards = 1000000;
constexpr double kLeftGoalMiB = 20;

// The statement the list runs for `filter`, executed, every row and column fetched.
int fetchAll(const BoardList::Filter& filter)
{
    QVariantList binds;
    if (filter.state != 0)
        binds << filter.state;
    for (int category : filter.faults)
        binds << faultSetLikePattern(category);
    return Bench::fetchAll(BoardList::statement(filter), binds);
}

double listReference()
{
    return Bench::timeMs([] { fetchAll({}); });
}

int shownRows = 0;

double openList()
{
    const auto start = Bench::Clock::now();
    {
        PcbsDlg dlg;
        Bench::waitUntilShown(dlg);
        shownRows = dlg.model()->rowCount();
    }
    Bench::settle();
    return Bench::msSince(start);
}

// A real click, as the mouse gives it, on the widget at `pos`.
void click(QWidget* widget, const QPoint& pos)
{
    const QPointF local(pos), global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    QCoreApplication::processEvents();
}

void clickBox(QCheckBox* box)
{
    click(box, QPoint(8, box->height() / 2));
}

// Peak resident growth while the list opens and shows its rows, and the resident set
// after it closed, above the figure before it opened. The toolkit's own first-use
// costs (platform, style, fonts) are paid by a small table shown before.
void measureMemory()
{
    {
        QTableView warm;
        QStandardItemModel model(10, 4);
        warm.setModel(&model);
        Bench::waitUntilShown(warm);
    }
    Bench::settle();
    const qint64 start = Bench::residentKiB();
    int rows = 0;
    const qint64 open = Bench::peakGrowthKiB([&] {
        PcbsDlg dlg;
        Bench::waitUntilShown(dlg);
        rows = dlg.model()->rowCount();
    });
    Bench::settle();
    const double left = (Bench::residentKiB() - start) / 1024.0;
    const double openMiB = open / 1024.0;
    const QString count = Bench::count(rows);
    if (kBoards >= kGoalBoards)
        Bench::print(
            QString("board list memory while open, %1 boards (goal < %2 MiB)").arg(count).arg(kGoalMiB),
            openMiB, "MiB");
    else
        Bench::print(QString("board list memory while open, %1 boards").arg(count), openMiB, "MiB");
    Bench::print(
        QString("board list memory a row (goal < %1 bytes)").arg(int(kGoalMiB * 1048576 / kGoalBoards)),
        rows > 0 ? open * 1024.0 / rows : 0, "bytes");
    Bench::print(QString("board list memory left after closing (goal <= %1 MiB)").arg(kLeftGoalMiB), left,
                 "MiB");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kBoards = Bench::boards(kBoards);
    Bench::Home home;
    Bench::Data data;
    data.boards = kBoards;
    if (Bench::large() ? !Bench::openLargeDatabase(home.dataDir())
                       : !Bench::createDatabase(home.dataDir(), data))
        return 1;
    measureMemory();

    const Bench::Comparison open = Bench::compare(Bench::runs(7), openList, listReference);
    if (shownRows != kBoards)
        return 1;
    Bench::printComparison("board list", open, 1.5);

    PcbsDlg dlg;
    Bench::waitUntilShown(dlg);
    QCheckBox* graphics = nullptr;
    for (const auto& [id, box] : dlg.faultOptions)
        if (box->text() == "Graphics")
            graphics = box;
    if (!graphics)
        return 1;
    int filteredRows = 0;
    const auto tickAndUntick = [&] {
        return Bench::timeMs([&] {
            clickBox(graphics);
            filteredRows = dlg.model()->rowCount();
            clickBox(graphics);
        });
    };
    BoardList::Filter ticked;
    ticked.faults = {3};
    const Bench::Comparison filter = Bench::compare(Bench::runs(7), tickAndUntick, [&] {
        return Bench::timeMs([&] {
            fetchAll(ticked);
            fetchAll({});
        });
    });
    if (filteredRows <= 0 || filteredRows >= kBoards || dlg.model()->rowCount() != kBoards)
        return 1;
    Bench::printComparison("filter", filter, 1.5);
    Bench::print("filter rows with the category ticked", filteredRows, "rows");

    QHeaderView* header = dlg.TAB_pcbs->horizontalHeader();
    const QPoint typeHeader(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                            header->height() / 2);
    QStringList texts;
    const BoardList::Rows& rows = dlg.model()->rows();
    for (const BoardList::Row& r : rows)
        texts << rows.type(r);
    const Bench::Comparison sort = Bench::compare(
        Bench::runs(9), [&] { return Bench::timeMs([&] { click(header->viewport(), typeHeader); }); },
        [&] {
            QStringList copy = texts;
            copy.detach();
            return Bench::timeMs([&] { std::sort(copy.begin(), copy.end()); });
        });
    if (header->sortIndicatorSection() != 1)
        return 1;
    Bench::printComparison("sort by type", sort, 2);

    // Smooth scrolling: a page down, painted, costs the same anywhere in the list.
    QScrollBar* bar = dlg.TAB_pcbs->verticalScrollBar();
    const int pages = 200;
    bar->setValue(0);
    const double scrollMs = Bench::timeMs([&] {
        for (int i = 0; i < pages; ++i) {
            bar->setValue(bar->value() + bar->pageStep());
            dlg.TAB_pcbs->viewport()->repaint();
        }
    });
    bar->setValue(bar->maximum());
    dlg.TAB_pcbs->viewport()->repaint();
    Bench::print("board list scroll, one page painted", scrollMs / pages, "ms");
    return 0;
}
