/*
 * Builds the controls of the import dialog and puts them at fixed places in a window of fixed
 * size. createLayout() fills the pointers of WithImportBoardsLayout, which are null until then, so
 * it has to run before the dialog touches a control. It first creates the controls, then places
 * the single ones from one table and the field lists by a formula. Contents and signals are not
 * its concern; the dialog adds them.
 */
#include "import/ImportBoardsDlg.h"

#include "ui/DropList.h"
#include "ui/Layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Both tables only show data: cells can't be edited, a click selects the whole row, and the row
// numbers are hidden. The row height goes through Layout::px(), as it is set outside place().
QTableWidget* table(QWidget* parent, const char* name)
{
    auto* t = Layout::make<QTableWidget>(parent, name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(Layout::px(16));
    t->horizontalHeader()->setHighlightSections(false);
    return t;
}

} // namespace

// The order of creation counts: Qt moves the keyboard focus in that order by default and draws
// later siblings above earlier ones. The group boxes are siblings of the controls they frame, not
// their parents, so each is created before those controls and lies beneath them.
void WithImportBoardsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    using namespace BoardImport;
    fixSize(w, kSize);
    L_File = Layout::make<QLabel>(w, "L_File", tr("File"));
    ES_File = Layout::make<QLineEdit>(w, "ES_File");
    BTN_Choose = Layout::make<QPushButton>(w, "BTN_Choose", tr("..."));
    LB_Contents = Layout::make<QGroupBox>(w, "LB_Contents", tr("What the file holds"));
    L_Kind = Layout::make<QLabel>(w, "L_Kind");
    L_Rows = Layout::make<QLabel>(w, "L_Rows");
    L_Encoding = Layout::make<QLabel>(w, "L_Encoding", tr("Encoding"));
    DL_Encoding = Layout::make<DropList>(w, "DL_Encoding");
    L_Separator = Layout::make<QLabel>(w, "L_Separator", tr("Separator"));
    DL_Separator = Layout::make<DropList>(w, "DL_Separator");
    L_DateOrder = Layout::make<QLabel>(w, "L_DateOrder", tr("Dates"));
    DL_DateOrder = Layout::make<DropList>(w, "DL_DateOrder");
    AR_FirstRows = table(w, "AR_FirstRows");
    LB_Mapping = Layout::make<QGroupBox>(w, "LB_Mapping", tr("Columns"));
    // One label and one list for each field, at the field's own index, which is how the dialog
    // finds them. The index also goes into the object names, as in "DL_Field0".
    for (int f = 0; f < FieldCount; ++f) {
        L_Field[f] = new QLabel(fieldName(f), w);
        DL_Field[f] = new DropList(w);
        L_Field[f]->setObjectName(QStringLiteral("L_Field%1").arg(f));
        DL_Field[f]->setObjectName(QStringLiteral("DL_Field%1").arg(f));
    }
    O_Makers = Layout::make<QCheckBox>(w, "O_Makers", tr("Create missing makers"));
    O_Games = Layout::make<QCheckBox>(w, "O_Games", tr("Create missing games"));
    O_Locations = Layout::make<QCheckBox>(w, "O_Locations", tr("Create missing locations"));
    O_Origins = Layout::make<QCheckBox>(w, "O_Origins", tr("Create missing origins"));
    O_Pinouts = Layout::make<QCheckBox>(w, "O_Pinouts", tr("Create missing pinouts"));
    O_Types = Layout::make<QCheckBox>(w, "O_Types", tr("Create missing types"));
    O_States = Layout::make<QCheckBox>(w, "O_States", tr("Create missing states"));
    O_Faults = Layout::make<QCheckBox>(w, "O_Faults", tr("Create missing fault categories"));
    O_Update = Layout::make<QCheckBox>(w, "O_Update", tr("Update boards that have the same ID"));
    AR_Preview = table(w, "AR_Preview");
    L_Totals = Layout::make<QLabel>(w, "L_Totals");
    // The totals can run to several sentences, so they wrap and start at the top of their space.
    L_Totals->setWordWrap(true);
    L_Totals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ok = Layout::make<QPushButton>(w, "ok", tr("Import"));
    cancel = Layout::make<QPushButton>(w, "cancel", tr("Cancel"));
    // All positions are in window units, also those inside a group box. The margins show in the
    // sums: cancel starts at 572 and is 60 wide, so it ends at 632 and leaves 8 of the 640; ok
    // ends at 564, 8 before cancel.
    place(kSize, {{L_File, xw(8, 36), th(12, 15)},         {ES_File, xw(44, 560), th(10, 19)},
                  {BTN_Choose, xw(608, 24), th(10, 19)},   {LB_Contents, xw(8, 624), th(34, 62)},
                  {L_Kind, xw(16, 240), th(50, 17)},       {L_Rows, xw(260, 180), th(50, 17)},
                  {L_DateOrder, xw(444, 40), th(50, 17)},  {DL_DateOrder, xw(486, 138), th(49, 19)},
                  {L_Encoding, xw(16, 54), th(72, 17)},    {DL_Encoding, xw(72, 130), th(71, 19)},
                  {L_Separator, xw(212, 56), th(72, 17)},  {DL_Separator, xw(268, 100), th(71, 19)},
                  {AR_FirstRows, xw(8, 624), th(100, 82)}, {LB_Mapping, xw(8, 624), th(186, 130)},
                  {O_Makers, xw(8, 190), th(322, 15)},     {O_Games, xw(8, 190), th(338, 15)},
                  {O_Locations, xw(8, 190), th(354, 15)},  {O_Origins, xw(200, 190), th(322, 15)},
                  {O_Pinouts, xw(200, 190), th(338, 15)},  {O_Types, xw(200, 190), th(354, 15)},
                  {O_States, xw(392, 240), th(322, 15)},   {O_Faults, xw(392, 240), th(338, 15)},
                  {O_Update, xw(392, 240), th(354, 15)},   {AR_Preview, xw(8, 624), th(374, 90)},
                  {L_Totals, xw(8, 488), th(468, 36)},     {ok, xw(504, 60), th(482, 19)},
                  {cancel, xw(572, 60), th(482, 19)}});
    // The fields in three columns of six.
    for (int f = 0; f < FieldCount; ++f) {
        // Field 7 gets column 1 and row 1, so x is 222, its label is at 222, 221 and its list at
        // 316, 220. The grid has room for eighteen fields: a nineteenth would start a column at x
        // 634, at the window's very edge.
        const int column = f / 6, row = f % 6;
        const int x = 16 + column * 206;
        place(kSize, {L_Field[f], xw(x, 92), th(203 + row * 18, 17)});
        place(kSize, {DL_Field[f], xw(x + 94, 106), th(202 + row * 18, 18)});
    }
}
