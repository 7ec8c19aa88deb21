#include "pcb/ActionTreeModel.h"

#include "db/ShownText.h"
#include "db/SqliteStatement.h"
#include "images/MyImages.h"

#include <QCoreApplication>
#include <QPixmap>
#include <sqlite3.h>

ActionTreeModel::ActionTreeModel(QObject* parent)
    : QAbstractItemModel(parent), m_analysis(QPixmap::fromImage(MyImages::analysis())),
      m_action(QPixmap::fromImage(MyImages::action())),
      m_actionDone(QPixmap::fromImage(MyImages::actionDone()))
{
}

void ActionTreeModel::load(qint64 pcbId, const QSqlDatabase& db)
{
    beginResetModel();
    m_entries.clear();
    m_texts.clear();
    m_odd.clear();
    // Each entry's PARENT_ID as a position, 0 for one that is no number.
    std::vector<qint64> positions;
    {
        // Read straight from SQLite: Qt's driver would have every text converted to
        // UTF-16 first, which costs more than all the rest of reading a long log. Only
        // the texts of the rows shown are ever converted.
        SqliteStatement q("select PCB_ACTION.ID, PCB_ACTION.PARENT_ID, PCB_ACTION.FINISHED, "
                          "PCB_ACTION.COMMENTARY from PCB_ACTION where PCB_ID = ? order by " +
                              ActionTree::positionOrder(),
                          db);
        q.bind(1, pcbId);
        sqlite3_stmt* s = q.handle();
        while (q.next()) {
            Shown e;
            e.id = sqlite3_column_int64(s, 0);
            // A whole number, as nearly every PARENT_ID is, is its own position; anything
            // else reads as the other lists read it.
            bool analysis = false;
            switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER:
                positions.push_back(sqlite3_column_int64(s, 1));
                analysis = positions.back() == 0;
                break;
            case SQLITE_NULL:
                positions.push_back(0);
                break;
            default: {
                const QVariant parentId = q.value(1);
                positions.push_back(ActionTree::positionOf(parentId));
                analysis = ActionTree::isAnalysis(parentId);
            }
            }
            const int finished = q.digit(2);
            const bool done = finished == 1 || (finished < 0 && ActionTree::isFinished(q.value(2)));
            e.kind = analysis ? Kind::Analysis : done ? Kind::ActionDone : Kind::Action;
            // A text that Qt's decoder reads from its UTF-8 as it is stored is kept as those
            // bytes.
            const bool text = sqlite3_column_type(s, 3) == SQLITE_TEXT;
            const QByteArrayView bytes(text ? reinterpret_cast<const char*>(sqlite3_column_text(s, 3))
                                            : nullptr,
                                       text ? sqlite3_column_bytes(s, 3) : 0);
            if (text && SqliteStatement::readsAsStored(bytes)) {
                e.textStart = qsizetype(m_texts.size());
                e.textSize = bytes.size();
                m_texts.append(bytes.data(), size_t(bytes.size()));
            } else {
                e.textStart = qsizetype(m_odd.size());
                e.textSize = -1;
                m_odd.push_back(q.text(3));
            }
            m_entries.push_back(e);
        }
    }
    const int count = int(m_entries.size()) + 1;
    m_nodes.assign(size_t(count), Node{});
    // The walk reaches every parent before the entries under it (one at a later
    // position too) and keeps children in position order: their rows, in that order.
    const std::vector<ActionTree::Step> steps = ActionTree::walk(ActionTree::parentIndices(positions));
    std::vector<int> above{0};
    for (const ActionTree::Step& step : steps) {
        above.resize(size_t(step.depth) + 1);
        const int node = step.index + 1;
        Node& parent = m_nodes[size_t(above.back())];
        m_nodes[size_t(node)].parent = above.back();
        m_nodes[size_t(node)].row = parent.childCount++;
        above.push_back(node);
    }
    // Each node's children in one run of m_children, in row order.
    int next = 0;
    for (Node& n : m_nodes) {
        n.firstChild = next;
        next += n.childCount;
    }
    m_children.assign(size_t(next), 0);
    for (int node = 1; node < count; ++node) {
        const Node& n = m_nodes[size_t(node)];
        if (n.parent >= 0)
            m_children[size_t(m_nodes[size_t(n.parent)].firstChild + n.row)] = node;
    }
    endResetModel();
}

QModelIndex ActionTreeModel::node(int position) const
{
    if (position < 0 || position >= int(m_nodes.size()))
        return {};
    return createIndex(m_nodes[size_t(position)].row, 0, quintptr(position));
}

int ActionTreeModel::position(const QModelIndex& node) const
{
    if (!node.isValid() || node.model() != this)
        return -1;
    return int(node.internalId());
}

QModelIndex ActionTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0 || m_nodes.empty())
        return {};
    if (!parent.isValid())
        return row == 0 ? node(0) : QModelIndex();
    const Node& p = m_nodes[size_t(position(parent))];
    if (row >= p.childCount)
        return {};
    return createIndex(row, 0, quintptr(m_children[size_t(p.firstChild + row)]));
}

QModelIndex ActionTreeModel::parent(const QModelIndex& child) const
{
    const int p = position(child);
    return p > 0 ? node(m_nodes[size_t(p)].parent) : QModelIndex();
}

int ActionTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_nodes.empty() ? 0 : 1;
    return parent.column() == 0 ? m_nodes[size_t(position(parent))].childCount : 0;
}

int ActionTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool ActionTreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant ActionTreeModel::data(const QModelIndex& index, int role) const
{
    const int p = position(index);
    if (p < 0)
        return {};
    if (p == 0) {
        if (role == Qt::DisplayRole)
            return QCoreApplication::translate("PcbDlg", "Analysis & Actions");
        if (role == Qt::UserRole)
            return 0;
        return {};
    }
    const Shown& e = m_entries[size_t(p - 1)];
    switch (role) {
    case Qt::DisplayRole:
        return ShownText::cell(e.textSize < 0 ? m_odd[size_t(e.textStart)]
                                              : QString::fromUtf8(m_texts.data() + e.textStart, e.textSize));
    case Qt::DecorationRole:
        return e.kind == Kind::Analysis ? m_analysis : e.kind == Kind::ActionDone ? m_actionDone : m_action;
    case Qt::UserRole:
        return e.id;
    default:
        return {};
    }
}

Qt::ItemFlags ActionTreeModel::flags(const QModelIndex& index) const
{
    const int p = position(index);
    if (p < 0)
        return Qt::NoItemFlags;
    // A node without children says so: expanding the whole tree then passes over it,
    // where it would otherwise record every action as expanded. Adding an entry under
    // it loads the tree again.
    const Qt::ItemFlags leaf =
        m_nodes[size_t(p)].childCount == 0 ? Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | leaf;
}
