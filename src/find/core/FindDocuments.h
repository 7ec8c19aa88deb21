#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

// How the index's tables are made from VESK.db, which the index connection has
// attached as "vesk". Each function runs inside the caller's transaction and
// returns false with the database's reason.
namespace FindDocuments {

// The index's format: a find.db of another format is made anew.
inline constexpr int kFormat = 1;

// The columns of VESK.db's tables are read once per attachment; a new attachment
// (another file, an upgrade) forgets them.
void forgetColumns();

// Whether find.db holds the tables of this format (reads only).
bool isCurrent(QSqlDatabase db);
// Makes the tables when find.db is new or of another format.
bool prepare(QSqlDatabase db, QString& error);

// Everything taken again from VESK.db: the copies of log comments and picture
// labels and every board's document.
bool rebuildAll(QSqlDatabase db, QString& error);

// These log entries and pictures copied again (or dropped when gone); the boards
// they belonged to, before and after, are added to `boards`.
bool refreshLog(QSqlDatabase db, const std::vector<qint64>& ids, std::vector<qint64>& boards, QString& error);
bool refreshPictures(QSqlDatabase db, const std::vector<qint64>& ids, std::vector<qint64>& boards,
                     QString& error);

// The boards that show a text of these rows of a reference table (GAME, MAKER,
// PCB_TYPE, PCB_STATE, LOCATION, ORIGIN, PINOUT), added to `boards`.
bool boardsUsing(QSqlDatabase db, const QString& table, const std::vector<qint64>& ids,
                 std::vector<qint64>& boards, QString& error);

// The documents of these boards made again from VESK.db (dropped for boards that are gone).
bool refreshBoards(QSqlDatabase db, const std::vector<qint64>& boards, QString& error);
// Every board's document made again (the copies of log and pictures are kept).
bool refreshAllBoards(QSqlDatabase db, QString& error);

// The rebuild of rebuildAll() in pieces, each a transaction of its own and so a
// short read of VESK.db: with VESK.db in a rollback journal, a reader holds off
// every writer, and VESK's own writes wait at most one piece. Runs outside any
// transaction, on any thread's connection. `step` hears how far it got (`done` of
// `total`) after each piece and stops the work by answering false. Between two
// pieces the index is incomplete: the caller removes its stamp first and stores
// one only after the last piece; what VESK wrote meanwhile the caller applies.
using Step = std::function<bool(qint64 done, qint64 total)>;
bool rebuildInPieces(QSqlDatabase db, const Step& step, QString& error);

qint64 boardCount(QSqlDatabase db);

} // namespace FindDocuments
