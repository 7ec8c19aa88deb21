#pragma once

#include "rom/core/DumpSource.h"
#include "rom/core/DumpSums.h"

#include <QList>
#include <QStringList>
#include <atomic>
#include <functional>

class RomCatalogue;

// One line of the dumps table: where the dump came from, its sums, what the
// catalogue says it is and what looks wrong with it, or why it could not be read.
struct DumpRow
{
    QString file;
    QString member; // inside an archive
    QString error;  // empty when read
    DumpSums sums;
    QString identity;
    QStringList problems;
    bool ok() const { return error.isEmpty(); }
};

// The line of a dump that was read (or not), identified against the catalogue.
DumpRow dumpRow(const DumpSource::Result& result, RomCatalogue& catalogue);

// The lines found so far, with the count of files read (an archive counts as one)
// of how many; total is 0 while the folders are still being walked.
using DumpBatch = std::function<void(QList<DumpRow> rows, int done, int total)>;

// Reads dumps on the calling thread, the work of a background run: walks the folders,
// reads every file and archive member, looks each dump up in the catalogue (opened
// on this thread) and hands the lines to `deliver` in batches, at most every 50 ms
// and once at the start and the end. `cataloguePath`: see Catalogue::filePath().
// `openArchives` false reads an archive as a plain file. Stops soon after *cancel is
// set, false then.
bool scanDumps(const QStringList& paths, const QString& cataloguePath, bool openArchives,
               const std::atomic<bool>* cancel, const DumpBatch& deliver);
