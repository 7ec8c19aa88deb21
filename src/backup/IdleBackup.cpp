#include "backup/IdleBackup.h"

#include "backup/core/AutoBackup.h"
#include "backup/core/IdleCopy.h"
#include "db/Session.h"
#include "ui/ProgressRun.h"

IdleBackup& IdleBackup::instance()
{
    static IdleBackup backup;
    return backup;
}

IdleBackup::IdleBackup()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kIdleMs);
    connect(&m_timer, &QTimer::timeout, this, &IdleBackup::idle);
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &IdleBackup::refresh);
    // Every commit puts idleness off again; only the timer is touched inside SQLite.
    Session::onCommit([] {
        IdleBackup& self = instance();
        if (self.m_active)
            QMetaObject::invokeMethod(
                &self,
                [&self] {
                    if (!self.m_active)
                        return;
                    if (!self.running())
                        self.m_timer.start();
                    self.m_refreshTimer.start();
                },
                Qt::QueuedConnection);
    });
}

void IdleBackup::start(const QString& dataDir)
{
    IdleBackup& self = instance();
    self.m_dataDir = dataDir;
    self.m_active = true;
    IdleCopy::followSession();
    self.m_timer.start();
}

void IdleBackup::stop()
{
    IdleBackup& self = instance();
    self.m_active = false;
    self.m_timer.stop();
    self.m_refreshTimer.stop();
    if (self.m_refreshTask && self.m_refreshTask->isRunning()) {
        // A refresh is short and never cut off: this waits for its end.
        delete self.m_refreshTask;
        self.m_refreshTask = nullptr;
        IdleCopy::refreshEnded(IdleCopy::Refreshed(self.m_refreshed.load()));
    }
    if (self.m_task && self.m_task->isRunning()) {
        // Destroying the task cancels the copy and waits for it: one step.
        delete self.m_task;
        self.m_task = nullptr;
        if (self.m_copying)
            IdleCopy::ended(false);
        self.m_copying = false;
    }
}

void IdleBackup::setIdleMs(int ms)
{
    instance().m_timer.setInterval(ms >= 0 ? ms : kIdleMs);
}

bool IdleBackup::running() const
{
    return m_task && m_task->isRunning();
}

bool IdleBackup::refreshing() const
{
    return m_refreshTask && m_refreshTask->isRunning();
}

void IdleBackup::idle()
{
    if (!m_active || running())
        return;
    // Copies an exit set aside leave the disk first: the new copy needs the room.
    const QStringList expired = AutoBackup::settleExpired(AutoBackup::directory(m_dataDir));
    const bool copyDue = !IdleCopy::held() && AutoBackup::changedSinceLastCopy(m_dataDir);
    if (!copyDue && expired.isEmpty())
        return;
    if (m_task)
        m_task->deleteLater();
    m_copying = copyDue;
    const IdleCopy::Job job = copyDue ? IdleCopy::begin(m_dataDir) : IdleCopy::Job{};
    m_complete = false;
    m_task = new ProgressRun::Task([this, job, expired, copyDue](const ProgressRun::Report& report) {
        AutoBackup::removeExpired(expired);
        if (copyDue)
            m_complete = IdleCopy::run(job, [&report] { return report(0); });
    });
    connect(m_task, &ProgressRun::Task::finished, this, &IdleBackup::ended);
    m_task->start();
}

void IdleBackup::ended(ProgressRun::Outcome outcome)
{
    const bool complete = outcome == ProgressRun::Outcome::Done && m_complete;
    // Only the copies an exit set aside went: no copy was due.
    if (!m_copying)
        return;
    m_copying = false;
    IdleCopy::ended(complete);
    // Rows written while it ran are brought in at the next quiet moment.
    if (complete && m_active && IdleCopy::refreshDue())
        m_refreshTimer.start();
    emit finished(complete);
}

void IdleBackup::refresh()
{
    IdleCopy::RefreshJob job;
    if (!m_active || refreshing() || !IdleCopy::beginRefresh(m_dataDir, &job))
        return;
    if (m_refreshTask)
        m_refreshTask->deleteLater();
    // Should the work never run, the copy stays as it was and the rows go back.
    m_refreshed = int(IdleCopy::Refreshed::Overtaken);
    m_refreshTask = new ProgressRun::Task(
        [this, job](const ProgressRun::Report&) { m_refreshed = int(IdleCopy::refresh(job)); });
    connect(m_refreshTask, &ProgressRun::Task::finished, this, &IdleBackup::refreshEnded);
    m_refreshTask->start();
}

void IdleBackup::refreshEnded()
{
    IdleCopy::refreshEnded(IdleCopy::Refreshed(m_refreshed.load()));
    // What was written while it ran waits for the next quiet moment.
    if (m_active && IdleCopy::refreshDue())
        m_refreshTimer.start();
    emit refreshed();
}
