/*
 * Joins fixed names to the data folder it is given, and makes, inspects and removes files on disk.
 * The path functions neither touch the disk nor consult the current folder, which is a single
 * process-wide value that callers set and ask for. Nested paths build on one another, so a change
 * to the backup folder carries its copies and notes along.
 */
#include "db/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

QString g_current;

bool holdsBytes(const QString& path)
{
    // A missing file has size 0 here, so it counts the same as an empty one.
    return QFileInfo(path).size() > 0;
}

QString fileFacts(const QString& path, int headerBytes)
{
    struct stat st;
    // Missing and empty give the same mark, so an empty journal that comes or goes leaves the
    // stamp alone.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || st.st_size == 0)
        return QStringLiteral("-");
    QString facts = QString("%1:%2:%3.%4")
                        .arg(qulonglong(st.st_ino))
                        .arg(qlonglong(st.st_size))
                        .arg(qlonglong(st.st_mtim.tv_sec))
                        .arg(qlonglong(st.st_mtim.tv_nsec));
    QFile f(path);
    // A file that can't be opened keeps its stat facts without a header part.
    if (f.open(QIODevice::ReadOnly))
        facts += ":" + QString::fromLatin1(f.read(headerBytes).toHex());
    return facts;
}

} // namespace

namespace DataFolder {

QString forProgram(const QString& programPath)
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        home = "/root";
    // Only the last extension goes: "/opt/vesk.1.bin" gives "vesk.1".
    return home + "/.upp/" + QFileInfo(programPath).completeBaseName();
}

QString current()
{
    return g_current;
}

void setCurrent(const QString& dataDir)
{
    // Made absolute, so that a later change of working directory can't shift it.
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

QString startupCopy(const QString& dataDir, const QString& version)
{
    return backups(dataDir) + "/" + kDatabaseFile + ".bck" + version;
}

QString automaticCopies(const QString& dataDir)
{
    return backups(dataDir) + "/auto";
}

QString schema(const QString& dataDir)
{
    return dataDir + "/schema";
}

QString upgradeScript(const QString& dataDir)
{
    return schema(dataDir) + "/" + kUpgradeScript;
}

QString indexScript(const QString& dataDir)
{
    return schema(dataDir) + "/" + kIndexScript;
}

QString searchIndex(const QString& dataDir)
{
    return dataDir + "/" + kIndexFile;
}

QString importColumns(const QString& dataDir)
{
    return dataDir + "/" + kImportColumnsFile;
}

QString catalogue(const QString& dataDir)
{
    return dataDir + "/" + kCatalogueFile;
}

QString newCatalogue(const QString& dataDir)
{
    return catalogue(dataDir) + kNewSuffix;
}

QString staged(const QString& dataDir)
{
    return dataDir + "/" + kStagedFile;
}

QString stagedChosen(const QString& dataDir)
{
    return staged(dataDir) + ".chosen";
}

QString changedNote(const QString& dataDir)
{
    return automaticCopies(dataDir) + "/.changed";
}

QString copiedStamp(const QString& dataDir)
{
    return automaticCopies(dataDir) + "/.copied";
}

bool makeDirectory(const QString& path)
{
    // A trailing slash must go first: the parent of "a/b/" would otherwise come out as "a/b"
    // itself.
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makeDirectory(parent))
        return false;
    const QByteArray native = QFile::encodeName(clean);
    // Another process may make the directory first, which counts as success. The umask can narrow
    // mkdir's mode (077 turns 0755 into 0700), so chmod sets it again on a directory made here.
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
    // The -shm file is left out because it only indexes the log and holds no changes of its own.
    return holdsBytes(databasePath + "-wal") || holdsBytes(databasePath + "-journal");
}

QString filesStamp(const QString& databasePath)
{
    return fileFacts(databasePath, 100) + "|" + fileFacts(databasePath + "-wal", 32) + "|" +
           fileFacts(databasePath + "-journal", 0);
}

void removeCompanions(const QString& databasePath)
{
    for (const char* suffix : kCompanions)
        QFile::remove(databasePath + QLatin1String(suffix));
}

void removeDatabase(const QString& databasePath)
{
    QFile::remove(databasePath);
    // A journal left behind could be played into a later database of the same name.
    removeCompanions(databasePath);
}

} // namespace DataFolder
