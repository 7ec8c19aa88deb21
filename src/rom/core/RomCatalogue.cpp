/*
 * Looks ROMs up by size and CRC-32 in a SQLite catalogue opened read-only, and puts the outcome
 * into sentences. The constructor settles the state once and prepares the one lookup that find()
 * then reuses; counting opens a query of its own on the same named connection. The free functions
 * at the end work only on the matches and the state they are handed, so they need no open
 * catalogue.
 */
#include "rom/core/RomCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <map>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RomCatalogue", text);
}

QString connectionName()
{
    // Qt keeps connections in one table by name, and adding a name twice replaces the first
    // connection. The atomic counter gives each catalogue its own name, even across threads.
    static std::atomic<int> next{0};
    return QString("vesk_rom_catalogue_%1").arg(next++);
}

// "<maker>, <year>" in parentheses, whichever of the two the catalogue has.
QString makerAndYear(const RomMatch& m)
{
    QStringList parts;
    if (!m.maker.isEmpty())
        parts << m.maker;
    if (!m.year.isEmpty())
        parts << m.year;
    // The leading space belongs to the result, so the caller can append it straight to a
    // description and nothing stray is left when both parts are missing.
    return parts.isEmpty() ? QString() : QString(" (%1)").arg(parts.join(", "));
}

} // namespace

RomCatalogue::RomCatalogue(const QString& path) : m_connection(connectionName())
{
    // Opening a missing file read-only fails anyway; checking first keeps the two cases apart.
    const QFileInfo info(path);
    if (!info.exists())
        return;
    // Set ahead of the steps that can fail, so each early return below only has to leave its error
    // text; Open is set last.
    m_state = State::Unreadable;
    if (!info.isFile()) {
        m_error = tr("Not a file");
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(path);
    db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    m_find = std::make_unique<QSqlQuery>(db);
    m_find->setForwardOnly(true);
    if (!m_find->prepare("select R.NAME, M.NAME, M.DESCRIPTION, M.MAKER, M.YEAR, R.STATUS, R.SHA1 "
                         "from ROM R join MACHINE M on M.ID = R.MACHINE_ID "
                         "where R.SIZE = ? and R.CRC32 = ? order by M.NAME, R.NAME")) {
        m_error = m_find->lastError().text();
        m_find.reset();
        return;
    }
    m_state = State::Open;
}

RomCatalogue::~RomCatalogue()
{
    // The prepared query must go before its connection: Qt warns about removing a connection that
    // is still in use. For the same reason no QSqlDatabase is kept in a variable here.
    m_find.reset();
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

std::vector<RomMatch> RomCatalogue::find(qint64 size, quint32 crc32)
{
    std::vector<RomMatch> matches;
    if (!m_find)
        return matches;
    m_find->addBindValue(size);
    // Compared as text, so the padding matters: 0x1A2B is looked up as "00001A2B".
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
    // Resets the statement so that it doesn't stay active on the database, but keeps it prepared
    // for the next call.
    m_find->finish();
    return matches;
}

qint64 RomCatalogue::count(const QString& statement)
{
    if (m_state != State::Open)
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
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

QString identification(RomCatalogue::State state, const std::vector<RomMatch>& matches)
{
    if (state == RomCatalogue::State::Missing)
        return tr("No catalogue imported yet");
    if (state == RomCatalogue::State::Unreadable)
        return tr("The catalogue can't be read");
    if (matches.empty())
        return tr("No match in the catalogue");
    // One piece per set, in the order found; a set may hold the same ROM under several names.
    std::vector<QString> order;
    // The map alone would sort the sets by name, hence the separate order. Its pointers lead into
    // `matches`, which must not change meanwhile.
    std::map<QString, std::vector<const RomMatch*>> bySet;
    for (const RomMatch& m : matches) {
        if (!bySet.count(m.setName))
            order.push_back(m.setName);
        bySet[m.setName].push_back(&m);
    }
    QStringList pieces;
    for (const QString& set : order) {
        const auto& roms = bySet[set];
        QStringList names;
        bool bad = false;
        for (const RomMatch* m : roms) {
            names << m->romName;
            // One bad dump among a set's names marks the whole piece.
            bad = bad || m->status == "baddump";
        }
        QString piece =
            tr("%1 of %2%3").arg(names.join(" / "), roms.front()->description, makerAndYear(*roms.front()));
        if (bad)
            piece += tr(", listed in the catalogue as a bad dump");
        pieces << piece;
    }
    if (pieces.size() == 1)
        return tr("Matches %1").arg(pieces.front());
    return tr("Matches %1 sets: %2").arg(QString::number(pieces.size()), pieces.join("; "));
}

QStringList sha1Disagreements(const std::vector<RomMatch>& matches, const QString& sha1)
{
    QStringList found;
    // A missing SHA-1 on either side is no disagreement. The comparison is case-sensitive, which
    // is why find() lowers the catalogue's digits.
    for (const RomMatch& m : matches)
        if (!m.sha1.isEmpty() && !sha1.isEmpty() && m.sha1 != sha1)
            found << tr("Same size and CRC-32 as %1 of %2, but a different SHA-1").arg(m.romName, m.setName);
    return found;
}
