#include "catalogue/core/CatalogueFile.h"
#include "db/DataFolder.h"
#include "db/WholeFile.h"
#include "db/WorkerConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include <cstdio>
#include <sqlite3.h>

namespace Catalogue {

namespace {

const char* const kSchema[] = {
    "create table MACHINE (ID integer primary key, SOURCE text not null, NAME text not null, "
    "DESCRIPTION text not null, MAKER text, YEAR text, CLONEOF text)",
    "create table ROM (ID integer primary key, MACHINE_ID integer not null, NAME text not null, "
    "SIZE integer, CRC32 text, SHA1 text, STATUS text not null default '')",
};
// Kept up to date row by row: the rows are written while the file is still being
// read, so that work hides behind the reading, where an index built at the end
// would add its whole time to the import.
const char* const kIndexes[] = {
    "create index ROM_SIZE_CRC32 on ROM(SIZE, CRC32)",
    "create index ROM_SHA1 on ROM(SHA1)",
    "create index MACHINE_SOURCE on MACHINE(SOURCE)",
    "create index ROM_MACHINE on ROM(MACHINE_ID)",
};

} // namespace

int bindText16(sqlite3_stmt* statement, int index, const QString& text);

namespace {

// SQLite's answer; a text SQLite refuses (SQLITE_TOOBIG) must stop the row, never
// leave the value unbound.
int bindText(sqlite3_stmt* s, int i, const QString& text, bool nullWhenEmpty)
{
    if (text.isEmpty() && nullWhenEmpty)
        return sqlite3_bind_null(s, i);
    return bindText16(s, i, text);
}

} // namespace

int bindText16(sqlite3_stmt* statement, int index, const QString& text)
{
    return sqlite3_bind_text16(statement, index,
                               text.isNull() ? reinterpret_cast<const void*>(u"") : text.utf16(),
                               int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

void applyLengthLimit(sqlite3* db)
{
    if (db && limits().sqliteLength > 0)
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, limits().sqliteLength);
}

QString filePath()
{
    return DataFolder::catalogue(DataFolder::current());
}

QString sourceName(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

Writer::Writer(const QString& cataloguePath, const QString& source) : m_path(cataloguePath), m_source(source)
{
}

Writer::~Writer()
{
    if (!m_finished)
        discard();
    else
        close();
}

QString Writer::sqliteError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

bool Writer::exec(const char* sql, QString* error)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    if (error)
        *error = tr("The ROM catalogue %1 couldn't be written: %2")
                     .arg(newPath(), QString::fromUtf8(message ? message : ""));
    sqlite3_free(message);
    return false;
}

bool Writer::begin(QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = tr("The ROM catalogue %1 couldn't be written: %2").arg(newPath(), why);
        discard();
        return false;
    };
    // What an earlier import left behind when it was killed.
    QFile::remove(newPath());
    if (QFileInfo::exists(newPath()))
        return failed(tr("a file of that name is in the way"));
    m_connection = std::make_unique<WorkerConnection>(newPath(), WorkerConnection::Access::ReadWrite);
    if (!m_connection->isOpen())
        return failed(m_connection->error());
    m_open = true;
    m_db = m_connection->handle();
    if (!m_db)
        return failed(tr("no database handle"));
    // The new file is not the catalogue until it is complete, flushed and renamed:
    // a crash before then leaves only a stray file, so it needs no journal.
    applyLengthLimit(m_db);
    if (!m_connection->dropJournal())
        return failed(sqliteError());
    if (!exec("PRAGMA synchronous=OFF", error) || !exec("PRAGMA cache_size=-16384", error) ||
        !exec("begin", error)) {
        discard();
        return false;
    }
    for (const char* statement : kSchema)
        if (!exec(statement, error)) {
            discard();
            return false;
        }
    for (const char* statement : kIndexes)
        if (!exec(statement, error)) {
            discard();
            return false;
        }
    if (QFileInfo::exists(m_path) && !copyOtherSources()) {
        if (error)
            *error =
                tr("The ROM catalogue %1 can't be read, so it can't be added to; move it away and import "
                   "again.")
                    .arg(m_path);
        discard();
        return false;
    }
    if (sqlite3_prepare_v2(m_db,
                           "insert into MACHINE (SOURCE, NAME, DESCRIPTION, MAKER, YEAR, CLONEOF) values "
                           "(?, ?, ?, ?, ?, ?)",
                           -1, &m_machine, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_db,
                           "insert into ROM (MACHINE_ID, NAME, SIZE, CRC32, SHA1, STATUS) values "
                           "(?, ?, ?, ?, ?, ?)",
                           -1, &m_rom, nullptr) != SQLITE_OK)
        return failed(sqliteError());
    return true;
}

bool Writer::copyOtherSources()
{
    QSqlQuery q(m_connection->database());
    q.prepare("attach database ? as old");
    q.addBindValue(m_path);
    if (!q.exec())
        return false;
    q.prepare(
        "insert into MACHINE (ID, SOURCE, NAME, DESCRIPTION, MAKER, YEAR, CLONEOF) select ID, SOURCE, NAME, "
        "DESCRIPTION, MAKER, YEAR, CLONEOF from old.MACHINE where SOURCE <> ?");
    q.addBindValue(m_source);
    const bool copied =
        q.exec() &&
        q.exec("insert into ROM (ID, MACHINE_ID, NAME, SIZE, CRC32, SHA1, STATUS) select ID, "
               "MACHINE_ID, NAME, SIZE, CRC32, SHA1, STATUS from old.ROM where MACHINE_ID in (select "
               "ID from main.MACHINE)");
    q.finish();
    q.exec("detach database old");
    return copied;
}

bool Writer::add(const Machine& m, QString* error)
{
    auto failed = [&] {
        if (error)
            *error = tr("The ROM catalogue %1 couldn't be written: %2").arg(newPath(), sqliteError());
        return false;
    };
    auto bound = [&](sqlite3_stmt* s, std::initializer_list<int> results) {
        for (const int rc : results)
            if (rc != SQLITE_OK) {
                if (error)
                    *error = tr("The ROM catalogue %1 couldn't be written: %2")
                                 .arg(newPath(), QString::fromUtf8(sqlite3_errstr(rc)));
                sqlite3_clear_bindings(s);
                return false;
            }
        return true;
    };
    if (!bound(m_machine,
               {bindText(m_machine, 1, m_source, false), bindText(m_machine, 2, m.name, false),
                bindText(m_machine, 3, m.description, false), bindText(m_machine, 4, m.maker, true),
                bindText(m_machine, 5, m.year, true), bindText(m_machine, 6, m.cloneOf, true)}))
        return false;
    const int done = sqlite3_step(m_machine);
    sqlite3_reset(m_machine);
    if (done != SQLITE_DONE)
        return failed();
    const sqlite3_int64 id = sqlite3_last_insert_rowid(m_db);
    for (const Rom& r : m.roms) {
        if (!bound(m_rom, {sqlite3_bind_int64(m_rom, 1, id), bindText(m_rom, 2, r.name, false),
                           r.size >= 0 ? sqlite3_bind_int64(m_rom, 3, r.size) : sqlite3_bind_null(m_rom, 3),
                           bindText(m_rom, 4, r.crc32, true), bindText(m_rom, 5, r.sha1, true),
                           bindText(m_rom, 6, r.status, false)}))
            return false;
        const int step = sqlite3_step(m_rom);
        sqlite3_reset(m_rom);
        if (step != SQLITE_DONE)
            return failed();
    }
    return true;
}

bool Writer::finish(QString* error)
{
    if (!exec("PRAGMA user_version = 1", error) || !exec("commit", error))
        return false;
    close();
    if (!WholeFile::syncPath(newPath())) {
        if (error)
            *error = tr("The ROM catalogue %1 couldn't be written to the disk.").arg(newPath());
        return false;
    }
    m_finished = true;
    return true;
}

bool Writer::install(QString* error)
{
    if (!m_finished)
        return false;
    if (!WholeFile::install(newPath(), m_path, nullptr)) {
        if (error)
            *error = tr("The ROM catalogue %1 couldn't be replaced.").arg(m_path);
        QFile::remove(newPath());
        return false;
    }
    return true;
}

void Writer::close()
{
    if (m_machine)
        sqlite3_finalize(m_machine);
    if (m_rom)
        sqlite3_finalize(m_rom);
    m_machine = m_rom = nullptr;
    m_db = nullptr;
    if (m_open) {
        m_connection.reset();
        m_open = false;
    }
}

void Writer::discard()
{
    close();
    m_finished = false;
    QFile::remove(newPath());
}

} // namespace Catalogue
