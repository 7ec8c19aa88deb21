#pragma once

#include "catalogue/core/CatalogueReader.h"
#include "catalogue/core/Importer.h"
#include "catalogue/core/StagedImport.h"

#include <QCoreApplication>
#include <QDialog>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct WithImportGamesLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithImportGamesLayout)

public:
    static constexpr QSize kSize{320, 176};
    QLabel* L_File = nullptr;
    QLineEdit* ES_File = nullptr;
    QPushButton* BTN_Choose = nullptr;
    QGroupBox* LB_Contents = nullptr;
    QLabel* L_Kind = nullptr;
    QLabel* L_Machines = nullptr;
    QLabel* L_Games = nullptr;
    QCheckBox* O_CoinOnly = nullptr;
    QCheckBox* O_NoClones = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// "Tools" > "Import games...": chooses a MAME machine list or a DAT file, shows what
// it holds before anything is written, and imports its games and makers into the
// lists (merged with what is there) and its machines and ROMs into the ROM
// catalogue. Reading and importing run off the window's thread with a progress
// dialog and "Cancel". The file is read once: what the survey read is staged for the
// import, and goes when the dialog ends.
class ImportGamesDlg : public QDialog, public WithImportGamesLayout
{
    Q_OBJECT
public:
    explicit ImportGamesDlg(QWidget* parent = nullptr);

    // Asks for a file and reads what it holds.
    void chooseFile();
    // Reads what the file holds; false when it is refused (a message said why).
    bool surveyFile(const QString& path);
    // Imports the chosen file with the ticked choices; the dialog ends on success.
    void import();

    Catalogue::ImportOptions options() const;
    const std::optional<Catalogue::Survey>& survey() const { return m_survey; }

    void done(int result) override;

private:
    void clearSurvey();
    void showCounts();

    // "Coin-operated machines only" as the user left it, kept while a file cannot use it.
    bool m_coinOnlyChosen = true;
    std::optional<Catalogue::Survey> m_survey;
    Catalogue::StagedImport m_staged;
};
