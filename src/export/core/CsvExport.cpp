#include "export/core/CsvExport.h"

#include "db/SpreadsheetCell.h"
#include "db/SqliteHandle.h"
#include "db/SqliteStatement.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"
#include "export/core/CsvRows.h"

#include <QCoreApplication>
#include <QSqlError>
#include <algorithm>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace CsvExport {

std::vector<const char*> headerTexts()
{
    return {
        QT_TRANSLATE_NOOP("CsvExport", "ID"),
        QT_TRANSLATE_NOOP("CsvExport", "Maker"),
        QT_TRANSLATE_NOOP("CsvExport", "Game"),
        QT_TRANSLATE_NOOP("CsvExport", "Type"),
        QT_TRANSLATE_NOOP("CsvExport", "State"),
        QT_TRANSLATE_NOOP("CsvExport", "Tag"),
        QT_TRANSLATE_NOOP("CsvExport", "Location"),
        QT_TRANSLATE_NOOP("CsvExport", "Origin"),
        QT_TRANSLATE_NOOP("CsvExport", "Pinout"),
        QT_TRANSLATE_NOOP("CsvExport", "Current faults"),
        QT_TRANSLATE_NOOP("CsvExport", "Faults on arrival"),
        QT_TRANSLATE_NOOP("CsvExport", "Last test"),
        QT_TRANSLATE_NOOP("CsvExport", "ROM name"),
        QT_TRANSLATE_NOOP("CsvExport", "Section"),
        QT_TRANSLATE_NOOP("CsvExport", "CRC-32"),
        QT_TRANSLATE_NOOP("CsvExport", "Signature"),
        QT_TRANSLATE_NOOP("CsvExport", "Log entries"),
        QT_TRANSLATE_NOOP("CsvExport", "Open analyses"),
        QT_TRANSLATE_NOOP("CsvExport", "Pictures"),
    };
}

QStringList header()
{
    QStringList list;
    for (const char* n : headerTexts())
        list << QCoreApplication::translate("CsvExport", n);
    return list;
}

namespace {

// Appends one field to a row; most fields need neither guard nor quotes and go in
// as they are.
void appendField(QByteArray& out, QStringView text)
{
    if (!SpreadsheetCell::looksLikeFormula(text) && !SpreadsheetCell::needsQuotes(text))
        out += text.toUtf8();
    else
        out += SpreadsheetCell::csvField(text).toUtf8();
}

} // namespace

QByteArray field(const QString& text)
{
    QByteArray out;
    appendField(out, text);
    return out;
}

namespace {

using CsvRows::Formatter;

// Everything the export reads comes from one read transaction on its one connection,
// so that a write another program makes meanwhile is in the file whole or not at all.
// A connection already in a transaction keeps to it.
class ReadSnapshot
{
public:
    explicit ReadSnapshot(sqlite3* db) : m_db(db), m_began(sqlite3_get_autocommit(db) && exec("BEGIN")) {}
    ~ReadSnapshot()
    {
        if (m_began && !exec("COMMIT"))
            exec("ROLLBACK");
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    bool exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3* m_db;
    bool m_began;
};

// A statement read straight from SQLite with the selection's values bound.
std::unique_ptr<SqliteStatement> prepared(const QString& sql, const QVariantList& binds, QSqlDatabase db)
{
    auto statement = std::make_unique<SqliteStatement>(sql, db);
    for (int i = 0; i < int(binds.size()); ++i)
        statement->bind(i + 1, binds[i]);
    return statement;
}

// The rows go to the file in pieces of this size.
constexpr size_t kPieceBytes = 256 * 1024;
// The most the rows of boards put in order here may hold (a little more than the
// bytes of 200,000 ordinary boards), and the bytes a board is reckoned at before
// trying it.
constexpr size_t kHeldBytes = 32 * 1024 * 1024;
constexpr qint64 kReckonedBytes = 160;

// Hands `out` to the file once it holds a piece (or at all when `all`); false once a
// write failed.
bool put(WholeFile::Stream& file, std::string& out, bool all = false)
{
    if (out.empty() || (!all && out.size() < kPieceBytes))
        return true;
    const bool ok = file.write(QByteArray::fromRawData(out.data(), qsizetype(out.size())));
    out.clear();
    return ok;
}

enum class Ended { Written, TooLarge, Failed };

struct Run
{
    QSqlDatabase db;
    Formatter& rows;
    WholeFile::Stream& file;
    std::string& out;
    qint64 total = 0;
    qint64 done = 0;
    const BoardData::Progress& progress;
    QString why;

    bool goOn()
    {
        if (progress && done % 1000 == 0 && !progress(done, total)) {
            why = BoardData::cancelledText();
            return false;
        }
        ++done;
        return true;
    }
};

// Every board, read in the order SQLite keeps them and put in maker/game order here:
// SQLite would otherwise sort every row whole, which costs more than reading it. Each
// game's place in that order comes from SQLite, so that names compare as they do
// there; a board's place is its game's, then its ID. TooLarge when the rows would
// hold more than kHeldBytes, before anything was written.
Ended inOwnOrder(Run& run)
{
    SqliteStatement places(BoardData::gamePlaceStatement(), run.db);
    std::vector<std::pair<qint64, qint64>> placeOf;
    qint64 noGame = 0;
    while (places.next()) {
        placeOf.emplace_back(places.integer(0), places.integer(1));
        if (places.integer(2))
            noGame = places.integer(1);
    }
    SqliteStatement boards(BoardData::storedOrderStatement(), run.db);
    for (const SqliteStatement* statement : {&places, &boards})
        if (statement->failed()) {
            run.why = statement->error();
            return Ended::Failed;
        }
    std::sort(placeOf.begin(), placeOf.end());
    const auto placeOfGame = [&](sqlite3_stmt* b) {
        // A GAME_ID that is no whole number names no game, as in the join.
        if (sqlite3_column_type(b, 16) != SQLITE_INTEGER)
            return noGame;
        const qint64 game = sqlite3_column_int64(b, 16);
        const auto at = std::lower_bound(placeOf.begin(), placeOf.end(), std::pair(game, qint64(0)));
        return at != placeOf.end() && at->first == game ? at->second : noGame;
    };

    struct Line
    {
        qint64 place;
        qint64 id;
        quint32 at, size;
    };
    std::vector<Line> lines;
    lines.reserve(size_t(run.total));
    std::string held;
    held.reserve(size_t(std::min<qint64>(qint64(kHeldBytes), run.total * kReckonedBytes)));
    sqlite3_stmt* b = boards.handle();
    while (boards.next()) {
        if (!run.goOn())
            return Ended::Failed;
        const size_t at = held.size();
        run.rows.append(held, b);
        if (held.size() > kHeldBytes)
            return Ended::TooLarge;
        lines.push_back({placeOfGame(b), Formatter::boardId(b), quint32(at), quint32(held.size() - at)});
    }
    if (boards.failed()) {
        run.why = boards.error();
        return Ended::Failed;
    }
    std::sort(lines.begin(), lines.end(), [](const Line& x, const Line& y) {
        return x.place != y.place ? x.place < y.place : x.id < y.id;
    });
    for (const Line& line : lines) {
        run.out.append(held, line.at, line.size);
        if (!put(run.file, run.out))
            break; // the commit says why
    }
    return Ended::Written;
}

// The boards in the order the selection's statement gives them, each row written and
// forgotten.
Ended inStatementOrder(Run& run, const BoardData::Selection& selection)
{
    const std::unique_ptr<SqliteStatement> boards =
        prepared(selection.boardStatement(), selection.binds(), run.db);
    sqlite3_stmt* b = boards->handle();
    while (boards->next()) {
        if (!run.goOn())
            return Ended::Failed;
        run.rows.append(run.out, b);
        if (!put(run.file, run.out))
            break; // the commit says why
    }
    if (boards->failed()) {
        run.why = boards->error();
        return Ended::Failed;
    }
    return Ended::Written;
}

} // namespace

bool write(const QString& path, const std::optional<std::vector<qint64>>& ids, int* rows, QString* error,
           QSqlDatabase db, const BoardData::Progress& progress)
{
    const auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    sqlite3* handle = sqliteHandle(db);
    if (!handle)
        return failed(db.lastError().text());
    const ReadSnapshot snapshot(handle);
    // A board at a time. What the rows count of each board's log and pictures is read
    // first, in one pass each, and kept as 16 bytes a board that has any (16 MiB for a
    // million boards with a log): the boards' own order would make SQLite sort the
    // whole log by maker and game.
    const BoardData::Selection selection(ids);
    qint64 total = 0;
    {
        const std::unique_ptr<SqliteStatement> count =
            prepared(selection.countStatement(), selection.binds(), db);
        total = count->next() ? count->integer(0) : 0;
        if (count->failed())
            return failed(count->error());
    }
    QString why;
    std::vector<CsvRows::Counted> logs, pictures;
    if (!CsvRows::countEveryLog(db, logs, pictures, &why))
        return failed(why);
    Formatter formatter(BoardData::categories(db), std::move(logs), std::move(pictures));

    WholeFile::Stream file(path);
    if (!file.open(error))
        return false;
    std::string out = "\xEF\xBB\xBF";
    const QStringList names = header();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i)
            out += ',';
        out += field(names[i]).toStdString();
    }
    out += "\r\n";
    Run run{db, formatter, file, out, total, 0, progress, {}};
    Ended ended = Ended::TooLarge;
    if (!ids && total * kReckonedBytes <= qint64(kHeldBytes))
        ended = inOwnOrder(run);
    if (ended == Ended::TooLarge) {
        run.done = 0;
        ended = inStatementOrder(run, selection);
    }
    if (ended == Ended::Failed)
        return failed(run.why);
    put(file, out, true);
    if (!file.commit(error))
        return false; // the unfinished file went with it
    if (rows)
        *rows = int(run.done);
    return true;
}

} // namespace CsvExport
