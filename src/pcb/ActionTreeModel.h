#pragma once

#include "pcb/core/ActionTree.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <string>
#include <vector>

// The board's log as the editor's tree shows it: the root "Analysis & Actions" at tree
// position 0 and every entry, at its position, under the one it hangs from. Each node
// is a small record; its text and icon are read only when the view shows it.
class ActionTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ActionTreeModel(QObject* parent = nullptr);

    // The root and the board's entries, read from the database, in one reset.
    void load(qint64 pcbId, const QSqlDatabase& db = QSqlDatabase::database());
    // The node at a tree position; invalid when there is none (no tree loaded yet).
    QModelIndex node(int position) const;
    // The tree position of a node, -1 for none.
    int position(const QModelIndex& node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node
    {
        int parent = -1; // tree position, -1 above the root
        int row = 0;     // among the parent's children
        int firstChild = 0;
        int childCount = 0;
    };
    // What the tree shows of an entry: its text is kept as SQLite gives it, in UTF-8, in
    // one block for all, and made a text only for the rows painted.
    enum class Kind : quint8 { Analysis, Action, ActionDone };
    struct Shown
    {
        qint64 id = 0;
        qsizetype textStart = 0; // in m_texts; or, with textSize -1, in m_odd
        qsizetype textSize = 0;
        Kind kind = Kind::Action;
    };
    std::vector<Shown> m_entries; // in position order
    std::string m_texts;
    // The texts whose UTF-8 Qt does not read as SQLite gives them, and those stored as no
    // text, read as the other lists read them.
    std::vector<QString> m_odd;
    std::vector<Node> m_nodes;   // by tree position, m_nodes[0] the root
    std::vector<int> m_children; // every node's children, each node's in one run
    QIcon m_analysis, m_action, m_actionDone;
};
