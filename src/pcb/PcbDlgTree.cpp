#include "pcb/ActionDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/core/ActionTree.h"

#include "db/Identifiers.h"
#include "images/MyImages.h"
#include "ui/IntField.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

void PcbDlg::LoadTree(int pcbId)
{
    TC_AnalysisAction->clear();
    m_treeNodes.clear();
    const std::vector<ActionTree::Entry> entries = ActionTree::loadEntries(pcbId);

    // The tree is built detached and handed to the view once: attached, every node
    // added would make the view update itself.
    auto* root = new QTreeWidgetItem({tr("Analysis & Actions")});
    root->setData(0, Qt::UserRole, 0);
    m_treeNodes.push_back(root);

    // One icon of each kind, shared by every node, instead of a pixmap per node.
    const QIcon analysisIcon(QPixmap::fromImage(MyImages::analysis()));
    const QIcon actionIcon(QPixmap::fromImage(MyImages::action()));
    const QIcon actionDoneIcon(QPixmap::fromImage(MyImages::actionDone()));
    for (const ActionTree::Entry& e : entries) {
        auto* node = new QTreeWidgetItem({e.commentary});
        node->setData(0, Qt::UserRole, e.id);
        node->setIcon(0, ActionTree::isAnalysis(e)            ? analysisIcon
                         : ActionTree::isFinished(e.finished) ? actionDoneIcon
                                                              : actionIcon);
        m_treeNodes.push_back(node);
    }
    // Nodes are attached in the walk's order, which reaches every parent before the
    // entries under it (one at a later position too) and keeps children in position order.
    std::vector<QTreeWidgetItem*> above{root};
    for (const ActionTree::Step& step : ActionTree::walk(entries)) {
        above.resize(size_t(step.depth) + 1);
        QTreeWidgetItem* node = m_treeNodes[step.index + 1];
        above.back()->addChild(node);
        above.push_back(node);
    }
    TC_AnalysisAction->addTopLevelItem(root);
    setTreeRootVisible(true);
    TC_AnalysisAction->expandAll();
}

void PcbDlg::setTreeRootVisible(bool visible)
{
    if (!m_treeNodes.empty())
        m_treeNodes.front()->setHidden(!visible);
}

int PcbDlg::treePosition(const QTreeWidgetItem* node) const
{
    if (!node)
        return -1;
    for (int i = 0; i < int(m_treeNodes.size()); ++i)
        if (m_treeNodes[i] == node)
            return i;
    return -1;
}

QTreeWidgetItem* PcbDlg::treeNode(int position) const
{
    return position >= 0 && position < int(m_treeNodes.size()) ? m_treeNodes[position] : nullptr;
}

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
    QTreeWidgetItem* current = TC_AnalysisAction->currentItem();
    const int c = current && !current->isHidden() && current->isSelected() ? treePosition(current) : -1;
    if (c <= 0) {
        canLink = canEdit = canRemove = false;
    } else {
        canLink = canEdit = true;
        canRemove = current->childCount() == 0;
    }
    const int pcbId = boardId();
    menu.addAction(tr("Add analysis"), this, [this, pcbId] { AddAnalysis(pcbId); });
    menu.addAction(tr("Link an action"), this, [this, pcbId] { LinkAction(pcbId); })->setEnabled(canLink);
    menu.addAction(tr("Edit"), this, &PcbDlg::EditEntry)->setEnabled(canEdit);
    menu.addAction(tr("Remove"), this, &PcbDlg::RemoveEntry)->setEnabled(canRemove);
}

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
    insertEntry(pcbId, 0, 0);
}

void PcbDlg::LinkAction(int pcbId)
{
    QTreeWidgetItem* current = TC_AnalysisAction->currentItem();
    const int position = current && current->isSelected() ? treePosition(current) : -1;
    if (position <= 0)
        return;
    insertEntry(pcbId, 1, position);
}

void PcbDlg::EditEntry()
{
    QTreeWidgetItem* current = TC_AnalysisAction->currentItem();
    if (!current || !current->isSelected() || treePosition(current) <= 0)
        return;
    const int id = current->data(0, Qt::UserRole).toInt();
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

void PcbDlg::RemoveEntry()
{
    QTreeWidgetItem* current = TC_AnalysisAction->currentItem();
    if (!current || !current->isSelected() || treePosition(current) <= 0)
        return;
    if (!Prompt::yesNo(tr("Delete entry ?")))
        return;
    const qint64 id = current->data(0, Qt::UserRole).toLongLong();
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
