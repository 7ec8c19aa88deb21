/*
 * Runs the dump scan for a single path under a progress window and gathers its lines into the
 * caller's list.
 */
#include "rom/ReadDump.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/RomCatalogue.h"
#include "ui/ProgressRun.h"

#include <QCoreApplication>

bool readDumpFile(QWidget* parent, const QString& path, QList<DumpRow>* rows)
{
    const QString cataloguePath = Catalogue::filePath();
    // Emptied first, so lines of an earlier read don't mix in; after a cancel the list may still
    // hold what was found until then.
    rows->clear();
    // The path goes in as it is: nothing in it is a placeholder for the count.
    const QString label = QCoreApplication::translate("ReadDump", "Reading %1…").arg(path);
    const ProgressRun::Outcome outcome =
        ProgressRun::run(parent, ProgressRun::Label([&label](qint64) { return label; }), 0,
                         [&](const ProgressRun::Report& report) {
                             // Lines arrive in portions, so each call appends rather than assigns.
                             scanDumps({path}, cataloguePath, true, report.cancelFlag(),
                                       [&](QList<DumpRow> found, int done, int total) {
                                           *rows << found;
                                           report(done, total);
                                       });
                         });
    return outcome != ProgressRun::Outcome::Cancelled;
}
