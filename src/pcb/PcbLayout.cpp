/*
 * Creates the controls of the board editor and of its Pictures and Miscellaneous pages, and gives
 * them their places. Each setup function first makes its widgets as children of the widget passed
 * in, then hands place() a table of rectangles based on the class's kSize. The order of creation
 * matters, since Qt stacks later siblings above earlier ones and by default lets the Tab key
 * follow the same order. The setup functions must run before any code that uses the member
 * pointers they fill.
 */
#include "pcb/PcbLayout.h"

#include "ui/DateField.h"
#include "ui/DropList.h"
#include "ui/IntField.h"
#include "ui/Layout.h"
#include "ui/TextField.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

using namespace Layout;

void WithPcbLayout::setupPcbLayout(QWidget* w)
{
    // Labels and group boxes first, so that the fields drawn over them stay on top.
    L_TestedLast = make<QLabel>(w, "L_TestedLast", tr("Tested last"));
    L_Origin = make<QLabel>(w, "L_Origin", tr(" Origin"));
    L_Game = make<QLabel>(w, "L_Game", tr("Game"));
    L_Tag = make<QLabel>(w, "L_Tag", tr("Tag"));
    L_Faults = make<QGroupBox>(w, "L_Faults", tr("Fault(s)"));
    L_Pinout = make<QLabel>(w, "L_Pinout", tr("Pinout"));
    L_Type = make<QLabel>(w, "L_Type", tr("Type"));
    L_State = make<QLabel>(w, "L_State", tr("State"));
    L_Location = make<QLabel>(w, "L_Location", tr("Location"));
    DL_Game = make<DropList>(w, "DL_Game");
    DL_Type = make<DropList>(w, "DL_Type");
    DL_State = make<DropList>(w, "DL_State");
    DL_Pinout = make<DropList>(w, "DL_Pinout");
    BTN_NewPinout = make<QPushButton>(w, "BTN_NewPinout");
    DL_Location = make<DropList>(w, "DL_Location");
    BTN_NewLocation = make<QPushButton>(w, "BTN_NewLocation");
    DL_Origin = make<DropList>(w, "DL_Origin");
    BTN_NewOrigin = make<QPushButton>(w, "BTN_NewOrigin");
    ES_Tag = make<QLineEdit>(w, "ES_Tag");
    D_LastTestDate = make<DateField>(w, "D_LastTestDate");
    ok = make<QPushButton>(w, "ok", tr("OK"));
    cancel = make<QPushButton>(w, "cancel", tr("Cancel"));
    // This field, ES_FaultsOrigin and E_PcbId lie inside the area of TC_Tab: they span 228 to 496
    // across and start at 212 down, while TC_Tab spans 8 to 524 and starts at 212 too. Being made
    // before it, they are stacked beneath it; made later, they would be drawn over the tabs.
    ES_Faults = make<QLineEdit>(w, "ES_Faults");
    ES_FaultsOrigin = make<QLineEdit>(w, "ES_FaultsOrigin");
    E_PcbId = make<IntField>(w, "E_PcbId");
    TC_Tab = make<QTabWidget>(w, "TC_Tab");
    // The tree gets no rectangle in the table below.
    TC_AnalysisAction = make<QTreeView>(w, "TC_AnalysisAction");

    // The pinout, location and origin rows are 32 units apart: lists and buttons start at 80, 112
    // and 144, their labels at 76, 108 and 140. In tb() the second number falls as the first
    // rises, so 76 + 420, 108 + 388 and 140 + 356 all make 496. To move a row, change its list,
    // label and button together, and both numbers of each tb().
    place(kSize, {
                     {L_TestedLast, xw(152, 148), tb(172, 324)},
                     {L_Origin, xw(8, 312), tb(140, 356)},
                     {L_Game, xw(8, 404), tb(8, 488)},
                     {L_Tag, xw(8, 140), tb(172, 324)},
                     {L_Faults, xw(352, 172), tb(72, 320)},
                     {L_Pinout, xw(8, 312), tb(76, 420)},
                     {L_Type, xw(8, 152), tb(40, 456)},
                     {L_State, xw(164, 248), tb(40, 456)},
                     {DL_Game, xw(52, 356), th(12, 19)},
                     {DL_Type, xw(52, 104), th(44, 19)},
                     {DL_State, xw(204, 204), th(44, 19)},
                     {DL_Location, lr(64, 232), th(112, 19)},
                     {L_Location, xw(8, 312), tb(108, 388)},
                     {DL_Pinout, lr(64, 232), th(80, 19)},
                     {DL_Origin, xw(64, 232), th(144, 19)},
                     {ES_Tag, xw(64, 80), th(176, 19)},
                     {D_LastTestDate, xw(220, 84), th(176, 19)},
                     {ok, xw(464, 56), th(16, 15)},
                     {cancel, xw(464, 56), th(36, 15)},
                     {ES_Faults, xw(396, 100), th(212, 19)},
                     {ES_FaultsOrigin, xw(296, 100), th(212, 19)},
                     {E_PcbId, xw(228, 64), th(212, 19)},
                     {TC_Tab, xw(8, 516), th(212, 308)},
                     {BTN_NewOrigin, xw(296, 20), tb(144, 361)},
                     {BTN_NewLocation, xw(296, 20), tb(112, 393)},
                     {BTN_NewPinout, xw(296, 20), tb(80, 425)},
                 });
}

void WithTabPicturesLayout::setupTabPicturesLayout(QWidget* p)
{
    page = p;
    // Made first so that the path, label and button controls lying within the group box are
    // stacked above it.
    LB_AddPicture = make<QGroupBox>(p, "LB_AddPicture", tr("Add picture"));
    ES_PicturePath = make<TextField>(p, "ES_PicturePath");
    BTN_Select = make<QPushButton>(p, "BTN_Select", tr("..."));
    ES_PictureLabel = make<TextField>(p, "ES_PictureLabel");
    BTN_Add = make<QPushButton>(p, "BTN_Add", tr("Add"));
    TAB_Pictures = make<QTableWidget>(p, "TAB_Pictures");
    // The column must exist before its header is set, because labels beyond the column count are
    // dropped. LoadPictures puts its items into this one column.
    TAB_Pictures->setColumnCount(1);
    TAB_Pictures->setHorizontalHeaderLabels({tr("Label")});
    TAB_Pictures->horizontalHeader()->setStretchLastSection(true);
    TAB_Pictures->verticalHeader()->hide();
    TAB_Pictures->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most can be selected, which lets pictureCursorId return a single ID.
    TAB_Pictures->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without edit triggers a double click opens the popup and starts no cell editor, whose text
    // would not reach the database.
    TAB_Pictures->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Neighbours are 4 units apart: the path field runs from 16 to 420 and its button starts at
    // 424 and ends at 444, inside the group box that ends at 448.
    place(kSize, {
                     {TAB_Pictures, lr(4, 260), th(80, 192)},
                     {BTN_Add, xw(216, 92), tb(44, 212)},
                     {BTN_Select, xw(424, 20), tb(20, 236)},
                     {LB_AddPicture, xw(12, 436), th(8, 60)},
                     {ES_PicturePath, xw(16, 404), th(20, 20)},
                     {ES_PictureLabel, xw(16, 196), th(44, 20)},
                 });
}

void WithTabMiscLayout::setupTabMiscLayout(QWidget* p)
{
    page = p;
    // Both group boxes come before the fields for the same stacking reason as on the other pages.
    L_Faults = make<QGroupBox>(p, "L_Faults", tr("Original Fault(s)"));
    LB_FlukeData = make<QGroupBox>(p, "LB_FlukeData", tr("Fluke Data"));
    ES_FlukeRomName = make<TextField>(p, "ES_FlukeRomName");
    ES_FlukeSection = make<TextField>(p, "ES_FlukeSection");
    ES_FlukeCrc32 = make<TextField>(p, "ES_FlukeCrc32");
    ES_FlukeSig = make<TextField>(p, "ES_FlukeSig");
    BTN_ReadDump = make<QPushButton>(p, "BTN_ReadDump", tr("Read dump…"));
    L_DumpIdentity = make<QLabel>(p, "L_DumpIdentity");
    // ReadDump fills this label with the identity and one line for each problem, so it must be
    // able to wrap.
    L_DumpIdentity->setWordWrap(true);
    // It shows names from a catalogue file.
    L_DumpIdentity->setTextFormat(Qt::PlainText);
    // Aligned to the top so that a short text starts right at the upper edge of the tall area.
    L_DumpIdentity->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The checksum field ends at 212 + 72 = 284 and the signature field starts at 288. The group
    // box ends at 208 + 172 = 380, so the button at 384 stands just outside it, and the identity
    // text at 100 begins below the box, which ends at 96.
    place(kSize, {
                     {LB_FlukeData, xw(208, 172), th(4, 92)},
                     {ES_FlukeRomName, xw(212, 160), th(20, 19)},
                     {ES_FlukeSection, xw(212, 160), th(44, 19)},
                     {ES_FlukeCrc32, xw(212, 72), th(68, 19)},
                     {ES_FlukeSig, xw(288, 40), th(68, 19)},
                     {BTN_ReadDump, xw(384, 84), th(68, 19)},
                     {L_DumpIdentity, xw(208, 292), th(100, 160)},
                     {L_Faults, lr(4, 204), tb(4, 4)},
                 });
}
