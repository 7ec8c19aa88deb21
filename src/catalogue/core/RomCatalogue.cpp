/*
 * Looks up ROMs by size and CRC-32 in a catalogue opened read-only. The constructor opens the
 * connection and prepares one query that find() binds and runs again for each dump, while the
 * counts use queries of their own. Work on the connection happens under a SessionGuard::Elsewhere.
 */
#include "catalogue/core/RomCatalogue.h"

#include "db/SessionGuard.h"
#include "db/WorkerConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

RomCatalogue::RomCatalogue(const QString& path)
{
    // Opening a missing file read-only fails anyway; checking first keeps the two cases apart.
    const QFileInfo info(path);
    if (!info.exists())
        return;
    // Set early so that each return below leaves this state; only a prepared query turns it to
    // Open.
    m_state = State::Unreadable;
    if (!info.isFile()) {
        m_error = QCoreApplication::translate("RomCatalogue", "Not a file");
        return;
    }
    // Read on whichever thread looks dumps up; its errors are about this file.
    const SessionGuard::Elsewhere elsewhere;
    m_connection = std::make_unique<WorkerConnection>(path, WorkerConnection::Access::ReadOnly);
    if (!m_connection->isOpen()) {
        m_error = m_connection->error();
        return;
    }
    m_find = std::make_unique<QSqlQuery>(m_connection->database());
    m_find->setForwardOnly(true);
    if (!m_find->prepare("select R.NAME, M.NAME, M.DESCRIPTION, M.MAKER, M.YEAR, R.STATUS, R.SHA1 "
                         "from ROM R join MACHINE M on M.ID = R.MACHINE_ID "
                         "where R.SIZE = ? and R.CRC32 = ? order by M.NAME, R.NAME")) {
        m_error = m_find->lastError().text();
        // find() tests this pointer rather than the state, so a query that failed to prepare must
        // go.
        m_find.reset();
        return;
    }
    m_state = State::Open;
}

RomCatalogue::~RomCatalogue()
{
    // Both are reset by hand so that they go while the guard is alive, the query before the
    // connection it uses.
    const SessionGuard::Elsewhere elsewhere;
    m_find.reset();
    m_connection.reset();
}

std::vector<RomMatch> RomCatalogue::find(qint64 size, quint32 crc32)
{
    std::vector<RomMatch> matches;
    if (!m_find)
        return matches;
    const SessionGuard::Elsewhere elsewhere;
    m_find->addBindValue(size);
    // Padded to eight upper-case digits, the form Rom::crc32 has: 0x1a2b becomes "00001A2B".
    // Without the padding, values with leading zeros would not match.
    m_find->addBindValue(QString("%1").arg(crc32, 8, 16, QChar('0')).toUpper());
    if (!m_find->exec()) {
        m_error = m_find->lastError().text();
        return matches;
    }
    while (m_find->next())
        matches.push_back({m_find->value(0).toString(), m_find->value(1).toString(),
                           m_find->value(2).toString(), m_find->value(3).toString(),
                           m_find->value(4).toString(), m_find->value(5).toString(),
                           m_find->value(6).toString().toLower()});
    // Ends the read so that the prepared query holds no cursor open between lookups.
    m_find->finish();
    return matches;
}

qint64 RomCatalogue::count(const QString& statement)
{
    if (m_state != State::Open)
        return 0;
    const SessionGuard::Elsewhere elsewhere;
    QSqlQuery q(m_connection->database());
    // A failed query also gives 0, so the count alone doesn't tell it from an empty table.
    return q.exec(statement) && q.next() ? q.value(0).toLongLong() : 0;
}

qint64 RomCatalogue::romCount()
{
    return count("select count(*) from ROM");
}

qint64 RomCatalogue::setCount()
{
    return count("select count(*) from MACHINE");
}
