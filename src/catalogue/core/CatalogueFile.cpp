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
#include <QStringEncoder>
#include <QVariant>
#include <atomic>
#include <limits>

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
const char* const kStageTable =
    "create table STAGE (ID integer primary key, ORDINAL integer not null, COIN integer not null, "
    "CLONE integer not null, ROMS integer not null)";
// Kept up to date row by row: rows come in their order, so each goes at the end.
const char* const kRowIndexes[] = {
    "create index MACHINE_SOURCE on MACHINE(SOURCE)",
    "create index ROM_MACHINE on ROM(MACHINE_ID)",
};
// The look-ups by size and CRC-32 and by SHA-1, whose rows land anywhere in them. A
// whole import keeps them up to date row by row: the rows are written while the
// file is still being read, so that work hides behind the reading. A staged one
// builds them once the machines left out are gone: built at once from sorted rows
// they cost a third of what they cost row by row, and the survey's CPU time is
// what shows when the machine has no core to spare for the writing.
const char* const kLookupIndexes[] = {
    "create index ROM_SIZE_CRC32 on ROM(SIZE, CRC32)",
    "create index ROM_SHA1 on ROM(SHA1)",
};

} // namespace

namespace {

// Given as UTF-16 (never empty here), SQLite converts the text itself.
int bindText16(sqlite3_stmt* statement, int index, const QString& text)
{
    return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(char16_t)),
                               SQLITE_TRANSIENT);
}

// An empty text as NULL where the column takes one.
int bindField(sqlite3_stmt* s, int i, const QString& text, bool nullWhenEmpty, QByteArray& buffer)
{
    return text.isEmpty() && nullWhenEmpty ? sqlite3_bind_null(s, i) : bindText(s, i, text, buffer);
}

} // namespace

// SQLite converted a text given as UTF-16 in a slow loop of its own, into memory of its
// own: that was most of the writing thread's work. Qt's conversion is many times faster.
// A text that is no valid UTF-16 (half of a surrogate pair alone) still goes to SQLite
// as UTF-16, so that it is stored as SQLite stores it, as every other text of the
// program is.
int bindText(sqlite3_stmt* statement, int index, const QString& text, QByteArray& buffer)
{
    if (text.isEmpty())
        return sqlite3_bind_text(statement, index, "", 0, SQLITE_STATIC);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    buffer.resize(utf8.requiredSpace(text.size()));
    const qsizetype bytes = utf8.appendToBuffer(buffer.data(), text) - buffer.constData();
    if (utf8.hasError())
        return bindText16(statement, index, text);
    if (bytes > std::numeric_limits<int>::max())
        return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, buffer.constData(), int(bytes), SQLITE_STATIC);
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

Writer::Writer(const QString& cataloguePath, const QString& source, Mode mode)
    : m_path(cataloguePath), m_source(source), m_mode(mode)
{
}

Writer::~Writer()
{
    if (!m_finished && !m_parked)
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

// Opens the new file, without a journal, in one transaction.
bool Writer::open(QString* error)
{
    auto failed = [&](const QString& why) {
        if (error)
            *error = tr("The ROM catalogue %1 couldn't be written: %2").arg(newPath(), why);
        return false;
    };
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
    return exec("PRAGMA synchronous=OFF", error) && exec("PRAGMA cache_size=-16384", error) &&
           exec("begin", error);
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
    if (!open(error)) {
        discard();
        return false;
    }
    for (const char* statement : kSchema)
        if (!exec(statement, error)) {
            discard();
            return false;
        }
    for (const char* statement : kRowIndexes)
        if (!exec(statement, error)) {
            discard();
            return false;
        }
    for (const char* statement : kLookupIndexes)
        if (m_mode == Mode::Whole && !exec(statement, error)) {
            discard();
            return false;
        }
    if (m_mode == Mode::Staged && !exec(kStageTable, error)) {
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
                           -1, &m_rom, nullptr) != SQLITE_OK ||
        (m_mode == Mode::Staged &&
         sqlite3_prepare_v2(m_db, "insert into STAGE (ID, ORDINAL, COIN, CLONE, ROMS) values (?, ?, ?, ?, ?)",
                            -1, &m_stage, nullptr) != SQLITE_OK))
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

bool Writer::add(const Machine& m, QString* error, qint64 ordinal)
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
    // Every text of a row has a buffer of its own until the row is stepped.
    QByteArray* text = m_texts.data();
    if (!bound(m_machine, {bindField(m_machine, 1, m_source, false, text[0]),
                           bindField(m_machine, 2, m.name, false, text[1]),
                           bindField(m_machine, 3, m.description, false, text[2]),
                           bindField(m_machine, 4, m.maker, true, text[3]),
                           bindField(m_machine, 5, m.year, true, text[4]),
                           bindField(m_machine, 6, m.cloneOf, true, text[5])}))
        return false;
    const int done = sqlite3_step(m_machine);
    sqlite3_reset(m_machine);
    if (done != SQLITE_DONE)
        return failed();
    const sqlite3_int64 id = sqlite3_last_insert_rowid(m_db);
    if (m_stage) {
        sqlite3_bind_int64(m_stage, 1, id);
        sqlite3_bind_int64(m_stage, 2, ordinal);
        sqlite3_bind_int(m_stage, 3, m.isCoinOperated() ? 1 : 0);
        sqlite3_bind_int(m_stage, 4, m.isClone() ? 1 : 0);
        sqlite3_bind_int64(m_stage, 5, qint64(m.roms.size()));
        const int staged = sqlite3_step(m_stage);
        sqlite3_reset(m_stage);
        if (staged != SQLITE_DONE)
            return failed();
    }
    for (const Rom& r : m.roms) {
        if (!bound(m_rom,
                   {sqlite3_bind_int64(m_rom, 1, id), bindField(m_rom, 2, r.name, false, text[0]),
                    r.size >= 0 ? sqlite3_bind_int64(m_rom, 3, r.size) : sqlite3_bind_null(m_rom, 3),
                    bindField(m_rom, 4, r.crc32, true, text[1]), bindField(m_rom, 5, r.sha1, true, text[2]),
                    bindField(m_rom, 6, r.status, false, text[3])}))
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

bool Writer::failedWith(QString* error)
{
    if (error)
        *error = tr("The ROM catalogue %1 couldn't be written: %2").arg(newPath(), sqliteError());
    return false;
}

bool Writer::park(QString* error)
{
    if (!exec("commit", error))
        return false;
    close();
    m_parked = true;
    return true;
}

bool Writer::resume()
{
    m_parked = false;
    if (!QFileInfo::exists(newPath()) || !open(nullptr))
        return false;
    // Made by this program's survey, or not to be used.
    sqlite3_stmt* check = nullptr;
    const bool staged =
        sqlite3_prepare_v2(m_db, "select count(*) from sqlite_master where type = 'table' and name = 'STAGE'",
                           -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW && sqlite3_column_int(check, 0) == 1;
    sqlite3_finalize(check);
    return staged;
}

namespace {

QString columnText(sqlite3_stmt* s, int column)
{
    const void* text = sqlite3_column_text16(s, column);
    if (!text)
        return QString();
    return QString(static_cast<const QChar*>(text),
                   sqlite3_column_bytes16(s, column) / int(sizeof(char16_t)));
}

} // namespace

bool Writer::eachStaged(bool coinOnly, bool leaveOutClones, const StagedGame& onGame, QString* error)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(
            m_db,
            "select M.MAKER, M.DESCRIPTION, S.ORDINAL, S.ROMS from STAGE S join MACHINE M on "
            "M.ID = S.ID where (?1 = 0 or S.COIN <> 0) and (?2 = 0 or S.CLONE = 0) order by S.ID",
            -1, &s, nullptr) != SQLITE_OK)
        return failedWith(error);
    sqlite3_bind_int(s, 1, coinOnly ? 1 : 0);
    sqlite3_bind_int(s, 2, leaveOutClones ? 1 : 0);
    int rc = SQLITE_ROW;
    bool going = true;
    while (going && (rc = sqlite3_step(s)) == SQLITE_ROW)
        going = onGame(columnText(s, 0), columnText(s, 1), sqlite3_column_int64(s, 2),
                       sqlite3_column_int64(s, 3));
    sqlite3_finalize(s);
    if (going && rc != SQLITE_DONE)
        return failedWith(error);
    return true;
}

bool Writer::keepStaged(bool coinOnly, bool leaveOutClones, QString* error)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(m_db, "delete from STAGE where (?1 = 0 or COIN <> 0) and (?2 = 0 or CLONE = 0)",
                           -1, &s, nullptr) != SQLITE_OK)
        return failedWith(error);
    sqlite3_bind_int(s, 1, coinOnly ? 1 : 0);
    sqlite3_bind_int(s, 2, leaveOutClones ? 1 : 0);
    const int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE)
        return failedWith(error);
    // STAGE now holds the machines left out.
    if (!exec("delete from ROM where MACHINE_ID in (select ID from STAGE)", error) ||
        !exec("delete from MACHINE where ID in (select ID from STAGE)", error) ||
        !exec("drop table STAGE", error))
        return false;
    // SQLite sorts an index's rows in runs as large as the page cache, each one in
    // memory, then merges them: runs of 1 MiB stay in the processor's cache where runs
    // of 16 MiB don't, and worker threads sort them side by side. The two indexes took
    // two thirds of the import's time. Only finish() follows on this connection, which
    // then closes.
    if (!exec("PRAGMA cache_size=-1024", error) || !exec("PRAGMA threads=4", error))
        return false;
    for (const char* statement : kLookupIndexes)
        if (!exec(statement, error))
            return false;
    return true;
}

void Writer::close()
{
    if (m_machine)
        sqlite3_finalize(m_machine);
    if (m_rom)
        sqlite3_finalize(m_rom);
    if (m_stage)
        sqlite3_finalize(m_stage);
    m_machine = m_rom = m_stage = nullptr;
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
    m_parked = false;
    QFile::remove(newPath());
}

} // namespace Catalogue
