#include "rom/ReadDump.h"

#include "catalogue/core/CatalogueFile.h"
#include "rom/core/RomCatalogue.h"

#include <QEventLoop>
#include <QProgressDialog>

bool readDumpFile(QWidget* parent, const QString& path, QList<DumpRow>* rows)
{
    DumpScan scan;
    QEventLoop loop;
    bool cancelled = false;
    rows->clear();
    QObject::connect(&scan, &DumpScan::rowsFound, &loop,
                     [&](const QList<DumpRow>& found) { *rows << found; });
    QObject::connect(&scan, &DumpScan::finished, &loop, [&](bool c) {
        cancelled = c;
        loop.quit();
    });
    QProgressDialog progress(QProgressDialog::tr("Reading %1…").arg(path), QProgressDialog::tr("Cancel"), 0,
                             0, parent);
    progress.setWindowTitle(QProgressDialog::tr("Read dump"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, &scan, &DumpScan::cancel);
    scan.start({path}, Catalogue::filePath());
    loop.exec();
    return !cancelled;
}
