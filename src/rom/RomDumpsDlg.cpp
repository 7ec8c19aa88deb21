/*
 * Queues files and folders, reads them for dumps on one background task and shows the lines found
 * in a table. The buttons and drops go through addPaths() into m_pending; startNext() moves that
 * batch to m_reading and starts the task. Its work posts lines and counts back to the GUI thread,
 * and finished() starts the next batch or returns the window to rest. The work reads m_reading
 * while it runs, so that list may change only between runs. Copy() and Export() take their lines
 * from the model, not from the text the view shows.
 */
#include "rom/RomDumpsDlg.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/RomCatalogue.h"
#include "db/WholeFile.h"
#include "rom/RomDumpsModel.h"
#include "rom/core/DumpScan.h"
#include "rom/core/DumpTable.h"
#include "ui/Layout.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Sentences are cut at their end, not in their middle.
class SentenceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option first; setting the mode after it overrides the table's
    // middle cut for this column only.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideRight;
    }
};

// A count for a plural text, which takes an int.
int count(qint64 n)
{
    // Capped rather than cast straight: 3,000,000,000 becomes 2,147,483,647 instead of turning
    // negative.
    return int(std::min<qint64>(n, INT_MAX));
}

// Web links and other non-file URLs are skipped, and a null `mime` gives an empty list, which the
// drag and drop handlers take as nothing to read.
QStringList localPaths(const QMimeData* mime)
{
    QStringList paths;
    if (mime)
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

} // namespace

void WithRomDumpsLayout::setupRomDumpsLayout(QWidget* w)
{
    BTN_AddFiles = Layout::make<QPushButton>(w, "BTN_AddFiles", tr("Add files…"));
    BTN_AddFolder = Layout::make<QPushButton>(w, "BTN_AddFolder", tr("Add folder…"));
    L_Catalogue = Layout::make<QLabel>(w, "L_Catalogue");
    TAB_Dumps = Layout::make<QTableView>(w, "TAB_Dumps");
    L_Progress = Layout::make<QLabel>(w, "L_Progress");
    // The catalogue's state may name a file or say what SQLite said about it.
    for (QLabel* label : {L_Catalogue, L_Progress})
        label->setTextFormat(Qt::PlainText);
    PB_Progress = Layout::make<QProgressBar>(w, "PB_Progress");
    BTN_Cancel = Layout::make<QPushButton>(w, "BTN_Cancel", tr("Cancel"));
    BTN_Clear = Layout::make<QPushButton>(w, "BTN_Clear", tr("Clear"));
    BTN_Export = Layout::make<QPushButton>(w, "BTN_Export", tr("Export…"));
    BTN_Close = Layout::make<QPushButton>(w, "BTN_Close", tr("Close"));
    placeRomDumpsLayout(kSize);
}

// Runs once while the controls are being set up and again at each resize. The size is in layout
// units, not pixels, and the controls must already exist.
void WithRomDumpsLayout::placeRomDumpsLayout(QSize size)
{
    using namespace Layout;
    place(size, {
                    {BTN_AddFiles, xw(8, 88), th(8, 19)},
                    {BTN_AddFolder, xw(100, 88), th(8, 19)},
                    {L_Catalogue, lr(200, 8), th(8, 19)},
                    {TAB_Dumps, lr(8, 8), tb(32, 56)},
                    {L_Progress, lr(8, 300), bh(31, 19)},
                    {PB_Progress, rw(80, 212), bh(32, 17)},
                    {BTN_Cancel, rw(8, 64), bh(31, 19)},
                    {BTN_Clear, xw(8, 64), bh(8, 19)},
                    {BTN_Export, rw(80, 80), bh(8, 19)},
                    {BTN_Close, rw(8, 64), bh(8, 19)},
                });
}

RomDumpsDlg::RomDumpsDlg(QWidget* parent) : QDialog(parent), m_model(new RomDumpsModel(this))
{
    setupRomDumpsLayout(this);
    setWindowTitle(tr("ROM dumps"));
    resize(Layout::px(kSize));
    setMinimumSize(Layout::px(kSize));
    setAcceptDrops(true);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {BTN_AddFiles, BTN_AddFolder, BTN_Cancel, BTN_Clear, BTN_Export, BTN_Close})
        b->setAutoDefault(false);

    TAB_Dumps->setModel(m_model);
    TAB_Dumps->setSelectionBehavior(QAbstractItemView::SelectRows);
    TAB_Dumps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TAB_Dumps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TAB_Dumps->setWordWrap(false);
    // Long paths keep their start and their file name; every cell shows whole as its tooltip.
    TAB_Dumps->setTextElideMode(Qt::ElideMiddle);
    for (int c : {DumpTable::Identity, DumpTable::Problems})
        TAB_Dumps->setItemDelegateForColumn(c, new SentenceDelegate(TAB_Dumps));
    TAB_Dumps->verticalHeader()->hide();
    TAB_Dumps->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One line of text plus 6 pixels for every row, so no row has to be measured by its contents
    // as lines pour in.
    TAB_Dumps->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TAB_Dumps->horizontalHeader()->setStretchLastSection(true);
    // Widths in layout units for the first seven columns; the table's last column stretches over
    // whatever room is left.
    const int widths[] = {170, 80, 50, 72, 100, 60, 230};
    for (int c = 0; c < int(std::size(widths)); ++c)
        TAB_Dumps->setColumnWidth(c, Layout::px(widths[c]));

    auto* copy = new QAction(tr("Copy"), TAB_Dumps);
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies lines only while the table or a child of it has the focus. The same action is
    // also the table's context menu.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TAB_Dumps->addAction(copy);
    TAB_Dumps->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &RomDumpsDlg::Copy);

    connect(BTN_AddFiles, &QPushButton::clicked, this, &RomDumpsDlg::AddFiles);
    connect(BTN_AddFolder, &QPushButton::clicked, this, &RomDumpsDlg::AddFolder);
    connect(BTN_Cancel, &QPushButton::clicked, this, &RomDumpsDlg::Cancel);
    connect(BTN_Clear, &QPushButton::clicked, this, &RomDumpsDlg::Clear);
    connect(BTN_Export, &QPushButton::clicked, this, &RomDumpsDlg::Export);
    connect(BTN_Close, &QPushButton::clicked, this, &RomDumpsDlg::reject);
    // The reading runs in the background: the window and the program stay live.
    m_scan = std::make_unique<ProgressRun::Task>([this](const ProgressRun::Report& report) {
        // This runs off the GUI thread, so it touches neither the model nor a widget; it only
        // reads m_reading and m_cataloguePath, which stay unchanged during a run.
        scanDumps(m_reading, m_cataloguePath, true, report.cancelFlag(),
                  [this, &report](QList<DumpRow> rows, int done, int total) {
                      report(done, total);
                      // Queued to the GUI thread, where the model and widgets may be changed. The
                      // lines are moved into the call, as the scan's own list is gone by the time
                      // it runs. With `this` as context, calls still waiting when the window is
                      // destroyed are dropped.
                      QMetaObject::invokeMethod(
                          this,
                          [this, rows = std::move(rows), done, total] {
                              // Lines still on their way when the table was cleared belong to the
                              // reading it stopped.
                              if (!rows.isEmpty() && !m_discarding)
                                  m_model->append(rows);
                              showProgress(done, total);
                          },
                          Qt::QueuedConnection);
                  });
    });
    connect(m_scan.get(), &ProgressRun::Task::finished, this,
            [this](ProgressRun::Outcome outcome) { finished(outcome == ProgressRun::Outcome::Cancelled); });

    m_cataloguePath = Catalogue::filePath();
    // Opened only to fill the label and closed when the constructor ends; the scan is given the
    // path instead.
    RomCatalogue catalogue(m_cataloguePath);
    switch (catalogue.state()) {
    case RomCatalogue::State::Missing:
        L_Catalogue->setText(tr("No catalogue imported yet"));
        break;
    case RomCatalogue::State::Unreadable:
        L_Catalogue->setText(tr("The catalogue can't be read: %1").arg(catalogue.error()));
        break;
    case RomCatalogue::State::Open: {
        // One text can take only one plural count, so the ROMs and the sets are each worded on
        // their own and then joined.
        L_Catalogue->setText(tr("Catalogue: %1 of %2")
                                 .arg(tr("%Ln ROM(s)", nullptr, count(catalogue.romCount())),
                                      tr("%Ln set(s)", nullptr, count(catalogue.setCount()))));
        break;
    }
    }
    L_Catalogue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PB_Progress->setTextVisible(false);
    PB_Progress->hide();
    BTN_Cancel->setEnabled(false);
    showIdleText();
}

// Defined here because the header only declares ProgressRun::Task, and the unique_ptr needs the
// whole type to delete it.
RomDumpsDlg::~RomDumpsDlg() = default;

bool RomDumpsDlg::isReading() const
{
    return m_scan->isRunning();
}

// During a run the paths just wait, and finished() picks them up. Several additions made in that
// time are read together as one batch.
void RomDumpsDlg::addPaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    m_pending << paths;
    if (!m_scan->isRunning())
        startNext();
}

// Call this only when no run is going on: it replaces m_reading, which a running task would be
// reading.
void RomDumpsDlg::startNext()
{
    const QStringList paths = m_pending;
    m_pending.clear();
    BTN_Cancel->setEnabled(true);
    // A total of 0 means no file has been counted yet; finished() uses it to choose its message
    // after a cancel.
    m_done = m_total = 0;
    PB_Progress->show();
    // An empty range makes the bar show plain activity until showProgress() learns the number of
    // files.
    PB_Progress->setRange(0, 0);
    L_Progress->setText(tr("Looking for files…"));
    m_reading = paths;
    m_scan->start();
}

void RomDumpsDlg::showProgress(int done, int total)
{
    // Without a total there is nothing to measure against, so the busy bar and its text stay.
    if (total == 0)
        return;
    m_done = done;
    m_total = total;
    PB_Progress->setRange(0, total);
    PB_Progress->setValue(done);
    L_Progress->setText(tr("%1 of %n file(s) read", nullptr, total).arg(done));
}

void RomDumpsDlg::finished(bool cancelled)
{
    // Reset before the next batch starts, or that batch's lines would be thrown away too.
    m_discarding = false;
    // What was added after a cancel is read now; what was waiting at the cancel was dropped by it.
    if (!m_pending.isEmpty()) {
        // idle() is held back here; it is sent only once no batch is waiting.
        startNext();
        return;
    }
    BTN_Cancel->setEnabled(false);
    // A cancel after 3 of 10 files reports those numbers; one that came before any file was
    // counted gets the text below.
    if (cancelled && m_total > 0)
        L_Progress->setText(tr("Cancelled: %1 of %n file(s) read", nullptr, m_total).arg(m_done));
    else if (cancelled)
        L_Progress->setText(tr("Cancelled while looking for files"));
    else
        showIdleText();
    PB_Progress->hide();
    emit idle();
}

void RomDumpsDlg::showIdleText()
{
    const int n = m_model->rowCount();
    if (n == 0)
        L_Progress->setText(
            tr("Drop files, folders, zip or 7z archives here, or add them with the buttons."));
    else
        L_Progress->setText(tr("%n dump(s)", nullptr, n));
    PB_Progress->hide();
}

void RomDumpsDlg::AddFiles()
{
    addPaths(
        Prompt::openFileNames(this, tr("Add dumps"), tr("Dumps and archives (*);;Archives (*.zip *.7z)")));
}

void RomDumpsDlg::AddFolder()
{
    const QString folder = Prompt::existingDirectory(this, tr("Add a folder of dumps"));
    if (!folder.isEmpty())
        addPaths({folder});
}

// The waiting paths go as well, or finished() would start reading them. The task is only asked to
// stop: it may go on for a moment, and finished() follows when it has ended.
void RomDumpsDlg::Cancel()
{
    m_pending.clear();
    m_scan->cancel();
}

void RomDumpsDlg::Clear()
{
    Cancel();
    // Set only if a run is still ending, since finished() is what resets it. Set while idle, it
    // would swallow the lines of the next reading.
    m_discarding = m_scan->isRunning();
    m_model->clear();
    if (!m_scan->isRunning())
        showIdleText();
}

void RomDumpsDlg::Copy()
{
    std::vector<const DumpRow*> rows;
    QModelIndexList chosen = TAB_Dumps->selectionModel()->selectedRows();
    // The selection doesn't promise table order: rows clicked as 5, then 2, are copied as 2, 5.
    std::sort(chosen.begin(), chosen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& i : chosen)
        rows.push_back(&m_model->row(i.row()));
    if (rows.empty())
        for (const DumpRow& r : m_model->rows())
            rows.push_back(&r);
    QApplication::clipboard()->setText(DumpTable::tabSeparated(rows));
}

void RomDumpsDlg::Export()
{
    const QString path =
        Prompt::saveFileName(this, tr("Export ROM dumps"), "rom-dumps.csv", tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // The pointers lead into the model's own rows, so they are taken only after the file name is
    // known, with no append() between taking and using them. The selection plays no part here.
    std::vector<const DumpRow*> rows;
    for (const DumpRow& r : m_model->rows())
        rows.push_back(&r);
    QString why;
    if (!WholeFile::save(path, DumpTable::csv(rows).toUtf8(), &why))
        Prompt::warning(tr("Can't write %1:\n%2").arg(path, why));
}

void RomDumpsDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepting here is what lets a drop follow; a drag without a local file or folder is left
    // unaccepted.
    if (!localPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void RomDumpsDlg::dropEvent(QDropEvent* event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    addPaths(paths);
}

void RomDumpsDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const double f = Layout::unitFactor();
    // Turns pixels back into layout units, rounded down so the layout never exceeds the window: at
    // a factor of 1.5, a width of 1411 pixels gives 940 units.
    placeRomDumpsLayout(QSize(int(std::floor(width() / f)), int(std::floor(height() / f))));
}

// The Close button, Esc and the title bar's close all end up here.
void RomDumpsDlg::reject()
{
    // Closing stops the reading; the thread ends at its next chunk.
    Cancel();
    QDialog::reject();
}
