/*
 * Runs one SQL statement directly on the SQLite connection under a Qt connection. The constructor
 * prepares it, bind() fills its placeholders, next() steps, and the column readers look at the row
 * the last step reached. The readers do not check for a row, so their results mean something only
 * after next() returned true. A text is decoded by Qt where readsAsStored() allows it and by
 * SQLite's own UTF-16 conversion otherwise.
 */
#include "db/SqliteStatement.h"

#include "db/SqliteHandle.h"

#include <cstring>
#include <sqlite3.h>

namespace {

QString utf8Text(sqlite3_stmt* s, int column)
{
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    // The length is asked after the text, since sqlite3_column_text may convert the value and the
    // count must be that of the UTF-8 form.
    const QByteArrayView stored(bytes, sqlite3_column_bytes(s, column));
    // Bytes that are no UTF-8 (another program may store any) are replaced as SQLite
    // replaces them, which is not always as Qt does; a leading byte order mark, which
    // Qt's decoder drops, is kept, as in SQLite's text; U+FFFE and U+FFFF, which Qt
    // keeps, SQLite reads as U+FFFD.
    if (SqliteStatement::readsAsStored(stored))
        return QString::fromUtf8(stored);
    // The length comes in bytes, so 6 bytes make 3 QChars. This conversion may invalidate
    // `stored`, which is not used after it.
    return QString(static_cast<const QChar*>(sqlite3_column_text16(s, column)),
                   sqlite3_column_bytes16(s, column) / qsizetype(sizeof(QChar)));
}

} // namespace

SqliteStatement::SqliteStatement(const QString& sql, const QSqlDatabase& db)
{
    sqlite3* handle = sqliteHandle(db);
    if (!handle)
        return;
    // Set before the statement is prepared, so that error() can still ask SQLite for the reason
    // when preparing fails.
    m_db = handle;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int index, const QVariant& value)
{
    if (!m_statement)
        return;
    // Tested before the type, since a typed null would otherwise be bound as 0 or as an empty
    // text.
    if (value.isNull()) {
        sqlite3_bind_null(m_statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
        sqlite3_bind_int64(m_statement, index, value.toLongLong());
        return;
    case QMetaType::ULongLong:
        // SQLite's integers are signed 64-bit ones, so a larger value keeps its bits and reads
        // back negative: 18446744073709551615 is stored as -1.
        sqlite3_bind_int64(m_statement, index, qint64(value.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(m_statement, index, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take a copy, which it needs because `bytes` is gone before
        // the first step.
        sqlite3_bind_blob(m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

bool SqliteStatement::next()
{
    if (!m_statement)
        return false;
    const int rc = sqlite3_step(m_statement);
    // Set anew by each step. The plain end of the rows is no failure, but a busy database is.
    m_failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    return rc == SQLITE_ROW;
}

QString SqliteStatement::error() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no SQLite connection");
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_BLOB:
        // The bytes are copied because SQLite's pointer holds only until the next step.
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default:
        return utf8Text(m_statement, column);
    }
}

QString SqliteStatement::text(int column) const
{
    // Anything but a text takes its wording from QVariant, not from SQLite's cast: the real 2.0
    // gives "2" here, where SQLite would write "2.0".
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT)
        return value(column).toString();
    return utf8Text(m_statement, column);
}

bool SqliteStatement::readsAsStored(QByteArrayView bytes)
{
    if (!bytes.isValidUtf8())
        return false;
    // U+FFFD, U+FFFE, U+FFFF and the byte order mark all start with 0xEF, which most
    // texts lack. SQLite reads U+FFFE and U+FFFF as U+FFFD.
    if (bytes.isEmpty() || !std::memchr(bytes.data(), 0xEF, size_t(bytes.size())))
        return true;
    // The byte order mark counts only at the start, the other three anywhere. A full-width "Ａ" (EF
    // BC A1) gets as far as this test and passes it.
    return !bytes.startsWith("\xEF\xBB\xBF") && !bytes.contains("\xEF\xBF\xBD") &&
           !bytes.contains("\xEF\xBF\xBE") && !bytes.contains("\xEF\xBF\xBF");
}

void SqliteStatement::appendUtf8(QByteArray& out, int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
        const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
                                   sqlite3_column_bytes(m_statement, column));
        if (readsAsStored(bytes)) {
            out += bytes;
            return;
        }
    }
    // Bytes that are no UTF-8 arrive here too and are appended with their replacements, so `out`
    // receives valid UTF-8.
    out += text(column).toUtf8();
}

int SqliteStatement::digit(int column) const
{
    // The type is asked first, as asking for the length would convert a number to text. The
    // integer 1 therefore gives -1, as does the text "01".
    if (sqlite3_column_type(m_statement, column) != SQLITE_TEXT ||
        sqlite3_column_bytes(m_statement, column) != 1)
        return -1;
    const char c = *reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return c == '0' ? 0 : c == '1' ? 1 : -1;
}
