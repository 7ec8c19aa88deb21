#include "backup/core/Restore.h"

#include "backup/core/AutoBackup.h"
#include "backup/core/Rebuild.h"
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
    DataFolder::removeDatabase(DataFolder::stagedChosen(dataDir));
    // The chosen file is copied as it is, then only its rows are taken into a new
    // collection of VESK's own schema: that one is staged.
    const QString copied = DataFolder::stagedChosen(dataDir);
    Backup::CopyOptions raw = options;
    raw.check = Backup::Check::Nothing;
    Backup::CopyResult result = Backup::copyDatabase(chosen, copied, raw);
    if (result.outcome != Backup::Outcome::Written)
        return result;
    const Rebuild::Result rebuilt =
        Rebuild::fromCopy(copied, stagedPath(dataDir), [&options](qint64 done, qint64) {
            return !options.progress || options.progress(done, 0);
        });
    DataFolder::removeDatabase(copied);
    result = {};
    switch (rebuilt.outcome) {
    case Rebuild::Outcome::Rebuilt:
        break;
    case Rebuild::Outcome::Cancelled:
        result.outcome = Backup::Outcome::Cancelled;
        return result;
    case Rebuild::Outcome::NotACollection:
    case Rebuild::Outcome::Damaged:
        result.outcome = Backup::Outcome::Failed;
        result.failure = Backup::Failure::Check;
        result.detail = rebuilt.detail;
        result.copy.readable = true;
        result.copy.sound = rebuilt.outcome == Rebuild::Outcome::NotACollection;
        result.copy.problem = rebuilt.detail;
        return result;
    case Rebuild::Outcome::Failed:
        result.outcome = Backup::Outcome::Failed;
        result.failure = Backup::Failure::Write;
        result.detail = rebuilt.detail;
        return result;
    }
    // The new file is checked as every copy: sound, and a collection.
    result.copy = Backup::inspect(stagedPath(dataDir));
    result.leftOut = rebuilt.leftOut;
    result.bytes = QFileInfo(stagedPath(dataDir)).size();
    if (!result.copy.isCollection()) {
        discard(dataDir);
        result.outcome = Backup::Outcome::Failed;
        result.failure = Backup::Failure::Check;
        result.detail = result.copy.problem;
        return result;
    }
    result.outcome = Backup::Outcome::Written;
    return result;
}

void discard(const QString& dataDir)
{
    DataFolder::removeDatabase(stagedPath(dataDir));
    DataFolder::removeDatabase(DataFolder::stagedChosen(dataDir));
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
