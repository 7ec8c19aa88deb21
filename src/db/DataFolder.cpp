#include "db/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

QString g_current;

bool holdsBytes(const QString& path)
{
    return QFileInfo(path).size() > 0;
}

} // namespace

namespace DataFolder {

QString forProgram(const QString& programPath)
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = "/root";
    return home + "/.upp/" + QFileInfo(programPath).completeBaseName();
}

QString current()
{
    return g_current;
}

void setCurrent(const QString& dataDir)
{
    g_current = dataDir.isEmpty() ? QString() : QFileInfo(dataDir).absoluteFilePath();
}

QString database(const QString& dataDir)
{
    return dataDir + "/" + kDatabaseFile;
}

QString backups(const QString& dataDir)
{
    return dataDir + "/backup";
}

QString automaticCopies(const QString& dataDir)
{
    return backups(dataDir) + "/auto";
}

QString schema(const QString& dataDir)
{
    return dataDir + "/schema";
}

QString searchIndex(const QString& dataDir)
{
    return dataDir + "/" + kIndexFile;
}

QString catalogue(const QString& dataDir)
{
    return dataDir + "/" + kCatalogueFile;
}

QString newCatalogue(const QString& dataDir)
{
    return catalogue(dataDir) + ".new";
}

QString staged(const QString& dataDir)
{
    return dataDir + "/" + kStagedFile;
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

bool makeFolders(const QString& dataDir)
{
    return makeDirectory(backups(dataDir)) && makeDirectory(automaticCopies(dataDir)) &&
           makeDirectory(schema(dataDir));
}

bool companionsHoldBytes(const QString& databasePath)
{
    return holdsBytes(databasePath + "-wal") || holdsBytes(databasePath + "-journal");
}

void removeCompanions(const QString& databasePath)
{
    for (const char* suffix : kCompanions)
        QFile::remove(databasePath + QLatin1String(suffix));
}

void removeDatabase(const QString& databasePath)
{
    QFile::remove(databasePath);
    removeCompanions(databasePath);
}

} // namespace DataFolder
