#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Consistent copies of a collection made with SQLite's online backup, and the
// check that tells whether a file holds a sound VESK collection. Window-free and
// free of the default session, so that a worker thread may run them: each call
// opens connections of its own and closes them before it returns.
namespace Backup {

// What a file holds, as far as the program needs to know before trusting it.
struct Inspection
{
    bool readable = false; // opened and read as an SQLite database
    bool sound = false;    // PRAGMA integrity_check answered "ok"
    QString problem;       // why it is not readable or not sound
    QStringList tables;    // the program's tables it holds, in schema order
    QStringList missing;   // tables, columns ("T.C") and indexes of the current schema it lacks
    qint64 boards = -1;    // rows of PCB, -1 without that table
    int userVersion = 0;

    // Sound and holding the tables every collection ever had.
    bool isCollection() const;
    // Sound and holding all eleven tables.
    bool complete() const;
    // Holds everything the current schema has; otherwise a start-up upgrade is due.
    bool current() const { return missing.isEmpty(); }
};

Inspection inspect(const QString& path);

// The number of boards a collection file holds, without the whole check (which
// reads every page); -1 when it cannot be read.
qint64 boardsIn(const QString& path);

enum class Outcome { Written, Cancelled, Failed };
enum class Failure { None, Source, Check, Write, Full };
// Which copies pass: every copy must be sound; a copy of the collection in use
// must also hold all eleven tables, a copy chosen for a restore may be older. A
// copy of a chosen file is only read, by the restore's rebuild, which checks it.
enum class Check { AllTables, Collection, Nothing };

struct CopyOptions
{
    // Called on the copying thread after every step with the pages copied and the
    // total; false cancels the copy.
    std::function<bool(qint64 done, qint64 total)> progress;
    Check check = Check::AllTables;
    // Pages per step; 0 for the default (setPagesPerStep).
    int pagesPerStep = 0;
    // A write of another connection restarts the copy; by default a copy restarted
    // twice then holds its snapshot (and the writers off) to the end. A copy taken
    // while the program is idle never does: it yields to every write.
    bool neverHold = false;
};

struct CopyResult
{
    Outcome outcome = Outcome::Failed;
    Failure failure = Failure::None;
    QString detail;   // SQLite's or the system's words for a failure
    Inspection copy;  // what the check found in the copy
    qint64 bytes = 0; // size of the written file
    // A restore's staged collection: what the chosen file held that VESK does not
    // make, and was left out.
    QStringList leftOut;
};

// Copies the database at `source` into `target`: page by page from one snapshot
// (the collection may be in use, also by another program), into a new file beside
// the target, checked (integrity_check and the tables), synced and only then given
// the target's name. Cancelled or failed, no file is left behind and a file that
// was at `target` stays as it was.
CopyResult copyDatabase(const QString& source, const QString& target, const CopyOptions& options = {});

// Whether a copy may be written at `target`: never into the data directory (nor
// below it), whose files are the collection, its start-up copies and its scripts.
bool targetAllowed(const QString& target, const QString& dataDir);

// --- test seams ------------------------------------------------------------
// Pages copied per step (by default 1024, 0 for the default), also for copies that
// ask for their own number.
void setPagesPerStep(int pages);
// Runs on the copying thread after every step; a test holds the copy there.
void setStepHook(std::function<void(qint64 done)> hook);

} // namespace Backup
