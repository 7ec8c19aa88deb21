#pragma once

#include "backup/core/AutoBackup.h"

#include <QString>
#include <functional>

// The automatic copy taken while VESK is idle, so that exit has only what changed
// since to finish. The copy is SQLite's online backup in small steps that let the
// user's writes in (a write restarts it rather than waiting for it), into a file of
// its own in backup/auto that is no copy yet: ".VESK-session.db", hidden, never
// listed or restored. From the moment it starts, the session's update hook records
// the (table, row) of every row VESK writes. At exit those rows are copied into it
// (each taken again from VESK.db, or removed where VESK.db no longer has it), its
// tables' rows are counted against VESK.db's, and only then is it given its name as
// a new automatic copy. Another writer (another program, an import on a connection
// of its own), too many rows written, or another collection opened make it useless:
// exit then copies the whole file as before. A copy cut off (exit during it, a
// kill) leaves at most that hidden file, which the next session removes.
namespace IdleCopy {

// Records VESK's writes for the copy and forgets the copy with each collection the
// session opens.
void followSession();

QString heldPath(const QString& dataDir);

// What a copy works from, taken on the window's thread when it starts (the record
// of VESK's writes starts afresh then).
struct Job
{
    QString source;
    QString target;
};
Job begin(const QString& dataDir);
// The copy itself, on any thread: complete and checked, or no file. `goOn` is asked
// after every step; false cancels.
bool run(const Job& job, const std::function<bool()>& goOn);
// Back on the window's thread.
void ended(bool complete);

// A copy complete for this session, which the rows recorded bring up to date.
bool held();

// At exit: the held copy brought up to date and put in place as a new automatic
// copy (stamp stored, older copies rotated). Outcome Failed when there is none or
// it cannot be used: the caller then copies the whole file.
AutoBackup::Result finishAtExit(const QString& dataDir);

// Pages per step of the copy taken while idle.
inline constexpr int kPagesPerStep = 256;

} // namespace IdleCopy
