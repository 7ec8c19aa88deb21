/*
 * Lets the user choose a label sheet and what the labels show, draws a preview of it and writes
 * the PDF. The constructor loads the label texts once; after that the controls hold the whole
 * state, and options() turns them into a LabelOptions whenever one is needed. A change of sheet
 * goes through SheetChanged(), the other changes straight to UpdatePreview(), which redraws the
 * picture and the counts. SavePdf() reads the same options, so the file follows what the preview
 * shows.
 */
#include "labels/LabelsDlg.h"

#include "ui/DropList.h"
#include "ui/Layout.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The entry of the custom size in the sheet list, after the standard sheets.
constexpr int kCustomSheet = -1;

} // namespace

void WithLabelsLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    L_Sheet = Layout::make<QLabel>(w, "L_Sheet", tr("Sheet"));
    DL_Sheet = Layout::make<DropList>(w, "DL_Sheet");
    L_Size = Layout::make<QLabel>(w, "L_Size", tr("Label size (mm)"));
    E_Width = Layout::make<QDoubleSpinBox>(w, "E_Width");
    L_By = Layout::make<QLabel>(w, "L_By", tr("×"));
    E_Height = Layout::make<QDoubleSpinBox>(w, "E_Height");
    L_First = Layout::make<QLabel>(w, "L_First", tr("First free label"));
    E_First = Layout::make<QSpinBox>(w, "E_First");
    L_FirstPlace = Layout::make<QLabel>(w, "L_FirstPlace");
    LB_Shows = Layout::make<QGroupBox>(w, "LB_Shows", tr("Each label shows"));
    O_Game = Layout::make<QCheckBox>(w, "O_Game", tr("Maker - Game"));
    O_Tag = Layout::make<QCheckBox>(w, "O_Tag", tr("Tag"));
    O_Location = Layout::make<QCheckBox>(w, "O_Location", tr("Location"));
    L_Count = Layout::make<QLabel>(w, "L_Count");
    L_Preview = Layout::make<QLabel>(w, "L_Preview");
    ok = Layout::make<QPushButton>(w, "ok", tr("OK"));
    cancel = Layout::make<QPushButton>(w, "cancel", tr("Cancel"));
    // The left column runs from 8 to 280 and the preview from 288 to 592, which leaves a margin of
    // 8 in the width of 600; a change of kSize means new numbers here.
    place(kSize, {{L_Sheet, xw(8, 272), th(8, 14)},
                  {DL_Sheet, xw(8, 272), th(24, 19)},
                  {L_Size, xw(8, 272), th(52, 14)},
                  {E_Width, xw(8, 80), th(68, 19)},
                  {L_By, xw(92, 12), th(68, 19)},
                  {E_Height, xw(108, 80), th(68, 19)},
                  {L_First, xw(8, 272), th(96, 14)},
                  {E_First, xw(8, 80), th(112, 19)},
                  {L_FirstPlace, xw(96, 184), th(112, 19)},
                  {LB_Shows, xw(8, 272), th(140, 84)},
                  {O_Game, xw(20, 252), th(158, 18)},
                  {O_Tag, xw(20, 252), th(178, 18)},
                  {O_Location, xw(20, 252), th(198, 18)},
                  {L_Count, xw(8, 272), th(232, 32)},
                  {L_Preview, xw(288, 304), tb(8, 8)},
                  {ok, xw(160, 56), bh(8, 19)},
                  {cancel, xw(224, 56), bh(8, 19)}});
}

LabelsDlg::LabelsDlg(const std::vector<qint64>& boardIds, QWidget* parent)
    : QDialog(parent), m_labels(LabelPrint::contents(boardIds))
{
    createLayout(this);
    setWindowTitle(tr("Print labels"));
    const auto& sheets = LabelSheets::standard();
    // Each entry's value is its index in standard(), which options() and SheetChanged() use to
    // find the sheet again; kCustomSheet is negative and so can't clash with one.
    for (size_t i = 0; i < sheets.size(); ++i)
        DL_Sheet->add(int(i), sheets[i].name);
    // Only the name is taken from this sheet; the custom size itself comes from the two boxes, in
    // options().
    DL_Sheet->add(kCustomSheet, LabelSheets::custom({62, 29}).name);
    DL_Sheet->setValue(0);
    for (QDoubleSpinBox* e : {E_Width, E_Height}) {
        e->setRange(15, 300);
        e->setDecimals(1);
        e->setSingleStep(0.5);
    }
    // A common roll of a desktop label printer.
    E_Width->setValue(62);
    E_Height->setValue(29);
    E_First->setMinimum(1);
    L_Preview->setFrameShape(QFrame::StyledPanel);
    L_Preview->setAlignment(Qt::AlignCenter);
    L_Preview->setAutoFillBackground(true);
    for (QCheckBox* o : {O_Game, O_Tag, O_Location})
        o->setChecked(true);
    ok->setDefault(true);

    // Connected after the controls have their first values, so that filling them doesn't draw a
    // preview each time; the SheetChanged() call at the end draws the first one.
    connect(DL_Sheet, &QComboBox::currentIndexChanged, this, &LabelsDlg::SheetChanged);
    connect(E_Width, &QDoubleSpinBox::valueChanged, this, &LabelsDlg::UpdatePreview);
    connect(E_Height, &QDoubleSpinBox::valueChanged, this, &LabelsDlg::UpdatePreview);
    connect(E_First, &QSpinBox::valueChanged, this, &LabelsDlg::UpdatePreview);
    for (QCheckBox* o : {O_Game, O_Tag, O_Location})
        connect(o, &QCheckBox::toggled, this, &LabelsDlg::UpdatePreview);
    // The window closes only when a file was written; after a cancelled or failed save it stays
    // open with its settings.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (SavePdf())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    SheetChanged();
}

LabelOptions LabelsDlg::options() const
{
    LabelOptions o;
    const int sheet = DL_Sheet->value().toInt();
    // A standard sheet is taken from the list, not from the size boxes, which hold its size
    // rounded to one decimal.
    o.sheet = sheet == kCustomSheet ? LabelSheets::custom({E_Width->value(), E_Height->value()})
                                    : LabelSheets::standard().at(size_t(sheet));
    // The box counts from 1, LabelOptions from 0.
    o.firstLabel = E_First->value() - 1;
    o.showGame = O_Game->isChecked();
    o.showTag = O_Tag->isChecked();
    o.showLocation = O_Location->isChecked();
    return o;
}

void LabelsDlg::SheetChanged()
{
    const bool custom = DL_Sheet->value().toInt() == kCustomSheet;
    E_Width->setEnabled(custom);
    E_Height->setEnabled(custom);
    if (!custom) {
        const LabelSheet& sheet = LabelSheets::standard().at(size_t(DL_Sheet->value().toInt()));
        // Without the blockers each setValue() could draw a preview, the first with the new width
        // beside the old height. On a change to the custom size the boxes keep the last sheet's
        // size as a start.
        const QSignalBlocker w(E_Width), h(E_Height);
        E_Width->setValue(sheet.label.width());
        E_Height->setValue(sheet.label.height());
    }
    UpdatePreview();
}

void LabelsDlg::UpdatePreview()
{
    const LabelOptions o = options();
    {
        // Lowering the maximum can lower the value too, whose signal would call this method again
        // from within. The options read above may then still hold the old place, which LabelPrint
        // limits in the same way: place 24 on a sheet of 8 becomes index 7 there, and 8 in the
        // box.
        const QSignalBlocker block(E_First);
        E_First->setMaximum(o.sheet.labelsPerPage());
    }
    E_First->setEnabled(o.sheet.labelsPerPage() > 1);
    const int first = E_First->value() - 1;
    // Labels count along the rows: with 3 columns, label 5 has index 4, so row 4 / 3 + 1 = 2 and
    // column 4 % 3 + 1 = 2.
    L_FirstPlace->setText(
        o.sheet.labelsPerPage() > 1
            ? tr("row %1, column %2").arg(first / o.sheet.columns + 1).arg(first % o.sheet.columns + 1)
            : QString());
    // The places already used count as well: 21 labels from place 5 of a 24-label sheet take (4 +
    // 21 + 23) / 24 = 2 pages.
    const int pages = LabelPrint::pageCount(int(m_labels.size()), o);
    L_Count->setText(m_labels.empty() ? tr("No board to label.")
                                      : tr("%n label(s)", nullptr, int(m_labels.size())) + ", " +
                                            tr("%n page(s)", nullptr, pages));
    ok->setEnabled(!m_labels.empty());

    // Drawn at twice the size shown, so that small text stays legible in the preview.
    const QSize box = L_Preview->contentsRect().size() - QSize(8, 8);
    // Pixels per millimetre, the smaller of the two ratios so that the whole page shows: a 210 ×
    // 297 mm page in a box of 280 × 297 gives 1, not 1.33.
    const double fit = std::min(box.width() / o.sheet.page.width(), box.height() / o.sheet.page.height());
    m_preview = LabelPrint::preview(m_labels, o, 2 * fit * devicePixelRatioF());
    QPixmap shown = QPixmap::fromImage(m_preview.scaled(
        QSize(int(o.sheet.page.width() * fit), int(o.sheet.page.height() * fit)) * devicePixelRatioF(),
        Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The picture was scaled in device pixels; without this ratio it would show too large on a
    // high-density screen.
    shown.setDevicePixelRatio(devicePixelRatioF());
    L_Preview->setPixmap(shown);
}

bool LabelsDlg::SavePdf()
{
    if (m_labels.empty())
        return false;
    const QString proposed =
        QDir::current().filePath(tr("Tag labels %1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString path = Prompt::saveFileName(this, tr("Save labels"), proposed, tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return false;
    // 10,000 labels take seconds: they are drawn beside the window, which shows how far.
    QString error;
    bool written = false;
    // Read before the run starts, so that the drawing function touches no widgets.
    const LabelOptions o = options();
    const ProgressRun::Outcome outcome = ProgressRun::run(
        this, tr("Drawing the labels…"), qint64(m_labels.size()), [&](const ProgressRun::Report& report) {
            written = LabelPrint::save(path, m_labels, o, &error, report);
        });
    // Must come before the check of written: a cancelled save also returns false and sets an error
    // text, which would then appear as a warning.
    if (outcome == ProgressRun::Outcome::Cancelled)
        return false;
    if (!written) {
        Prompt::warning(tr("The labels couldn't be written to '%1':").arg(path) + "\n" + error);
        return false;
    }
    Prompt::information(tr("'%1' was written.").arg(path));
    return true;
}
