#pragma once

#include "backup/core/BackupCopy.h"

#include <QString>

// Putting a copy in place of the collection. The chosen file is first copied
// beside VESK.db and checked there (so what is checked is exactly what will be
// used, whatever happens to the chosen file meanwhile); the copy then takes
// VESK.db's name in one rename, so that at any moment the data directory holds
// either the old collection or the new one, whole.
namespace Restore {

QString stagedPath(const QString& dataDir);

// Copies `chosen` beside VESK.db and makes the staged file from it anew
// (Rebuild): VESK's own schema with the rows of its tables, nothing else of the
// chosen file. Usable when that is a sound collection; what was left out is in
// the result's leftOut. A refused file leaves nothing behind.
Backup::CopyResult stage(const QString& chosen, const QString& dataDir,
                         const Backup::CopyOptions& options = {});
void discard(const QString& dataDir);

enum class Outcome { Replaced, OtherProgram, Leftovers, Failed };

// With the database session closed: replaces VESK.db by the staged file. Refused
// while another VESK has the collection open, or while a log or journal of the
// old collection is still beside it (it would be played into the new one).
// `upgradeDue` (a copy of an older schema) makes the next open run the
// upgrade of start-up, as when the saved scripts differ.
Outcome replace(const QString& dataDir, bool upgradeDue, QString* detail = nullptr);

} // namespace Restore
