// Find on 100,000 boards with 1,000,000 log entries: a word typed into the Find
// window until its result list is painted, against the FTS5 query for that word
// alone on the same index and against the window's floor (that query, and the
// same first page of rows painted by a bare table over a plain model); and the program's start-up with the
// index in step, against start-up on an empty database (each a process of its own, from start to the main
// window exposed).
#include "BenchSupport.h"

#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "find/FindDlg.h"
#include "find/FindModel.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "ui/TextField.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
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

// The window's floor: the texts of a page, already read, shown by a plain model.
class PageModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(int count, const std::vector<QStringList>* page)
    {
        beginResetModel();
        m_count = count;
        m_page = page;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : FindModel::ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !m_page || index.row() >= int(m_page->size()))
            return {};
        return (*m_page)[size_t(index.row())].value(index.column());
    }

private:
    int m_count = 0;
    const std::vector<QStringList>* m_page = nullptr;
};

// A bare table of the window's size, columns and row height.
struct Floor
{
    explicit Floor(const FindDlg& dlg)
    {
        view.setModel(&model);
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(dlg.TAB_Results->verticalHeader()->defaultSectionSize());
        view.setShowGrid(false);
        view.setWordWrap(false);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(dlg.TAB_Results->size());
        for (int c = 0; c < FindModel::ColumnCount; ++c)
            view.setColumnWidth(c, dlg.TAB_Results->columnWidth(c));
        view.show();
        Bench::waitUntilShown(view);
    }
    PageModel model;
    QTableView view;
};

void measureWord(FindDlg& dlg, Floor& floor, const QString& word, double goal)
{
    const QString expression = FindQuery::expression(FindQuery::words(word));
    // The first page's texts as the window shows them, read once beforehand.
    std::vector<QStringList> page;
    {
        dlg.ES_Find->setText(word);
        const FindModel* m = dlg.model();
        for (int r = 0; r < std::min(m->rowCount(), FindModel::kFirstRows); ++r) {
            QStringList cells;
            for (int c = 0; c < FindModel::ColumnCount; ++c)
                cells << m->index(r, c).data().toString();
            page.push_back(cells);
        }
    }
    int rows = 0;
    std::vector<double> work, query, bare;
    for (int i = 0; i < 21; ++i) {
        dlg.ES_Find->clear();
        floor.model.setRows(0, nullptr);
        Bench::settle();
        const auto start = Bench::Clock::now();
        dlg.ES_Find->setText(word);
        dlg.TAB_Results->viewport()->repaint();
        work.push_back(Bench::msSince(start));
        rows = dlg.model()->rowCount();
        query.push_back(Bench::timeMs([&] { ftsQuery(expression); }));
        bare.push_back(Bench::timeMs([&] {
            floor.model.setRows(ftsQuery(expression), &page);
            floor.view.viewport()->repaint();
        }));
    }
    Bench::print(QString("find \"%1\" boards found").arg(word), rows, "boards");
    // Of that, the index brought in step and asked (FindIndex::search).
    std::vector<double> searches;
    for (int i = 0; i < 15; ++i)
        searches.push_back(Bench::timeMs([&] { FindIndex::search(FindQuery::words(word)); }));
    Bench::print(QString("find \"%1\" search alone").arg(word), Bench::median(searches), "ms");
    const double w = Bench::median(work);
    if (goal > 0)
        Bench::printComparison(QString("find \"%1\"").arg(word), {w, Bench::median(query)}, goal);
    else {
        Bench::print(QString("find \"%1\"").arg(word), w, "ms");
        Bench::print(QString("find \"%1\" reference").arg(word), Bench::median(query), "ms");
        Bench::print(QString("find \"%1\" ratio to the query alone").arg(word), w / Bench::median(query),
                     "x");
    }
    // The window's floor: the same query and the same page painted by a bare table.
    Bench::printComparison(QString("find \"%1\" against the bare table").arg(word), {w, Bench::median(bare)},
                           1.25);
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
    if (!(Bench::large() ? Bench::openLargeDatabase(large.dataDir())
                         : Bench::createDatabase(large.dataDir(), data)))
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
        Floor bare(dlg);
        // A chip number only a few thousand boards name: the window's own cost is
        // most of it, so only its floor is a goal.
        measureWord(dlg, bare, "74LS245", 0);
        measureWord(dlg, bare, "Sprites", 1.5);
        measureWord(dlg, bare, "Replaced", 1.5);
    }
    Bench::settle();

    // The check alone, in this process, with nothing changed since the last look.
    FindIndex::finish();
    Bench::closeDatabase();
    std::vector<double> checks;
    for (int i = 0; i < Bench::runs(9); ++i) {
        Bootstrap::openDatabase(large.dataDir());
        checks.push_back(Bench::timeMs([] { FindIndex::makeInStep(); }));
        FindIndex::finish();
        Bench::closeDatabase();
    }
    Bench::print("find index check in step", Bench::median(checks), "ms");
    Bench::print("find index rebuilds during the checks", FindIndex::rebuildCount() - 1, "rebuilds");

    const int runs = Bench::runs(11);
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
