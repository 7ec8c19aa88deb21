/*
 * Shows the board's analyses and actions as a tree and changes them through its context menu.
 * Nodes are addressed by position, where 0 is the root and -1 means nothing usable is selected,
 * while the database row behind a node is found by the ID in its user role. Each change is handed
 * to ActionTree::changeEntries as a callback, and the tree is then loaded again, so positions and
 * indexes taken before a change must not be used after it.
 */
#include "pcb/ActionDlg.h"
#include "pcb/ActionTreeModel.h"
#include "pcb/PcbDlg.h"
#include "pcb/core/ActionTree.h"

#include "db/Identifiers.h"
#include "ui/IntField.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeView>

void PcbDlg::LoadTree(int pcbId)
{
    m_treeModel->load(pcbId);
    setTreeRootVisible(true);
    // Expanding comes after the load, as it acts on the nodes the model holds at that moment.
    TC_AnalysisAction->expandAll();
}

void PcbDlg::setTreeRootVisible(bool visible)
{
    TC_AnalysisAction->setRowHidden(0, QModelIndex(), !visible);
}

int PcbDlg::treePosition(const QModelIndex& node) const
{
    return m_treeModel->position(node);
}

QModelIndex PcbDlg::treeNode(int position) const
{
    return m_treeModel->node(position);
}

// The current node may have lost its selection or sit in a hidden row, such as a hidden root; both
// cases give -1, so no command acts on a node the user does not see as selected.
int PcbDlg::selectedTreePosition() const
{
    const QModelIndex current = TC_AnalysisAction->currentIndex();
    if (!current.isValid() || !TC_AnalysisAction->selectionModel()->isSelected(current) ||
        TC_AnalysisAction->isRowHidden(current.row(), current.parent()))
        return -1;
    return treePosition(current);
}

// A failed query gives 0 as well, the same as a board without entries.
int PcbDlg::CountEntries(int pcbId)
{
    QSqlQuery q;
    q.prepare("select count(*) from PCB_ACTION where PCB_ID = ?");
    q.addBindValue(pcbId);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

void PcbDlg::openTreeMenu(const QPoint& pos)
{
    QMenu menu(this);
    TreeMenu(menu);
    menu.exec(TC_AnalysisAction->viewport()->mapToGlobal(pos));
}

void PcbDlg::TreeMenu(QMenu& menu)
{
    const int c = selectedTreePosition();
    const bool canLink = c > 0;
    const bool canEdit = c > 0;
    // Only an entry without children can be removed. At position 3 with one child, linking and
    // editing are enabled but "Remove" is greyed; at the root or with no selection only "Add
    // analysis" is enabled.
    const bool canRemove = c > 0 && m_treeModel->rowCount(treeNode(c)) == 0;
    const int pcbId = boardId();
    menu.addAction(tr("Add analysis"), this, [this, pcbId] { AddAnalysis(pcbId); });
    menu.addAction(tr("Link an action"), this, [this, pcbId] { LinkAction(pcbId); })->setEnabled(canLink);
    menu.addAction(tr("Edit"), this, &PcbDlg::EditEntry)->setEnabled(canEdit);
    menu.addAction(tr("Remove"), this, &PcbDlg::RemoveEntry)->setEnabled(canRemove);
}

// The parent is a tree position, not a database ID. Cancelling the dialog leaves the database and
// the tree untouched.
void PcbDlg::insertEntry(int pcbId, int actionType, int parent)
{
    ActionDlg dlg(pcbId, actionType, parent, this);
    if (runModal(dlg) != QDialog::Accepted)
        return;
    QString error;
    const bool stored = ActionTree::changeEntries(
        pcbId,
        [&dlg](QString& why) {
            if (dlg.columnMap().insert(Sql::PCB_ACTION))
                return true;
            why = dlg.columnMap().lastError();
            return false;
        },
        &error);
    if (!stored)
        Prompt::information(error);
    LoadTree(pcbId);
}

void PcbDlg::AddAnalysis(int pcbId)
{
    // Type 0 under position 0 puts an analysis directly below the root.
    insertEntry(pcbId, 0, 0);
}

void PcbDlg::LinkAction(int pcbId)
{
    const int position = selectedTreePosition();
    if (position <= 0)
        return;
    // Type 1 goes below the selected node: with position 4 selected, the new entry gets parent 4.
    insertEntry(pcbId, 1, position);
}

void PcbDlg::EditEntry()
{
    const int position = selectedTreePosition();
    if (position <= 0)
        return;
    const int id = treeNode(position).data(Qt::UserRole).toInt();
    ActionDlg dlg(id, this);
    if (!dlg.loaded() || runModal(dlg) != QDialog::Accepted)
        return;
    const int pcbId = boardId();
    ActionTree::changeEntries(pcbId, [&dlg, id](QString&) {
        dlg.columnMap().update(Sql::PCB_ACTION, id);
        return true;
    });
    LoadTree(pcbId);
}

// Expects an entry without children; TreeMenu enables the command only for those.
void PcbDlg::RemoveEntry()
{
    const int position = selectedTreePosition();
    if (position <= 0)
        return;
    if (!Prompt::yesNo(tr("Delete entry ?")))
        return;
    const qint64 id = treeNode(position).data(Qt::UserRole).toLongLong();
    const int pcbId = boardId();
    ActionTree::changeEntries(pcbId, [id](QString&) {
        QSqlQuery q;
        q.prepare("delete from PCB_ACTION where ID = ?");
        q.addBindValue(id);
        q.exec();
        return true;
    });
    LoadTree(pcbId);
}
