/*
 * Runs the dialog that imports boards: it reads a file, shows its first rows, maps columns to
 * fields, previews what the rows would do and then imports them. readFile() fills m_survey,
 * showSurvey() puts that into the controls, and refreshPreview() builds m_preview from the file
 * and the current choices; import() does nothing until both are there. A new encoding or separator
 * reads the file again, while a new column, date order or tick only renews the preview. m_filling
 * is set while the code itself changes the lists, so that their signals don't start a reading or a
 * preview halfway.
 */
#include "import/ImportBoardsDlg.h"

#include "db/DataFolder.h"
#include "import/core/Mapping.h"
#include "lists/core/GameChoices.h"
#include "ui/DropList.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <limits>

using namespace BoardImport;

namespace {

// A count as tr() takes it.
int countArg(qint64 n)
{
    // Clamped before the cast: 3,000,000,000 rows show as 2,147,483,647 and don't wrap round to a
    // negative number.
    return int(std::min<qint64>(n, std::numeric_limits<int>::max()));
}

// Below this a preview is quicker than a progress window would be to show.
constexpr qint64 kQuickPreviewBytes = 4 * 1024 * 1024;

// Asked for at each use and not kept, so a preview and an import work on the folder that is
// current at that moment.
QString databasePath()
{
    return DataFolder::database(DataFolder::current());
}

// Rows may be shorter or longer than the headings: cells beyond the last heading are dropped,
// missing ones stay empty.
void fillTable(QTableWidget* table, const QStringList& headings, const std::vector<QStringList>& rows)
{
    // This drops the old headings along with the cells, so the headings are set again below, once
    // the column count is known.
    table->clear();
    table->setColumnCount(int(headings.size()));
    table->setRowCount(int(rows.size()));
    table->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()) && c < headings.size(); ++c) {
            // Plain text, whatever the file holds; one line of it.
            QString text = rows[r][c];
            text.replace(u'\n', u' ').replace(u'\r', u' ');
            // The table takes ownership of the item. The cut at 200 characters keeps a huge field
            // from burdening a table that is only there for a look.
            table->setItem(r, c, new QTableWidgetItem(text.left(200)));
        }
}

} // namespace

// The order matters: the controls exist only after createLayout(), the lists and ticks are filled
// before the signals are connected, and clear() comes last to bring the dialog into its state
// without a file.
ImportBoardsDlg::ImportBoardsDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("Import boards"));
    ES_File->setReadOnly(true);
    ES_File->setPlaceholderText(tr("A CSV file of a spreadsheet, or VESK's own CSV or JSON export"));
    // Each entry carries its enum number or character code as its value, which options() and
    // formatChanged() cast back; a semicolon, for one, is stored as 59.
    for (TextEncoding e :
         {TextEncoding::Utf8, TextEncoding::Windows1252, TextEncoding::Utf16LE, TextEncoding::Utf16BE})
        DL_Encoding->add(int(e), encodingName(e));
    for (char16_t sep : {u',', u';', u'\t'})
        DL_Separator->add(int(sep), separatorName(sep));
    DL_DateOrder->add(int(DateOrder::DayFirst), tr("day/month/year"));
    DL_DateOrder->add(int(DateOrder::MonthFirst), tr("month/day/year"));
    // The ticks start from a default Options, so the defaults are kept in one place, outside the
    // dialog.
    const Options defaults;
    O_Makers->setChecked(defaults.createMakers);
    O_Games->setChecked(defaults.createGames);
    O_Locations->setChecked(defaults.createLocations);
    O_Origins->setChecked(defaults.createOrigins);
    O_Pinouts->setChecked(defaults.createPinouts);
    O_Types->setChecked(defaults.createTypes);
    O_States->setChecked(defaults.createStates);
    O_Faults->setChecked(defaults.createFaults);
    O_Update->setChecked(defaults.updateSameId);
    AR_Preview->setColumnCount(2);
    AR_Preview->setHorizontalHeaderLabels({tr("Line"), tr("What it does")});
    AR_Preview->horizontalHeader()->setStretchLastSection(true);
    ok->setDefault(true);
    // A QDialog makes a focused auto-default button the one that Enter presses; without these two
    // lines Enter could open the file window or cancel where Import is meant.
    BTN_Choose->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(BTN_Choose, &QPushButton::clicked, this, &ImportBoardsDlg::chooseFile);
    connect(ok, &QPushButton::clicked, this, &ImportBoardsDlg::import);
    connect(cancel, &QPushButton::clicked, this, &ImportBoardsDlg::reject);
    for (DropList* list : {DL_Encoding, DL_Separator})
        connect(list, &QComboBox::currentIndexChanged, this, &ImportBoardsDlg::formatChanged);
    connect(DL_DateOrder, &QComboBox::currentIndexChanged, this, &ImportBoardsDlg::refreshPreview);
    for (DropList* list : DL_Field)
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            // The date choice goes first, because it may select another date order, which the
            // preview then reads through options().
            showDateChoice();
            refreshPreview();
        });
    for (QCheckBox* box :
         {O_Makers, O_Games, O_Locations, O_Origins, O_Pinouts, O_Types, O_States, O_Faults, O_Update})
        connect(box, &QCheckBox::toggled, this, &ImportBoardsDlg::refreshPreview);
    clear();
}

// Brings the dialog back to having no file. The ticks are left alone, so the user's options
// outlast a change of file. The flag is set to false at the end and not restored, so this must not
// be called from within another filling step.
void ImportBoardsDlg::clear()
{
    m_filling = true;
    m_survey.reset();
    m_preview.reset();
    m_path.clear();
    ES_File->clear();
    L_Kind->setText(tr("Kind: -"));
    L_Rows->setText(tr("Rows: -"));
    DL_Encoding->setEnabled(false);
    DL_Separator->setEnabled(false);
    L_DateOrder->hide();
    DL_DateOrder->hide();
    AR_FirstRows->clear();
    AR_FirstRows->setRowCount(0);
    AR_FirstRows->setColumnCount(0);
    AR_Preview->setRowCount(0);
    for (DropList* list : DL_Field) {
        list->clearList();
        list->setEnabled(false);
    }
    L_Totals->clear();
    ok->setEnabled(false);
    m_filling = false;
}

void ImportBoardsDlg::chooseFile()
{
    const QString path = Prompt::openFileName(this, tr("Import boards"),
                                              tr("Boards (*.csv *.tsv *.txt *.json);;All files (*)"));
    if (!path.isEmpty())
        readFile(path);
}

// Clears the dialog before reading, so a refused or cancelled file leaves it empty and not showing
// the previous one. A cancelled reading returns false without a message. True means that the file
// was read; the preview made afterwards may still have failed.
bool ImportBoardsDlg::readFile(const QString& path, const std::optional<TextFormat>& format)
{
    clear();
    Survey s;
    // The work writes into the local s by reference, so the lines below rely on run() coming back
    // only when the work has ended.
    ProgressRun::run(
        this,
        ProgressRun::Label([](qint64 n) { return tr("Reading the file: %Ln row(s)", nullptr, countArg(n)); }),
        0, [&](const ProgressRun::Report& report) { s = BoardImport::survey(path, format, report); });
    if (s.cancelled)
        return false;
    if (!s.ok) {
        Prompt::warning(s.error);
        return false;
    }
    m_path = path;
    m_survey = std::move(s);
    // The lists have to be filled before the preview, which takes its mapping from them.
    showSurvey();
    refreshPreview();
    return true;
}

// Needs m_survey to be set. For a JSON file the field lists get just "Not imported" and are
// disabled, along with encoding and separator.
void ImportBoardsDlg::showSurvey()
{
    const Survey& s = *m_survey;
    m_filling = true;
    ES_File->setText(QFileInfo(m_path).absoluteFilePath());
    // Shows the start of a path that is longer than the field.
    ES_File->setCursorPosition(0);
    const QLocale locale;
    const bool csv = s.kind == FileKind::Csv;
    const bool own = csv && isOwnExport(s.headings);
    L_Kind->setText(tr("Kind: %1")
                        .arg(!csv  ? tr("VESK's JSON export")
                             : own ? tr("VESK's CSV export")
                                   : tr("CSV")));
    L_Rows->setText(
        csv ? tr("Rows: %1").arg(locale.toString(s.rows))
            : tr("Boards: %1, pictures: %2").arg(locale.toString(s.rows), locale.toString(s.pictures)));
    DL_Encoding->setValue(int(s.format.encoding));
    DL_Separator->setValue(int(s.format.separator));
    DL_Encoding->setEnabled(csv);
    DL_Separator->setEnabled(csv);
    fillTable(AR_FirstRows, s.headings, s.firstRows);
    // The mapping for a CSV file comes from its headings together with the choices import() saved
    // earlier for this database.
    const Mapping m =
        csv ? automaticMapping(s.headings, loadRemembered(rememberedPath(databasePath()))) : unmapped();
    for (int f = 0; f < FieldCount; ++f) {
        DropList* list = DL_Field[f];
        list->clearList();
        list->add(-1, tr("Not imported"));
        // The value is the column's index from 0, the shown number counts from 1: an empty first
        // heading is listed as "Column 1" with the value 0, while -1 stands for no column.
        if (csv)
            for (int c = 0; c < s.headings.size(); ++c)
                list->add(c, s.headings[c].isEmpty() ? tr("Column %1").arg(c + 1) : s.headings[c].left(60));
        list->setValue(m[f]);
        list->setEnabled(csv);
    }
    // The ID only matters for an update, and JSON boards always come as new ones.
    O_Update->setEnabled(csv && m[Id] >= 0);
    // Reads the list of the LastTest field, so it has to follow the loop that fills it.
    showDateChoice();
    m_filling = false;
}

// Looks up what the survey found about dates in the column mapped to LastTest. With no such
// column, or a JSON file, it works with empty evidence.
void ImportBoardsDlg::showDateChoice()
{
    if (!m_survey)
        return;
    const int column = DL_Field[LastTest]->value().toInt();
    const bool known = m_survey->kind == FileKind::Csv && column >= 0 && column < int(m_survey->dates.size());
    const DateEvidence evidence = known ? m_survey->dates[size_t(column)] : DateEvidence{};
    // showSurvey() calls this with the flag already set, so the old value is put back; a plain
    // false would let the rest of its filling fire signals.
    const bool wasFilling = m_filling;
    m_filling = true;
    DL_DateOrder->setValue(int(evidence.order(localeOrder())));
    m_filling = wasFilling;
    // The choice is shown where the file leaves it open.
    L_DateOrder->setVisible(evidence.ambiguous());
    DL_DateOrder->setVisible(evidence.ambiguous());
}

// Decodes the whole file anew with the two shown choices, which also sets up the mapping again.
// The flag test stops the loop that would arise when showSurvey() sets these same lists.
void ImportBoardsDlg::formatChanged()
{
    if (m_filling || !m_survey || m_survey->kind != FileKind::Csv)
        return;
    TextFormat f;
    f.encoding = TextEncoding(DL_Encoding->value().toInt());
    f.separator = char16_t(DL_Separator->value().toInt());
    // readFile() takes the path by reference and empties m_path first, so it needs a copy and not
    // the member itself.
    const QString path = m_path;
    readFile(path, f);
}

Options ImportBoardsDlg::options() const
{
    Options o;
    o.createMakers = O_Makers->isChecked();
    o.createGames = O_Games->isChecked();
    o.createLocations = O_Locations->isChecked();
    o.createOrigins = O_Origins->isChecked();
    o.createPinouts = O_Pinouts->isChecked();
    o.createTypes = O_Types->isChecked();
    o.createStates = O_States->isChecked();
    o.createFaults = O_Faults->isChecked();
    // The box keeps its tick while it is disabled, so the tick counts only when a column is mapped
    // to the ID.
    o.updateSameId = O_Update->isChecked() && O_Update->isEnabled();
    o.dateOrder = DateOrder(DL_DateOrder->value().toInt());
    return o;
}

Mapping ImportBoardsDlg::mapping() const
{
    Mapping m = unmapped();
    // After clear() the lists are empty and their value is null; toInt() would turn that into 0,
    // the first column, hence the test.
    for (int f = 0; f < FieldCount; ++f)
        m[f] = DL_Field[f]->value().isNull() ? -1 : DL_Field[f]->value().toInt();
    return m;
}

// Serves both the preview and the import, so the two describe the file in the same way.
Source ImportBoardsDlg::source() const
{
    Source s;
    s.path = m_path;
    if (m_survey) {
        s.kind = m_survey->kind;
        s.format = m_survey->format;
    }
    s.mapping = mapping();
    return s;
}

// Ends with m_preview set and Import perhaps enabled, or, on failure or cancelling, with m_preview
// empty and Import disabled.
void ImportBoardsDlg::refreshPreview()
{
    if (m_filling || !m_survey)
        return;
    // Comes before options(), which counts the update tick only if the box is enabled.
    O_Update->setEnabled(m_survey->kind == FileKind::Csv && mapping()[Id] >= 0);
    const Source src = source();
    const Options o = options();
    const QString db = databasePath();
    Preview p;
    if (QFileInfo(m_path).size() < kQuickPreviewBytes) {
        p = previewFile(src, o, db);
    } else {
        ProgressRun::run(this, tr("Checking the rows: %1"), m_survey->rows,
                         [&](const ProgressRun::Report& report) { p = previewFile(src, o, db, report); });
        if (p.cancelled) {
            m_preview.reset();
            ok->setEnabled(false);
            L_Totals->setText(tr("The check was cancelled."));
            return;
        }
    }
    if (!p.ok) {
        m_preview.reset();
        ok->setEnabled(false);
        AR_Preview->setRowCount(0);
        L_Totals->clear();
        Prompt::warning(p.error);
        return;
    }
    AR_Preview->setRowCount(int(p.rows.size()));
    const QLocale locale;
    for (int r = 0; r < int(p.rows.size()); ++r) {
        AR_Preview->setItem(r, 0, new QTableWidgetItem(locale.toString(p.rows[size_t(r)].line)));
        AR_Preview->setItem(r, 1, new QTableWidgetItem(verdictText(p.rows[size_t(r)])));
    }
    const Totals& t = p.totals;
    QString text = tr("New boards: %1, updates: %2, unchanged: %3, skipped: %4.")
                       .arg(locale.toString(t.added), locale.toString(t.updated),
                            locale.toString(t.unchanged), locale.toString(t.skipped));
    QStringList created;
    for (int kind = 0; kind < KindCount; ++kind)
        if (t.created[kind] > 0)
            created << kindCount(kind, t.created[kind]);
    if (!created.isEmpty())
        text += ' ' + tr("To be created: %1.").arg(created.join(QStringLiteral(", ")));
    if (!o.updateSameId)
        text += ' ' + tr("Importing the same file again adds its boards again.");
    L_Totals->setText(text);
    // With 0 new boards, 0 updates and 40 unchanged ones there is nothing to write, so Import
    // stays disabled.
    ok->setEnabled(t.added + t.updated > 0);
    // Moved last, because t refers to the totals inside p.
    m_preview = std::move(p);
}

// Reads the choices afresh from the controls; they match the preview, as a change to them renews
// it. The dialog stays open after a cancelled or failed import, so the user can alter something
// and try again.
void ImportBoardsDlg::import()
{
    if (!m_survey || !m_preview)
        return;
    const Source src = source();
    const Options o = options();
    const QString db = databasePath();
    // Saved before the import runs, so the mapping is remembered even if the import is cancelled.
    // A JSON file has no columns to remember.
    if (src.kind == FileKind::Csv) {
        QString why;
        // A mapping that cannot be remembered is no reason not to import.
        saveRemembered(rememberedPath(db), m_survey->headings, src.mapping, &why);
    }
    Result result;
    ProgressRun::run(
        this, ProgressRun::Label([](qint64 n) { return tr("Importing: %Ln row(s)", nullptr, countArg(n)); }),
        m_survey->rows, [&](const ProgressRun::Report& report) { result = importFile(src, o, db, report); });
    // Kept for lastResult() before the outcome is tested, so cancelled and failed runs can be read
    // there too.
    m_result = result;
    if (result.cancelled) {
        Prompt::information(tr("The import was cancelled; nothing was stored."));
        return;
    }
    if (!result.ok) {
        Prompt::warning(result.error);
        return;
    }
    // The import may have created games, so this is called before the dialog closes.
    GameChoices::changed();
    Prompt::information(summary(result.totals));
    accept();
}
