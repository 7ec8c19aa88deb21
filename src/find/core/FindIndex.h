#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <vector>

// The full-text index behind "Find boards…": one document per board holding every
// text the board can be found by, in SQLite's FTS5. It lives in a file of its own,
// find.db beside VESK.db, on a worker connection of its own (VESK.db is attached to
// it to be read), so VESK.db holds nothing an SQLite without FTS5 could trip over.
//
// In step, always:
// - VESK's own writes are seen as they happen: the session's update hook
//   (Session::onUpdate) records the (table, row) of every row written, and the next search (or
//   makeInStep(), finish()) re-indexes exactly the boards those rows belong to. An
//   authorizer keeps a "delete from T" without a condition from bypassing that hook.
//   A connection of VESK's own other than the default session counts as another
//   writer.
// - Any other writer (another program, another connection) is seen through the
//   default session's PRAGMA data_version; the next search then rebuilds the index.
// - Between runs, the index stores a stamp of VESK.db's files (size, modification
//   time, inode, SQLite's change counter, the write-ahead log's size, time and
//   header, the highest row key of each table) taken when it was last known in
//   step. At start-up a differing stamp means another program may have changed the
//   file: the index is rebuilt.
// Everything runs on the GUI thread, but for a rebuild handed to the background
// (setBackground): that one reads and writes on a worker connection of its own.
namespace FindIndex {

// The texts a board is found by, in the order the index holds them.
enum Place {
    Maker,
    Game,
    Type,
    State,
    Tag,
    Location,
    Origin,
    Pinout,
    RomName,
    Section,
    Crc32,
    Signature,
    FaultsNow,
    FaultsOnArrival,
    Log,
    Pictures,
    PlaceCount
};
QString placeName(Place place);

// Marks around a matched word in Match::text.
inline constexpr QChar kMatchStart = QChar(0x2);
inline constexpr QChar kMatchEnd = QChar(0x3);

struct Match
{
    Place place;
    QString text; // the words found, between kMatchStart and kMatchEnd, with text around them
};

// A board as the board list shows it, from the index.
struct Board
{
    qint64 id = 0;
    QVariant stateId;
    QVariant maker, game;
    QString type, tag, location;
};

// Opens the index for the default session's database (creating find.db when
// missing) and makes it in step now: rebuilt when its stamp differs from VESK.db's
// files or when another connection wrote since it last looked, brought up to date
// with VESK's own writes otherwise. Also what to call after VESK.db was replaced
// and the session reopened (a restore): the index follows the new file.
// False, with the reason, when the index cannot be used (no FTS5, find.db not
// writable); VESK itself goes on working without it.
bool makeInStep(QString* error = nullptr);

// Makes the index in step with every collection the session opens
// (Session::onReplaced), one a restore puts in place included.
void followSession();

// The index's own connection while it is open, for benchmarks.
QSqlDatabase database();

// A quiet moment after VESK wrote: the rows it wrote are taken into the index now,
// so that neither the next search nor exit waits for them. Anything more (a
// rebuild due, another program's write) is left to the next search.
void catchUp();

// At exit, before the compaction: brings the index up to date, moves the database's
// log into the file so that closing changes nothing more, records the stamp and
// closes the index.
void finish();

// Closes the index without the exit's work (the hooks stay harmless).
void close();

struct Found
{
    Board board;
    std::vector<Match> matches; // in Place order
};
// These boards' list fields and where the words occur in their texts, in the order
// given; boards no longer indexed are left out.
std::vector<Found> found(const std::vector<qint64>& ids, const QStringList& words);

// The boards whose texts hold every one of the words (FindQuery::words), each as
// the start of a word, in board ID order. The index is brought in step first. With
// `first`, the first `count` boards' list fields and places are put into it. The
// boards are put into the storage of `room` (what it holds is dropped), so that a
// word typed letter by letter is not given new storage for each letter.
std::vector<qint64> search(const QStringList& words, QString* error = nullptr,
                           std::vector<Found>* first = nullptr, int count = 0, std::vector<qint64> room = {});

// Forces a complete rebuild from VESK.db.
bool rebuild(QString* error = nullptr);

// For tests: complete rebuilds since the process started.
int rebuildCount();

// --- rebuilding in the background ------------------------------------------
// Without a background, a rebuild runs where it is found due (start-up, the next
// search) and that waits for it. With one, the index only asks it to start one
// (`start`), searches answer nothing until it ended (rebuilding()), and closing
// the index (exit, another collection) first calls `stop`, which ends the work.
// Empty functions go back to rebuilding in place.
void setBackground(std::function<void()> start, std::function<void()> stop);
// A rebuild is due or under way in the background: the index answers nothing yet.
bool rebuilding();

// What a rebuild in the background works from, taken on the window's thread
// when it starts: from then on VESK's own writes are recorded, to be applied
// after it, and another program's writes make it due again.
struct RebuildJob
{
    QString indexPath;
    QString databasePath;
    QString stamp;
};
RebuildJob beginRebuild();
// The rebuild itself, on the calling thread, on a connection of its own: in
// pieces (FindDocuments::rebuildInPieces), the stamp removed first and stored
// last, so that an index cut off half-way (Cancel, exit, a kill) is rebuilt by
// the next start and never trusted. `step` as FindDocuments::Step; `cancelled`,
// when given, is the flag behind its false.
bool runRebuild(const RebuildJob& job, const std::function<bool(qint64 done, qint64 total)>& step,
                const std::atomic<bool>* cancelled = nullptr, QString* error = nullptr);
// Back on the window's thread: a complete rebuild (`complete`) is taken for the
// index, the writes recorded meanwhile are applied at the next look; otherwise
// the index stays due for a rebuild.
void endRebuild(bool complete);

// Test seam: runs on the rebuilding thread after every piece, with how far it got
// and the flag Cancel sets; a test holds the rebuild there.
void setRebuildHook(std::function<void(qint64 done, const std::atomic<bool>& cancelled)> hook);

} // namespace FindIndex
