#pragma once

#include "backup/core/BackupCopy.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The automatic copies in backup/auto of the data directory: one at exit when the
// collection changed since the last one, one of the current collection before a
// restore replaces it. The five newest are kept; older ones go only once a new
// copy has passed its check. (The start-up copies backup/VESK.db.bck<N> are
// another thing and are never touched here.)
namespace AutoBackup {

inline constexpr int kKept = 5;

QString directory(const QString& dataDir);

// "VESK-2026-12-20-23-28-49.db", and "-2", "-3" ... after it for further copies
// in the same second.
QString fileName(const QDateTime& taken, int sequence = 1);
// The path in `dir` of a new copy taken at `taken`: the first sequence no file has.
QString freeCopyName(const QString& dir, const QDateTime& taken);

struct Copy
{
    QString path;
    QDateTime taken;
    int sequence = 1;
    qint64 bytes = 0;
};
// The automatic copies in `dir`, newest first; other files are not listed.
QList<Copy> copies(const QString& dir);

// Removes all but the kKept newest copies, and never `spared` (the copy a restore
// is taking its collection from); returns the paths removed.
QStringList rotate(const QString& dir, const QString& spared = {});
// The same at exit, which never waits for a large file's removal: the older copies
// are only renamed out of the list (".VESK-expired-<name>", never listed nor
// restored); removeExpired() takes them off the disk while VESK is idle.
QStringList setAsideExpired(const QString& dir);
// The copies given, renamed out of the list; those not found (another VESK set them
// aside, or removed them) are left out of what it returns.
QStringList setAside(const QStringList& paths);
// The copies set aside in `dir` that may go. Should fewer than kKept copies be left
// (a power cut took back the new copy's name but not the renames that set the
// older ones aside), the newest of them are given their names back first.
QStringList settleExpired(const QString& dir);
// Removes them; on any thread.
void removeExpired(const QStringList& paths);

// An exit copy needs twice the database's size free, so that it never fills the disk.
bool enoughSpace(qint64 freeBytes, qint64 databaseBytes);

enum class Outcome { Written, Unchanged, NoSpace, Failed, Cancelled };
struct Result
{
    Outcome outcome = Outcome::Failed;
    QString path; // the copy written
    Backup::CopyResult copy;
};

// Copies VESK.db of the data directory (in use or not) into a new automatic copy,
// checked; then rotates. Needs no default session, so a worker thread may run it.
Result takeCopy(const QString& dataDir, const Backup::CopyOptions& options = {}, const QString& spared = {});

// The copy at exit: only when the collection changed since the last automatic
// copy and the disk has room; never says anything. Stops watching for changes.
Result copyAtExit(const QString& dataDir);

// Watches every collection the session opens (Session::onReplaced): its state
// starts afresh with each one.
void followSession();

// Notes every commit of the default session, so that the exit copy knows the
// collection changed (also across a crash: the note is a file).
void watchChanges(const QString& dataDir);
void stopWatching();
// Changed since the last automatic copy: a commit of VESK noted so, or VESK.db's
// file is no longer as it was when that copy was taken (another program wrote
// it, while VESK ran or between two runs). With no copy taken yet, the file as
// VESK first watched it stands for the last copy.
bool changedSinceLastCopy(const QString& dataDir);
void markChanged(const QString& dataDir);
// A new copy holds the collection whose files had `stamp`: the note goes, the stamp
// is stored, older copies rotate (set aside, see setAsideExpired). The stamp names
// `copy`, whose name a power cut may take back (its folder is not flushed): the
// collection then reads as changed since.
void copied(const QString& dataDir, const QString& stamp, const QString& copy);
// VESK itself rewrote the file without changing the collection (compaction at
// exit): the last copy still holds all of it, and the stamp goes on naming it.
void rewritten(const QString& dataDir);

// What an exit that names a copy held for the session will do, worked out while VESK
// is idle so that the exit itself only renames: the name the copy takes (the moment
// the collection was as it holds it), the stamp of the collection's files, and the
// copies it sets aside then. The stamp is stored at once, naming that copy: until a
// copy has the name it reads as a change, so a session that dies before its exit
// leaves nothing that says the collection was copied.
struct ExitPlan
{
    QString target;
    QString stamp;
    QStringList expired;
    bool isValid() const { return !target.isEmpty(); }
};
ExitPlan planExit(const QString& dataDir, const QString& stamp);
// At exit: the files are as planned (`stamp` as they are now), the stamp stored is the
// plan's and no copy took the name meanwhile.
bool planHolds(const QString& dataDir, const ExitPlan& plan, const QString& stamp);
// The copy has the plan's name and the plan's copies are set aside (setAside): the
// note goes, last, so that until then the collection reads as changed.
void plannedCopyNamed(const QString& dataDir);

} // namespace AutoBackup
