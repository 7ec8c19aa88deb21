#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <utility>
#include <vector>

class DropList;
class PcbsModel;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

// The board list's controls, 816 x 368 units.
struct WithPcbsLayout
{
    Q_DECLARE_TR_FUNCTIONS(WithPcbsLayout)

public:
    static constexpr QSize kSize{816, 368};
    QPushButton* BTN_Close = nullptr;
    QTableView* TAB_pcbs = nullptr;
    QGroupBox* L_Filters = nullptr;
    QLabel* L_State = nullptr;
    DropList* DL_State = nullptr;
    QGroupBox* L_Faults = nullptr;

    void setupPcbsLayout(QWidget* window);
};

// Every board, one row each, coloured by its state, filtered by state and fault
// categories; creates, edits and removes boards and writes a board's report.
class PcbsDlg : public QDialog, public WithPcbsLayout
{
    Q_OBJECT
public:
    explicit PcbsDlg(QWidget* parent = nullptr);
    ~PcbsDlg() override;

    int stateFilter = 0;
    bool ascending = true;
    // Fault category ID and its filter box, in label order.
    std::vector<std::pair<int, QCheckBox*>> faultOptions;

    // The context menu's entries: "Create", "Edit", "Remove", "Generate report".
    QAction* actCreate = nullptr;
    QAction* actEdit = nullptr;
    QAction* actRemove = nullptr;
    QAction* actReport = nullptr;
    // "Printable report…" (the PDF of the cursor's board) and "Export shown boards…".
    QAction* actPrintable = nullptr;
    QAction* actExportShown = nullptr;
    // Then: "Print labels…" (for the boards shown) and "Duplicate".
    QAction* actLabels = nullptr;
    QAction* actDuplicate = nullptr;

    PcbsModel* model() const { return m_model; }
    // The key of the row under the cursor, 0 for none.
    qint64 cursorKey() const;
    void setCursorKey(qint64 id);

    void LoadPcbs(bool ascendingOrder);
    void FilterChanged();
    void HeaderClicked(int column);
    void CreatePcb();
    void EditPcb(qint64 id);
    // The editor on an existing board, as "Edit" runs it; on OK the board row is
    // written. True when the editor ended with OK.
    static bool editBoard(QWidget* parent, qint64 id);
    // A scanned tag label's board in its editor, as editBoard; a board that no longer
    // exists is said so. True when the editor ended with OK.
    static bool editScanned(QWidget* parent, qint64 id);
    void RemovePcb();
    void GenerateReport();
    void PrintLabels();
    // Opens the editor as "Create" does, filled from the board under the cursor.
    void DuplicatePcb();
    // A scanned tag label: opens that board's editor, or says it is gone.
    void OpenScanned(qint64 id);
    // The keys of the rows shown now, in their order.
    std::vector<qint64> shownKeys() const;

private:
    void storeNewPcb(class PcbDlg& dlg, bool copyFaultsToOrigin);
    void openContextMenu(const QPoint& pos);
    void setColumnWidths();

    PcbsModel* m_model;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
