#include "export/core/CsvExport.h"

#include "db/SpreadsheetCell.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"

#include "db/SqliteHandle.h"
#include "db/SqliteStatement.h"
#include "pcb/core/ActionTree.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>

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

// A statement read straight from SQLite with the selection's values bound: the export
// reads every field of every board as UTF-8 text and writes it as it is.
std::unique_ptr<SqliteStatement> prepared(const QString& sql, const QVariantList& binds, QSqlDatabase db)
{
    auto statement = std::make_unique<SqliteStatement>(sql, db);
    for (int i = 0; i < int(binds.size()); ++i)
        statement->bind(i + 1, binds[i]);
    return statement;
}

// A column's text as Qt reads it: a real number as the shortest text that reads back
// the same, everything else (a text, a whole number, bytes) as SQLite gives it.
QByteArrayView columnText(sqlite3_stmt* s, int column, QByteArray& scratch)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_FLOAT:
        scratch = QVariant(sqlite3_column_double(s, column)).toString().toUtf8();
        return scratch;
    default:
        return QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                              sqlite3_column_bytes(s, column));
    }
}

// Appends one field given as UTF-8. Plain ASCII that SpreadsheetCell would leave as
// it is (nearly every field: no quote, comma, semicolon or line break, no formula
// start) is copied as it is; anything else goes through SpreadsheetCell's one rule.
void appendUtf8Field(QByteArray& out, QByteArrayView bytes)
{
    bool plain = bytes.isEmpty() || !(bytes.front() == '=' || bytes.front() == '+' || bytes.front() == '-' ||
                                      bytes.front() == '@' || bytes.front() == '\t' || bytes.front() == '\0');
    for (qsizetype i = 0; plain && i < bytes.size(); ++i) {
        const char c = bytes[i];
        plain = uchar(c) < 0x80 && c != '"' && c != ',' && c != ';' && c != '\n' && c != '\r';
    }
    if (plain)
        out += bytes;
    else
        appendField(out, QString::fromUtf8(bytes));
}

// A cache of what repeats across boards (fault sets, dates): each distinct stored
// text is put in words once. Bounded, so that a collection of all-different values
// costs time, never memory.
class Words
{
public:
    explicit Words(std::function<QByteArray(const QString&)> make) : m_make(std::move(make)) {}
    const QByteArray& operator()(QByteArrayView stored)
    {
        const QByteArray key = stored.toByteArray();
        auto at = m_cache.find(key);
        if (at != m_cache.end())
            return at->second;
        if (m_cache.size() > 4096)
            m_cache.clear();
        return m_cache.emplace(key, m_make(QString::fromUtf8(stored))).first->second;
    }

private:
    std::function<QByteArray(const QString&)> m_make;
    std::unordered_map<QByteArray, QByteArray> m_cache;
};

// An entry's FINISHED value, kept only as what ActionTree asks of it: whether it reads "0".
QVariant finishedValue(sqlite3_stmt* s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return {};
    QByteArray scratch;
    const QByteArrayView text = columnText(s, column, scratch);
    return qlonglong(text == QByteArrayView("0") ? 0 : 1);
}

// What a row says of a board's log, or of its pictures: 16 bytes a board that has any.
struct Counted
{
    qint64 board = 0;
    qint32 first = 0;  // log entries, or pictures
    qint32 second = 0; // open analyses
};

// The counts of `board` in a list in board order, zero when it has none.
Counted countsOf(const std::vector<Counted>& list, qint64 board)
{
    const auto at = std::lower_bound(list.begin(), list.end(), board,
                                     [](const Counted& c, qint64 id) { return c.board < id; });
    return at != list.end() && at->board == board ? *at : Counted{};
}

// The counts of every board that has log entries (the log read once, board by board
// in position order) and of every board that has pictures (counted by SQLite), each
// list in board ID order.
bool countEveryLog(QSqlDatabase db, std::vector<Counted>& logs, std::vector<Counted>& pictures,
                   QString* error)
{
    SqliteStatement log(
        QStringLiteral("select PCB_ID, PARENT_ID, FINISHED from PCB_ACTION order by PCB_ID, ") +
            ActionTree::positionOrder(),
        db);
    SqliteStatement pictured(QStringLiteral("select PCB_ID, count(*) from PICTURE group by PCB_ID"), db);
    for (const SqliteStatement* statement : {&log, &pictured})
        if (!statement->ok()) {
            *error = statement->error();
            return false;
        }
    std::vector<QVariant> parents, finished;
    qint64 board = 0;
    const auto flush = [&] {
        if (parents.empty())
            return;
        const BoardData::LogCounts c = BoardData::countLog(parents, finished);
        logs.push_back({board, c.entries, c.openAnalyses});
        parents.clear();
        finished.clear();
    };
    while (log.next()) {
        const qint64 id = log.integer(0);
        if (id != board)
            flush();
        board = id;
        parents.push_back(log.value(1));
        finished.push_back(finishedValue(log.handle(), 2));
    }
    flush();
    while (pictured.next())
        pictures.push_back({pictured.integer(0), qint32(pictured.integer(1)), 0});
    for (const SqliteStatement* failedOne : {&log, &pictured})
        if (failedOne->failed()) {
            *error = failedOne->error();
            return false;
        }
    std::sort(pictures.begin(), pictures.end(),
              [](const Counted& a, const Counted& b) { return a.board < b.board; });
    return true;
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
    if (!sqliteHandle(db))
        return failed(db.lastError().text());
    // A board at a time, a written row forgotten. What the rows count of each board's
    // log and pictures is read first, in one pass each, and kept as 16 bytes a board
    // that has any (16 MiB for a million boards with a log): the boards' own order
    // would make SQLite sort the whole log by maker and game.
    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    const BoardData::Selection selection(ids);
    const QVariantList binds = selection.binds();
    const std::unique_ptr<SqliteStatement> count = prepared(selection.countStatement(), binds, db);
    const std::unique_ptr<SqliteStatement> boards = prepared(selection.boardStatement(), binds, db);
    if (!count->ok() || !boards->ok())
        return failed(count->ok() ? boards->error() : count->error());
    const qint64 total = count->next() ? count->integer(0) : 0;
    if (count->failed())
        return failed(count->error());
    QString why;
    std::vector<Counted> logs, pictures;
    if (!countEveryLog(db, logs, pictures, &why))
        return failed(why);

    WholeFile::Stream file(path);
    if (!file.open(error))
        return false;
    QByteArray out = "\xEF\xBB\xBF";
    const QStringList names = header();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i)
            out += ',';
        appendField(out, names[i]);
    }
    out += "\r\n";
    const auto fieldOf = [](const QString& text) {
        QByteArray f;
        appendField(f, text);
        return f;
    };
    Words faultWords(
        [&](const QString& set) { return fieldOf(BoardData::faultNames(categories, set).join(u"; ")); });
    Words dates([&](const QString& stored) { return fieldOf(BoardData::isoDate(stored)); });
    QByteArray scratch;
    qint64 done = 0;
    sqlite3_stmt* b = boards->handle();
    while (boards->next()) {
        if (progress && done % 1000 == 0 && !progress(done, total))
            return failed(BoardData::cancelledText());
        ++done;
        const qint64 id = sqlite3_column_int64(b, 0);
        out += QByteArray::number(id);
        for (int column = 1; column <= 8; ++column) {
            out += ',';
            appendUtf8Field(out, columnText(b, column, scratch));
        }
        for (int column : {9, 10}) {
            out += ',';
            out += faultWords(columnText(b, column, scratch));
        }
        out += ',';
        if (sqlite3_column_type(b, 11) != SQLITE_NULL)
            out += dates(columnText(b, 11, scratch));
        for (int column = 12; column <= 15; ++column) {
            out += ',';
            appendUtf8Field(out, columnText(b, column, scratch));
        }
        const Counted counts = countsOf(logs, id);
        out += ',';
        out += QByteArray::number(counts.first);
        out += ',';
        out += QByteArray::number(counts.second);
        out += ',';
        out += QByteArray::number(countsOf(pictures, id).first);
        out += "\r\n";
        // Written in pieces of a bounded size.
        if (out.size() > (1 << 18)) {
            if (!file.write(out))
                break; // commit() below says why
            out.clear();
        }
    }
    if (boards->failed())
        return failed(boards->error());
    file.write(out);
    if (!file.commit(error))
        return false; // the unfinished file went with it
    if (rows)
        *rows = int(done);
    return true;
}

} // namespace CsvExport
