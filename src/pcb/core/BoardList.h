#pragma once

#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <vector>

// The rows of the board list: every board, also one whose game, maker, type, state or
// location row is missing (those cells are empty), so that no board becomes unreachable.
namespace BoardList {

struct Row
{
    qint64 id = 0;
    QString game; // "maker - game"
    QColor ink;   // invalid: no colour
    QColor paper;
    QString type;
    QString tag;
    QString location;
};

struct Filter
{
    int state = 0;           // PCB_STATE.ID, 0 for every state
    std::vector<int> faults; // categories that must all be marked present now
    bool ascending = true;   // maker/game order
};

// The "Game" cell: "maker - game", or whichever of the two exists.
QString gameText(const QVariant& maker, const QVariant& game);

// The statement for `filter`; its bound values are, in order, the state (when set) and
// one LIKE pattern per fault category.
QString statement(const Filter& filter);
std::vector<Row> load(const Filter& filter, QSqlDatabase db = QSqlDatabase::database());

// Deletes the board's log entries, its pictures and its row in one transaction: all or
// nothing. False with the database's error text when something failed.
bool removeBoard(qint64 id, QString* error = nullptr, QSqlDatabase db = QSqlDatabase::database());

} // namespace BoardList
