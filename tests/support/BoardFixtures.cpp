/*
 * Puts rows straight into the test database and operates widgets the way a user would. The row
 * helpers share one insert function that returns the new ID, which callers pass on to link a game
 * to its maker or a log entry to its board. The widget helpers work out where an item is drawn and
 * click there, so the widget has to be laid out first.
 */
#include "support/BoardFixtures.h"

#include "db/Identifiers.h"
#include "pcb/PcbDlg.h"

#include <QApplication>

#include <QCheckBox>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeView>

namespace {

// Values are bound in the order of the question marks. A failing statement ends the test program,
// so callers need not check the ID.
qint64 insert(const QString& statement, const QVariantList& binds)
{
    QSqlQuery q;
    q.prepare(statement);
    for (const QVariant& v : binds)
        q.addBindValue(v);
    if (!q.exec())
        qFatal("fixture insert failed: %s", qPrintable(statement));
    return q.lastInsertId().toLongLong();
}

// Writes the node before its children, following column 0 only. The node must be valid, since an
// invalid index has no model; at depth 2 the text gets four spaces.
void outline(const QModelIndex& node, int depth, QString& out)
{
    out += QString(depth * 2, ' ') + node.data().toString() + '\n';
    const QAbstractItemModel* model = node.model();
    for (int i = 0; i < model->rowCount(node); ++i)
        outline(model->index(i, 0, node), depth + 1, out);
}

} // namespace

namespace Fixture {

qint64 maker(const QString& name)
{
    return insert("insert into MAKER (MAKER_NAME) values (?)", {name});
}

qint64 game(qint64 makerId, const QString& name)
{
    return insert("insert into GAME (MAKER_ID, GAME_NAME) values (?, ?)", {makerId, name});
}

qint64 location(const QString& label)
{
    return insert("insert into LOCATION (LABEL) values (?)", {label});
}

qint64 pinout(const QString& label, const QString& size)
{
    return insert("insert into PINOUT (LABEL, PIN_SIZE) values (?, ?)", {label, size});
}

qint64 origin(const QString& name)
{
    return insert("insert into ORIGIN (ORIGIN) values (?)", {name});
}

// An empty QVariant is stored as NULL, which is not the same as the 0 that locationId defaults to.
// PINOUT_ID and ORIGIN_ID are fixed at 0 here.
qint64 board(const QVariant& gameId, const QVariant& typeId, const QVariant& stateId, const QString& tag,
             const QString& faults, const QString& originFaults, const QVariant& locationId)
{
    return insert("insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, PCB_FAULT_OPTION, "
                  "PCB_ORIGIN_FAULT_OPTION, LOCATION_ID, PINOUT_ID, ORIGIN_ID) values (?,?,?,?,?,?,?,0,0)",
                  {gameId, typeId, stateId, tag, faults, originFaults, locationId});
}

qint64 entry(qint64 pcbId, const QVariant& parentId, const QString& date, const QString& comment,
             const QString& finished, int type)
{
    // Without a type, the parent decides: a null or 0 parent gives 0, parent 5 gives 1. A type of
    // 0 or more is stored as given.
    if (type < 0)
        type = parentId.toInt() == 0 ? 0 : 1;
    return insert(
        "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (?,?,?,?,?,?)",
        {pcbId, parentId, date, comment, finished, type});
}

qint64 picture(qint64 pcbId, const QString& label, const QByteArray& data)
{
    return insert("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)", {label, data, pcbId});
}

void faults(const QStringList& labels)
{
    // The old rows go first, as the IDs start again from 1 on each call.
    QSqlQuery().exec("delete from PCB_FAULT");
    for (int i = 0; i < labels.size(); ++i)
        insert("insert into PCB_FAULT (ID, LABEL) values (?, ?)", {i + 1, labels[i]});
}

void tick(QCheckBox* box)
{
    QStyleOptionButton option;
    // The style needs the box's size and state to place the indicator.
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

QString treeOutline(QTreeView* tree)
{
    QString out;
    const QAbstractItemModel* model = tree->model();
    // Only top-level rows are checked for being hidden; outline() reads the model and includes
    // hidden children.
    for (int i = 0; i < model->rowCount(); ++i)
        if (!tree->isRowHidden(i, QModelIndex()))
            outline(model->index(i, 0), 0, out);
    return out;
}

void clickNode(QTreeView* tree, const QModelIndex& node)
{
    // visualRect() is in viewport coordinates, so the click goes to the viewport. The node's
    // parents must be expanded and the node scrolled into view.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(node).center());
}

std::unique_ptr<PcbDlg> openEditor(qint64 id)
{
    auto d = std::make_unique<PcbDlg>(1);
    // The record is loaded before the fault options are created; on failure the unique_ptr deletes
    // the dialog.
    if (!d->columnMap().load(Sql::PCB, id))
        return nullptr;
    d->CreateFaultOptions();
    d->show();
    QApplication::setActiveWindow(d.get());
    return d;
}

} // namespace Fixture
