/*
 * Moves a job onto a worker thread and holds the caller in a local event loop until it ends.
 * Counts and the cancel flag cross between the threads as atomics. A 50 ms timer turns the counts
 * into the bar's position.
 */
#include "backup/CopyProgress.h"

#include "ui/Prompt.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

void runCopy(QWidget* parent, const QString& label,
             const std::function<void(const Backup::CopyOptions&)>& job)
{
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> done{0}, total{0};
    Backup::CopyOptions options;
    options.progress = [&](qint64 d, qint64 t) {
        done = d;
        total = t;
        return !cancelled.load();
    };

    QProgressDialog dialog(label, QProgressDialog::tr("Cancel"), 0, 1000, parent);
    dialog.setObjectName("backupProgress");
    dialog.setWindowTitle(Prompt::title());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(400);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancelled] { cancelled = true; });

    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] { job(options); }));
    // Queued, so a job that ends before exec() still quits the loop: the event waits until the
    // loop runs.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        const qint64 t = total;
        if (t <= 0 || cancelled)
            return;
        if (done < t) {
            // With 300 of 1200 done this gives 250 of the bar's 1000 steps.
            dialog.setValue(int(done * 1000 / t));
        } else if (dialog.maximum() != 0) {
            // Every page is copied; the check that follows reads them all again.
            dialog.setRange(0, 0);
        }
    });
    poll.start(50);
    worker->start();
    loop.exec();
    // The thread may still be winding down after finished(), and destroying a running QThread
    // aborts the program.
    worker->wait();
    poll.stop();
}
