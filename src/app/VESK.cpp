/*
 * Wires the main window's menus to the dialogs and small jobs behind them. The constructor sets
 * the program's date conventions first, then builds the menus and fixes the window's size; after
 * that a triggered action leads to a slot or lambda that does its work before control returns to
 * the menu. Dialogs that need nothing but a parent go through openDialog(), while those that need
 * data are built in their own slot. Closing ends in closeEvent(), which tells the outside through
 * closed().
 */
#include "app/VESK.h"

#include "app/AboutDlg.h"
#include "backup/BackupActions.h"
#include "catalogue/ImportGamesDlg.h"
#include "db/DateConventions.h"
#include "export/ExportUi.h"
#include "find/FindDlg.h"
#include "import/ImportBoardsDlg.h"
#include "labels/LabelsDlg.h"
#include "lists/GameDlg.h"
#include "lists/LocationsDlg.h"
#include "lists/MakerDlg.h"
#include "lists/OriginsDlg.h"
#include "lists/PcbFaultDlg.h"
#include "lists/PcbStateDlg.h"
#include "lists/PcbTypeDlg.h"
#include "lists/PinoutsDlg.h"
#include "pcb/PcbsDlg.h"
#include "pcb/core/BoardList.h"
#include "rom/RomDumpsDlg.h"
#include "stats/StatsDlg.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QSqlQuery>

VESK::VESK(QWidget* parent) : QMainWindow(parent)
{
    // Set before the menus exist, so no dialog opened from them can meet other conventions. The
    // pattern puts its third value first and its first value last, in step with the "dmy" order
    // for input.
    DateConventions::setDisplayFormat("%3:02d/%2:02d/%1:4d");
    DateConventions::setInputOrder("dmy");

    setWindowTitle(version);
    buildMenu();
    auto* client = new QWidget(this);
    client->setFixedSize(Layout::px(kSize));
    setCentralWidget(client);
    // The window takes the size its contents ask for and can't be resized. With the client fixed
    // above, the menu bar's height comes on top of it instead of being cut out of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

VESK::~VESK() = default;

void VESK::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("File"));
    connect(file->addAction(tr("Manufacturers")), &QAction::triggered, this, &VESK::openManufacturers);
    connect(file->addAction(tr("Games")), &QAction::triggered, this, &VESK::openGames);
    connect(file->addAction(tr("Locations")), &QAction::triggered, this, &VESK::openLocations);
    connect(file->addAction(tr("Origins")), &QAction::triggered, this, &VESK::openOrigins);
    connect(file->addAction(tr("Pinouts")), &QAction::triggered, this, &VESK::openPinouts);
    file->addSeparator();
    connect(file->addAction(tr("Exit")), &QAction::triggered, this, &VESK::exitApplication);

    QMenu* pcb = bar->addMenu(tr("PCB"));
    connect(pcb->addAction(tr("PCB list")), &QAction::triggered, this, &VESK::openPcbList);

    QMenu* options = bar->addMenu(tr("Options"));
    QMenu* defaults = options->addMenu(tr("Default values"));
    connect(defaults->addAction(tr("PCB Faults")), &QAction::triggered, this, &VESK::openPcbFaults);
    connect(defaults->addAction(tr("PCB States")), &QAction::triggered, this, &VESK::openPcbStates);
    connect(defaults->addAction(tr("PCB Types")), &QAction::triggered, this, &VESK::openPcbTypes);
    connect(options->addAction(tr("Reset initial faults")), &QAction::triggered, this,
            &VESK::resetInitialFaults);

    // The features beyond the board lists, grouped: the catalogue and dumps, finding and
    // reporting on boards, labels, copies of the collection.
    QMenu* tools = bar->addMenu(tr("Tools"));
    // The title is translated but the object name is not, so the menu can be found by name in
    // whatever language is shown.
    tools->setObjectName("toolsMenu");
    connect(tools->addAction(tr("Import games…")), &QAction::triggered, this, &VESK::openImportGames);
    connect(tools->addAction(tr("Import boards…")), &QAction::triggered, this,
            [this] { openDialog<ImportBoardsDlg>(); });
    connect(tools->addAction(tr("ROM dumps…")), &QAction::triggered, this,
            [this] { openDialog<RomDumpsDlg>(); });
    tools->addSeparator();
    connect(tools->addAction(tr("Find boards…")), &QAction::triggered, this,
            [this] { openDialog<FindDlg>(); });
    connect(tools->addAction(tr("Export boards…")), &QAction::triggered, this,
            [this] { ExportUi::exportBoards(this); });
    connect(tools->addAction(tr("Statistics")), &QAction::triggered, this, &VESK::openStatistics);
    connect(tools->addAction(tr("Print labels…")), &QAction::triggered, this, &VESK::openLabels);
    tools->addSeparator();
    BackupActions::addTo(tools, this);

    // An action directly on the bar, without a menu: one click opens the dialog.
    connect(bar->addAction(tr("?")), &QAction::triggered, this, &VESK::openAbout);
}

// Searches the whole tree below the window, so entries of nested menus are found too. The
// comparison is with the translated text: the caller must pass it as shown, with its "…" where it
// has one. The first match wins when two entries share a text; null when none has it.
QAction* VESK::menuAction(const QString& text) const
{
    const QList<QAction*> actions = findChildren<QAction*>();
    for (QAction* a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

// The question is asked here and not in closeEvent(), so it belongs to the menu entry alone:
// closing by the window's frame doesn't ask.
void VESK::exitApplication()
{
    if (Prompt::okCancel(tr("Exit VESK ?")))
        close();
}

void VESK::resetInitialFaults()
{
    if (!Prompt::yesNo(
            tr("Do you want to replace initial fault data for each pcb by its current fault value ?"))) {
        Prompt::information(tr("Operation cancelled"));
        return;
    }
    // There is no "where", so the initial fault of every board is overwritten, and the old values
    // are kept nowhere here. That is why the question comes first.
    QSqlQuery().exec("update PCB set PCB_ORIGIN_FAULT_OPTION = PCB_FAULT_OPTION");
    Prompt::information(tr("Done."));
}

// Returning false tells Qt that no other widget was found, so Tab and Shift+Tab don't move the
// focus in this window.
bool VESK::focusNextPrevChild(bool)
{
    return false;
}

// Accepts without a condition, so a close() from code goes through as well, such as the one a
// restore makes when the collection can't be opened again.
void VESK::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

// Like the slots below that use openDialog(), this builds a new dialog for each opening and
// destroys it when the modal run ends, so nothing typed or selected in the widget carries over to
// the next one.
void VESK::openManufacturers()
{
    openDialog<MakerDlg>();
}
void VESK::openGames()
{
    openDialog<GameDlg>();
}
void VESK::openLocations()
{
    openDialog<LocationsDlg>();
}
void VESK::openOrigins()
{
    openDialog<OriginsDlg>();
}
void VESK::openPinouts()
{
    openDialog<PinoutsDlg>();
}
void VESK::openPcbList()
{
    openDialog<PcbsDlg>();
}
void VESK::openPcbFaults()
{
    openDialog<PcbFaultDlg>();
}
void VESK::openPcbStates()
{
    openDialog<PcbStateDlg>();
}
void VESK::openPcbTypes()
{
    openDialog<PcbTypeDlg>();
}
void VESK::openStatistics()
{
    openDialog<StatsDlg>();
}
void VESK::openImportGames()
{
    openDialog<ImportGamesDlg>();
}

void VESK::openAbout()
{
    // Built by hand because openDialog() passes only the parent, and this dialog also needs the
    // version text.
    AboutDlg about(version, this);
    runModal(about);
}

void VESK::openLabels()
{
    // The ids are gathered anew at each opening, in the order load() returns its rows, so boards
    // added since the last time are included. With no rows the dialog still opens, on an empty
    // list.
    std::vector<qint64> ids;
    for (const BoardList::Row& row : BoardList::load({}))
        ids.push_back(row.id);
    LabelsDlg dlg(ids, this);
    runModal(dlg);
}
