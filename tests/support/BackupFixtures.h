#pragma once

#include "support/DiskFull.h"

#include <QMap>
#include <QString>
#include <sys/resource.h>

// Helpers of the backup and restore tests.
namespace BackupFixture {

// Adds boards tagged "<tag> <i>" and, when asked, pictures of random bytes
// (which compress to nothing less) to the open session.
void fill(const QString& tag, int boards, int pictures = 0, int pictureBytes = 40 * 1024);

// Names, sizes and modification times of everything below `dir` (from the
// directory entries: no file is opened).
QMap<QString, QString> listing(const QString& dir);

// Files of `dir` whose name ends in ".part" (what an unfinished copy leaves).
QStringList partFiles(const QString& dir);

// Spoils the database file at `path` (a good copy of the collection) as `kind` says:
// "text" (a CSV-like text file), "empty" (no byte left), "damaged" (pages past the
// schema overwritten), "partial" (one table dropped), "foreign" (none of VESK's tables,
// one of another program), "sharing" (another program's file with some of VESK's
// table names), "missing" (no file at all). False when the kind is unknown or the
// file could not be changed.
bool spoilDatabase(const QString& path, const QString& kind);

} // namespace BackupFixture

// A tmpfs of `bytes` mounted at `path` for its lifetime, when the test may mount.
class TinyDisk
{
public:
    TinyDisk(const QString& path, qint64 bytes);
    ~TinyDisk();
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};
