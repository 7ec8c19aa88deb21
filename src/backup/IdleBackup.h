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
// collection changed since the last copy. Exit then only finishes it. One for the
// program.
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

    bool running() const;

signals:
    void finished(bool complete);

private:
    IdleBackup();
    void idle();
    void ended(ProgressRun::Outcome outcome);

    QTimer m_timer;
    QString m_dataDir;
    bool m_active = false;
    ProgressRun::Task* m_task = nullptr;
    std::atomic<bool> m_complete{false};
};
