#pragma once

#include "rom/core/DumpSource.h"
#include "rom/core/DumpSums.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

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

// Reads dumps off the GUI thread: walks the folders, reads every file and archive
// member, looks each dump up in the catalogue (on a connection of the reading
// thread) and hands the lines back in batches, with the count of files read.
// One run at a time; destroying it cancels the run and waits for it.
class DumpScan : public QObject
{
    Q_OBJECT
public:
    explicit DumpScan(QObject* parent = nullptr);
    ~DumpScan() override;

    // `cataloguePath`: see Catalogue::filePath(). `openArchives` false reads an archive as a plain file.
    void start(const QStringList& paths, const QString& cataloguePath, bool openArchives = true);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void rowsFound(const QList<DumpRow>& rows);
    // Files (an archive counts as one) read so far, of how many; total is 0 while
    // the folders are still being walked.
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    void run(QStringList paths, QString cataloguePath, bool openArchives);
    void ended(bool cancelled);

    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
};
