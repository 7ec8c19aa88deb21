#pragma once

#include <QString>

// The steps of start-up and shut-down that need no window: where the data lives,
// opening the database session, bringing the schema up to date, compacting.
namespace Bootstrap {

inline constexpr char kDatabaseFile[] = "VESK.db";
inline constexpr char kOpenFailure[] = "Can't create or open database file\n";

// H/.upp/T: H from HOME ("/root" when unset), T the program's file name without
// directory and extension.
QString dataDirectory(const QString& programPath);

// Makes the directory and its missing parents, each new one with mode 0755.
bool makeDirectory(const QString& path);

// Opens (or creates) VESK.db in the data directory as the default session and
// checks that it reads as a database. False when that fails.
bool openDatabase(const QString& dataDir);

// Reads the stored version, makes "backup" and "schema", and runs the upgrade
// and index scripts when they differ from the saved copies (with a backup copy
// of the database before an upgrade), then saves the scripts.
void prepareSchema(const QString& dataDir);

// Byte copy that keeps the source's modification time; a copy that fails while
// being written is removed.
bool copyFileKeepingTime(const QString& from, const QString& to);

// Compaction at exit pays off only when at least a quarter of the file, or at
// least this much, is free pages.
inline constexpr qint64 kCompactionFreeBytes = 64LL * 1024 * 1024;
bool compactionWorthwhile(qint64 freeBytes, qint64 fileBytes);

// Runs VACUUM when compactionWorthwhile() holds for the database's free pages.
void compactDatabase();
void closeDatabase();

} // namespace Bootstrap
