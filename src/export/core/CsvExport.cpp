#include "export/core/CsvExport.h"

#include "db/SpreadsheetCell.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"

#include "db/SqliteHandle.h"
#include "pcb/core/ActionTree.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QVariant>
#include <functional>
#include <sqlite3.h>
#include <unordered_map>

namespace CsvExport {

QStringList header()
{
    const char* names[] = {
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
    QStringList list;
    for (const char* n : names)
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

// A statement read straight from SQLite: the export reads every field of every board
// as UTF-8 text and writes it as it is, with no conversion in between.
class Statement
{
public:
    ~Statement() { sqlite3_finalize(m_s); }
    bool prepare(sqlite3* db, const QString& sql, const QVariantList& binds)
    {
        m_db = db;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_s, nullptr) != SQLITE_OK)
            return false;
        for (int i = 0; i < int(binds.size()); ++i) {
            const QByteArray value = binds[i].toString().toUtf8();
            if (sqlite3_bind_text(m_s, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT) !=
                SQLITE_OK)
                return false;
        }
        return true;
    }
    // The next row; false at the end or on a failure (error() says which).
    bool step()
    {
        const int rc = sqlite3_step(m_s);
        m_failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
        return rc == SQLITE_ROW;
    }
    bool failed() const { return m_failed; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }
    sqlite3_stmt* get() const { return m_s; }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_s = nullptr;
    bool m_failed = false;
};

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

// Appends one field given as UTF-8: plain ASCII (nearly every field) is checked and
// copied as it is; any other text goes through the one rule for texts.
void appendUtf8Field(QByteArray& out, QByteArrayView bytes)
{
    bool ascii = true, quote = false;
    for (const char c : bytes) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
        quote = quote || c == '"' || c == ',' || c == '\n' || c == '\r';
    }
    if (!ascii) {
        appendField(out, QString::fromUtf8(bytes));
        return;
    }
    const char first = bytes.isEmpty() ? 0 : bytes.front();
    const bool guard =
        first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
    if (!quote && !guard) {
        out += bytes;
        return;
    }
    if (quote)
        out += '"';
    if (guard)
        out += '\'';
    if (quote) {
        for (const char c : bytes) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    } else {
        out += bytes;
    }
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

// An entry's PARENT_ID as Qt reads it.
QVariant parentValue(sqlite3_stmt* s, int column)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(s, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(s, column)),
                          sqlite3_column_bytes(s, column));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                 sqlite3_column_bytes(s, column));
    }
}

// An entry's FINISHED value, kept only as what ActionTree asks of it: whether it reads "0".
QVariant finishedValue(sqlite3_stmt* s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return {};
    QByteArray scratch;
    const QByteArrayView text = columnText(s, column, scratch);
    return qlonglong(text == QByteArrayView("0") ? 0 : 1);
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
    // A board at a time: its fields, its log and its pictures come from three
    // statements in the same order, read side by side; a written row is forgotten.
    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    const BoardData::Selection selection(ids);
    const QVariantList binds = selection.binds();
    Statement count, boards, log, pictures;
    if (!count.prepare(handle, selection.countStatement(), binds) ||
        !boards.prepare(handle, selection.boardStatement(), binds) ||
        !log.prepare(handle,
                     selection.rowsStatement(QStringLiteral("PCB_ACTION"),
                                             QStringLiteral("PCB_ACTION.PARENT_ID, PCB_ACTION.FINISHED"),
                                             ActionTree::positionOrder()),
                     binds) ||
        !pictures.prepare(handle,
                          selection.rowsStatement(QStringLiteral("PICTURE"), QStringLiteral("PICTURE.ID"),
                                                  QStringLiteral("PICTURE.ID")),
                          binds))
        return failed(QString::fromUtf8(sqlite3_errmsg(handle)));
    const qint64 total = count.step() ? sqlite3_column_int64(count.get(), 0) : 0;
    if (count.failed())
        return failed(count.error());
    bool logPending = log.step(), picturesPending = pictures.step();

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
    std::vector<QVariant> parents, finished;
    QByteArray scratch;
    qint64 done = 0;
    sqlite3_stmt* b = boards.get();
    while (boards.step()) {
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
        parents.clear();
        finished.clear();
        for (; logPending && sqlite3_column_int64(log.get(), 0) == id; logPending = log.step()) {
            parents.push_back(parentValue(log.get(), 1));
            finished.push_back(finishedValue(log.get(), 2));
        }
        const BoardData::LogCounts counts =
            parents.empty() ? BoardData::LogCounts{} : BoardData::countLog(parents, finished);
        int pictureCount = 0;
        for (; picturesPending && sqlite3_column_int64(pictures.get(), 0) == id;
             picturesPending = pictures.step())
            ++pictureCount;
        out += ',';
        out += QByteArray::number(counts.entries);
        out += ',';
        out += QByteArray::number(counts.openAnalyses);
        out += ',';
        out += QByteArray::number(pictureCount);
        out += "\r\n";
        // Written in pieces of a bounded size.
        if (out.size() > (1 << 18)) {
            if (!file.write(out))
                break; // commit() below says why
            out.clear();
        }
    }
    for (const Statement* s : {&boards, &log, &pictures})
        if (s->failed())
            return failed(s->error());
    file.write(out);
    if (!file.commit(error))
        return false; // the unfinished file went with it
    if (rows)
        *rows = int(done);
    return true;
}

} // namespace CsvExport
