#include "ui/ProgressRun.h"

#include "ui/Prompt.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

namespace ProgressRun {

namespace {

std::function<void(QProgressDialog&)> g_observer;

} // namespace

bool run(QWidget* parent, const QString& label, qint64 maximum, const Work& work)
{
    std::atomic<qint64> done{0};
    std::atomic<bool> cancelled{false};
    const auto shownLabel = [&label](qint64 n) { return label.arg(QLocale().toString(n)); };
    // QProgressDialog counts in int; the bar only needs the proportion.
    const int scale = maximum > 1000000 ? int(maximum / 1000000 + 1) : 1;

    QProgressDialog dialog(shownLabel(0), QApplication::translate("ProgressRun", "Cancel"), 0,
                           int(maximum / scale), parent);
    dialog.setObjectName("progressDialog");
    dialog.setWindowTitle(Prompt::title());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    dialog.show();
    if (g_observer)
        g_observer(dialog);

    std::unique_ptr<QThread> thread(QThread::create([&] {
        work([&](qint64 n) {
            done = n;
            return !cancelled.load();
        });
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        if (cancelled)
            return;
        const qint64 n = done;
        if (maximum > 0)
            dialog.setValue(int(std::min(n, maximum) / scale));
        dialog.setLabelText(shownLabel(n));
    });
    thread->start();
    tick.start();
    // The dialog is modal: the user can only watch or cancel while the loop runs.
    loop.exec();
    thread->wait();
    tick.stop();
    dialog.hide();
    return !cancelled;
}

void setObserver(std::function<void(QProgressDialog&)> observer)
{
    g_observer = std::move(observer);
}

} // namespace ProgressRun
