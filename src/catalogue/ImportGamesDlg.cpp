/*
 * Lets the user pick a catalogue file, shows what a first reading found in it, and imports it with
 * the ticked choices. surveyFile fills m_staged with what was read and m_survey with the counts;
 * import then works from m_staged and does not need the file's path again. An empty m_survey means
 * there is nothing to import: import and showCounts return at once, and the import button is off.
 * clearSurvey brings the dialog back to that state, and done drops the staged data however the
 * dialog ends.
 */
#include "catalogue/ImportGamesDlg.h"

#include "catalogue/core/CatalogueFile.h"
#include "db/DataFolder.h"
#include "lists/core/GameChoices.h"
#include "ui/Layout.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlDatabase>
#include <algorithm>
#include <limits>

namespace {

// A count as tr() takes it.
int countArg(qint64 n)
{
    // Larger counts are capped, not wrapped into negative numbers: 3,000,000,000 becomes
    // 2,147,483,647.
    return int(std::min<qint64>(n, std::numeric_limits<int>::max()));
}

} // namespace

void WithImportGamesLayout::createLayout(QDialog* w)
{
    using namespace Layout;
    fixSize(w, kSize);
    L_File = Layout::make<QLabel>(w, "L_File", tr("File"));
    ES_File = Layout::make<QLineEdit>(w, "ES_File");
    BTN_Choose = Layout::make<QPushButton>(w, "BTN_Choose", tr("..."));
    LB_Contents = Layout::make<QGroupBox>(w, "LB_Contents", tr("What the file holds"));
    L_Kind = Layout::make<QLabel>(w, "L_Kind");
    L_Machines = Layout::make<QLabel>(w, "L_Machines");
    L_Games = Layout::make<QLabel>(w, "L_Games");
    // The survey shows what the chosen file says.
    for (QLabel* label : {L_Kind, L_Machines, L_Games})
        label->setTextFormat(Qt::PlainText);
    O_CoinOnly = Layout::make<QCheckBox>(w, "O_CoinOnly", tr("Coin-operated machines only"));
    O_NoClones = Layout::make<QCheckBox>(w, "O_NoClones", tr("Leave out clones"));
    ok = Layout::make<QPushButton>(w, "ok", tr("Import"));
    cancel = Layout::make<QPushButton>(w, "cancel", tr("Cancel"));
    // xw gives left and width, th top and height, within kSize. The right edges meet at 312, as in
    // 288 + 24 and 256 + 56, and the three survey labels (52 to 99) lie within the group box (36
    // to 106), so moving one means moving the other.
    place(kSize, {{L_File, xw(8, 36), th(12, 15)},
                  {ES_File, xw(44, 240), th(10, 19)},
                  {BTN_Choose, xw(288, 24), th(10, 19)},
                  {LB_Contents, xw(8, 304), th(36, 70)},
                  {L_Kind, xw(16, 288), th(52, 15)},
                  {L_Machines, xw(16, 288), th(68, 15)},
                  {L_Games, xw(16, 288), th(84, 15)},
                  {O_CoinOnly, xw(8, 304), th(112, 15)},
                  {O_NoClones, xw(8, 304), th(130, 15)},
                  {ok, xw(192, 56), th(154, 15)},
                  {cancel, xw(256, 56), th(154, 15)}});
}

ImportGamesDlg::ImportGamesDlg(QWidget* parent) : QDialog(parent)
{
    createLayout(this);
    setWindowTitle(tr("Import games"));
    ES_File->setReadOnly(true);
    ES_File->setPlaceholderText(tr("A MAME machine list (mame -listxml) or a DAT file"));
    O_CoinOnly->setChecked(true);
    O_NoClones->setChecked(false);
    ok->setDefault(true);
    // Push buttons in a QDialog become the default while they have the focus; with this off, Enter
    // stays with the import button.
    BTN_Choose->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(BTN_Choose, &QPushButton::clicked, this, &ImportGamesDlg::chooseFile);
    connect(ok, &QPushButton::clicked, this, &ImportGamesDlg::import);
    connect(cancel, &QPushButton::clicked, this, &ImportGamesDlg::reject);
    // toggled also fires when the code sets the box. Only a change made while the box is enabled
    // counts as the user's choice, so callers that force a state must disable the box first.
    connect(O_CoinOnly, &QCheckBox::toggled, this, [this](bool on) {
        if (O_CoinOnly->isEnabled())
            m_coinOnlyChosen = on;
        showCounts();
    });
    connect(O_NoClones, &QCheckBox::toggled, this, &ImportGamesDlg::showCounts);
    clearSurvey();
}

void ImportGamesDlg::done(int result)
{
    // QDialog's accept() and reject() both end in done(), so one discard here serves success,
    // "Cancel" and closing the window.
    m_staged.discard();
    QDialog::done(result);
}

void ImportGamesDlg::clearSurvey()
{
    m_survey.reset();
    m_staged.discard();
    ES_File->clear();
    L_Kind->setText(tr("Kind: -"));
    L_Machines->setText(tr("Machines found: -"));
    L_Games->setText(tr("Games to import: -"));
    O_CoinOnly->setEnabled(false);
    // The box is already disabled at this point, so m_coinOnlyChosen is shown again without being
    // written, and showCounts returns because m_survey is empty.
    O_CoinOnly->setChecked(m_coinOnlyChosen);
    O_NoClones->setEnabled(false);
    ok->setEnabled(false);
}

void ImportGamesDlg::chooseFile()
{
    const QString path =
        Prompt::openFileName(this, tr("Import games"), tr("Catalogue files (*.xml *.dat);;All files (*)"));
    // An empty path means the file dialog was cancelled; the earlier survey then stays as it was.
    if (!path.isEmpty())
        surveyFile(path);
}

bool ImportGamesDlg::surveyFile(const QString& path)
{
    // Clearing comes first, so a cancelled or refused file leaves the dialog empty and not with
    // the previous file's counts.
    clearSurvey();
    Catalogue::Survey survey;
    const QString cataloguePath = DataFolder::catalogue(DataFolder::current());
    // The work fills the local survey by reference and it is read right below, so run may return
    // only when the work has ended. The 0 stands where import passes the number of machines, which
    // is not known yet.
    ProgressRun::run(
        this, ProgressRun::Label([](qint64 n) {
            return tr("Reading the file: %Ln machine(s) found", nullptr, countArg(n));
        }),
        0, [&](const ProgressRun::Report& report) { survey = m_staged.survey(path, cataloguePath, report); });
    // Tested before ok, so that a cancel by the user brings up no warning.
    if (survey.read.cancelled)
        return false;
    if (!survey.read.ok) {
        Prompt::warning(survey.read.error);
        return false;
    }
    // Set only after both tests, and before the boxes change below, because their toggled signals
    // already call showCounts.
    m_survey = survey;
    ES_File->setText(QFileInfo(path).absoluteFilePath());
    ES_File->setCursorPosition(0);
    const QLocale locale;
    L_Kind->setText(tr("Kind: %1").arg(Catalogue::formatName(survey.read.format)));
    L_Machines->setText(tr("Machines found: %1, of which games: %2")
                            .arg(locale.toString(survey.read.machines), locale.toString(survey.games)));
    // Without <input> elements nothing tells a coin-operated machine apart: the box shows
    // unticked while it cannot apply, and the choice comes back for a file where it can.
    O_CoinOnly->setEnabled(survey.read.hasInputs);
    O_CoinOnly->setChecked(survey.read.hasInputs && m_coinOnlyChosen);
    O_NoClones->setEnabled(true);
    // Needed although the boxes are connected to it: toggled is not emitted when setChecked
    // changes nothing.
    showCounts();
    return true;
}

Catalogue::ImportOptions ImportGamesDlg::options() const
{
    Catalogue::ImportOptions o;
    // The survey is tested as well as the box, so coinOnly is false before a file has been read
    // and for a file without inputs.
    o.coinOnly = O_CoinOnly->isChecked() && m_survey && m_survey->read.hasInputs;
    o.leaveOutClones = O_NoClones->isChecked();
    return o;
}

void ImportGamesDlg::showCounts()
{
    if (!m_survey)
        return;
    const Catalogue::ImportOptions o = options();
    // The survey counted all four combinations in advance, so ticking a box needs no new reading:
    // coin-operated only with clones kept reads within[1][0].
    const qint64 games = m_survey->within[o.coinOnly ? 1 : 0][o.leaveOutClones ? 1 : 0];
    L_Games->setText(tr("Games to import: %1").arg(QLocale().toString(games)));
    ok->setEnabled(true);
}

void ImportGamesDlg::import()
{
    if (!m_survey)
        return;
    const QString databasePath = DataFolder::database(DataFolder::current());
    const Catalogue::ImportOptions o = options();
    Catalogue::ImportResult result;
    // The survey's machine count serves as the total, so this run has a known end.
    ProgressRun::run(this, ProgressRun::Label([](qint64 n) {
                         return tr("Importing: %Ln machine(s) read", nullptr, countArg(n));
                     }),
                     m_survey->read.machines, [&](const ProgressRun::Report& report) {
                         result = m_staged.import(o, databasePath, report);
                     });
    // After a cancel or an error the dialog stays open and neither m_survey nor m_staged is
    // cleared here; the user can change the boxes and import again without choosing the file anew.
    if (result.cancelled) {
        Prompt::information(tr("The import was cancelled; nothing was stored."));
        return;
    }
    if (!result.ok) {
        Prompt::warning(result.error);
        return;
    }
    GameChoices::changed();
    const QLocale locale;
    Prompt::information(tr("Makers added: %1, already there: %2.\nGames added: %3, already there: %4.")
                            .arg(locale.toString(result.makersAdded), locale.toString(result.makersKnown),
                                 locale.toString(result.gamesAdded), locale.toString(result.gamesKnown)));
    // Ends the dialog through done(), which discards the staged data, so nothing may use m_staged
    // after this.
    accept();
}
