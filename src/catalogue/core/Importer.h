#pragma once

#include "catalogue/core/CatalogueReader.h"

#include <QString>

// Imports a catalogue file: every game of it, within the user's choices, into
// MAKER and GAME of VESK.db, and every imported machine with its ROMs into the ROM
// catalogue. Made to run on a worker thread: it opens connections of its own.
//
// Merging never damages: a maker is the same maker when its name is exactly the
// same (as the Manufacturers list's duplicate check has it), a game when its maker
// and its exact name are; existing rows are never changed or removed, and nothing
// is added twice. VESK.db changes in one transaction and the catalogue is replaced
// whole, so a failure or Cancel leaves both as they were.
namespace Catalogue {

struct ImportOptions
{
    bool coinOnly = true;        // only machines whose <input> has coins > 0
    bool leaveOutClones = false; // leave out machines with a cloneof
};

struct ImportResult
{
    bool ok = false;
    bool cancelled = false;
    QString error;
    qint64 machinesRead = 0;
    qint64 machinesImported = 0;
    qint64 roms = 0;
    int makersAdded = 0;
    int makersKnown = 0;
    int gamesAdded = 0;
    int gamesKnown = 0;
};

// Whether the machine is imported with these choices; coinOnly counts only for
// files that carry <input> elements.
bool wanted(const Machine& machine, const ImportOptions& options, bool fileHasInputs);

// databasePath: VESK.db; cataloguePath: the ROM catalogue (DataFolder::catalogue of its folder).
ImportResult importFile(const QString& path, const ImportOptions& options, bool fileHasInputs,
                        const QString& databasePath, const QString& cataloguePath,
                        const Progress& progress = {});

} // namespace Catalogue
