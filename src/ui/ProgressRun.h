#pragma once

#include <QString>
#include <functional>

class QProgressDialog;
class QWidget;

// Long work runs on a worker thread while a modal progress dialog, titled like
// every box of the program, shows how far it got and offers "Cancel". The work is
// given a progress function to call with its count; it returns false once the
// user cancelled, and the work then stops at its next step. A worker thread must
// open database connections of its own.
namespace ProgressRun {

using Report = std::function<bool(qint64 done)>;
using Work = std::function<void(const Report& report)>;

// label holds %1 for the count (shown in the user's number format); maximum 0
// shows a busy bar. True unless the user cancelled.
bool run(QWidget* parent, const QString& label, qint64 maximum, const Work& work);

// --- test seam -------------------------------------------------------------
// Called with the shown dialog before the work starts (a test may press Cancel).
void setObserver(std::function<void(QProgressDialog&)> observer);

} // namespace ProgressRun
