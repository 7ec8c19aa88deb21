#pragma once

#include "pcb/core/ActionTree.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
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

// Which boards an export reads and in which order: every board in maker/game order
// (then ID), or those of `ids` in the order given (a board named twice comes once, at
// its first place). Every statement built here gives its rows in that order, so that
// a board's fields, its log and its pictures are read side by side in one pass each,
// and nothing of the collection is held at once.
class Selection
{
public:
    explicit Selection(const std::optional<std::vector<qint64>>& ids = std::nullopt);

    // The board fields loadBoards reads, one row a board.
    QString boardStatement() const;
    // The rows of `table` (which has PCB_ID) under the chosen boards: PCB_ID, then
    // `columns`, a board's rows together in board order, then in the order `within`.
    QString rowsStatement(const QString& table, const QString& columns, const QString& within) const;
    // The number of chosen boards that exist.
    QString countStatement() const;
    // The values the statements bind, in order (the IDs as one JSON array).
    QVariantList binds() const { return m_binds; }
    // The chosen boards joined to their game and maker, for a from clause.
    QString source() const;

private:
    QString order() const;
    bool m_ids = false;
    QVariantList m_binds;
};

// Reads the boards of a Selection one at a time.
class BoardReader
{
public:
    BoardReader(const Selection& selection, QSqlDatabase db);
    // False with the reason in *error when the statement failed.
    bool exec(QString* error = nullptr);
    // The next board, false after the last.
    bool next(Board& board);

private:
    QSqlQuery m_query;
    Selection m_selection;
};

// Every chosen board, in the selection's order (for a few boards; an export reads
// them one at a time through BoardReader). Boards whose game, maker, type, state or
// other rows are missing come with empty names, as the board list shows them.
std::vector<Board> loadBoards(const std::optional<std::vector<qint64>>& ids = std::nullopt,
                              QSqlDatabase db = QSqlDatabase::database());
// The statement the whole collection's board fields are read with.
QString boardStatement();
// Every board's fields as boardStatement() reads them, then PCB.GAME_ID, in the order
// SQLite keeps the boards: no sort.
QString storedOrderStatement();
// The place of each game in boardStatement()'s maker/game order, for putting boards
// read in stored order into that order: GAME.ID, the place (from 1; games whose maker
// and game names compare equal share one), and whether both names are NULL (as for a
// board without a game, which comes first).
QString gamePlaceStatement();
// The board fields, in the order BoardReader and boardStatement() give them.
void boardAt(const QSqlQuery& q, Board& b);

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
// A board's entries as the count needs them, in position order: each PARENT_ID as
// ActionTree::positionOf reads it, and whether ActionTree tells the entry an analysis
// and finished.
struct LogMarks
{
    std::vector<qint64> positions;
    std::vector<char> analysis, finished;
    void clear()
    {
        positions.clear();
        analysis.clear();
        finished.clear();
    }
};
LogCounts countLog(const LogMarks& entries);
LogCounts countLog(const std::vector<ActionTree::Entry>& entries);
// Every board's log in one grouped statement (entries and their PARENT_ID and
// FINISHED values), the least a count of every board's log reads.
QString groupedLogStatement();

} // namespace BoardData
