#pragma once

#include "pcb/PcbLayout.h"
#include "ui/ColumnMap.h"

#include <QDialog>
#include <QPalette>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class ActionTreeModel;
class PicturesPage;
class QModelIndex;

// The editor of one board: its main fields, its fault check boxes and three pages
// (the tree of analyses and actions, the pictures, the miscellaneous data). The board
// row itself is written by the owner from columnMap() after "OK"; log entries, pictures
// and reference rows added from here are written at once.
class PcbDlg : public QDialog, public WithPcbLayout
{
    Q_OBJECT
public:
    enum TableType {
        TABLE_GAME = 0,
        TABLE_PCB_TYPE = 1,
        TABLE_PCB_STATE = 2,
        TABLE_PINOUT = 3,
        TABLE_LOCATION = 4,
        TABLE_ORIGIN = 5,
    };
    // Fault category ID and its check box, in the order the categories were read.
    using FaultOptions = std::vector<std::pair<int, QCheckBox*>>;

    // The editor's modes: a board still to be stored, or one read from the database.
    static constexpr int kNewBoard = 0;
    static constexpr int kExistingBoard = 1;

    explicit PcbDlg(int editorMode, QWidget* parent = nullptr);
    ~PcbDlg() override;

    int editorMode() const { return m_editorMode; }
    ColumnMap& columnMap() { return m_columnMap; }
    // The Pictures page, a class of its own.
    PicturesPage& picturesPage() const { return *m_pictures; }

    WithTabMiscLayout tabMisc;
    FaultOptions faultOptions;
    FaultOptions originFaultOptions;

    void CreateFaultOptions();
    void StoreFaultOptions();
    void LoadList(TableType table);
    void NewReference(TableType table);
    void TabChanged();

    // The tree of analyses and actions.
    void LoadTree(int pcbId);
    int CountEntries(int pcbId);
    void TreeMenu(QMenu& menu);
    void AddAnalysis(int pcbId);
    void LinkAction(int pcbId);
    void EditEntry();
    void RemoveEntry();
    void setTreeRootVisible(bool visible);
    // The tree position of a node (root 0), -1 for none.
    int treePosition(const QModelIndex& node) const;
    // The tree's node at a position; invalid when there is none.
    QModelIndex treeNode(int position) const;

    // The Miscellaneous page.
    void SetupMiscPage();
    // Fills the signature fields from a dump file and says what the catalogue knows of it.
    void ReadDump();
    void ShowHint(QWidget* control);
    void HideHint(QWidget* control);

    void accept() override;

private:
    int boardId() const;
    void openTreeMenu(const QPoint& pos);
    void insertEntry(int pcbId, int actionType, int parent);
    // The position of the node under the cursor when it is selected and shown, else -1.
    int selectedTreePosition() const;

    ColumnMap m_columnMap;
    PicturesPage* m_pictures = nullptr;
    int m_editorMode;
    ActionTreeModel* m_treeModel = nullptr;
};
