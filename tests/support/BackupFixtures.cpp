/*
 * Prepares and inspects files for the backup tests. Filling goes through the default Qt
 * connection, while spoiling works on a file by path, either by rewriting bytes or through a
 * separate SQLite handle. Listings taken before and after an operation can be compared to see what
 * it touched. The small disk is a real mount, so it depends on the rights of the process.
 */
#include "support/BackupFixtures.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <csignal>
#include <sqlite3.h>
#include <sys/mount.h>

namespace BackupFixture {

namespace {

// Opens without the create flag, so a missing file is a failure and no new database appears.
// Statements run in order up to the first error, and those before it stay in effect.
bool runSql(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                                        nullptr) == SQLITE_OK;
    const bool ok = opened && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // A failed open can still leave a handle to release, and closing a null one does nothing.
    sqlite3_close(db);
    return ok;
}

} // namespace

bool spoilDatabase(const QString& path, const QString& kind)
{
    if (kind == "text" || kind == "empty") {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // The text is 17 bytes repeated 200 times, 3400 in all. For "empty" the truncating open
        // has done the work, and writing 0 bytes equals the size 0.
        const QByteArray bytes =
            kind == "text" ? QByteArray("name;tag\nboard;1\n").repeated(200) : QByteArray();
        return f.write(bytes) == bytes.size();
    }
    if (kind == "damaged") {
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite) || f.size() <= 3 * 4096)
            return false;
        // Overwrites 300 bytes in one of five 4096-byte blocks, sparing the first three. A file of
        // 40960 bytes is hit at 12388 and 32868.
        for (qint64 at = 3 * 4096; at < f.size(); at += 4096 * 5) {
            f.seek(at + 100);
            if (f.write(QByteArray(300, '\x5a')) != 300)
                return false;
        }
        return true;
    }
    if (kind == "partial")
        return runSql(path, "drop table PINOUT");
    if (kind == "foreign") {
        QByteArray sql = "create table NOTES (ID integer);";
        for (const char* t : {"MAKER", "GAME", "PCB_TYPE", "PCB_STATE", "PCB_FAULT", "PCB", "PCB_ACTION",
                              "LOCATION", "ORIGIN", "PINOUT", "PICTURE"})
            sql.append("drop table ").append(t).append(';');
        return runSql(path, sql);
    }
    if (kind == "sharing")
        return runSql(path, "drop table PCB; drop table GAME; create table NOTES (ID integer)");
    if (kind == "missing")
        return QFile::remove(path);
    return false;
}

void fill(const QString& tag, int boards, int pictures, int pictureBytes)
{
    QSqlQuery q;
    // One transaction spares a commit per row.
    q.exec("begin");
    q.prepare("insert into PCB (TAG, PCB_FAULT_OPTION) values (?, '1:1;')");
    for (int i = 0; i < boards; ++i) {
        q.addBindValue(QString("%1 %2").arg(tag).arg(i));
        q.exec();
    }
    // The seed comes from the counts, so equal calls give equal bytes: 2 boards and 3 pictures
    // give 65.
    QRandomGenerator random(quint32(boards * 31 + pictures));
    q.prepare("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, 1)");
    for (int i = 0; i < pictures; ++i) {
        QByteArray bytes(pictureBytes, Qt::Uninitialized);
        // Fills whole 32-bit words, so pictureBytes should be a multiple of 4.
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        q.addBindValue(QString("%1 picture %2").arg(tag).arg(i));
        q.addBindValue(bytes);
        q.exec();
    }
    QSqlQuery().exec("commit");
}

QMap<QString, QString> listing(const QString& dir)
{
    QMap<QString, QString> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        entries.insert(QDir(dir).relativeFilePath(f.filePath()),
                       f.isDir() ? QString("dir")
                                 : QString("%1 %2").arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch()));
    }
    return entries;
}

QStringList partFiles(const QString& dir)
{
    // The pattern also matches names that go on after ".part"; subfolders are not searched.
    return QDir(dir).entryList({"*.part*"}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace BackupFixture

TinyDisk::TinyDisk(const QString& path, qint64 bytes) : m_path(path)
{
    QDir().mkpath(path);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) == 0;
}

TinyDisk::~TinyDisk()
{
    // Detaches at once even if a file on it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}
