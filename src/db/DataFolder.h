#pragma once

#include <QString>

// Every file of the data folder, named in one place. The folder is H/.upp/T (H
// from HOME, T the program's file name); the collection is VESK.db in it, and
// every other file there belongs to the collection: its start-up copies and
// automatic copies, its scripts, the search index and the ROM catalogue.
namespace DataFolder {

inline constexpr char kDatabaseFile[] = "VESK.db";
inline constexpr char kIndexFile[] = "find.db";
inline constexpr char kCatalogueFile[] = "catalogue.db";
inline constexpr char kStagedFile[] = "VESK.db.restore";
inline constexpr char kImportColumnsFile[] = "import-columns.json";
// The saved schema scripts: a start runs the upgrade or the index script when the
// program's own differs from the saved one.
inline constexpr char kUpgradeScript[] = "U_script.sql";
inline constexpr char kIndexScript[] = "A_script.sql";
// Beside a file being written until it is complete (the catalogue).
inline constexpr char kNewSuffix[] = ".new";

// H/.upp/T: H from HOME ("/root" when unset), T the program's file name without
// directory and extension.
QString forProgram(const QString& programPath);

// The folder of the collection open now, empty while none is.
QString current();
void setCurrent(const QString& dataDir);

QString database(const QString& dataDir);
// The start-up copies made before an upgrade (VESK.db.bck<N>).
QString backups(const QString& dataDir);
// The copy taken before the upgrade of a collection of version `version`.
QString startupCopy(const QString& dataDir, const QString& version);
QString automaticCopies(const QString& dataDir);
QString schema(const QString& dataDir);
QString upgradeScript(const QString& dataDir);
QString indexScript(const QString& dataDir);
QString searchIndex(const QString& dataDir);
QString catalogue(const QString& dataDir);
// A new catalogue while an import writes it; it takes the catalogue's name when complete.
QString newCatalogue(const QString& dataDir);
// The board import's column mapping, kept for the next file with the same headings.
QString importColumns(const QString& dataDir);
// A chosen copy, copied beside VESK.db and checked there before it replaces it.
QString staged(const QString& dataDir);
// The chosen file as copied, read for the staged collection and then removed.
QString stagedChosen(const QString& dataDir);
// The automatic copies' notes: that the collection changed since the last copy,
// and what VESK.db's files were like when it was taken.
QString changedNote(const QString& dataDir);
QString copiedStamp(const QString& dataDir);

// Makes the directory and its missing parents, each new one with mode 0755.
bool makeDirectory(const QString& path);
// Makes the data folder's own folders (backup, backup/auto, schema).
bool makeFolders(const QString& dataDir);

// The files SQLite keeps beside a database: its rollback journal, its
// write-ahead log and the log's index.
inline constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};
// Whether the journal or the log beside `databasePath` holds anything, which
// SQLite would play into the file at its next opening.
bool companionsHoldBytes(const QString& databasePath);
// What says whether a database file is still as it was: inode, size and time of
// the file, its log and its journal, with the file's header (SQLite's change
// counter, which every commit of every program moves on) and the log's (its
// salts and checkpoint number, which change whenever the log starts over).
QString filesStamp(const QString& databasePath);
// Removes the companions of `databasePath`, not the file itself.
void removeCompanions(const QString& databasePath);
// Removes the database file and its companions.
void removeDatabase(const QString& databasePath);

} // namespace DataFolder
