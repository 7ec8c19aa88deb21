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

QTableWidget* table(QWidget* parent)
{
    auto* t = new QTableWidget(parent);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(Layout::px(16));
    t->horizontalHeader()->setHighlightSections(false);
    return t;
}

} // namespace

void WithImportBoardsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    using namespace BoardImport;
    fixSize(w, kSize);
    L_File = new QLabel(QDialog::tr("File"), w);
    ES_File = new QLineEdit(w);
    BTN_Choose = new QPushButton(QDialog::tr("..."), w);
    LB_Contents = new QGroupBox(QDialog::tr("What the file holds"), w);
    L_Kind = new QLabel(w);
    L_Rows = new QLabel(w);
    L_Encoding = new QLabel(QDialog::tr("Encoding"), w);
    DL_Encoding = new DropList(w);
    L_Separator = new QLabel(QDialog::tr("Separator"), w);
    DL_Separator = new DropList(w);
    L_DateOrder = new QLabel(QDialog::tr("Dates"), w);
    DL_DateOrder = new DropList(w);
    AR_FirstRows = table(w);
    LB_Mapping = new QGroupBox(QDialog::tr("Columns"), w);
    for (int f = 0; f < FieldCount; ++f) {
        L_Field[f] = new QLabel(fieldName(f), w);
        DL_Field[f] = new DropList(w);
        L_Field[f]->setObjectName(QStringLiteral("L_Field%1").arg(f));
        DL_Field[f]->setObjectName(QStringLiteral("DL_Field%1").arg(f));
    }
    O_Makers = new QCheckBox(QDialog::tr("Create missing makers"), w);
    O_Games = new QCheckBox(QDialog::tr("Create missing games"), w);
    O_Locations = new QCheckBox(QDialog::tr("Create missing locations"), w);
    O_Origins = new QCheckBox(QDialog::tr("Create missing origins"), w);
    O_Pinouts = new QCheckBox(QDialog::tr("Create missing pinouts"), w);
    O_Types = new QCheckBox(QDialog::tr("Create missing types"), w);
    O_States = new QCheckBox(QDialog::tr("Create missing states"), w);
    O_Faults = new QCheckBox(QDialog::tr("Create missing fault categories"), w);
    O_Update = new QCheckBox(QDialog::tr("Update boards that have the same ID"), w);
    AR_Preview = table(w);
    L_Totals = new QLabel(w);
    L_Totals->setWordWrap(true);
    L_Totals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ok = new QPushButton(QDialog::tr("Import"), w);
    cancel = new QPushButton(QDialog::tr("Cancel"), w);
    for (auto [widget, name] :
         std::initializer_list<std::pair<QWidget*, const char*>>{{L_File, "L_File"},
                                                                 {ES_File, "ES_File"},
                                                                 {BTN_Choose, "BTN_Choose"},
                                                                 {LB_Contents, "LB_Contents"},
                                                                 {L_Kind, "L_Kind"},
                                                                 {L_Rows, "L_Rows"},
                                                                 {L_Encoding, "L_Encoding"},
                                                                 {DL_Encoding, "DL_Encoding"},
                                                                 {L_Separator, "L_Separator"},
                                                                 {DL_Separator, "DL_Separator"},
                                                                 {L_DateOrder, "L_DateOrder"},
                                                                 {DL_DateOrder, "DL_DateOrder"},
                                                                 {AR_FirstRows, "AR_FirstRows"},
                                                                 {LB_Mapping, "LB_Mapping"},
                                                                 {O_Makers, "O_Makers"},
                                                                 {O_Games, "O_Games"},
                                                                 {O_Locations, "O_Locations"},
                                                                 {O_Origins, "O_Origins"},
                                                                 {O_Pinouts, "O_Pinouts"},
                                                                 {O_Types, "O_Types"},
                                                                 {O_States, "O_States"},
                                                                 {O_Faults, "O_Faults"},
                                                                 {O_Update, "O_Update"},
                                                                 {AR_Preview, "AR_Preview"},
                                                                 {L_Totals, "L_Totals"},
                                                                 {ok, "ok"},
                                                                 {cancel, "cancel"}})
        widget->setObjectName(name);
    place(kSize, {{L_File, xw(8, 36), th(12, 15)},         {ES_File, xw(44, 560), th(10, 19)},
                  {BTN_Choose, xw(608, 24), th(10, 19)},   {LB_Contents, xw(8, 624), th(34, 62)},
                  {L_Kind, xw(16, 240), th(50, 17)},       {L_Rows, xw(260, 180), th(50, 17)},
                  {L_DateOrder, xw(444, 40), th(50, 17)},  {DL_DateOrder, xw(486, 138), th(49, 19)},
                  {L_Encoding, xw(16, 54), th(72, 17)},    {DL_Encoding, xw(72, 130), th(71, 19)},
                  {L_Separator, xw(212, 54), th(72, 17)},  {DL_Separator, xw(268, 100), th(71, 19)},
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
        const int column = f / 6, row = f % 6;
        const int x = 16 + column * 206;
        place(kSize, {L_Field[f], xw(x, 92), th(203 + row * 18, 17)});
        place(kSize, {DL_Field[f], xw(x + 94, 106), th(202 + row * 18, 18)});
    }
}
