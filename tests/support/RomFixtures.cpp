/*
 * Writes dumps, archives and a SQLite catalogue to disk for tests. noise makes contents that
 * writeFile can store plain and writeArchive can pack through libarchive; crc32Of gives checksum
 * text that a Rom row can carry, so a catalogue can be made to match a dump. The writers report
 * failure by returning false and may then leave a partial file behind.
 */
#include "support/RomFixtures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

namespace RomFixture {

QByteArray noise(int size, quint32 seed)
{
    // The same seed gives the same bytes on every run, so checksums of them are stable.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool writeArchive(const QString& path, const QString& format,
                  const std::vector<std::pair<QString, QByteArray>>& members, const QString& passphrase)
{
    archive* a = archive_write_new();
    // ok gathers the result of each step, and the next steps run only while it holds; even a
    // libarchive warning counts as failure.
    bool ok = archive_write_set_format_by_name(a, format.toUtf8().constData()) == ARCHIVE_OK;
    if (ok && !passphrase.isEmpty())
        ok = archive_write_set_options(a, "zip:encryption=zipcrypt") == ARCHIVE_OK &&
             archive_write_set_passphrase(a, passphrase.toUtf8().constData()) == ARCHIVE_OK;
    ok = ok && archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const auto& [name, bytes] : members) {
        if (!ok)
            break;
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname_utf8(e, name.toUtf8().constData());
        const bool folder = name.endsWith('/');
        archive_entry_set_filetype(e, folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e, folder ? 0755 : 0644);
        archive_entry_set_size(e, folder ? 0 : bytes.size());
        archive_entry_set_mtime(e, 1700000000, 0);
        ok = archive_write_header(a, e) == ARCHIVE_OK;
        if (ok && !folder && !bytes.isEmpty())
            ok = archive_write_data(a, bytes.constData(), size_t(bytes.size())) == bytes.size();
        // Freed on failure too, since the loop only stops at its next turn.
        archive_entry_free(e);
    }
    // Closing can still write the end of the archive, so its result counts; it stands before ok so
    // that it runs after a failure as well.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

QString crc32Of(const QByteArray& bytes)
{
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size()));
    // Padded with zeros to eight digits: 0x1A2B becomes 00001A2B, and empty input gives 00000000.
    return QString("%1").arg(crc, 8, 16, QChar('0')).toUpper();
}

bool writeCatalogue(const QString& path, const std::vector<Machine>& machines, const std::vector<Rom>& roms)
{
    bool ok = true;
    {
        // db and q live in this inner block because removeDatabase must not run while either still
        // uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rom_fixture_catalogue");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const char* statement :
             {"create table MACHINE (ID integer primary key, SOURCE text not null, NAME text not null, "
              "DESCRIPTION text not null, MAKER text, YEAR text, CLONEOF text)",
              "create table ROM (ID integer primary key, MACHINE_ID integer not null, NAME text not null, "
              "SIZE integer, CRC32 text, SHA1 text, STATUS text not null default '')",
              "create index ROM_SIZE_CRC32 on ROM(SIZE, CRC32)", "create index ROM_SHA1 on ROM(SHA1)"})
            ok = ok && q.exec(statement);
        db.transaction();
        for (std::size_t i = 0; i < machines.size() && ok; ++i) {
            const Machine& m = machines[i];
            q.prepare("insert into MACHINE (ID, SOURCE, NAME, DESCRIPTION, MAKER, YEAR) values (?, 'test', "
                      "?, ?, ?, ?)");
            q.addBindValue(qint64(i + 1));
            q.addBindValue(m.name);
            q.addBindValue(m.description);
            q.addBindValue(m.maker);
            q.addBindValue(m.year);
            ok = q.exec();
        }
        for (const Rom& r : roms) {
            if (!ok)
                break;
            q.prepare(
                "insert into ROM (MACHINE_ID, NAME, SIZE, CRC32, SHA1, STATUS) values (?, ?, ?, ?, ?, ?)");
            // Machine IDs start at 1 while r.machine counts from 0, so index 0 points to ID 1.
            q.addBindValue(r.machine + 1);
            q.addBindValue(r.name);
            q.addBindValue(r.size);
            q.addBindValue(r.crc32);
            q.addBindValue(r.sha1);
            q.addBindValue(r.status);
            ok = q.exec();
        }
        // The commit runs even after a failed insert, so the rows before it can remain in the file
        // while the result is false.
        ok = db.commit() && ok;
        db.close();
    }
    QSqlDatabase::removeDatabase("rom_fixture_catalogue");
    return ok;
}

} // namespace RomFixture
