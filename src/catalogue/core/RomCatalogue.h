#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QSqlQuery;
class WorkerConnection;

// One ROM of the catalogue that a dump matches.
struct RomMatch
{
    QString romName;
    QString setName;
    QString description;
    QString maker;  // may be empty
    QString year;   // may be empty
    QString status; // "" good, "baddump", "nodump"
    QString sha1;   // 40 lower-case hexadecimal digits, or empty when the catalogue has none
};

// The ROM catalogue, read-only, on a connection of its own (never the default
// session): Qt SQL connections belong to the thread that opens them, so each
// thread that looks dumps up makes its own.
class RomCatalogue
{
public:
    enum class State { Missing, Unreadable, Open };

    explicit RomCatalogue(const QString& path);
    ~RomCatalogue();
    RomCatalogue(const RomCatalogue&) = delete;
    RomCatalogue& operator=(const RomCatalogue&) = delete;

    State state() const { return m_state; }
    // The database's own words when the file could not be read.
    QString error() const { return m_error; }
    // Every ROM of that size and CRC-32, ordered by set and ROM name; none when the
    // catalogue is not open.
    std::vector<RomMatch> find(qint64 size, quint32 crc32);
    // ROMs and sets in the catalogue (0 when not open).
    qint64 romCount();
    qint64 setCount();

private:
    qint64 count(const QString& statement);

    std::unique_ptr<WorkerConnection> m_connection;
    State m_state = State::Missing;
    QString m_error;
    std::unique_ptr<QSqlQuery> m_find;
};
