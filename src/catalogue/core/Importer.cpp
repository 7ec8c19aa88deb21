/*
 * Runs an import on two threads: the calling one parses the file and filters its machines, a
 * second one writes them to the database and to a new catalogue, with a bounded pipe between them.
 * A failed writer makes the next push fail, which stops the reading; a failed or cancelled reading
 * marks the pipe abandoned, which stops the writer before it commits.
 */
#include "catalogue/core/Importer.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/GameMerge.h"
#include "catalogue/core/MachinePipe.h"

#include <thread>

namespace Catalogue {

bool wanted(const Machine& m, const ImportOptions& options, bool fileHasInputs)
{
    if (!m.isGame())
        return false;
    // In a file without inputs no machine shows coins, so applying the choice there would leave
    // out everything.
    if (options.coinOnly && fileHasInputs && !m.isCoinOperated())
        return false;
    return !(options.leaveOutClones && m.isClone());
}

namespace {

// Everything that writes: both connections live on the writing thread.
void writeMachines(Pipe& pipe, const QString& source, const QString& databasePath,
                   const QString& cataloguePath, ImportResult& result, QString& failure)
{
    auto fail = [&](const QString& why) {
        failure = why;
        pipe.fail();
    };
    GameMerge merge(databasePath);
    QString why;
    if (!merge.begin(&why))
        return fail(why);
    Writer catalogue(cataloguePath, source);
    if (!catalogue.begin(&why))
        return fail(why);

    NumberedMachine item;
    while (pipe.pop(item)) {
        const Machine& m = item.machine;
        if (!merge.add(m.maker, m.description, &why) || !catalogue.add(m, &why))
            return fail(why);
        ++result.machinesImported;
        result.roms += qint64(m.roms.size());
    }
    // Cancelled, or the file was refused: the merge rolls back, the new
    // catalogue is removed.
    if (pipe.abandoned())
        return;
    // The catalogue is finished before the commit, so a failure there still rolls the games back.
    if (!catalogue.finish(&why) || !merge.commit(&why))
        return fail(why);
    // VESK.db holds the games now; a catalogue that cannot be put in place is
    // said so, the games stay.
    if (!catalogue.install(&why))
        return fail(why);
    merge.countInto(result);
    result.ok = true;
}

} // namespace

ImportResult importFile(const QString& path, const ImportOptions& options, bool fileHasInputs,
                        const QString& databasePath, const QString& cataloguePath, const Progress& progress)
{
    ImportResult result;
    QString failure;
    Pipe pipe;
    // The writer fills result and failure by reference; this thread leaves both alone until the
    // join.
    std::thread writer(writeMachines, std::ref(pipe), sourceName(path), databasePath, cataloguePath,
                       std::ref(result), std::ref(failure));
    const ReadResult read = Catalogue::read(
        path,
        [&](Machine& m) {
            // True skips the machine and reads on; false would stop the whole reading.
            if (!wanted(m, options, fileHasInputs))
                return true;
            return pipe.push({std::move(m), 0});
        },
        progress);
    // Must come before the join: a writer waiting in pop() for more machines would otherwise never
    // wake.
    pipe.end(!read.ok || read.cancelled);
    writer.join();

    result.machinesRead = read.machines;
    if (read.cancelled) {
        result.ok = false;
        result.cancelled = true;
    } else if (!read.ok) {
        result.ok = false;
        // An empty read error means the handler stopped the reading, so the writer's reason is
        // given instead.
        result.error = read.error.isEmpty() ? failure : read.error;
    } else if (!result.ok) {
        result.error = failure;
    }
    return result;
}

} // namespace Catalogue
