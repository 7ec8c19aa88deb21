#pragma once

#include "catalogue/core/CatalogueReader.h"
#include "catalogue/core/Importer.h"

#include <QString>

// The import dialog's two steps on one reading of the file. The survey that shows what
// the file holds also stages every game of it, ROMs and all, in the new catalogue
// beside the old one (see Writer::Mode::Staged); the import then takes the games
// within the user's choices from there instead of reading the file again. Nothing
// reaches VESK.db or the catalogue before the import, and the staged file goes
// when the dialog does.
//
// A file changed on disk since the survey (size, time or inode) is read and staged
// again by the import, and the choices apply to what it holds now. Staged rows that
// can't be trusted are never used: when the staged file is gone or was replaced, or
// staging failed, the import reads the file again as a plain import does (and meets
// the same failure, and says it in words).
namespace Catalogue {

// Enough of a file's identity to see that it changed.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp stampOf(const QString& path);

class StagedImport
{
public:
    StagedImport() = default;
    ~StagedImport();
    StagedImport(const StagedImport&) = delete;
    StagedImport& operator=(const StagedImport&) = delete;

    // Reads the file for what it holds and stages its games beside cataloguePath. A
    // refused file or Cancel leaves nothing staged.
    Survey survey(const QString& path, const QString& cataloguePath, const Progress& progress = {});
    // Imports the surveyed file with these choices into databasePath and the
    // catalogue, as importFile does. Cancel or a failure of VESK.db keeps the stage
    // for another try.
    ImportResult import(const ImportOptions& options, const QString& databasePath,
                        const Progress& progress = {});
    // Whether the import can go without reading the file again (as far as known now).
    bool staged() const { return m_staged; }
    // Removes the staged file.
    void discard();

private:
    ImportResult importStaged(const ImportOptions& options, const QString& databasePath,
                              const Progress& progress, bool* usable);

    QString m_path;
    QString m_cataloguePath;
    FileStamp m_fileStamp;
    FileStamp m_stagedStamp;
    bool m_hasInputs = false;
    qint64 m_machines = 0;
    bool m_staged = false;
};

} // namespace Catalogue
