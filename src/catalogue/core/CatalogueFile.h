#pragma once

#include "catalogue/core/CatalogueReader.h"
#include "db/DataFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class WorkerConnection;
struct sqlite3;
struct sqlite3_stmt;

// The ROM catalogue: every imported machine with its ROMs, in catalogue.db beside
// VESK.db, read by the ROM tools to look dumps up. It is always reached through a
// worker connection of its own, never the default session, and it is replaced whole:
// a new catalogue is written beside it (catalogue.db.new) and renamed into place
// only once complete, so a failed or cancelled import leaves the old one intact.
//
//   MACHINE (ID, SOURCE, NAME, DESCRIPTION, MAKER, YEAR, CLONEOF)
//   ROM (ID, MACHINE_ID, NAME, SIZE, CRC32, SHA1, STATUS)
//
// SOURCE is the absolute path of the imported file; importing the same file again
// replaces the machines it gave before and keeps those of other files.
namespace Catalogue {

// catalogue.db in the data folder of the open collection.
QString filePath();
// How a catalogue file is named in SOURCE.
QString sourceName(const QString& path);

// Binds a text to a statement of the import's (a null text as an empty one) and
// gives SQLite's answer, which the caller checks: SQLite refuses a text past its
// length limit. The text goes in as UTF-8 converted into `buffer`, which SQLite reads
// in place: it must stay as it is until the statement has been stepped.
int bindText(sqlite3_stmt* statement, int index, const QString& text, QByteArray& buffer);
// Applies limits().sqliteLength to a connection of the import's.
void applyLengthLimit(sqlite3* db);

// The survey of the import dialog stages every game of its file in the new file
// (Mode::Staged), with what the choices need in a table of their own:
//
//   STAGE (ID, ORDINAL, COIN, CLONE, ROMS)   ID of MACHINE, the machine's place in the file
//
// The file is parked while the user chooses, then resumed: the games within the
// choices go to the lists, the others and STAGE are removed, and it is finished and
// installed as a whole new catalogue is.
class Writer
{
    Q_DECLARE_TR_FUNCTIONS(Catalogue::Writer)
public:
    enum class Mode { Whole, Staged };
    // A staged game within the choices: false stops the walk.
    using StagedGame =
        std::function<bool(const QString& maker, const QString& description, qint64 ordinal, qint64 roms)>;

    Writer(const QString& cataloguePath, const QString& source, Mode mode = Mode::Whole);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Starts the new file beside the catalogue with the machines of every other
    // source of the old one.
    bool begin(QString* error);
    // ordinal: the machine's place in the file, kept when staged.
    bool add(const Machine& machine, QString* error, qint64 ordinal = 0);
    // Staged: commits what was added and closes the new file, which stays beside the
    // catalogue (it is none yet) until resume() or discard().
    bool park(QString* error);
    // Opens a parked file again (any thread may: the connection is its own); false
    // when it is gone or is not a staged one.
    bool resume();
    // The staged games within the choices, in the order of the file. coinOnly only
    // for a file that tells coin-operated machines apart.
    bool eachStaged(bool coinOnly, bool leaveOutClones, const StagedGame& onGame, QString* error);
    // Removes the staged machines outside the choices, their ROMs and STAGE, and builds
    // the look-up indexes.
    bool keepStaged(bool coinOnly, bool leaveOutClones, QString* error);
    // Commits and flushes the new file to disk; it is not in place yet.
    bool finish(QString* error);
    // Renames the finished file over the catalogue.
    bool install(QString* error);
    // Removes the new file, leaving the catalogue as it was.
    void discard();

    QString newPath() const { return m_path + DataFolder::kNewSuffix; }

private:
    bool exec(const char* sql, QString* error);
    bool open(QString* error);
    bool failedWith(QString* error);
    bool copyOtherSources();
    QString sqliteError() const;
    void close();

    QString m_path;
    QString m_source;
    std::unique_ptr<WorkerConnection> m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_machine = nullptr;
    sqlite3_stmt* m_rom = nullptr;
    sqlite3_stmt* m_stage = nullptr;
    // The UTF-8 texts of the row being written (see add()).
    std::array<QByteArray, 6> m_texts;
    Mode m_mode;
    bool m_open = false;
    bool m_parked = false;
    bool m_finished = false;
};

} // namespace Catalogue
