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
    // Every commit puts idleness off again; only the timer is touched inside SQLite.
    Session::onCommit([] {
        IdleBackup& self = instance();
        if (self.m_active)
            QMetaObject::invokeMethod(
                &self,
                [&self] {
                    if (self.m_active && !self.running())
                        self.m_timer.start();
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
    if (self.m_task && self.m_task->isRunning()) {
        // Destroying the task cancels the copy and waits for it: one step.
        delete self.m_task;
        self.m_task = nullptr;
        IdleCopy::ended(false);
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

void IdleBackup::idle()
{
    if (!m_active || running() || IdleCopy::held() || !AutoBackup::changedSinceLastCopy(m_dataDir))
        return;
    if (m_task)
        m_task->deleteLater();
    const IdleCopy::Job job = IdleCopy::begin(m_dataDir);
    m_complete = false;
    m_task = new ProgressRun::Task([this, job](const ProgressRun::Report& report) {
        m_complete = IdleCopy::run(job, [&report] { return report(0); });
    });
    connect(m_task, &ProgressRun::Task::finished, this, &IdleBackup::ended);
    m_task->start();
}

void IdleBackup::ended(ProgressRun::Outcome outcome)
{
    const bool complete = outcome == ProgressRun::Outcome::Done && m_complete;
    IdleCopy::ended(complete);
    emit finished(complete);
}
