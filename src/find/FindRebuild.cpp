/*
 * Runs the index rebuild as a background task and takes later commits into the index once they
 * pause. FindIndex starts and stops the work through the two functions given by install(). While
 * m_held is set, start() only notes the wish in m_wanted, and release() carries it out. ended()
 * reports the result to FindIndex before telling the listeners.
 */
#include "find/FindRebuild.h"

#include "db/Session.h"
#include "find/core/FindIndex.h"
#include "ui/ProgressRun.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// A window that never reports its exposure does not hold the rebuild for longer.
constexpr int kLongestHoldMs = 1000;

} // namespace

FindRebuild& FindRebuild::instance()
{
    static FindRebuild rebuild;
    return rebuild;
}

FindRebuild::FindRebuild()
{
    m_catchUp.setSingleShot(true);
    m_catchUp.setInterval(kCatchUpMs);
    connect(&m_catchUp, &QTimer::timeout, this, [this] {
        // Checked when the timer fires, as a rebuild may have begun since it was started.
        if (m_installed && !running())
            FindIndex::catchUp();
    });
    // Every commit puts the moment off; only the timer is touched, and only from
    // the event loop, never inside SQLite.
    Session::onCommit([] {
        FindRebuild& self = instance();
        if (self.m_installed)
            QMetaObject::invokeMethod(
                &self,
                [&self] {
                    // Asked again because uninstall() may have run while the call was queued.
                    // Starting a running timer restarts it: commits at 0, 100 and 200 ms lead to
                    // one catch-up at about 450 ms.
                    if (self.m_installed)
                        self.m_catchUp.start();
                },
                Qt::QueuedConnection);
    });
}

void FindRebuild::install()
{
    // Held before FindIndex gets the functions, so that a start asked for at once already waits.
    instance().m_held = true;
    instance().m_installed = true;
    FindIndex::setBackground([] { instance().start(); }, [] { instance().stop(); });
}

void FindRebuild::startAfterShown(QWidget* window)
{
    FindRebuild& self = instance();
    QWindow* handle = window ? window->windowHandle() : nullptr;
    // Without a window handle, or with one already exposed, there is no first exposure to wait
    // for.
    if (!handle || handle->isExposed()) {
        self.release();
        return;
    }
    self.m_watched = handle;
    handle->installEventFilter(&self);
    // Whichever comes first releases; a second release finds nothing wanted and starts nothing.
    QTimer::singleShot(kLongestHoldMs, &self, &FindRebuild::release);
}

void FindRebuild::uninstall()
{
    instance().m_installed = false;
    instance().m_catchUp.stop();
    FindIndex::setBackground({}, {});
    instance().release();
}

bool FindRebuild::running() const
{
    return m_wanted || (m_task && m_task->isRunning());
}

bool FindRebuild::eventFilter(QObject* watched, QEvent* event)
{
    // Expose events also come when a window is hidden, hence the isExposed() test. The zero timer
    // lets the window handle this event before the rebuild starts.
    if (watched == m_watched && event->type() == QEvent::Expose &&
        static_cast<QWindow*>(watched)->isExposed())
        QTimer::singleShot(0, this, &FindRebuild::release);
    return QObject::eventFilter(watched, event);
}

void FindRebuild::release()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = nullptr;
    // Cleared before start(), which would otherwise only set m_wanted again.
    m_held = false;
    if (m_wanted) {
        m_wanted = false;
        start();
    }
}

void FindRebuild::start()
{
    if (m_task && m_task->isRunning())
        return;
    if (m_held) {
        m_wanted = true;
        return;
    }
    // The one before may still be delivering its end: it goes from the event loop.
    if (m_task)
        m_task->deleteLater();
    const FindIndex::RebuildJob job = FindIndex::beginRebuild();
    // Reset before the task runs, so the Find window does not show the last rebuild's percentage.
    m_complete = false;
    m_done = 0;
    m_total = 0;
    // The job is captured by value because the task outlives this call.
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
    // A task can end as Done although runRebuild returned false, so both must hold. FindDlg asks
    // FindIndex::rebuilding() on finished(), so this comes first.
    FindIndex::endRebuild(outcome == ProgressRun::Outcome::Done && m_complete);
    emit finished();
}

void FindRebuild::stop()
{
    m_wanted = false;
    // Destroying the task cancels the work and waits for it: a piece takes a moment.
    delete m_task;
    // running() and start() look through this pointer, so it must not keep the deleted task.
    m_task = nullptr;
}
