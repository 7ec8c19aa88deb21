#pragma once

#include "import/core/Import.h"
#include "import/core/Survey.h"

#include <QCoreApplication>
#include <QDialog>
#include <array>
#include <optional>

class DropList;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

struct WithImportBoardsLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithImportBoardsLayout)

public:
    static constexpr QSize kSize{640, 508};
    QLabel* L_File = nullptr;
    QLineEdit* ES_File = nullptr;
    QPushButton* BTN_Choose = nullptr;
    QGroupBox* LB_Contents = nullptr;
    QLabel* L_Kind = nullptr;
    QLabel* L_Rows = nullptr;
    QLabel* L_Encoding = nullptr;
    DropList* DL_Encoding = nullptr;
    QLabel* L_Separator = nullptr;
    DropList* DL_Separator = nullptr;
    QLabel* L_DateOrder = nullptr;
    DropList* DL_DateOrder = nullptr;
    QTableWidget* AR_FirstRows = nullptr;
    QGroupBox* LB_Mapping = nullptr;
    std::array<QLabel*, BoardImport::FieldCount> L_Field{};
    std::array<DropList*, BoardImport::FieldCount> DL_Field{};
    QCheckBox* O_Makers = nullptr;
    QCheckBox* O_Games = nullptr;
    QCheckBox* O_Locations = nullptr;
    QCheckBox* O_Origins = nullptr;
    QCheckBox* O_Pinouts = nullptr;
    QCheckBox* O_Types = nullptr;
    QCheckBox* O_States = nullptr;
    QCheckBox* O_Faults = nullptr;
    QCheckBox* O_Update = nullptr;
    QTableWidget* AR_Preview = nullptr;
    QLabel* L_Totals = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    void createLayout(QDialog* window);
};

// "Tools" > "Import boards...": chooses a CSV file of a spreadsheet or VESK's own JSON
// export, shows what it holds and what each row will do before anything is written,
// and imports the boards in one transaction, off the window's thread with a progress
// dialog and "Cancel".
class ImportBoardsDlg : public QDialog, public WithImportBoardsLayout
{
    Q_OBJECT
public:
    explicit ImportBoardsDlg(QWidget* parent = nullptr);

    // Asks for a file and reads it.
    void chooseFile();
    // Reads the file and previews it; false when it is refused (a message said why).
    bool readFile(const QString& path, const std::optional<BoardImport::TextFormat>& format = std::nullopt);
    // Works out again what each row does, after a change of the mapping or the options.
    void refreshPreview();
    // Imports with the shown choices; the dialog ends on success.
    void import();

    BoardImport::Options options() const;
    BoardImport::Mapping mapping() const;
    const std::optional<BoardImport::Survey>& survey() const { return m_survey; }
    const std::optional<BoardImport::Preview>& preview() const { return m_preview; }
    const BoardImport::Result& lastResult() const { return m_result; }

private:
    void clear();
    void showSurvey();
    void showDateChoice();
    void formatChanged();
    BoardImport::Source source() const;

    QString m_path;
    std::optional<BoardImport::Survey> m_survey;
    std::optional<BoardImport::Preview> m_preview;
    BoardImport::Result m_result;
    bool m_filling = false;
};
