#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>

namespace ProgressRun {
class Task;
enum class Outcome;
} // namespace ProgressRun

// The search index rebuilt in the background, through the one runner, while the
// program goes on: start-up opens the main window at once however large the
// collection, and only the Find window waits for the index (it shows how far the
// rebuild got and searches when it ends). While installed, a quiet moment after
// VESK wrote also takes what it wrote into the index (FindIndex::catchUp), so that
// exit has nothing of it left to do. One for the program.
class QWidget;

class FindRebuild : public QObject
{
    Q_OBJECT
public:
    static FindRebuild& instance();

    // From now on a rebuild found due runs here (FindIndex::setBackground). One
    // found due before startAfterShown() waits for it.
    static void install();
    // Start-up: a rebuild found due while the collection opened starts once the main
    // window is on the screen (its first exposure, or a second at the latest), so
    // that nothing of the window's opening competes with it for the disk.
    static void startAfterShown(QWidget* window);
    // Ends a rebuild under way (cancelled: the index stays due for the next start)
    // and goes back to rebuilding in place. At exit, before the collection is
    // copied or compacted.
    static void uninstall();

    // How long without a commit counts as the quiet moment.
    static constexpr int kCatchUpMs = 250;

    // Under way, or waiting for the main window to show.
    bool running() const;
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

signals:
    void progressed(qint64 done, qint64 total);
    // The rebuild ended, complete or not (FindIndex::rebuilding() tells).
    void finished();

private:
    FindRebuild();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void release();
    void start();
    void stop();
    void ended(ProgressRun::Outcome outcome);

    ProgressRun::Task* m_task = nullptr;
    QPointer<QObject> m_watched;
    bool m_held = false, m_wanted = false, m_installed = false;
    QTimer m_catchUp;
    std::atomic<bool> m_complete{false};
    qint64 m_done = 0, m_total = 0;
};
