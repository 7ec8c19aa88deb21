/*
 * Builds the CSV line of a board straight from a SQLite row, skipping Qt strings where the bytes
 * allow it. The log and picture counts are gathered first, into two lists in ascending board
 * order. The formatter takes those lists over and finds a board's counts in them by binary search,
 * so counting must be finished before the first row is appended. Fault sets and dates are turned
 * into words once and remembered, as many boards share them.
 */
#include "export/core/CsvRows.h"

#include "db/SpreadsheetCell.h"
#include "db/SqliteStatement.h"
#include "pcb/core/ActionTree.h"

#include <QVariant>
#include <algorithm>
#include <charconv>
#include <limits>
#include <sqlite3.h>

namespace CsvRows {

namespace {

// A column's text as Qt reads it: a real number as the shortest text that reads back
// the same, everything else (a text, a whole number, bytes) as SQLite gives it.
std::string_view columnText(sqlite3_stmt* s, int column, std::string& scratch)
{
    // The view returned points into SQLite's own memory or into `scratch`, so it must be used
    // before the statement steps on or `scratch` is filled again.
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT:
        scratch = QVariant(sqlite3_column_double(s, column)).toString().toStdString();
        return scratch;
    default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        // The text is fetched before its length: sqlite3_column_bytes then gives the length of
        // that UTF-8 text.
        return text ? std::string_view(text, size_t(sqlite3_column_bytes(s, column))) : std::string_view();
    }
    }
}

void appendNumber(std::string& out, qint64 n)
{
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so to_chars has room
    // for every value.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}

// The counts of `board` in a list in board order, zero when it has none.
Counted countsOf(const std::vector<Counted>& list, qint64 board)
{
    // The binary search needs the list in ascending board order, as countEveryLog leaves both
    // lists.
    const auto at = std::lower_bound(list.begin(), list.end(), board,
                                     [](const Counted& c, qint64 id) { return c.board < id; });
    return at != list.end() && at->board == board ? *at : Counted{};
}

void appendField(std::string& out, const QString& text)
{
    if (!SpreadsheetCell::looksLikeFormula(text) && !SpreadsheetCell::needsQuotes(text))
        out += text.toStdString();
    else
        out += SpreadsheetCell::csvField(text).toStdString();
}

} // namespace

// The short way for plain ASCII. "Pac-Man" goes in as it is, since a minus sign matters at the
// front alone; "-5", "a;b" and text with a byte from 0x80 up go through appendField, which makes
// the actual decision on guard and quotes. A needless detour there costs time but changes nothing
// in the file.
void appendUtf8Field(std::string& out, std::string_view bytes)
{
    bool plain = bytes.empty() || !(bytes.front() == '=' || bytes.front() == '+' || bytes.front() == '-' ||
                                    bytes.front() == '@' || bytes.front() == '\t' || bytes.front() == '\0');
    for (size_t i = 0; plain && i < bytes.size(); ++i) {
        const char c = bytes[i];
        plain = uchar(c) < 0x80 && c != '"' && c != ',' && c != ';' && c != '\n' && c != '\r';
    }
    if (plain)
        out.append(bytes);
    else
        appendField(out, QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
}

namespace {

// The most log entries counted from one pass over the log in position order (16 bytes
// each); a longer log is sorted by SQLite board by board.
constexpr qint64 kHeldEntries = 2'000'000;

// An entry's PARENT_ID and FINISHED as the count needs them, read straight from SQLite;
// a PARENT_ID that is no whole number goes the way ActionTree reads its value.
void markEntry(const SqliteStatement& log, qint64& position, char& analysis, char& finished)
{
    sqlite3_stmt* s = log.handle();
    if (sqlite3_column_type(s, 1) == SQLITE_INTEGER) {
        position = sqlite3_column_int64(s, 1);
        analysis = position == 0;
    } else {
        const QVariant parent = log.value(1);
        position = ActionTree::positionOf(parent);
        analysis = ActionTree::isAnalysis(parent);
    }
    std::string scratch;
    // NULL counts as finished, and so does any value whose text is not "0". A real 0.0 reads as
    // "0" through columnText and is unfinished like the whole number.
    finished = sqlite3_column_type(s, 2) == SQLITE_NULL || columnText(s, 2, scratch) != "0";
}

// The whole log in position order, which the index on ACTION_DATE gives without a sort,
// each board's entries taken out here.
bool countFromOnePass(QSqlDatabase db, std::vector<Counted>& logs, QString* error)
{
    SqliteStatement log(QStringLiteral("select PCB_ID, PARENT_ID, FINISHED from PCB_ACTION order by ") +
                            ActionTree::positionOrder(),
                        db);
    struct Mark
    {
        qint64 board;
        // The third row (place 2), an unfinished analysis, is stored as 2 << 2 | 1 << 1 | 0 = 10.
        // Two million places shifted by two bits stay far below 2^32.
        quint32 placeAndMarks; // the place in the pass, then analysis and finished
        qint32 position;       // beyond any board's last entry when larger than 2^31
    };
    std::vector<Mark> marks;
    while (log.next()) {
        qint64 position = 0;
        char analysis = 0, finished = 0;
        markEntry(log, position, analysis, finished);
        // Clamping keeps a huge PARENT_ID from wrapping round to the position of a real entry when
        // cut to 32 bits. A negative one becomes 0, but the analysis mark was taken before and
        // does not change.
        marks.push_back({log.integer(0), quint32(marks.size() << 2 | analysis << 1 | finished),
                         qint32(std::clamp<qint64>(position, 0, std::numeric_limits<qint32>::max()))});
    }
    if (log.failed()) {
        *error = log.error();
        return false;
    }
    // The place sits above the two mark bits and is different for each entry, so comparing the
    // packed numbers restores position order within a board, though std::sort is not stable.
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
        return a.board != b.board ? a.board < b.board : a.placeAndMarks < b.placeAndMarks;
    });
    BoardData::LogMarks board;
    for (size_t i = 0; i < marks.size(); ++i) {
        board.positions.push_back(marks[i].position);
        board.analysis.push_back(marks[i].placeAndMarks >> 1 & 1);
        board.finished.push_back(marks[i].placeAndMarks & 1);
        // A board is complete at the last mark or when the next one names another board; testing
        // for the end first keeps marks[i + 1] in range. The boards come out ascending, as
        // countsOf needs.
        if (i + 1 == marks.size() || marks[i + 1].board != marks[i].board) {
            const BoardData::LogCounts c = BoardData::countLog(board);
            logs.push_back({marks[i].board, c.entries, c.openAnalyses});
            board.clear();
        }
    }
    return true;
}

// A log too long for that, sorted by SQLite board by board.
bool countBoardByBoard(QSqlDatabase db, std::vector<Counted>& logs, QString* error)
{
    // Sorting by PCB_ID first lets one board's marks be held at a time and fills `logs` in
    // ascending board order.
    SqliteStatement log(
        QStringLiteral("select PCB_ID, PARENT_ID, FINISHED from PCB_ACTION order by PCB_ID, ") +
            ActionTree::positionOrder(),
        db);
    BoardData::LogMarks marks;
    qint64 board = 0;
    const auto flush = [&] {
        // Nothing is gathered yet when the first row arrives, so the starting value 0 of `board`
        // does not end up as an entry.
        if (marks.positions.empty())
            return;
        const BoardData::LogCounts c = BoardData::countLog(marks);
        logs.push_back({board, c.entries, c.openAnalyses});
        marks.clear();
    };
    while (log.next()) {
        const qint64 id = log.integer(0);
        // The flush must come before `board` changes, because it files the gathered marks under
        // the old ID.
        if (id != board)
            flush();
        board = id;
        qint64 position = 0;
        char analysis = 0, finished = 0;
        markEntry(log, position, analysis, finished);
        marks.positions.push_back(position);
        marks.analysis.push_back(analysis);
        marks.finished.push_back(finished);
    }
    // No further row follows to flush the last board.
    flush();
    if (log.failed()) {
        *error = log.error();
        return false;
    }
    return true;
}

} // namespace

bool countEveryLog(QSqlDatabase db, std::vector<Counted>& logs, std::vector<Counted>& pictures,
                   QString* error)
{
    // The size of the log picks the way of counting: up to and including 2,000,000 entries it is
    // held here, beyond that SQLite sorts it. Both ways append to `logs` without sorting it
    // afterwards, so it must come in empty; `error` must point to a string.
    SqliteStatement entries(QStringLiteral("select count(*) from PCB_ACTION"), db);
    const qint64 total = entries.next() ? entries.integer(0) : 0;
    if (entries.failed()) {
        *error = entries.error();
        return false;
    }
    if (!(total <= kHeldEntries ? countFromOnePass(db, logs, error) : countBoardByBoard(db, logs, error)))
        return false;
    SqliteStatement pictured(QStringLiteral("select PCB_ID, count(*) from PICTURE group by PCB_ID"), db);
    while (pictured.next())
        pictures.push_back({pictured.integer(0), qint32(pictured.integer(1)), 0});
    if (pictured.failed()) {
        *error = pictured.error();
        return false;
    }
    // SQL promises no order for grouped rows without an order by, and countsOf relies on one.
    std::sort(pictures.begin(), pictures.end(),
              [](const Counted& a, const Counted& b) { return a.board < b.board; });
    return true;
}

Formatter::Formatter(std::vector<BoardData::Category> categories, std::vector<Counted> logs,
                     std::vector<Counted> pictures)
    : m_categories(std::move(categories)), m_logs(std::move(logs)), m_pictures(std::move(pictures))
{
}

qint64 Formatter::boardId(sqlite3_stmt* row)
{
    return sqlite3_column_int64(row, 0);
}

// Returns the finished CSV field, quotes included: two fault names joined by "; " hold a semicolon
// and are therefore quoted. The reference points into the cache, which may be emptied by a later
// call, so it has to be copied out at once.
const std::string& Formatter::inWords(Words& cache, std::string_view stored, bool date)
{
    const auto at = cache.find(stored);
    if (at != cache.end())
        return at->second;
    // Emptying the cache when it has outgrown the limit bounds its memory at 4097 entries, even if
    // nearly every board has a text of its own.
    if (cache.size() > 4096)
        cache.clear();
    const QString text = QString::fromUtf8(stored.data(), qsizetype(stored.size()));
    std::string words;
    appendField(words, date ? BoardData::isoDate(text)
                            : BoardData::faultNames(m_categories, text).join(QStringLiteral("; ")));
    return cache.emplace(std::string(stored), std::move(words)).first->second;
}

// The column numbers follow the order of the board statement, and the fields written follow
// CsvExport::headerTexts: 16 from the row (0 to 15) and three counts make its 19 columns. A change
// to one needs the same change in the others.
void Formatter::append(std::string& out, sqlite3_stmt* b)
{
    std::string scratch;
    const qint64 id = boardId(b);
    appendNumber(out, id);
    for (int column = 1; column <= 8; ++column) {
        out += ',';
        appendUtf8Field(out, columnText(b, column, scratch));
    }
    for (int column : {9, 10}) {
        out += ',';
        out += inWords(m_faults, columnText(b, column, scratch), false);
    }
    // The comma goes out before the NULL test, so that a board without a test date keeps an empty
    // field and the later columns do not shift.
    out += ',';
    if (sqlite3_column_type(b, 11) != SQLITE_NULL)
        out += inWords(m_dates, columnText(b, 11, scratch), true);
    for (int column = 12; column <= 15; ++column) {
        out += ',';
        appendUtf8Field(out, columnText(b, column, scratch));
    }
    // A board with no log is not in the list and gets 0 for both numbers.
    const Counted counts = countsOf(m_logs, id);
    out += ',';
    appendNumber(out, counts.first);
    out += ',';
    appendNumber(out, counts.second);
    out += ',';
    appendNumber(out, countsOf(m_pictures, id).first);
    out += "\r\n";
}

} // namespace CsvRows
