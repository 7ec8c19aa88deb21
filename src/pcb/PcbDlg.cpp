/*
 * Builds the board editor, fills its choice lists and checks the input before the window closes
 * with "OK". The constructor lays out the controls and tabs, loads the lists and then ties the
 * controls to the board's columns. Faults exist in two forms: as text in two hidden line edits,
 * which the column map knows, and as check boxes, which the user sees. CreateFaultOptions() goes
 * from text to boxes and StoreFaultOptions() back again, so the first has to run once the texts
 * are filled and the second before they are read.
 */
#include "pcb/PcbDlg.h"

#include "db/Encodings.h"
#include "db/Identifiers.h"
#include "images/MyImages.h"
#include "lists/core/GameChoices.h"
#include "pcb/ActionTreeModel.h"
#include "pcb/PicturesPage.h"
#include "pcb/core/FaultSet.h"
#include "ui/DateField.h"
#include "ui/DropList.h"
#include "ui/IntField.h"
#include "ui/Layout.h"
#include "ui/OneLineDelegate.h"
#include "ui/Prompt.h"
#include "ui/TextField.h"
#include "ui/TypeToNarrow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeView>
#include <limits>

PcbDlg::PcbDlg(int editorMode, QWidget* parent) : QDialog(parent), m_editorMode(editorMode)
{
    setupPcbLayout(this);
    Layout::fixSize(this, kSize);
    setWindowTitle(tr("Pcb"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PcbDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &PcbDlg::reject);

    // The log's nodes are records of a model: the view makes items only for the rows it
    // shows, however long the log.
    m_treeModel = new ActionTreeModel(this);
    TC_AnalysisAction->setModel(m_treeModel);
    TC_AnalysisAction->setItemDelegate(new OneLineDelegate(TC_AnalysisAction));
    TC_AnalysisAction->setHeaderHidden(true);
    TC_AnalysisAction->setSelectionMode(QAbstractItemView::SingleSelection);
    // With this policy the view emits customContextMenuRequested, which is connected to
    // openTreeMenu() further down.
    TC_AnalysisAction->setContextMenuPolicy(Qt::CustomContextMenu);
    // The double ampersand shows as a single one; alone it would mark a shortcut letter. The order
    // of the addTab() calls gives the indices TabChanged() tests: 0 the log, 1 the pictures, 2 the
    // miscellaneous page.
    TC_Tab->addTab(TC_AnalysisAction, tr("Analysis && Action"));
    // The page gets a function, not a number, so it reads the board's ID at the time it asks, even
    // if the field is filled after the page was made.
    m_pictures = new PicturesPage([this] { return E_PcbId->value(); });
    TC_Tab->addTab(m_pictures, tr("Pictures"));
    auto* miscPage = new QWidget;
    miscPage->setObjectName("miscPage");
    tabMisc.setupTabMiscLayout(miscPage);
    TC_Tab->addTab(miscPage, tr("Miscellaneous"));
    TC_Tab->setCurrentIndex(0);

    if (m_editorMode == kNewBoard) {
        setWindowTitle(tr("New PCB"));
        setTreeRootVisible(false);
        TC_AnalysisAction->setEnabled(false);
        for (QWidget* c : tabMisc.page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            ShowHint(c);
    } else if (m_editorMode == kExistingBoard) {
        setWindowTitle(tr("Edit PCB"));
    }

    E_PcbId->hide();
    ES_Faults->hide();
    ES_FaultsOrigin->hide();
    // A fault set names every category: thousands of them pass a line edit's 32767.
    for (QLineEdit* set : {ES_Faults, ES_FaultsOrigin})
        set->setMaxLength(std::numeric_limits<int>::max());

    const QIcon add(QPixmap::fromImage(MyImages::add()));
    for (QPushButton* b : {BTN_NewOrigin, BTN_NewLocation, BTN_NewPinout})
        b->setIcon(add);

    DL_Game->setFocus();

    for (TableType t :
         {TABLE_GAME, TABLE_PCB_TYPE, TABLE_PCB_STATE, TABLE_LOCATION, TABLE_ORIGIN, TABLE_PINOUT})
        LoadList(t);

    for (QWidget* c : m_pictures->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ShowHint(c);
    SetupMiscPage();

    connect(TC_AnalysisAction, &QTreeView::customContextMenuRequested, this, &PcbDlg::openTreeMenu);
    connect(BTN_NewOrigin, &QPushButton::clicked, this, [this] { NewReference(TABLE_ORIGIN); });
    connect(BTN_NewLocation, &QPushButton::clicked, this, [this] { NewReference(TABLE_LOCATION); });
    connect(BTN_NewPinout, &QPushButton::clicked, this, [this] { NewReference(TABLE_PINOUT); });
    // Connected after the tabs are in place, so the currentChanged that adding the first tab emits
    // does not reach TabChanged().
    connect(TC_Tab, &QTabWidget::currentChanged, this, &PcbDlg::TabChanged);

    // The ID and the two fault sets are bound through hidden fields, so they are carried along
    // with what the user edits.
    m_columnMap.add(Sql::ID, E_PcbId);
    m_columnMap.add(Sql::PCB_STATE_ID, DL_State);
    m_columnMap.add(Sql::ORIGIN_ID, DL_Origin);
    m_columnMap.add(Sql::LOCATION_ID, DL_Location);
    m_columnMap.add(Sql::PINOUT_ID, DL_Pinout);
    m_columnMap.add(Sql::PCB_TYPE_ID, DL_Type);
    m_columnMap.add(Sql::GAME_ID, DL_Game);
    m_columnMap.add(Sql::LAST_TEST_DATE, D_LastTestDate);
    m_columnMap.add(Sql::TAG, ES_Tag);
    m_columnMap.add(Sql::PCB_FAULT_OPTION, ES_Faults);
    m_columnMap.add(Sql::PCB_ORIGIN_FAULT_OPTION, ES_FaultsOrigin);
    m_columnMap.add(Sql::ROM_NAME, tabMisc.ES_FlukeRomName);
    m_columnMap.add(Sql::SECTION, tabMisc.ES_FlukeSection);
    m_columnMap.add(Sql::CRC_32, tabMisc.ES_FlukeCrc32);
    m_columnMap.add(Sql::FLUKE_SIG, tabMisc.ES_FlukeSig);
}

PcbDlg::~PcbDlg() = default;

// Reads the hidden ID field; a value that is no number comes back as 0.
int PcbDlg::boardId() const
{
    return E_PcbId->value().toInt();
}

// Fills one list from its table. Pinout, location and origin start with an entry of ID 0, "Not
// selected", which must be added first because index 0 is then made current. These lists are
// emptied beforehand, so loading them again does not double their entries, but it does put the
// choice back to "Not selected".
void PcbDlg::LoadList(TableType table)
{
    QSqlQuery q;
    switch (table) {
    case TABLE_GAME:
        // Every opening shares one list of the games, read again only when they change;
        // typing narrows it.
        DL_Game->shareModel(&GameChoices::model());
        TypeToNarrow::attach(DL_Game);
        break;
    case TABLE_PCB_TYPE:
        q.exec("select ID,LABEL from PCB_TYPE");
        while (q.next())
            DL_Type->add(q.value(0), q.value(1).toString());
        break;
    case TABLE_PCB_STATE:
        DL_State->clearList();
        // The list takes the ink before the paper, the reverse of the order selected here: hence
        // column 3 before column 2.
        q.exec("select ID,LABEL,PAPER,INK from PCB_STATE");
        while (q.next())
            DL_State->add(q.value(0), q.value(1).toString(), Encoding::colorFromVariant(q.value(3)),
                          Encoding::colorFromVariant(q.value(2)));
        break;
    case TABLE_PINOUT:
        DL_Pinout->clearList();
        DL_Pinout->add(0, tr("Not selected"));
        q.exec("select ID,LABEL,PIN_SIZE from PINOUT");
        // The label and the pin size are put in by one arg() call, so a "%2" inside a label stays
        // as it is. A label "Edge" with size 56 reads "Edge (56)".
        while (q.next())
            DL_Pinout->add(q.value(0), QString("%1 (%2)").arg(q.value(1).toString(), q.value(2).toString()));
        DL_Pinout->setCurrentIndex(0);
        DL_Pinout->setNotNull(true);
        break;
    case TABLE_LOCATION:
        DL_Location->clearList();
        DL_Location->add(0, tr("Not selected"));
        q.exec("select ID,LABEL from LOCATION");
        while (q.next())
            DL_Location->add(q.value(0), q.value(1).toString());
        DL_Location->setCurrentIndex(0);
        DL_Location->setNotNull(true);
        break;
    case TABLE_ORIGIN:
        DL_Origin->clearList();
        DL_Origin->add(0, tr("Not selected"));
        q.exec("select ID,ORIGIN from ORIGIN");
        while (q.next())
            DL_Origin->add(q.value(0), q.value(1).toString());
        DL_Origin->setCurrentIndex(0);
        DL_Origin->setNotNull(true);
        break;
    }
}

// Makes two check boxes for each fault category, one on the dialog and one on the miscellaneous
// page, ticked from the matching hidden text. The boxes are added to those already listed, so a
// second call would give every category another pair.
void PcbDlg::CreateFaultOptions()
{
    // A geometry is relative to the widget's parent, so a check box placed from it has to share
    // that parent.
    const QRect box = L_Faults->geometry();
    const QRect originBox = tabMisc.L_Faults->geometry();
    // Rows are as high as the font plus 4 pixels: with a font height of 16, the first box sits 20
    // below the frame's top, the second 40 and the third 60.
    const int step = QFontMetrics(font()).height() + 4;
    int y1 = box.top() + 20;
    int y2 = originBox.top() + 20;
    QSqlQuery q;
    q.exec("select ID,LABEL from PCB_FAULT order by LABEL");
    while (q.next()) {
        const int id = q.value(0).toInt();
        const QString label = q.value(1).toString();
        auto* current = new QCheckBox(label, this);
        current->setObjectName(QString("fault_%1").arg(id));
        current->setGeometry(box.left() + 10, y1, 150, step);
        current->setChecked(IsFaultSet(id, ES_Faults->text()));
        // A child created after its parent was shown stays hidden until it is shown itself.
        current->show();
        faultOptions.emplace_back(id, current);
        auto* origin = new QCheckBox(label, tabMisc.page);
        origin->setObjectName(QString("originFault_%1").arg(id));
        origin->setGeometry(originBox.left() + 10, y2, 150, step);
        origin->setChecked(IsFaultSet(id, ES_FaultsOrigin->text()));
        origin->show();
        originFaultOptions.emplace_back(id, origin);
        y1 += step;
        y2 += step;
    }
}

// Writes the state of the boxes back into the two hidden texts. Unticked categories are handed on
// too: 3 ticked and 5 not gives the pairs (3, true) and (5, false). Without boxes, both texts
// would be replaced by that of an empty set, so CreateFaultOptions() has to come first.
void PcbDlg::StoreFaultOptions()
{
    auto text = [](const FaultOptions& options) {
        std::vector<std::pair<int, bool>> flags;
        for (const auto& [id, box] : options)
            flags.emplace_back(id, box->isChecked());
        return faultSetText(flags);
    };
    ES_Faults->setText(text(faultOptions));
    ES_FaultsOrigin->setText(text(originFaultOptions));
}

// Puts the hints of the page just opened on anew. The pictures are loaded here, on each switch to
// their page, so opening the editor does not wait for them; the log at index 0 needs nothing.
void PcbDlg::TabChanged()
{
    const int index = TC_Tab->currentIndex();
    auto refreshHints = [this](QWidget* page) {
        for (QWidget* c : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            HideHint(c);
            ShowHint(c);
        }
    };
    if (index == 1) {
        refreshHints(m_pictures);
        m_pictures->LoadPictures();
    } else if (index == 2) {
        refreshHints(tabMisc.page);
    }
}

// Stops at the first problem: it warns, moves the focus to the field concerned and returns, which
// leaves the window open with the input intact.
void PcbDlg::accept()
{
    // Only the lists the user can see are checked: hidden fields and other pages are not.
    for (DropList* list : {DL_Pinout, DL_Location, DL_Origin}) {
        // isVisibleTo() asks whether the list would show if this dialog did, so the answer does
        // not depend on the dialog being on screen.
        if (list->isVisibleTo(this) && !list->accepts()) {
            Prompt::warning(tr("Null value not allowed."));
            list->setFocus();
            return;
        }
    }
    if (!D_LastTestDate->isReadable()) {
        Prompt::warning(tr("Invalid date."));
        D_LastTestDate->setFocus();
        return;
    }
    QDialog::accept();
}
