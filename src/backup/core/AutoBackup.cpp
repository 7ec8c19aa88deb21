#include "backup/core/AutoBackup.h"

#include "backup/core/IdleCopy.h"
#include "db/DataFolder.h"
#include "db/Session.h"
#include "db/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr char kStampFormat[] = "yyyy-MM-dd-HH-mm-ss";
constexpr char kExpiredPrefix[] = ".VESK-expired-";
// Before the name of the copy a stamp was stored with.
constexpr char kCopyLine[] = "\ncopy ";

const QRegularExpression& namePattern()
{
    static const QRegularExpression re(R"(^VESK-(\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2})(?:-(\d+))?\.db$)");
    return re;
}

QByteArray g_notePath;
bool g_watching = false;

void touch(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);
}

void noteCommit()
{
    if (g_watching && ::access(g_notePath.constData(), F_OK) != 0)
        touch(g_notePath);
}

QString notePath(const QString& dataDir)
{
    return DataFolder::changedNote(dataDir);
}

QString stampPath(const QString& dataDir)
{
    return DataFolder::copiedStamp(dataDir);
}

// The files as they are now: any write by anyone changes the stamp.
QString stampNow(const QString& dataDir)
{
    return DataFolder::filesStamp(DataFolder::database(dataDir));
}

QString storedStamp(const QString& dataDir)
{
    QFile f(stampPath(dataDir));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.read(4096)) : QString();
}

void storeStamp(const QString& dataDir, const QString& stamp)
{
    // A stamp that could not be written says nothing: the next start takes a copy.
    // It is not flushed to the disk: one that a power cut leaves old, torn or
    // empty reads as a change, which only costs a copy more.
    if (!WholeFile::save(stampPath(dataDir), stamp.toLatin1(), nullptr, WholeFile::Sync::NotFlushed))
        QFile::remove(stampPath(dataDir));
}

// A stamp file a power cut left empty.
bool stampLost(const QString& dataDir)
{
    const QFileInfo stamp(stampPath(dataDir));
    return stamp.exists() && stamp.size() == 0;
}

// What a start killed in the middle of a copy left; a copy under way in another
// VESK is younger than this.
void removeStaleParts(const QString& dir)
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-3600);
    const QFileInfoList parts =
        QDir(dir).entryInfoList({".VESK-*.part*"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : parts)
        if (f.lastModified() < before)
            QFile::remove(f.absoluteFilePath());
}

qint64 databaseBytes(const QString& dataDir)
{
    const QString db = DataFolder::database(dataDir);
    // Sizes from the directory entries: the files themselves are never opened here.
    return QFileInfo(db).size() + QFileInfo(db + "-wal").size();
}

// The room left to an ordinary user on the disk holding `dir`, -1 when unknown;
// asked of the file system itself, without reading the list of mounts.
qint64 freeBytes(const QString& dir)
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(dir).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

QString stampNaming(const QString& stamp, const QString& copy)
{
    return stamp + kCopyLine + QFileInfo(copy).fileName();
}

} // namespace

namespace AutoBackup {

QString directory(const QString& dataDir)
{
    return DataFolder::automaticCopies(dataDir);
}

QString fileName(const QDateTime& taken, int sequence)
{
    QString name = "VESK-" + taken.toString(kStampFormat);
    if (sequence > 1)
        name += "-" + QString::number(sequence);
    return name + ".db";
}

QString freeCopyName(const QString& dir, const QDateTime& taken)
{
    int sequence = 1;
    while (QFileInfo::exists(dir + "/" + fileName(taken, sequence)))
        ++sequence;
    return dir + "/" + fileName(taken, sequence);
}

QList<Copy> copies(const QString& dir)
{
    QList<Copy> found;
    const QFileInfoList files = QDir(dir).entryInfoList({"VESK-*.db"}, QDir::Files);
    for (const QFileInfo& f : files) {
        const QRegularExpressionMatch m = namePattern().match(f.fileName());
        if (!m.hasMatch())
            continue;
        Copy c;
        c.path = f.absoluteFilePath();
        c.taken = QDateTime::fromString(m.captured(1), kStampFormat);
        c.sequence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        c.bytes = f.size();
        if (c.taken.isValid())
            found << c;
    }
    std::sort(found.begin(), found.end(), [](const Copy& a, const Copy& b) {
        return a.taken != b.taken ? a.taken > b.taken : a.sequence > b.sequence;
    });
    return found;
}

QStringList rotate(const QString& dir, const QString& spared)
{
    QStringList removed;
    const QString keep = QFileInfo(spared).absoluteFilePath();
    const QList<Copy> all = copies(dir);
    for (qsizetype i = kKept; i < all.size(); ++i)
        if (all[i].path != keep && QFile::remove(all[i].path))
            removed << all[i].path;
    return removed;
}

QStringList setAside(const QStringList& paths)
{
    QStringList setAside;
    for (const QString& path : paths) {
        const QFileInfo copy(path);
        const QString aside = copy.absolutePath() + "/" + kExpiredPrefix + copy.fileName();
        if (QFile::rename(copy.absoluteFilePath(), aside))
            setAside << aside;
    }
    return setAside;
}

QStringList setAsideExpired(const QString& dir)
{
    QStringList expired;
    const QList<Copy> all = copies(dir);
    for (qsizetype i = kKept; i < all.size(); ++i)
        expired << all[i].path;
    return setAside(expired);
}

QStringList settleExpired(const QString& dir)
{
    const QFileInfoList files = QDir(dir).entryInfoList({QString(kExpiredPrefix) + "VESK-*.db"},
                                                        QDir::Files | QDir::Hidden | QDir::System);
    QList<Copy> aside;
    for (const QFileInfo& f : files) {
        const QRegularExpressionMatch m =
            namePattern().match(f.fileName().mid(qsizetype(std::strlen(kExpiredPrefix))));
        Copy c;
        c.path = f.absoluteFilePath();
        c.taken = QDateTime::fromString(m.captured(1), kStampFormat);
        c.sequence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        aside << c;
    }
    // Newest last.
    std::sort(aside.begin(), aside.end(), [](const Copy& a, const Copy& b) {
        return a.taken != b.taken ? a.taken < b.taken : a.sequence < b.sequence;
    });
    qsizetype kept = copies(dir).size();
    while (kept < kKept && !aside.isEmpty()) {
        const QFileInfo newest(aside.takeLast().path);
        const QString name = newest.fileName().mid(qsizetype(std::strlen(kExpiredPrefix)));
        if (QFile::rename(newest.absoluteFilePath(), newest.absolutePath() + "/" + name))
            ++kept;
    }
    QStringList paths;
    for (const Copy& c : aside)
        paths << c.path;
    return paths;
}

void removeExpired(const QStringList& paths)
{
    for (const QString& path : paths)
        QFile::remove(path);
}

bool enoughSpace(qint64 freeBytes, qint64 databaseBytes)
{
    return freeBytes >= 2 * databaseBytes;
}

Result takeCopy(const QString& dataDir, const Backup::CopyOptions& options, const QString& spared)
{
    Result result;
    const QString dir = directory(dataDir);
    if (!DataFolder::makeDirectory(dir)) {
        result.copy.failure = Backup::Failure::Write;
        return result;
    }
    removeStaleParts(dir);
    result.path = freeCopyName(dir, QDateTime::currentDateTime());

    // The note goes before the snapshot is taken: a change committed while the
    // copy runs notes itself again and is copied next time.
    const QString note = notePath(dataDir);
    const bool noted = QFile::remove(note);
    // Before the snapshot too: a write of another program meanwhile makes the
    // next look find the file changed.
    const QString stamp = stampNow(dataDir);
    result.copy = Backup::copyDatabase(DataFolder::database(dataDir), result.path, options);
    switch (result.copy.outcome) {
    case Backup::Outcome::Written:
        result.outcome = Outcome::Written;
        storeStamp(dataDir, stamp);
        // Only now that the new copy passed its check may older ones go.
        rotate(dir, spared);
        break;
    case Backup::Outcome::Cancelled:
        result.outcome = Outcome::Cancelled;
        break;
    case Backup::Outcome::Failed:
        result.outcome = Outcome::Failed;
        break;
    }
    if (result.outcome != Outcome::Written && noted)
        touch(QFile::encodeName(note));
    return result;
}

Result copyAtExit(const QString& dataDir)
{
    stopWatching();
    Result result;
    result.outcome = Outcome::Unchanged;
    if (!changedSinceLastCopy(dataDir))
        return result;
    const QString dir = directory(dataDir);
    DataFolder::makeDirectory(dir);
    const qint64 room = freeBytes(dir);
    if (room < 0 || !enoughSpace(room, databaseBytes(dataDir))) {
        result.outcome = Outcome::NoSpace;
        return result;
    }
    // The copy taken while VESK was idle needs only the rows written since.
    Result idle = IdleCopy::finishAtExit(dataDir);
    if (idle.outcome == Outcome::Written)
        return idle;
    return takeCopy(dataDir);
}

void copied(const QString& dataDir, const QString& stamp, const QString& copy)
{
    QFile::remove(notePath(dataDir));
    storeStamp(dataDir, stampNaming(stamp, copy));
    setAsideExpired(directory(dataDir));
}

ExitPlan planExit(const QString& dataDir, const QString& stamp)
{
    ExitPlan plan;
    const QString dir = directory(dataDir);
    plan.target = freeCopyName(dir, QDateTime::currentDateTime());
    plan.stamp = stamp;
    // With the new copy, the newest kKept - 1 of these stay.
    const QList<Copy> all = copies(dir);
    for (qsizetype i = kKept - 1; i < all.size(); ++i)
        plan.expired << all[i].path;
    storeStamp(dataDir, stampNaming(stamp, plan.target));
    return plan;
}

bool planHolds(const QString& dataDir, const ExitPlan& plan, const QString& stamp)
{
    return plan.isValid() && stamp == plan.stamp &&
           storedStamp(dataDir) == stampNaming(plan.stamp, plan.target) && !QFileInfo::exists(plan.target);
}

void plannedCopyNamed(const QString& dataDir)
{
    QFile::remove(notePath(dataDir));
}

void followSession()
{
    IdleCopy::followSession();
    static const bool following = [] {
        Session::onCommit(noteCommit);
        Session::onReplaced([] {
            const QString dataDir = DataFolder::current();
            if (!dataDir.isEmpty())
                watchChanges(dataDir);
        });
        return true;
    }();
    Q_UNUSED(following);
}

void watchChanges(const QString& dataDir)
{
    stopWatching();
    followSession();
    if (DataFolder::current().isEmpty())
        return;
    DataFolder::makeDirectory(directory(dataDir));
    g_notePath = QFile::encodeName(notePath(dataDir));
    if (!QFileInfo::exists(stampPath(dataDir)))
        storeStamp(dataDir, stampNow(dataDir));
    g_watching = true;
}

void stopWatching()
{
    g_watching = false;
}

bool changedSinceLastCopy(const QString& dataDir)
{
    if (QFileInfo::exists(notePath(dataDir)) || stampLost(dataDir))
        return true;
    QString stored = storedStamp(dataDir);
    const qsizetype line = stored.indexOf(kCopyLine);
    if (line >= 0) {
        // The copy the stamp was stored with is gone (its name lost in a power cut).
        const QString copy = stored.mid(line + qsizetype(std::strlen(kCopyLine)));
        if (copy.isEmpty() || !QFileInfo::exists(directory(dataDir) + "/" + copy))
            return true;
        stored.truncate(line);
    }
    return !stored.isEmpty() && stored != stampNow(dataDir);
}

void markChanged(const QString& dataDir)
{
    DataFolder::makeDirectory(directory(dataDir));
    touch(QFile::encodeName(notePath(dataDir)));
}

void rewritten(const QString& dataDir)
{
    if (QFileInfo::exists(notePath(dataDir)))
        return;
    // The copy named holds the collection still; its name is as unsure as before.
    const QString stored = storedStamp(dataDir);
    const qsizetype line = stored.indexOf(kCopyLine);
    storeStamp(dataDir, stampNow(dataDir) + (line >= 0 ? stored.mid(line) : QString()));
}

} // namespace AutoBackup
