/*
 * Runs work on a thread of its own while the calling thread keeps handling events. The work
 * reports through Report, which stores its counts in the Task and returns false once a cancel is
 * wanted; a timer passes the counts on as progressed(), and finished() follows when the thread has
 * ended. run() puts a modal dialog around one Task and waits in a local event loop for the
 * outcome. Cancelling only sets a flag, so the work goes on until it looks at it.
 */
#include "ui/ProgressRun.h"

#include "ui/Prompt.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

namespace ProgressRun {

namespace {

std::function<void(QProgressDialog&)> g_observer;

// Quick work ends before the window would show and never flashes one.
constexpr int kShowAfterMs = 400;
constexpr int kPollMs = 100;

} // namespace

bool Report::operator()(qint64 done, qint64 total) const
{
    return m_task->step(done, total);
}

bool Report::operator()(qint64 done) const
{
    return m_task->step(done, m_task->m_total);
}

const std::atomic<bool>* Report::cancelFlag() const
{
    // Work that reads the flag directly may stop without step() ever returning false, so ended()
    // must then judge by the flag itself.
    m_task->m_flagShared = true;
    return &m_task->m_cancel;
}

Task::Task(Work work, qint64 total, QObject* parent) : QObject(parent), m_work(std::move(work))
{
    m_total = total;
}

Task::~Task()
{
    if (m_thread) {
        // The thread's work uses this Task, so destruction asks it to stop and blocks until it
        // has.
        m_cancel = true;
        m_thread->wait();
    }
}

void Task::start()
{
    if (m_running)
        return;
    // Destroying a QThread that still runs is fatal, so the old one is waited for before reset()
    // replaces it.
    if (m_thread)
        m_thread->wait();
    m_cancel = false;
    m_stopped = false;
    m_flagShared = false;
    m_done = 0;
    m_running = true;
    m_thread.reset(QThread::create([this] { m_work(Report(this)); }));
    // ended() has to run in the Task's thread: in the ending thread its wait() would be waiting
    // for itself.
    connect(m_thread.get(), &QThread::finished, this, &Task::ended, Qt::QueuedConnection);
    auto* poll = new QTimer(m_thread.get());
    poll->setInterval(kPollMs);
    connect(poll, &QTimer::timeout, this, [this] { emit progressed(m_done, m_total); });
    connect(this, &Task::finished, poll, &QTimer::stop);
    m_thread->start();
    poll->start();
}

void Task::cancel()
{
    // A Cancel while nothing runs stops nothing, not even the next run.
    if (m_running)
        m_cancel = true;
}

bool Task::step(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
    // With an observer, the work blocks until the Task's thread has shown this step. A cancel the
    // observer makes is therefore seen by the test below in the same step.
    if (g_observer && m_window)
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit progressed(m_done, m_total);
                g_observer(*m_window);
            },
            Qt::BlockingQueuedConnection);
    if (m_cancel)
        m_stopped = true;
    return !m_cancel;
}

void Task::ended()
{
    // The thread has ended its work; waiting here takes no time.
    m_thread->wait();
    m_running = false;
    emit progressed(m_done, m_total);
    // A cancel that comes after the last step stopped nothing, so the run counts as Done unless
    // the flag was shared.
    emit finished(m_stopped || (m_flagShared && m_cancel) ? Outcome::Cancelled : Outcome::Done);
}

Outcome run(QWidget* parent, const QString& label, qint64 total, const Work& work)
{
    return run(parent, Label([&label](qint64 n) {
                   return label.contains(QLatin1String("%1")) ? label.arg(QLocale().toString(n)) : label;
               }),
               total, work);
}

Outcome run(QWidget* parent, const Label& shownLabel, qint64 total, const Work& work)
{
    QProgressDialog dialog(shownLabel(0), QApplication::translate("ProgressRun", "Cancel"), 0, 0, parent);
    // A file's name that looks like markup is shown as it is.
    auto* text = new QLabel(shownLabel(0), &dialog);
    text->setTextFormat(Qt::PlainText);
    dialog.setLabel(text);
    dialog.setObjectName("progressDialog");
    dialog.setWindowTitle(Prompt::title());
    // Nothing else may be used while the work runs: the work holds on to what the
    // windows showed when it started.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(kShowAfterMs);

    Task task(work, total);
    task.m_window = &dialog;
    QObject::connect(&dialog, &QProgressDialog::canceled, &task, &Task::cancel);
    const auto show = [&](qint64 done, qint64 all) {
        // Cancelling hides and resets the dialog; a later setValue() could bring it back while the
        // work winds down.
        if (task.m_cancel)
            return;
        // QProgressDialog counts in int; the bar only needs the proportion.
        const qint64 scale = all > 1000000 ? all / 1000000 + 1 : 1;
        // A total of 5,000,000 gives scale 6 and maximum 833,333, and 3,000,000 done shows as
        // 500,000. A total of 0 leaves the range 0 to 0, a busy bar.
        if (dialog.maximum() != int(all / scale))
            dialog.setMaximum(int(all / scale));
        dialog.setValue(all > 0 ? int(std::min(done, all) / scale) : 0);
        dialog.setLabelText(shownLabel(done));
    };
    QObject::connect(&task, &Task::progressed, &dialog, show);
    QEventLoop loop;
    Outcome outcome = Outcome::Done;
    QObject::connect(&task, &Task::finished, &loop, [&](Outcome o) {
        outcome = o;
        loop.quit();
    });
    show(0, total);
    if (g_observer) {
        dialog.show();
        g_observer(dialog);
    }
    task.start();
    // A cancel made by the observer before start() was ignored, as nothing ran yet, so it is
    // passed on now.
    if (dialog.wasCanceled())
        task.cancel();
    loop.exec();
    task.m_window = nullptr;
    dialog.hide();
    return outcome;
}

void setObserver(std::function<void(QProgressDialog&)> observer)
{
    g_observer = std::move(observer);
}

} // namespace ProgressRun
