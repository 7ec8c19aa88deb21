#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// A read run straight on SQLite, for lists where Qt's driver costs more than the read
// itself (it has SQLite convert every text to UTF-16 and copies each row into a cache
// first). Each value reads as Qt's driver gives it: a whole number as qlonglong, a real
// as double, bytes as QByteArray, NULL as a null text, anything else as text, with bytes
// that are no UTF-8 replaced as SQLite replaces them.
class SqliteStatement
{
public:
    // Prepares `sql` on the connection; ok() is false when it is no open SQLite one or
    // the statement does not prepare.
    SqliteStatement(const QString& sql, const QSqlDatabase& db = QSqlDatabase::database());
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return m_statement != nullptr; }
    // Binds the value of placeholder `index` (from 1): a null, a whole number, bytes or
    // a text, as Qt binds them.
    void bind(int index, const QVariant& value);
    // Steps to the next row; false after the last or on a failure (failed() says which).
    bool next();
    // Whether the statement did not prepare or a step failed; error() gives SQLite's reason.
    bool failed() const { return !m_statement || m_failed; }
    QString error() const;
    // For reading a column's bytes as SQLite holds them.
    sqlite3_stmt* handle() const { return m_statement; }

    qint64 integer(int column) const;
    QVariant value(int column) const;
    // value(column).toString(), without the variant for a text.
    QString text(int column) const;
    // Whether Qt's decoder reads these bytes of a stored text as text() gives it: UTF-8
    // without a stored U+FFFD, U+FFFE or U+FFFF and without a leading byte order mark
    // (which it drops).
    static bool readsAsStored(QByteArrayView bytes);
    // Appends text(column).toUtf8() to `out`, without making the text where it can: a
    // stored text of valid UTF-8 is its own bytes.
    void appendUtf8(QByteArray& out, int column) const;
    // The column holds the text "0" or "1": which, else -1.
    int digit(int column) const;

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};
