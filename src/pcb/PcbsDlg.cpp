/*
 * Runs the board list: a table over PcbsModel, filter controls, and commands that act on the row
 * under the cursor or on the rows shown. LoadPcbs is the centre: it turns the filter controls into
 * a BoardList::Filter, replaces the model's rows and resets the sort mark. Commands that write to
 * the database reload through it instead of patching rows. The editor, PcbDlg, is filled and saved
 * through its column map, and a key of 0 stands for "no board" throughout.
 */
#include "pcb/PcbsDlg.h"

#include "db/Encodings.h"
#include "db/Identifiers.h"
#include "export/ExportUi.h"
#include "labels/LabelsDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsModel.h"
#include "pcb/core/BoardList.h"
#include "pcb/core/Report.h"
#include "ui/ColumnWeights.h"
#include "ui/DropList.h"
#include "ui/IntField.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/ReturnOpens.h"
#include "ui/RunMenu.h"
#include "ui/RunModal.h"
#include "ui/ScanCatcher.h"
#include "ui/TextField.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Layout;

// The control pointers are null until this has run, so the constructor calls it first.
void WithPcbsLayout::setupPcbsLayout(QWidget* w)
{
    L_Filters = make<QGroupBox>(w, "L_Filters", tr("Filters"));
    L_State = make<QLabel>(w, "L_State", tr("State"));
    DL_State = make<DropList>(w, "DL_State");
    L_Faults = make<QGroupBox>(w, "L_Faults", tr("Fault(s)"));
    TAB_pcbs = make<QTableView>(w, "TAB_pcbs");
    BTN_Close = make<QPushButton>(w, "BTN_Close", tr("Close"));
    place(kSize, {
                     {BTN_Close, xw(752, 56), tb(8, 345)},
                     {TAB_pcbs, xw(4, 572), tb(8, 4)},
                     {L_Filters, xw(584, 228), tb(44, 140)},
                     {L_State, xw(592, 216), tb(60, 280)},
                     {DL_State, xw(632, 172), th(64, 19)},
                     {L_Faults, xw(588, 136), tb(96, 144)},
                 });
}

PcbsDlg::PcbsDlg(QWidget* parent) : QDialog(parent)
{
    setupPcbsLayout(this);
    Layout::fixSize(this, kSize);
    setWindowTitle(tr("Pcbs list"));

    m_model = new PcbsModel(this);
    TAB_pcbs->setModel(m_model);
    TAB_pcbs->setSelectionBehavior(QAbstractItemView::SelectRows);
    TAB_pcbs->setSelectionMode(QAbstractItemView::SingleSelection);
    TAB_pcbs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this policy the view would not emit customContextMenuRequested, and openContextMenu
    // would not run.
    TAB_pcbs->setContextMenuPolicy(Qt::CustomContextMenu);
    TAB_pcbs->setWordWrap(false);
    TAB_pcbs->setShowGrid(false);
    // The columns share the table's width by proportion, so it never scrolls sideways.
    TAB_pcbs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed row heights: the view never measures rows, however many boards there are.
    TAB_pcbs->verticalHeader()->hide();
    TAB_pcbs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TAB_pcbs->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* header = TAB_pcbs->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // The view's own sorting is not switched on: a click only reaches HeaderClicked, which chooses
    // between a reload and a sort in memory.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    setColumnWidths();

    // The boxes are stacked by hand in pixels, one text line plus 4 apart. With the group's top at
    // 100 and a step of 20 they sit at 120, 140, 160. They are children of the dialog, not of the
    // group box, so the group's geometry is already in their coordinates.
    const int step = fontMetrics().height() + 4;
    const QRect box = L_Faults->geometry();
    int y = box.top() + 20;
    QSqlQuery q;
    q.exec("select ID,LABEL from PCB_FAULT order by LABEL");
    while (q.next()) {
        const int id = q.value(0).toInt();
        auto* option = new QCheckBox(q.value(1).toString(), this);
        option->setObjectName(QString("fault_%1").arg(id));
        option->setGeometry(box.left() + 10, y, 200, step);
        y += step;
        faultOptions.emplace_back(id, option);
        // The clicked signal comes from the user only; a setChecked call in code does not reload
        // the list.
        connect(option, &QCheckBox::clicked, this, &PcbsDlg::FilterChanged);
    }

    // "All" carries 0, the value stateFilter starts with, so the control and the first load agree.
    DL_State->add(0, tr("All"));
    q.exec("select ID,LABEL,INK,PAPER from PCB_STATE order by ID");
    while (q.next())
        DL_State->add(q.value(0), q.value(1).toString(), Encoding::colorFromVariant(q.value(2)),
                      Encoding::colorFromVariant(q.value(3)));
    DL_State->setCurrentIndex(0);
    // Connected after the list is filled, since adding entries and choosing the first can change
    // the index and would load the rows too early.
    connect(DL_State, &QComboBox::currentIndexChanged, this, &PcbsDlg::FilterChanged);

    actCreate = new QAction(tr("Create"), this);
    actEdit = new QAction(tr("Edit"), this);
    actRemove = new QAction(tr("Remove"), this);
    actReport = new QAction(tr("Generate report"), this);
    connect(actCreate, &QAction::triggered, this, &PcbsDlg::CreatePcb);
    // The lambda keeps the signal's bool away from EditPcb's key parameter; 0 means the row under
    // the cursor.
    connect(actEdit, &QAction::triggered, this, [this] { EditPcb(0); });
    connect(actRemove, &QAction::triggered, this, &PcbsDlg::RemovePcb);
    connect(actReport, &QAction::triggered, this, &PcbsDlg::GenerateReport);
    actPrintable = new QAction(tr("Printable report…"), this);
    actExportShown = new QAction(tr("Export shown boards…"), this);
    connect(actPrintable, &QAction::triggered, this,
            [this] { ExportUi::printableReport(this, cursorKey()); });
    connect(actExportShown, &QAction::triggered, this, [this] { ExportUi::exportBoards(this, shownKeys()); });
    actLabels = new QAction(tr("Print labels…"), this);
    actDuplicate = new QAction(tr("Duplicate"), this);
    connect(actLabels, &QAction::triggered, this, &PcbsDlg::PrintLabels);
    connect(actDuplicate, &QAction::triggered, this, &PcbsDlg::DuplicatePcb);
    connect(TAB_pcbs, &QTableView::customContextMenuRequested, this, &PcbsDlg::openContextMenu);
    connect(TAB_pcbs, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            EditPcb(0);
    });
    connect(header, &QHeaderView::sectionClicked, this, &PcbsDlg::HeaderClicked);
    connect(BTN_Close, &QPushButton::clicked, this, &PcbsDlg::reject);
    // Return opens the board under the cursor; it must not press "Close".
    BTN_Close->setAutoDefault(false);
    openOnReturn(TAB_pcbs, [this] { EditPcb(0); });
    // Watching after the Return handler sees the keys first: a typed code's Enter opens
    // the board it names, or nothing, never the row under the cursor.
    connect(new ScanCatcher(TAB_pcbs), &ScanCatcher::scanned, this, &PcbsDlg::OpenScanned);

    // Comes last because it reads the fault boxes and moves the header's sort mark.
    LoadPcbs(true);
}

PcbsDlg::~PcbsDlg()
{
    // A large collection's rows leave the allocator holding memory it keeps for reuse
    // (the board list is the program's largest): a closed list gives it back.
    m_model->setRows({});
#ifdef __GLIBC__
    // The rows have to be gone by now. The model is a child of the dialog and is destroyed only
    // after this body, too late for the trim to return its memory.
    malloc_trim(0);
#endif
}

void PcbsDlg::setColumnWidths()
{
    // One weight for each of the model's four columns. They add up to 591, so the first column
    // gets 346 of 591, about 59 % of the width.
    ColumnWeights::apply(TAB_pcbs, {346, 82, 81, 82});
}

qint64 PcbsDlg::cursorKey() const
{
    const QModelIndex current = TAB_pcbs->currentIndex();
    return current.isValid() ? m_model->keyAt(current.row()) : 0;
}

// A key that is not among the rows, such as a board the filter hides, leaves the cursor where it
// is.
void PcbsDlg::setCursorKey(qint64 id)
{
    const int row = m_model->rowOfKey(id);
    if (row < 0)
        return;
    TAB_pcbs->setCurrentIndex(m_model->index(row, 0));
    TAB_pcbs->scrollTo(m_model->index(row, 0));
}

// Replacing the rows resets the model, which clears the view's current index: cursorKey() gives 0
// afterwards until a row is chosen again. A caller that wants the cursor on a board calls
// setCursorKey after this, not before.
void PcbsDlg::LoadPcbs(bool ascendingOrder)
{
    BoardList::Filter filter;
    filter.state = stateFilter;
    filter.ascending = ascendingOrder;
    for (const auto& [id, box] : faultOptions)
        if (box->isChecked())
            filter.faults.push_back(id);
    m_model->setRows(BoardList::load(filter));
    // The rows are in maker/game order now; the header says so.
    m_sortColumn = 0;
    m_sortOrder = ascendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    TAB_pcbs->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
}

// Only the state is copied to a member here; LoadPcbs reads the fault boxes itself.
void PcbsDlg::FilterChanged()
{
    stateFilter = DL_State->value().toInt();
    LoadPcbs(ascending);
}

// The first column's order comes from BoardList::load, so a click there flips it and reloads.
// Other columns sort the rows in memory: after a load, the first click on column 2 sorts
// ascending, the second descending, and a click on column 3 then starts ascending again.
void PcbsDlg::HeaderClicked(int column)
{
    if (column == 0) {
        ascending = !ascending;
        LoadPcbs(ascending);
        return;
    }
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder;
    m_sortColumn = column;
    m_model->sort(column, m_sortOrder);
    TAB_pcbs->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
}

void PcbsDlg::openContextMenu(const QPoint& pos)
{
    QMenu menu(this);
    menu.addAction(actCreate);
    menu.addAction(actEdit);
    menu.addAction(actRemove);
    menu.addSeparator();
    menu.addAction(actReport);
    menu.addAction(actPrintable);
    menu.addAction(actExportShown);
    menu.addAction(actLabels);
    menu.addAction(actDuplicate);
    // The position arrives in the viewport's coordinates, not the table's, so the viewport does
    // the mapping.
    runMenu(menu, TAB_pcbs->viewport()->mapToGlobal(pos));
}

void PcbsDlg::CreatePcb()
{
    PcbDlg dlg(PcbDlg::kNewBoard, this);
    dlg.CreateFaultOptions();
    if (runModal(dlg) != QDialog::Accepted)
        return;
    storeNewPcb(dlg, true);
}

void PcbsDlg::DuplicatePcb()
{
    const qint64 source = cursorKey();
    if (source == 0)
        return;
    PcbDlg dlg(PcbDlg::kNewBoard, this);
    // If the source row can't be loaded, the command ends before an editor opens.
    if (!dlg.columnMap().load(Sql::PCB, source))
        return;
    // The copy gets a key of its own on insert, and a tag that tells it apart.
    ColumnMap::setValue(dlg.E_PcbId, QVariant());
    dlg.ES_Tag->setText(dlg.ES_Tag->text() + tr(" (copy)"));
    dlg.CreateFaultOptions();
    if (runModal(dlg) != QDialog::Accepted)
        return;
    // The faults it came in with are the original's, as the fault boxes were.
    storeNewPcb(dlg, false);
}

// Shared end of "Create" and "Duplicate", called once the editor was accepted. A failed insert is
// reported and ends here, with no analysis offered.
void PcbsDlg::storeNewPcb(PcbDlg& dlg, bool copyFaultsToOrigin)
{
    // Runs before ES_Faults is copied and the row inserted, so that both get what the fault boxes
    // were left at.
    dlg.StoreFaultOptions();
    if (copyFaultsToOrigin)
        dlg.ES_FaultsOrigin->setText(dlg.ES_Faults->text());
    if (!dlg.columnMap().insert(Sql::PCB)) {
        Prompt::warning(tr("The PCB couldn't be stored:") + "\n" + dlg.columnMap().lastError());
        LoadPcbs(true);
        return;
    }
    const qint64 id = dlg.columnMap().lastInsertId().toLongLong();
    if (Prompt::yesNo(tr("Do you want to create an initial analysis ?"))) {
        dlg.AddAnalysis(int(id));
        // The key is passed explicitly because the new board is not in the rows yet, let alone
        // under the cursor.
        EditPcb(id);
    }
    // Needed even after EditPcb, which reloads only when its editor ends with OK. The cursor is
    // set after the load, as the reset would clear it.
    LoadPcbs(true);
    setCursorKey(id);
}

// A key of 0 falls back to the cursor; if that is 0 too, nothing happens. Cancel skips the reload,
// so rows, sorting and cursor stay as they were.
void PcbsDlg::EditPcb(qint64 id)
{
    if (id == 0)
        id = cursorKey();
    if (id != 0 && editBoard(this, id))
        LoadPcbs(true);
}

// Touches no list, being static: the caller reloads when it gets true. False covers both a row
// that could not be loaded and a cancelled editor. A failed update is reported but still returns
// true.
bool PcbsDlg::editBoard(QWidget* parent, qint64 id)
{
    PcbDlg dlg(PcbDlg::kExistingBoard, parent);
    if (!dlg.columnMap().load(Sql::PCB, id))
        return false;
    dlg.CreateFaultOptions();
    dlg.LoadTree(int(id));
    // A board without entries gets a tree with its root hidden.
    if (dlg.CountEntries(int(id)) == 0)
        dlg.setTreeRootVisible(false);
    if (runModal(dlg) != QDialog::Accepted)
        return false;
    dlg.StoreFaultOptions();
    if (!dlg.columnMap().update(Sql::PCB, id))
        Prompt::warning(tr("The PCB couldn't be stored:") + "\n" + dlg.columnMap().lastError());
    return true;
}

void PcbsDlg::RemovePcb()
{
    const qint64 id = cursorKey();
    if (id == 0)
        return;
    if (!Prompt::yesNo(tr("Delete PCB ?")))
        return;
    QString error;
    if (!BoardList::removeBoard(id, &error))
        Prompt::warning(tr("The PCB couldn't be deleted:") + "\n" + error);
    // Reloads after a failure as well, so the list shows what the database holds.
    LoadPcbs(true);
}

// The file goes to the process's current directory; its name comes from the built report, and both
// messages quote it.
void PcbsDlg::GenerateReport()
{
    const PcbReport::Report report = PcbReport::build(cursorKey());
    if (PcbReport::write(report, QDir::currentPath()))
        Prompt::information(tr("'%1' was generated.").arg(report.fileName));
    else
        Prompt::information(tr("File '%1' couldn't be generated !").arg(report.fileName));
}

// Follows the model's present order, so a header sort changes the order of labels and exports, and
// boards filtered out are left out.
std::vector<qint64> PcbsDlg::shownKeys() const
{
    std::vector<qint64> keys;
    keys.reserve(size_t(m_model->rowCount()));
    for (int row = 0; row < m_model->rowCount(); ++row)
        keys.push_back(m_model->keyAt(row));
    return keys;
}

void PcbsDlg::PrintLabels()
{
    LabelsDlg dlg(shownKeys(), this);
    runModal(dlg);
}

void PcbsDlg::OpenScanned(qint64 id)
{
    // Moves the cursor only if the board is shown; the editor below opens by key, so a
    // filtered-out board can still be scanned.
    setCursorKey(id);
    if (editScanned(this, id))
        LoadPcbs(true);
}

// editBoard returns false alike for a missing board and for Cancel, so existence is checked first
// to give the missing one its message. count(*) yields a row even when nothing matches, hence the
// test for 0; a failed query gets the same message.
bool PcbsDlg::editScanned(QWidget* parent, qint64 id)
{
    QSqlQuery q;
    q.prepare("select count(*) from PCB where ID = ?");
    q.addBindValue(id);
    if (!q.exec() || !q.next() || q.value(0).toInt() == 0) {
        Prompt::warning(tr("The PCB of this label (ID %1) no longer exists.").arg(id));
        return false;
    }
    return editBoard(parent, id);
}
