#include "catalogue/core/StagedImport.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/GameMerge.h"
#include "catalogue/core/MachinePipe.h"
#include "db/DataFolder.h"

#include <QFile>
#include <thread>

#include <sys/stat.h>

namespace Catalogue {

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.size = qint64(st.st_size);
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.inode = quint64(st.st_ino);
    stamp.device = quint64(st.st_dev);
    return stamp;
}

namespace {

QString stagedPath(const QString& cataloguePath)
{
    return cataloguePath + DataFolder::kNewSuffix;
}

} // namespace

StagedImport::~StagedImport()
{
    discard();
}

void StagedImport::discard()
{
    // Only a file this survey staged and nobody replaced since is removed: a new
    // catalogue that is not ours may be another import's.
    if (m_staged && stampOf(stagedPath(m_cataloguePath)) == m_stagedStamp)
        QFile::remove(stagedPath(m_cataloguePath));
    m_staged = false;
}

Survey StagedImport::survey(const QString& path, const QString& cataloguePath, const Progress& progress)
{
    discard();
    m_path = path;
    m_cataloguePath = cataloguePath;
    // Taken before the reading: a change while it reads shows at the import.
    m_fileStamp = stampOf(path);

    Pipe pipe;
    bool parked = false;
    std::thread writer([&] {
        Writer staged(cataloguePath, sourceName(path), Writer::Mode::Staged);
        QString why;
        if (!staged.begin(&why))
            return pipe.fail();
        NumberedMachine item;
        while (pipe.pop(item))
            if (!staged.add(item.machine, &why, item.ordinal))
                return pipe.fail();
        if (!pipe.abandoned())
            parked = staged.park(&why);
    });
    Survey s;
    qint64 ordinal = 0;
    bool staging = true;
    s.read = read(
        path,
        [&](Machine& m) {
            ++ordinal;
            tally(s, m);
            // A stage that failed only costs the second reading; the survey goes on.
            if (staging && m.isGame())
                staging = pipe.push({std::move(m), ordinal});
            return true;
        },
        progress);
    pipe.end(!s.read.ok || s.read.cancelled);
    writer.join();

    m_hasInputs = s.read.hasInputs;
    m_machines = s.read.machines;
    m_staged = parked && s.read.ok && !s.read.cancelled;
    if (m_staged)
        m_stagedStamp = stampOf(stagedPath(cataloguePath));
    return s;
}

ImportResult StagedImport::import(const ImportOptions& options, const QString& databasePath,
                                  const Progress& progress)
{
    if (stampOf(m_path) != m_fileStamp) {
        // Changed since the survey: what it holds now is read and staged again, and
        // the choices apply to that (a coin choice only where it has inputs).
        const Survey again = survey(m_path, m_cataloguePath, progress);
        if (!again.read.ok || again.read.cancelled) {
            ImportResult result;
            result.cancelled = again.read.cancelled;
            result.error = again.read.error;
            result.machinesRead = again.read.machines;
            return result;
        }
    }
    bool usable = m_staged && stampOf(stagedPath(m_cataloguePath)) == m_stagedStamp;
    if (usable) {
        const ImportResult result = importStaged(options, databasePath, progress, &usable);
        if (usable)
            return result;
    }
    discard();
    return importFile(m_path, options, m_hasInputs, databasePath, m_cataloguePath, progress);
}

ImportResult StagedImport::importStaged(const ImportOptions& options, const QString& databasePath,
                                        const Progress& progress, bool* usable)
{
    ImportResult result;
    result.machinesRead = m_machines;
    if (progress && !progress(0)) {
        result.cancelled = true;
        return result;
    }
    Writer staged(m_cataloguePath, sourceName(m_path), Writer::Mode::Staged);
    if (!staged.resume()) {
        *usable = false;
        return result;
    }
    // Until the staged rows are changed, a failure or Cancel keeps them for another try.
    auto keep = [&] {
        QString ignored;
        if (staged.park(&ignored))
            m_stagedStamp = stampOf(stagedPath(m_cataloguePath));
        else
            m_staged = false;
    };

    GameMerge merge(databasePath);
    QString why;
    if (!merge.begin(&why)) {
        keep();
        result.error = why;
        return result;
    }
    const bool coinOnly = options.coinOnly && m_hasInputs;
    bool refused = false;
    bool stopped = false;
    qint64 walked = 0;
    const bool walkedAll = staged.eachStaged(
        coinOnly, options.leaveOutClones,
        [&](const QString& maker, const QString& description, qint64 ordinal, qint64 roms) {
            if (!merge.add(maker, description, &why)) {
                refused = true;
                return false;
            }
            ++result.machinesImported;
            result.roms += roms;
            if (progress && ++walked % 16 == 0 && !progress(ordinal)) {
                stopped = true;
                return false;
            }
            return true;
        },
        &why);
    if (!stopped && walkedAll && !refused && progress && !progress(m_machines))
        stopped = true;
    if (stopped || refused || !walkedAll) {
        keep();
        result.cancelled = stopped;
        result.error = stopped ? QString() : why;
        result.machinesImported = result.roms = 0;
        return result;
    }

    // From here the staged rows become the catalogue, or go.
    m_staged = false;
    if (!staged.keepStaged(coinOnly, options.leaveOutClones, &why) || !staged.finish(&why) ||
        !merge.commit(&why)) {
        staged.discard();
        result.error = why;
        return result;
    }
    // VESK.db holds the games now; a catalogue that cannot be put in place is said
    // so, the games stay.
    if (!staged.install(&why)) {
        result.error = why;
        return result;
    }
    merge.countInto(result);
    result.ok = true;
    return result;
}

} // namespace Catalogue
