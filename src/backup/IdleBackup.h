#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>

namespace ProgressRun {
class Task;
enum class Outcome;
} // namespace ProgressRun

// Takes the automatic copy while the program is idle (IdleCopy), in the background
// through the one runner: once no write was committed for a while and the
// collection changed since the last copy. Once it is held, a moment without a
// commit after VESK wrote brings it up to date with the rows written, so that exit
// only has what the last moment wrote to finish. One for the program.
class IdleBackup : public QObject
{
    Q_OBJECT
public:
    static IdleBackup& instance();

    // Watches the session of `dataDir` for idleness from now on.
    static void start(const QString& dataDir);
    // Exit: a copy under way is cancelled (nothing of it stays); no further one starts.
    static void stop();

    // How long without a commit counts as idle.
    static constexpr int kIdleMs = 20000;
    static void setIdleMs(int ms); // for tests
    // How long without a commit, once a copy is held, before it is brought up to date.
    static constexpr int kRefreshMs = 250;

    // The copy under way.
    bool running() const;
    // Bringing the held copy up to date.
    bool refreshing() const;

signals:
    void finished(bool complete);
    void refreshed();

private:
    IdleBackup();
    void idle();
    void ended(ProgressRun::Outcome outcome);
    void refresh();
    void refreshEnded();

    QTimer m_timer;
    QString m_dataDir;
    bool m_active = false;
    bool m_copying = false; // the task takes a copy (and not only removes copies set aside)
    ProgressRun::Task* m_task = nullptr;
    std::atomic<bool> m_complete{false};
    QTimer m_refreshTimer;
    ProgressRun::Task* m_refreshTask = nullptr;
    std::atomic<int> m_refreshed{0}; // IdleCopy::Refreshed of the last refresh
};
