#pragma once

#include <QString>
#include <functional>
#include <vector>

// Reads an arcade catalogue file, the machine list MAME prints with -listxml (root
// <mame>, elements <machine>) or an XML DAT file (root <datafile>, elements <game>
// or <machine> with the same children), one machine at a time. The file is
// streamed: memory stays bounded whatever its size, and files that would make a
// parser expand entities, nest without end or hold one huge token are refused.
namespace Catalogue {

enum class Format { Unknown, Mame, Datafile };

struct Rom
{
    QString name;
    qint64 size = -1; // -1: none given
    QString crc32;    // 8 upper-case hex digits, empty when none
    QString sha1;     // 40 lower-case hex digits, empty when none
    QString status;   // "", "baddump" or "nodump"
};

struct Machine
{
    QString name;        // the short name
    QString description; // trimmed
    QString maker;       // trimmed, empty when none
    QString year;
    QString cloneOf;
    bool device = false;
    bool bios = false;
    bool runnable = true;
    bool hasInput = false;
    int coins = 0;
    std::vector<Rom> roms;

    bool isClone() const { return !cloneOf.isEmpty(); }
    bool isCoinOperated() const { return coins > 0; }
    // Devices, BIOS sets and machines that cannot run are never games.
    bool isGame() const { return !device && !bios && runnable; }
};

struct ReadResult
{
    bool ok = false;
    bool cancelled = false;
    QString error; // names the file
    Format format = Format::Unknown;
    qint64 machines = 0;
    bool hasInputs = false;
};

// Called for every machine read; false stops the reading (the handler's own
// failure, reported by its caller). The reader is done with the machine: the handler
// may move its contents away rather than copy them.
using MachineHandler = std::function<bool(Machine&)>;
// Called every few machines with the count read so far; false cancels.
using Progress = std::function<bool(qint64 machinesRead)>;

// The largest single token (text, tag, declaration) a catalogue file may hold.
inline constexpr qint64 kMaxTokenBytes = 16LL * 1024 * 1024;
// Catalogue files nest four levels deep; anything far deeper is not one.
inline constexpr int kMaxDepth = 32;
// The longest text a catalogue file may hold for a name, description, maker, year
// or ROM name, counted as joined (comments and CDATA sections may cut a text in
// pieces). Real ones hold a few dozen characters; a list that lays out a text of
// millions of characters crashes.
inline constexpr int kMaxTextChars = 4096;
// The most ROMs one machine may list: MAME's largest machines list a few hundred.
inline constexpr int kMaxRomsPerMachine = 10'000;

// The limits a reading and an import keep to. Tests lower them through limits().
struct Limits
{
    int textChars = kMaxTextChars;
    int romsPerMachine = kMaxRomsPerMachine;
    // The longest text or blob SQLite takes on the import's connections (0: SQLite's own).
    int sqliteLength = 0;
};
Limits& limits();

ReadResult read(const QString& path, const MachineHandler& onMachine, const Progress& progress = {});

// What the import dialog shows before anything is written.
struct Survey
{
    ReadResult read;
    qint64 games = 0; // machines that are games (see Machine::isGame)
    // Games within the two choices: [coin-operated only][leave out clones].
    qint64 within[2][2] = {{0, 0}, {0, 0}};
};
Survey survey(const QString& path, const Progress& progress = {});
// Counts one machine read into a survey.
void tally(Survey& survey, const Machine& machine);

// How many readings of a file began in this process (tests count them).
qint64 readingsBegun();

QString formatName(Format format);

} // namespace Catalogue
