#include "db/Bootstrap.h"

#include "db/DataFolder.h"
#include "db/DatabaseCopy.h"
#include "db/Schema.h"
#include "db/ScriptRunner.h"
#include "db/Session.h"
#include "db/SessionGuard.h"
#include "db/SqliteHandle.h"
#include "db/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool writeText(const QString& path, const QString& text)
{
    return WholeFile::save(path, text.toUtf8());
}

// Every running VESK holds a shared lock on its data directory; only one that can
// turn it into an exclusive lock is alone and may compact. A directory lock
// cannot disturb SQLite's own locks on the database file.
int instanceLock = -1;

void takeInstanceLock(const QString& dataDir)
{
    instanceLock = ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (instanceLock < 0)
        return;
    // Alone in the folder, what a killed import left is no one's: a new catalogue
    // is written only while its VESK runs.
    if (::flock(instanceLock, LOCK_EX | LOCK_NB) == 0)
        QFile::remove(DataFolder::newCatalogue(dataDir));
    ::flock(instanceLock, LOCK_SH); // waits while another VESK compacts
}

void releaseInstanceLock()
{
    if (instanceLock >= 0)
        ::close(instanceLock);
    instanceLock = -1;
}

quint32 bigEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Effective permissions, so that a process that gave up its override of file
// permissions is judged as it will be treated.
bool mayWrite(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

bool upgradePending(const QString& dataDir)
{
    return generateScripts().upgrade != readText(DataFolder::upgradeScript(dataDir));
}

qint64 storedVersion(QSqlDatabase db)
{
    QSqlQuery q(db);
    return q.exec("PRAGMA user_version") && q.next() ? q.value(0).toLongLong() : 0;
}

bool firstRowIs(QSqlDatabase db, const QString& statement, const QString& expected)
{
    QSqlQuery q(db);
    return q.exec(statement) && q.next() && q.value(0).toString() == expected;
}

// Gives the finished new file its real name, never replacing a VESK.db that
// another VESK made at the same moment. A hard link does that where links exist;
// FAT and exFAT disks, many FUSE and network mounts and the shared folders of
// virtual machines have none and take a rename that refuses to replace instead.
// Where even that is missing, a plain rename follows a last look for the name.
enum class Naming { Named, Taken, Failed };

Naming takeName(const QString& passing, const QString& path)
{
    const QByteArray from = QFile::encodeName(passing);
    const QByteArray to = QFile::encodeName(path);
    if (::link(from.constData(), to.constData()) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::Taken;
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::Taken;
    if (QFileInfo::exists(path))
        return Naming::Taken;
    return ::rename(from.constData(), to.constData()) == 0 ? Naming::Named : Naming::Failed;
}

// A new database is made under a passing name and only then takes its real one:
// a start killed while creating it leaves no empty VESK.db behind, which every
// later start would have to refuse as not a database.
bool createDatabaseFile(const QString& path)
{
    const QString passing = path + ".new." + QString::number(::getpid());
    QFile::remove(passing);
    const QString connection = "vesk-create";
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(passing);
        // Writing the header gives the file its first page.
        made =
            db.open() && Session::harden(sqliteHandle(db)) && QSqlQuery(db).exec("PRAGMA user_version = 0");
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (made && QFileInfo(passing).size() > 0)
        made = takeName(passing, path) != Naming::Failed;
    QFile::remove(passing);
    return made && QFileInfo(path).size() > 0;
}

bool refuse(Bootstrap::OpenFailure* failure, Bootstrap::Refusal reason, const QString& path)
{
    if (failure)
        *failure = {reason, path};
    return false;
}

} // namespace

namespace Bootstrap {

QString readOnlyFailure(const QString& databasePath)
{
    return QCoreApplication::translate(
               "Bootstrap", "Can't write to database file '%1': the file or its folder is read-only. "
                            "Nothing was changed.\n")
        .arg(databasePath);
}

QString OpenFailure::printed() const
{
    return reason == Refusal::ReadOnly ? readOnlyFailure(databasePath) : QString(kOpenFailure);
}

QString OpenFailure::shown() const
{
    if (reason == Refusal::ReadOnly)
        return QCoreApplication::translate("Bootstrap", "Can't write to database file '%1'.")
                   .arg(databasePath) +
               '\n' +
               QCoreApplication::translate("Bootstrap",
                                           "The file or its folder is read-only. Nothing was changed.");
    QString why;
    switch (reason) {
    case Refusal::FolderNotMade:
        why = QCoreApplication::translate("Bootstrap", "Its folder '%1' can't be made.")
                  .arg(QFileInfo(databasePath).path());
        break;
    case Refusal::NotCreated:
        why = QCoreApplication::translate("Bootstrap", "The file can't be created in its folder.");
        break;
    case Refusal::Unreadable:
        why = QCoreApplication::translate("Bootstrap", "The file can't be read.");
        break;
    case Refusal::NotADatabase:
        why = QCoreApplication::translate("Bootstrap", "The file is not a database.");
        break;
    case Refusal::Empty:
        why = QCoreApplication::translate("Bootstrap", "The file is empty.");
        break;
    case Refusal::Damaged:
        why = QCoreApplication::translate("Bootstrap", "The file is damaged.");
        break;
    case Refusal::Version:
        why = QCoreApplication::translate(
                  "Bootstrap", "Its stored version %1 is not one VESK writes: the file was written "
                               "by another program. Nothing was changed.")
                  .arg(version);
        break;
    case Refusal::ReadOnly:
        break;
    }
    return QCoreApplication::translate("Bootstrap", "Can't create or open database file '%1'.")
               .arg(databasePath) +
           '\n' + why;
}

FileCheck checkDatabaseFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileCheck::Missing;
    if (!info.isFile())
        return FileCheck::NotADatabase;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileCheck::Unreadable;
    if (info.size() == 0)
        return FileCheck::Empty;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16)))
        return FileCheck::NotADatabase;
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return FileCheck::Damaged;
    // A crash can leave the file short of its pages with the rest still in the
    // log or the journal; SQLite puts them back when it opens the file.
    if (DataFolder::companionsHoldBytes(path))
        return FileCheck::Sound;
    const qint64 size = info.size();
    if (size % pageSize != 0)
        return FileCheck::Damaged;
    // The page count in the header counts only when the change counter and the
    // version-valid-for number agree (files of old SQLite versions).
    const quint32 pages = bigEndian(header, 28, 4);
    if (pages != 0 && header.mid(24, 4) == header.mid(92, 4) && qint64(pages) * pageSize > size)
        return FileCheck::Damaged;
    return FileCheck::Sound;
}

bool openDatabase(const QString& dataDir, OpenFailure* failure)
{
    // Nothing below may touch the file while an earlier session still has it open.
    closeDatabase();
    const QString path = DataFolder::database(dataDir);
    if (!DataFolder::makeDirectory(dataDir))
        return refuse(failure, Refusal::FolderNotMade, path);
    // The error log must be in place before the process opens its first connection.
    SessionGuard::installErrorLog();
    if (!QFileInfo::exists(path)) {
        SessionGuard::setArmed(false);
        const bool made = createDatabaseFile(path);
        SessionGuard::setArmed(true);
        if (!made)
            return refuse(failure, Refusal::NotCreated, path);
    }
    switch (checkDatabaseFile(path)) {
    case FileCheck::Missing:
    case FileCheck::NotADatabase:
        return refuse(failure, Refusal::NotADatabase, path);
    case FileCheck::Unreadable:
        return refuse(failure, Refusal::Unreadable, path);
    case FileCheck::Empty:
        return refuse(failure, Refusal::Empty, path);
    case FileCheck::Damaged:
        return refuse(failure, Refusal::Damaged, path);
    case FileCheck::Sound:
        break;
    }
    // SQLite itself would open such a file read-only and let every write fail
    // one by one; better to say so before anything is shown.
    if (!mayWrite(path) || !mayWrite(dataDir))
        return refuse(failure, Refusal::ReadOnly, path);

    SessionGuard::setArmed(false);
    takeInstanceLock(dataDir);
    bool sound = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
        db.setDatabaseName(path);
        // Reading the schema reads the header and the schema pages, checks the
        // file size against the header and recovers after a crash.
        sound = db.open() && Session::harden(sqliteHandle(db)) &&
                QSqlQuery(db).exec("select count(*) from sqlite_master");
        // An upgrade copies the file into "backup" and writes to it; the whole file
        // is checked first, which costs about as much as the copy.
        if (sound && upgradePending(dataDir))
            sound = firstRowIs(db, "PRAGMA quick_check", "ok");
    }
    if (!sound) {
        closeDatabase();
        SessionGuard::setArmed(true);
        return refuse(failure, Refusal::Damaged, path);
    }
    // The upgrade raises the stored version by one: a version VESK never wrote is
    // neither raised nor trusted.
    const qint64 version = storedVersion(QSqlDatabase::database());
    if (version < 0 || version > kHighestSchemaVersion) {
        closeDatabase();
        SessionGuard::setArmed(true);
        refuse(failure, Refusal::Version, path);
        if (failure)
            failure->version = version;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database();
    // The collection is this one file, so that a copy or a sync of VESK.db holds
    // every change, also on network file systems. A file left in write-ahead
    // logging by an earlier version cannot leave it while another VESK has it
    // open; it does at a later start. FULL makes a commit durable before the
    // statement returns.
    QSqlQuery(db).exec("PRAGMA journal_mode=DELETE");
    QSqlQuery(db).exec("PRAGMA synchronous=FULL");
    Session::attach(db);
    SessionGuard::setArmed(true);
    DataFolder::setCurrent(dataDir);
    return true;
}

void prepareSchema(const QString& dataDir)
{
    QSqlDatabase db = QSqlDatabase::database();
    QString version;
    {
        QSqlQuery q(db);
        if (q.exec("PRAGMA user_version;") && q.next())
            version = q.value(0).toString();
    }

    const QString schemaDir = DataFolder::schema(dataDir);
    DataFolder::makeFolders(dataDir);

    const SchemaScripts scripts = generateScripts();
    if (scripts.upgrade != readText(DataFolder::upgradeScript(dataDir))) {
        copyDatabase(db, DataFolder::startupCopy(dataDir, version));
        runScript(scripts.upgrade, db);
        // Opening refused every version that one more would carry past the ceiling.
        const qint64 next = qBound<qint64>(0, version.toLongLong() + 1, kHighestSchemaVersion + 1);
        QSqlQuery(db).exec(QString("PRAGMA user_version = %1").arg(next));
    }
    if (scripts.index != readText(DataFolder::indexScript(dataDir)))
        runScript(scripts.index, db);

    for (const SavedScript& saved : savedScripts(scripts)) {
        const QString path = schemaDir + "/" + saved.fileName;
        if (readText(path) != *saved.text)
            writeText(path, *saved.text);
    }
}

bool compactionWorthwhile(qint64 freeBytes, qint64 fileBytes)
{
    if (freeBytes <= 0)
        return false;
    return freeBytes * 4 >= fileBytes || freeBytes >= kCompactionFreeBytes;
}

void compactDatabase()
{
    if (instanceLock >= 0 && ::flock(instanceLock, LOCK_EX | LOCK_NB) != 0)
        return;
    // VACUUM rewrites the whole file, which on a database of many pictures takes
    // seconds; only free pages make that worth it.
    QSqlDatabase db = QSqlDatabase::database();
    const auto pragma = [&db](const char* name) -> qint64 {
        QSqlQuery q(db);
        if (!q.exec(QString("PRAGMA %1;").arg(QLatin1StringView(name))) || !q.next())
            return -1;
        return q.value(0).toLongLong();
    };
    const qint64 pageSize = pragma("page_size");
    const qint64 pageCount = pragma("page_count");
    const qint64 freePages = pragma("freelist_count");
    if (pageSize <= 0 || pageCount < 0 || freePages < 0)
        return;
    if (compactionWorthwhile(freePages * pageSize, pageCount * pageSize))
        QSqlQuery(db).exec("VACUUM");
}

void closeDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    releaseInstanceLock();
    DataFolder::setCurrent({});
}

} // namespace Bootstrap
