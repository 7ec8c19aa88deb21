#include "find/FindRebuild.h"

#include "find/core/FindIndex.h"
#include "ui/ProgressRun.h"

FindRebuild& FindRebuild::instance()
{
    static FindRebuild rebuild;
    return rebuild;
}

void FindRebuild::install()
{
    FindIndex::setBackground([] { instance().start(); }, [] { instance().stop(); });
}

void FindRebuild::uninstall()
{
    FindIndex::setBackground({}, {});
}

bool FindRebuild::running() const
{
    return m_task && m_task->isRunning();
}

void FindRebuild::start()
{
    if (running())
        return;
    // The one before may still be delivering its end: it goes from the event loop.
    if (m_task)
        m_task->deleteLater();
    const FindIndex::RebuildJob job = FindIndex::beginRebuild();
    m_complete = false;
    m_done = 0;
    m_total = 0;
    m_task = new ProgressRun::Task([this, job](const ProgressRun::Report& report) {
        m_complete = FindIndex::runRebuild(
            job, [&report](qint64 done, qint64 total) { return report(done, total); }, report.cancelFlag());
    });
    connect(m_task, &ProgressRun::Task::progressed, this, [this](qint64 done, qint64 total) {
        m_done = done;
        m_total = total;
        emit progressed(done, total);
    });
    connect(m_task, &ProgressRun::Task::finished, this, &FindRebuild::ended);
    m_task->start();
}

void FindRebuild::ended(ProgressRun::Outcome outcome)
{
    FindIndex::endRebuild(outcome == ProgressRun::Outcome::Done && m_complete);
    emit finished();
}

void FindRebuild::stop()
{
    // Destroying the task cancels the work and waits for it: a piece takes a moment.
    delete m_task;
    m_task = nullptr;
}
