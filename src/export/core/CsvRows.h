#pragma once

#include "export/core/BoardData.h"

#include <QSqlDatabase>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

// The CSV export's rows, made straight from SQLite's bytes: a board's fields as UTF-8
// as they are stored, the log's and the pictures' counts of every board read once.
namespace CsvRows {

// What a row says of a board's log, or of its pictures: 16 bytes a board that has any.
struct Counted
{
    qint64 board = 0;
    qint32 first = 0;  // log entries, or pictures
    qint32 second = 0; // open analyses
};

// The counts of every board that has log entries (the log read once, board by board
// in position order) and of every board that has pictures (counted by SQLite), each
// list in board ID order.
bool countEveryLog(QSqlDatabase db, std::vector<Counted>& logs, std::vector<Counted>& pictures,
                   QString* error);

// Appends one field given as UTF-8. Plain ASCII that SpreadsheetCell would leave as
// it is (nearly every field: no quote, comma, semicolon or line break, no formula
// start) is copied as it is; anything else goes through SpreadsheetCell's one rule.
void appendUtf8Field(std::string& out, std::string_view bytes);

// Makes the rows of boards read by a board statement (BoardData's columns).
class Formatter
{
public:
    Formatter(std::vector<BoardData::Category> categories, std::vector<Counted> logs,
              std::vector<Counted> pictures);
    // The board ID of the statement's current row.
    static qint64 boardId(sqlite3_stmt* row);
    // Appends the current row's line, CRLF included.
    void append(std::string& out, sqlite3_stmt* row);

private:
    // A cache of what repeats across boards (fault sets, dates): each distinct stored
    // text is put in words once. Bounded, so that a collection of all-different values
    // costs time, never memory.
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Words = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
    const std::string& inWords(Words& cache, std::string_view stored, bool date);

    std::vector<BoardData::Category> m_categories;
    std::vector<Counted> m_logs, m_pictures;
    Words m_faults, m_dates;
};

} // namespace CsvRows
