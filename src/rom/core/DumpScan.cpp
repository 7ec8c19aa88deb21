/*
 * Takes paths through reading, identifying and checking, and delivers the finished lines in
 * batches. scanDumps() expands the paths and reads the entries in turn; dumpRow() makes a line of
 * each result, and post() hands the pending lines over. All of it runs on the calling thread, the
 * calls of deliver included.
 */
#include "rom/core/DumpScan.h"

#include "catalogue/core/RomCatalogue.h"
#include "rom/core/DumpChecks.h"
#include "rom/core/DumpIdentity.h"

#include <QCoreApplication>
#include <chrono>

namespace {

// Lines go to the window at most this often, so that thousands of small dumps
// do not flood its event queue.
constexpr auto kBatchInterval = std::chrono::milliseconds(50);

} // namespace

DumpRow dumpRow(const DumpSource::Result& result, RomCatalogue& catalogue)
{
    DumpRow row{result.file, result.member, result.error, result.sums, {}, {}};
    if (!result.ok())
        return row;
    const std::vector<RomMatch> matches = catalogue.find(result.sums.size, result.sums.crc32);
    row.identity = DumpIdentity::line(catalogue.state(), matches, result.sums.sha1Text());
    row.problems = DumpChecks::problems(result.sums);
    return row;
}

bool scanDumps(const QStringList& paths, const QString& cataloguePath, bool openArchives,
               const std::atomic<bool>* cancel, const DumpBatch& deliver)
{
    using Clock = std::chrono::steady_clock;
    RomCatalogue catalogue(cataloguePath);
    QList<DumpRow> pending;
    auto lastPost = Clock::now();
    int done = 0, total = 0;
    auto post = [&](bool force) {
        // Asked only between entries, so the members of one archive arrive together, however long
        // it takes to read.
        if (!force && Clock::now() - lastPost < kBatchInterval)
            return;
        deliver(std::move(pending), done, total);
        // A list that was moved from is valid but not surely empty, so it is reset before new
        // lines go in.
        pending = {};
        lastPost = Clock::now();
    };

    post(true);
    const std::vector<DumpSource::Entry> entries = DumpSource::expand(paths, cancel);
    total = int(entries.size());
    // Cancelling during the walk can leave no entries at all; the loop would then never notice it.
    bool stopped = cancel && *cancel;
    for (const DumpSource::Entry& e : entries) {
        if (stopped || (cancel && *cancel)) {
            stopped = true;
            break;
        }
        if (!e.error.isEmpty()) {
            DumpSource::Result bad{e.path, {}, e.error, {}};
            pending << dumpRow(bad, catalogue);
        } else if (!DumpSource::read(
                       e.path, [&](const DumpSource::Result& r) { pending << dumpRow(r, catalogue); },
                       openArchives, cancel)) {
            // Members finished before the cancel are still pending and go out with the last post,
            // but the archive is not counted as done.
            stopped = true;
            break;
        }
        ++done;
        post(false);
    }
    post(true);
    return !stopped;
}
