#include "backup/core/Restore.h"

#include "backup/core/AutoBackup.h"
#include "db/DataFolder.h"
#include "db/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Every VESK holds a shared lock on the data directory while its session is
// open; an exclusive one, taken without waiting, says no other VESK is there,
// and keeps one that starts now waiting until the new collection is in place.
class DirectoryLock
{
public:
    explicit DirectoryLock(const QString& dataDir)
    {
        m_fd = ::open(QFile::encodeName(dataDir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~DirectoryLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

} // namespace

namespace Restore {

QString stagedPath(const QString& dataDir)
{
    return DataFolder::staged(dataDir);
}

Backup::CopyResult stage(const QString& chosen, const QString& dataDir, const Backup::CopyOptions& options)
{
    // What a restore killed while staging left behind.
    const QStringList parts = QDir(dataDir).entryList({QString(".%1.*.part*").arg(DataFolder::kStagedFile)},
                                                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& part : parts)
        QFile::remove(dataDir + "/" + part);
    Backup::CopyOptions staged = options;
    staged.check = Backup::Check::Collection;
    return Backup::copyDatabase(chosen, stagedPath(dataDir), staged);
}

void discard(const QString& dataDir)
{
    QFile::remove(stagedPath(dataDir));
}

Outcome replace(const QString& dataDir, bool upgradeDue, QString* detail)
{
    const QString staged = stagedPath(dataDir);
    const QString database = DataFolder::database(dataDir);
    if (!QFileInfo(staged).isFile()) {
        if (detail)
            *detail = QString::fromLocal8Bit(std::strerror(ENOENT));
        return Outcome::Failed;
    }
    DirectoryLock lock(dataDir);
    if (!lock.held())
        return Outcome::OtherProgram;
    if (DataFolder::companionsHoldBytes(database))
        return Outcome::Leftovers;
    // Empty ones and the index of a log no one has open mean nothing, but the
    // new file must not meet them.
    DataFolder::removeCompanions(database);

    if (upgradeDue) {
        // Before the rename: a crash between the two leaves the old collection
        // with one harmless extra upgrade at the next start.
        const QString schema = DataFolder::schema(dataDir);
        QFile::remove(DataFolder::upgradeScript(dataDir));
        QFile::remove(DataFolder::indexScript(dataDir));
        WholeFile::syncPath(schema);
    }
    if (!WholeFile::install(staged, database, detail))
        return Outcome::Failed;
    // The restored collection is not the last automatic copy.
    AutoBackup::markChanged(dataDir);
    return Outcome::Replaced;
}

} // namespace Restore
