#pragma once

#include "backup/core/AutoBackup.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

// The automatic copy taken while VESK is idle, so that exit has only what changed
// since to finish. The copy is SQLite's online backup in small steps that let the
// user's writes in (a write restarts it rather than waiting for it), into a file of
// its own in backup/auto that is no copy yet: ".VESK-session.db", hidden, never
// listed or restored. From the moment it starts, the session's update hook records
// the (table, row) of every row VESK writes. A moment after VESK wrote (in the
// background), and at exit for what is left, those rows are copied into it (each
// taken again from VESK.db, or removed where VESK.db no longer has it) and the rows of
// their tables are counted against VESK.db's, and it is synced; exit gives it its name
// as a new automatic copy (when nothing was written since the last such moment, that
// is all exit does: see finishAtExit). Another writer (another program, an import on a connection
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

// The held copy is also brought up to date while VESK is idle, a moment after
// each write: exit then has only the rows written in that moment left.
using Rows = QHash<QString, QSet<qint64>>; // by table name as the schema spells it
struct RefreshJob
{
    QString source;
    QString target;
    Rows rows;
    quint64 written = 0;
};
// A copy is held, rows were written since it was last brought up to date, and no
// refresh is under way.
bool refreshDue();
// On the window's thread, outside a transaction of the session: the rows written
// so far go to the job (false when there is nothing to do now).
bool beginRefresh(const QString& dataDir, RefreshJob* job);
// UpToDate: the copy holds the job's rows, counted, synced. Overtaken: a row was
// written while the refresh took its snapshot, the copy stays as it was and the
// rows go back. Failed: the copy is no use any more; exit copies the whole file.
enum class Refreshed { UpToDate, Overtaken, Failed };
// On any thread.
Refreshed refresh(const RefreshJob& job);
// Back on the window's thread.
void refreshEnded(Refreshed outcome);

// At exit: the held copy brought up to date and put in place as a new automatic
// copy (stamp stored, older copies rotated). Outcome Failed when there is none or
// it cannot be used: the caller then copies the whole file. When nothing was written
// since the copy was last brought up to date, the exit follows the plan made then
// (AutoBackup::ExitPlan): the copy, synced then, only takes the planned name.
AutoBackup::Result finishAtExit(const QString& dataDir);

// Test seam: called between the exit's steps, where a kill would cut it off.
// SetAside: the exit that follows its plan set the older copies aside.
enum class ExitStep { BroughtUpToDate, Installed, SetAside };
void setExitHook(std::function<void(ExitStep)> hook);

// Pages per step of the copy taken while idle.
inline constexpr int kPagesPerStep = 256;

} // namespace IdleCopy
