#pragma once

#include <QString>

// The steps of start-up and shut-down that need no window: opening the database
// session, bringing the schema up to date, compacting. Session::open() is the
// opening the program uses; the data folder's files are named in DataFolder.
namespace Bootstrap {

inline constexpr char kOpenFailure[] = "Can't create or open database file\n";

// Written to standard output when VESK.db or its directory may not be written.
QString readOnlyFailure(const QString& databasePath);

// Why VESK.db cannot be used.
enum class Refusal { FolderNotMade, NotCreated, Unreadable, NotADatabase, Empty, Damaged, ReadOnly, Version };
struct OpenFailure
{
    Refusal reason = Refusal::NotCreated;
    QString databasePath;
    qint64 version = 0; // the stored version of a file refused for it
    // What goes to standard output: kOpenFailure, or readOnlyFailure() for a file
    // that may not be written.
    QString printed() const;
    // For a box: the file on the first line, the reason in plain words on the second.
    QString shown() const;
};

// What the start-up check finds in an existing VESK.db, before SQLite opens it.
enum class FileCheck { Missing, Sound, NotADatabase, Unreadable, Empty, Damaged };
// Cheap and independent of the file's size: the header must be SQLite's, the page
// size valid and the file as long as its header says (a -wal or -journal file
// beside it may still hold the rest, which SQLite recovers on opening).
FileCheck checkDatabaseFile(const QString& path);

// Opens (or creates) VESK.db in the data directory as the default session and
// checks that it reads as a database: the header, the schema, that VESK may
// write there and, when an upgrade is due (which copies the file into "backup"
// and writes to it), the whole file. Only then does the session take the
// rollback journal with synchronous commits and the wait for another VESK. False
// when that fails, with the reason in `failure`; a refused file is left exactly
// as it was. What a killed catalogue import left behind goes when no other VESK
// has the folder open. The first step of Session::open().
bool openDatabase(const QString& dataDir, OpenFailure* failure = nullptr);

// Reads the stored version, makes "backup" and "schema", and runs the upgrade
// and index scripts when they differ from the saved copies (with a backup copy
// of the database before an upgrade), then saves the scripts.
void prepareSchema(const QString& dataDir);

// Compaction at exit pays off only when at least a quarter of the file, or at
// least this much, is free pages.
inline constexpr qint64 kCompactionFreeBytes = 64LL * 1024 * 1024;
bool compactionWorthwhile(qint64 freeBytes, qint64 fileBytes);

// Runs VACUUM when compactionWorthwhile() holds for the database's free pages,
// unless another VESK has the database open too: a compaction holds the write
// lock for as long as it rewrites the file, long enough for the other program's
// writes to give up.
void compactDatabase();
void closeDatabase();

} // namespace Bootstrap
