#pragma once

#include "rom/core/DumpSums.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

// Reading dumps from disk: plain files, folders and zip or 7z archives, whose members
// are read one by one. Whatever the input, memory stays at one chunk per read; what
// cannot be read becomes a result with a sentence saying why, and the rest goes on.
namespace DumpSource {

// Dumps larger than this are refused by name.
inline constexpr qint64 kMaxDumpBytes = qint64(1) << 30;
inline constexpr qint64 kChunkBytes = qint64(1) << 20;
// The longest member path read from an archive, in characters: a path on Linux
// holds at most 4096 bytes, while a window that lays out a text of millions of
// characters crashes. A longer one is shown cut and its member is not read.
inline constexpr int kMaxMemberNameChars = 4096;

// One input after folders were walked: a file to read, or a line about why a path
// gives none.
struct Entry
{
    QString path;
    QString error; // empty: a file to read
};

// Walks the folders among `paths` (sorted by name, symbolic links followed, a link
// back to a folder already being read reported instead of followed); files are
// kept as given.
std::vector<Entry> expand(const QStringList& paths, const std::atomic<bool>* cancel = nullptr);

// One dump read.
struct Result
{
    QString file;
    QString member; // the member's path inside the archive; empty for a plain file
    QString error;  // empty when read
    DumpSums sums;
    bool ok() const { return error.isEmpty(); }
};

using Sink = std::function<void(const Result&)>;

// Whether a file is read as an archive: by its suffix, .zip or .7z.
bool isArchive(const QString& path);

// Reads one file, or every member of an archive when `openArchives` and it is one,
// handing each dump to `sink`. Returns false when cancelled (what was cut short is
// not handed on).
bool read(const QString& path, const Sink& sink, bool openArchives = true,
          const std::atomic<bool>* cancel = nullptr);

} // namespace DumpSource
