#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A collection made anew from a file chosen for a restore. Nothing of the chosen
// file's schema is kept: a fresh database gets VESK's own tables, columns and
// indexes (those of the schema definition the file has, so that a copy made by an
// older VESK is upgraded at start-up as any older collection is), and the rows of
// those tables are copied into it value by value. Triggers, views, tables and
// indexes VESK does not make, other columns, defaults, constraints, statistics and
// another text encoding stay behind, and no expression of the chosen file ever runs.
namespace Rebuild {

enum class Outcome { Rebuilt, Cancelled, NotACollection, Damaged, Failed };

struct Result
{
    Outcome outcome = Outcome::Failed;
    QString detail;      // SQLite's or the system's words, or what makes it no collection
    QStringList leftOut; // what the file held that VESK does not make ("trigger X", ...)
};

// Reads `source` (a private copy of the chosen file) and writes the new
// collection at `target`, which takes its name only when complete. `progress`
// (rows copied, rows in all) may return false to cancel.
Result fromCopy(const QString& source, const QString& target,
                const std::function<bool(qint64 done, qint64 total)>& progress = {});

} // namespace Rebuild
