#pragma once

#include <QString>
#include <utility>
#include <vector>

struct sqlite3;

// The index's own SQL function found_text(board_text): for one row of a full-text
// match, every column in which the query's words occur, each with the words and a
// few words around them, read from the match's positions. Only the columns that
// hold a word are read and cut, so it costs nothing for the others.
namespace FoundText {

// Marks around a found word.
inline constexpr char kStart = '\x02';
inline constexpr char kEnd = '\x03';

// The columns a row of the board list shows (state, maker, game, type, tag,
// location) come first, numbered from kListField, unless they are NULL.
inline constexpr int kListColumns[] = {0, 1, 2, 3, 5, 6};
inline constexpr int kListField = 100;

// found_text(board_text) cuts every row; found_text(board_text, n) only the first
// n rows of its statement and gives NULL for the others.
// Adds found_text to the connection; false when SQLite has no FTS5.
bool install(sqlite3* connection);

// The function's result as (column, text) pairs in column order.
std::vector<std::pair<int, QString>> parse(const QString& result);

} // namespace FoundText
