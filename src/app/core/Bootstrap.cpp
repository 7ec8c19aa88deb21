#include "app/core/Bootstrap.h"

#include "db/Schema.h"
#include "db/ScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/stat.h>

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

} // namespace

namespace Bootstrap {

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

bool openDatabase(const QString& dataDir)
{
    if (!makeDirectory(dataDir))
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(dataDir + "/" + kDatabaseFile);
    if (!db.open())
        return false;
    // SQLite opens any file lazily; reading the header tells whether it is a database.
    QSqlQuery probe(db);
    if (!probe.exec("PRAGMA user_version;")) {
        probe = QSqlQuery();
        db.close();
        return false;
    }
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
        copyFileKeepingTime(dataDir + "/" + kDatabaseFile, backupDir + "/" + kDatabaseFile + ".bck" + version);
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
}

} // namespace Bootstrap
