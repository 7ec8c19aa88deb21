#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QProgressDialog;
class QThread;
class QWidget;

// The one way long work runs: on a worker thread, never on the window's, with how
// far it got and a Cancel that the work sees at its next step. Either under a
// modal progress window (run), or in the background while the program goes on (a
// Task the caller keeps and watches). A worker thread must open database
// connections of its own: a Qt SQL connection belongs to the thread that opened it.
namespace ProgressRun {

class Task;

enum class Outcome {
    Done,      // the work ran to its end
    Cancelled, // the work was told to stop at one of its steps, and stopped there
};

// What the work calls at each step with how far it got: `done` of `total`, or of the
// total the run was given; a total of 0 means the amount is not known (yet), shown
// as a busy bar. It returns false once Cancel was pressed: the work then stops.
class Report
{
public:
    bool operator()(qint64 done, qint64 total) const;
    bool operator()(qint64 done) const;
    // For work that hands the flag to a loop of a core that checks it itself: set
    // once Cancel was pressed; the run then ends as cancelled.
    const std::atomic<bool>* cancelFlag() const;

private:
    friend class Task;
    explicit Report(Task* task) : m_task(task) {}
    Task* m_task;
};

using Work = std::function<void(const Report& report)>;
// The progress window's text for a count done.
using Label = std::function<QString(qint64 done)>;

// Work running on a thread of its own. It lives on the window's thread: its signals
// arrive there. Destroying it while the work runs cancels the work and waits.
class Task : public QObject
{
    Q_OBJECT
public:
    explicit Task(Work work, qint64 total = 0, QObject* parent = nullptr);
    ~Task() override;

    void start();
    void cancel();
    bool isRunning() const { return m_running; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

signals:
    // How far the work got, at most every 100 ms while it runs.
    void progressed(qint64 done, qint64 total);
    void finished(ProgressRun::Outcome outcome);

private:
    friend class Report;
    friend Outcome run(QWidget*, const Label&, qint64, const Work&);
    bool step(qint64 done, qint64 total);
    void ended();

    Work m_work;
    std::unique_ptr<QThread> m_thread;
    std::atomic<qint64> m_done{0}, m_total{0};
    std::atomic<bool> m_cancel{false}, m_stopped{false}, m_flagShared{false};
    bool m_running = false;
    QProgressDialog* m_window = nullptr; // the modal run's, for the test seam
};

// Runs `work` under a modal progress window titled like every box of the program,
// shown once the work takes a moment, with "Cancel". `label` may hold %1 for the
// count done (in the user's number format); `total` 0 shows a busy bar until the
// work gives one. The label is shown as plain text. Returns when the work ended.
Outcome run(QWidget* parent, const QString& label, qint64 total, const Work& work);
// The same with a label made for each count done, for a text that counts
// (tr("Importing: %Ln row(s)", nullptr, n)) or one that holds outside text (a file's
// path), where nothing may be read as a placeholder for the count.
Outcome run(QWidget* parent, const Label& label, qint64 total, const Work& work);

// --- test seam -------------------------------------------------------------
// Called on the window's thread with the progress window of a modal run: once
// before the work starts, then at every step the work reports, the window showing
// that step, while the work waits. A test may press Cancel; the step then returns
// false. While an observer is set, the window shows at once.
void setObserver(std::function<void(QProgressDialog&)> observer);

} // namespace ProgressRun
