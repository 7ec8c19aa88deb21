#include "app/core/Bootstrap.h"

#include "app/core/SessionGuard.h"
#include "db/Schema.h"
#include "db/ScriptRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!ok)
        QFile::remove(path);
    return ok;
}

// Every running VESK holds a shared lock on its data directory; only one that can
// turn it into an exclusive lock is alone and may compact. A directory lock
// cannot disturb SQLite's own locks on the database file.
int instanceLock = -1;

void takeInstanceLock(const QString& dataDir)
{
    instanceLock = ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (instanceLock >= 0)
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

bool holdsBytes(const QString& path)
{
    return QFileInfo(path).size() > 0;
}

// Effective permissions, so that a process that gave up its override of file
// permissions is judged as it will be treated.
bool mayWrite(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

bool upgradePending(const QString& dataDir)
{
    return generateScripts().upgrade != readText(dataDir + "/schema/U_script.sql");
}

bool firstRowIs(QSqlDatabase db, const QString& statement, const QString& expected)
{
    QSqlQuery q(db);
    return q.exec(statement) && q.next() && q.value(0).toString() == expected;
}

// A new database is made under a passing name and only then takes its real one:
// a start killed while creating it leaves no empty VESK.db behind, which every
// later start would have to refuse as not a database. The name is taken with a
// hard link, so a VESK starting at the same moment never replaces the other's.
bool createDatabaseFile(const QString& path)
{
    const QString passing = path + ".new." + QString::number(::getpid());
    QFile::remove(passing);
    const QString connection = "vesk-create";
    bool made = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(passing);
        made = db.open() && firstRowIs(db, "PRAGMA journal_mode=WAL", "wal");
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (made && QFileInfo(passing).size() > 0 &&
        ::link(QFile::encodeName(passing).constData(), QFile::encodeName(path).constData()) != 0)
        made = errno == EEXIST;
    QFile::remove(passing);
    return made && QFileInfo(path).size() > 0;
}

bool refuse(QString* failure, const QString& text)
{
    if (failure)
        *failure = text;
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

FileCheck checkDatabaseFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileCheck::Missing;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return FileCheck::NotADatabase;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3", 16)))
        return FileCheck::NotADatabase;
    quint32 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return FileCheck::NotADatabase;
    // A crash can leave the file short of its pages with the rest still in the
    // log or the journal; SQLite puts them back when it opens the file.
    if (holdsBytes(path + "-wal") || holdsBytes(path + "-journal"))
        return FileCheck::Sound;
    const qint64 size = info.size();
    if (size % pageSize != 0)
        return FileCheck::NotADatabase;
    // The page count in the header counts only when the change counter and the
    // version-valid-for number agree (files of old SQLite versions).
    const quint32 pages = bigEndian(header, 28, 4);
    if (pages != 0 && header.mid(24, 4) == header.mid(92, 4) && qint64(pages) * pageSize > size)
        return FileCheck::NotADatabase;
    return FileCheck::Sound;
}

QString dataDirectory(const QString& programPath)
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = "/root";
    return home + "/.upp/" + QFileInfo(programPath).completeBaseName();
}

bool makeDirectory(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makeDirectory(parent))
        return false;
    const QByteArray native = QFile::encodeName(clean);
    if (::mkdir(native.constData(), 0755) != 0)
        return QFileInfo(clean).isDir();
    ::chmod(native.constData(), 0755);
    return true;
}

bool openDatabase(const QString& dataDir, QString* failure)
{
    releaseInstanceLock();
    if (!makeDirectory(dataDir))
        return refuse(failure, kOpenFailure);
    const QString path = dataDir + "/" + kDatabaseFile;
    // The error log must be in place before the process opens its first connection.
    SessionGuard::installErrorLog();
    if (!QFileInfo::exists(path)) {
        SessionGuard::setArmed(false);
        const bool made = createDatabaseFile(path);
        SessionGuard::setArmed(true);
        if (!made)
            return refuse(failure, kOpenFailure);
    }
    const FileCheck check = checkDatabaseFile(path);
    if (check == FileCheck::NotADatabase)
        return refuse(failure, kOpenFailure);
    // SQLite itself would open such a file read-only and let every write fail
    // one by one; better to say so before anything is shown.
    if (check == FileCheck::Sound && (!mayWrite(path) || !mayWrite(dataDir)))
        return refuse(failure, readOnlyFailure(path));

    SessionGuard::setArmed(false);
    takeInstanceLock(dataDir);
    bool sound = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
        db.setDatabaseName(path);
        // Reading the schema reads the header and the schema pages, checks the
        // file size against the header and recovers after a crash.
        sound = db.open() && QSqlQuery(db).exec("select count(*) from sqlite_master");
        // An upgrade copies the file into "backup" and writes to it; the whole file
        // is checked first, which costs about as much as the copy.
        if (sound && upgradePending(dataDir))
            sound = firstRowIs(db, "PRAGMA quick_check", "ok");
    }
    if (!sound) {
        closeDatabase();
        SessionGuard::setArmed(true);
        return refuse(failure, kOpenFailure);
    }
    QSqlDatabase db = QSqlDatabase::database();
    // Write-ahead logging lets a second VESK read and write while this one holds
    // queries open; FULL makes a commit durable before the statement returns.
    QSqlQuery(db).exec("PRAGMA journal_mode=WAL");
    QSqlQuery(db).exec("PRAGMA synchronous=FULL");
    SessionGuard::guard(db);
    SessionGuard::setArmed(true);
    return true;
}

bool copyFileKeepingTime(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QFile::remove(to);
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    QByteArray chunk;
    while (ok && !(chunk = source.read(1 << 20)).isEmpty())
        ok = target.write(chunk) == chunk.size();
    ok = ok && source.error() == QFileDevice::NoError && target.flush();
    if (ok)
        ok = target.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    target.close();
    if (!ok)
        QFile::remove(to);
    return ok;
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

    const QString backupDir = dataDir + "/backup";
    const QString schemaDir = dataDir + "/schema";
    makeDirectory(backupDir);
    makeDirectory(schemaDir);

    const SchemaScripts scripts = generateScripts();
    if (scripts.upgrade != readText(schemaDir + "/U_script.sql")) {
        // The byte copy must hold every committed page, also those still in the log.
        QSqlQuery(db).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        copyFileKeepingTime(dataDir + "/" + kDatabaseFile,
                            backupDir + "/" + kDatabaseFile + ".bck" + version);
        runScript(scripts.upgrade, db);
        QSqlQuery(db).exec(QString::asprintf("PRAGMA user_version = %i", version.toInt() + 1));
    }
    if (scripts.index != readText(schemaDir + "/A_script.sql"))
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
}

} // namespace Bootstrap
