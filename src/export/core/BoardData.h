#pragma once

#include "pcb/core/ActionTree.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// What the exports and the printable report read of a board, in words: names
// instead of keys, fault sets as category names, dates as dates.
namespace BoardData {

// Told how far a long write got (done of total steps); returning false stops it,
// and the write then leaves nothing behind.
using Progress = std::function<bool(qint64 done, qint64 total)>;
// The error text of a write that the user stopped.
QString cancelledText();

struct Board
{
    qint64 id = 0;
    QString maker, game, type, state, tag, location, origin, pinout;
    QString faultText, originFaultText; // as stored
    QVariant lastTest;                  // as stored: NULL or "2012-03-07"
    QString romName, section, crc32, signature;
};

// Every board in maker/game order (then ID), or only those of `ids` in that order.
// Boards whose game, maker, type, state or other rows are missing come with empty
// names, as the board list shows them.
std::vector<Board> loadBoards(const std::optional<std::vector<qint64>>& ids = std::nullopt,
                              QSqlDatabase db = QSqlDatabase::database());
// The statement loadBoards runs (benchmarks fetch it alone for their reference);
// with boundIds >= 0 it takes that many board IDs as bound values.
QString boardStatement(int boundIds = -1);

// The fault categories, ID and label, in label order.
struct Category
{
    int id = 0;
    QString label;
};
std::vector<Category> categories(QSqlDatabase db = QSqlDatabase::database());
// The labels of the categories a fault-set text marks present, in label order.
QStringList faultNames(const std::vector<Category>& categories, const QString& faultSet);

// A date as stored in ISO 8601 ("2012-03-07"); a text that is no date stays as it
// is, so that the export loses nothing; NULL gives an empty text.
QString isoDate(const QVariant& stored);
// A date-time as stored in ISO 8601 ("2012-03-07T10:00:00"), the same way.
QString isoDateTime(const QVariant& stored);

struct LogCounts
{
    int entries = 0;
    // Analyses with no finished action anywhere under them in the tree.
    int openAnalyses = 0;
};

// Counts one board's log from its entries' PARENT_ID and FINISHED values in position
// order, analyses and finished entries as ActionTree tells them.
LogCounts countLog(const std::vector<QVariant>& parentIds, const std::vector<QVariant>& finished);
LogCounts countLog(const std::vector<ActionTree::Entry>& entries);
// The counts of every board that has log entries, from one pass over PCB_ACTION.
std::unordered_map<qint64, LogCounts> logCounts(QSqlDatabase db = QSqlDatabase::database());
// The statement logCounts runs.
QString logStatement();
// The number of pictures of every board that has any.
std::unordered_map<qint64, int> pictureCounts(QSqlDatabase db = QSqlDatabase::database());
QString pictureCountStatement();

} // namespace BoardData
