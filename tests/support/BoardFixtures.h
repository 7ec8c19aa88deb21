#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class PcbDlg;
class QCheckBox;
class QModelIndex;
class QTreeView;

// Small helpers that put boards and their log entries into the test database.
namespace Fixture {

qint64 maker(const QString& name);
qint64 game(qint64 makerId, const QString& name);
qint64 location(const QString& label);
qint64 pinout(const QString& label, const QString& size);
qint64 origin(const QString& name);
// A board; PINOUT_ID, LOCATION_ID and ORIGIN_ID 0 unless given.
qint64 board(const QVariant& gameId, const QVariant& typeId, const QVariant& stateId, const QString& tag,
             const QString& faults = QString(), const QString& originFaults = QString(),
             const QVariant& locationId = 0);
// A log entry: type 0 analysis, 1 action; date "2012-03-07 10:00:00".
qint64 entry(qint64 pcbId, const QVariant& parentId, const QString& date, const QString& comment,
             const QString& finished = "0", int type = -1);
// A picture of the board; its DATA is a few bytes unless given.
qint64 picture(qint64 pcbId, const QString& label, const QByteArray& data = QByteArray("jpeg"));
// Replaces the fault categories by these labels, given IDs 1, 2, 3 ...
void faults(const QStringList& labels);

// The editor as the board list opens it for an existing board, shown and active;
// null when there is no such board.
std::unique_ptr<PcbDlg> openEditor(qint64 id);

// Clicks a check box on its indicator, as a user does.
void tick(QCheckBox* box);

// The node texts of a tree, one line per node, indented two spaces per level; a
// top-level node the view hides is left out with what hangs under it.
QString treeOutline(QTreeView* tree);
// Clicks a tree's node where the view shows it, as a user does.
void clickNode(QTreeView* tree, const QModelIndex& node);

} // namespace Fixture
