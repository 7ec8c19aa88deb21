/*
 * Copies the collection out to a file the user names, and puts a chosen copy back in its place.
 * Both jobs run their long copying through runCopy() and turn the result into a message. A restore
 * leaves the collection alone until its last steps: the chosen file is staged and checked, the
 * user confirms, and the current collection is kept as an automatic copy. Only then is the session
 * closed, the file replaced and the session opened again. The staged file lives across these
 * steps, so giving up after a successful staging must discard it.
 */
#include "backup/BackupActions.h"

#include "backup/RestoreDlg.h"
#include "backup/core/AutoBackup.h"
#include "backup/core/Restore.h"
#include "db/DataFolder.h"
#include "db/Session.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <climits>

namespace {

QString databasePath(const QString& dataDir)
{
    return DataFolder::database(dataDir);
}

QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes);
}

// "1 board", "40 boards", in the user's number format.
QString boardCount(qint64 boards)
{
    // The plural form is chosen by an int, so a larger count is capped instead of wrapping to a
    // negative number: 3,000,000,000 would show as 2,147,483,647.
    return BackupActions::tr("%Ln board(s)", nullptr, int(std::min<qint64>(boards, INT_MAX)));
}

// Counts through the default connection, so the session must be open. A query that fails counts as
// 0, which is good enough for the messages that use it.
qint64 currentBoards()
{
    QSqlQuery q;
    return q.exec("select count(*) from PCB") && q.next() ? q.value(0).toLongLong() : 0;
}

QString copyFailure(const Backup::CopyResult& r, const QString& target)
{
    switch (r.failure) {
    case Backup::Failure::Full:
        return BackupActions::tr(
                   "The copy could not be written to %1: the disk is full. No file was left there.")
            .arg(target);
    case Backup::Failure::Source:
        return BackupActions::tr("The collection could not be read (%1): no copy was written.").arg(r.detail);
    case Backup::Failure::Check:
        return BackupActions::tr("The copy written to %1 did not pass its check (%2); it was removed.")
            .arg(target, r.detail);
    default:
        // Both values go into one arg() call, which replaces the markers in a single pass: a "%2"
        // inside a file name stays as it is instead of being filled with the detail.
        return BackupActions::tr("The copy could not be written to %1 (%2). No file was left there.")
            .arg(target, r.detail);
    }
}

// The failures are those of copyFailure(), but here the source is the file the user picked, so the
// texts speak about that file and not about a target.
QString stageFailure(const Backup::CopyResult& r, const QString& chosen)
{
    switch (r.failure) {
    case Backup::Failure::Source:
        return BackupActions::tr(
                   "%1 is not a VESK collection: it is not a database (%2). Nothing was changed.")
            .arg(chosen, r.detail);
    case Backup::Failure::Check:
        // The order of these tests matters. A file that reads well and is sound failed only
        // because it isn't a collection, with or without a reason to show; whatever is left after
        // both tests is damaged.
        if (r.copy.readable && r.copy.sound && r.detail.isEmpty())
            return BackupActions::tr("%1 is not a VESK collection. Nothing was changed.").arg(chosen);
        if (r.copy.readable && r.copy.sound)
            return BackupActions::tr("%1 is not a VESK collection: %2. Nothing was changed.")
                .arg(chosen, r.detail);
        return BackupActions::tr("%1 is damaged (%2). Nothing was changed.").arg(chosen, r.detail);
    default:
        return BackupActions::tr("%1 could not be copied into VESK's data folder (%2). Nothing was changed.")
            .arg(chosen,
                 r.failure == Backup::Failure::Full ? BackupActions::tr("the disk is full") : r.detail);
    }
}

// What the restored collection will not hold of the chosen file, a few names.
QString leftOutText(const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return {};
    constexpr int kNamed = 8;
    QStringList named = leftOut.mid(0, kNamed);
    // With 10 names, the first 8 are shown, followed by "2 others"; with exactly 8, nothing is
    // added.
    if (leftOut.size() > kNamed)
        named << BackupActions::tr("%n other(s)", nullptr, int(leftOut.size() - kNamed));
    return "\n\n" + BackupActions::tr("The copy also holds what VESK does not make; it is left out: %1.")
                        .arg(named.join(", "));
}

// A copy under the program's progress window. Once every page is copied, the check
// that follows reads them all again: the bar turns busy.
void runCopy(QWidget* parent, const QString& label,
             const std::function<void(const Backup::CopyOptions&)>& job)
{
    // The callers' jobs write into local variables by reference and read them right after this
    // call, so it relies on run() returning only when the job is over.
    ProgressRun::run(parent, label, 0, [&job](const ProgressRun::Report& report) {
        Backup::CopyOptions options;
        options.progress = [&report](qint64 done, qint64 total) {
            // At 50 of 200 pages the bar gets (50, 200); at 200 of 200 it gets (0, 0), which is
            // the busy state. In both cases the answer of report() goes back to the copier.
            return done < total ? report(done, total) : report(0, 0);
        };
        job(options);
    });
}

// Every window but the main one closes before the collection under it changes.
void closeOtherWindows(QMainWindow* window)
{
    // The list is a copy taken before the loop, so closing a window doesn't change what is being
    // walked through. Hidden windows are left alone.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w != window && w->isVisible())
            w->close();
}

} // namespace

void BackupActions::addTo(QMenu* tools, QMainWindow* window)
{
    // The window is the context of both connections, so they end with it and the lambdas can't run
    // with a pointer to a destroyed window.
    connect(tools->addAction(tr("Back up now…")), &QAction::triggered, window,
            [window] { backUpNow(window); });
    connect(tools->addAction(tr("Restore from backup…")), &QAction::triggered, window,
            [window] { restore(window); });
}

void BackupActions::backUpNow(QWidget* parent)
{
    const QString dataDir = DataFolder::current();
    const QString proposed =
        QDir::homePath() + "/VESK-" + QDate::currentDate().toString("yyyy-MM-dd") + ".db";
    const QString target =
        Prompt::saveFileName(parent, tr("Back up now"), proposed, tr("VESK databases (*.db);;All files (*)"));
    if (target.isEmpty())
        return;
    // Tested before the copy starts, so a refused target is never opened for writing.
    if (!Backup::targetAllowed(target, dataDir)) {
        Prompt::warning(tr("A copy can't be written into VESK's data folder (%1): choose another folder.")
                            .arg(QDir::toNativeSeparators(dataDir)));
        return;
    }
    Backup::CopyResult result;
    runCopy(parent, tr("Copying the collection..."), [&](const Backup::CopyOptions& options) {
        result = Backup::copyDatabase(databasePath(dataDir), target, options);
    });
    switch (result.outcome) {
    case Backup::Outcome::Written:
        Prompt::information(tr("The collection was copied to %1 (%2); the copy was checked.")
                                .arg(QDir::toNativeSeparators(target), sizeText(result.bytes)));
        break;
    // No message: the user stopped the copy and knows it.
    case Backup::Outcome::Cancelled:
        break;
    case Backup::Outcome::Failed:
        Prompt::warning(copyFailure(result, QDir::toNativeSeparators(target)));
        break;
    }
}

void BackupActions::restore(QMainWindow* window)
{
    const QString dataDir = DataFolder::current();
    const QString autoDir = AutoBackup::directory(dataDir);
    RestoreDlg choose(AutoBackup::copies(autoDir), window);
    if (runModal(choose) != QDialog::Accepted || choose.chosenPath().isEmpty())
        return;
    const QString chosen = choose.chosenPath();
    // Canonical paths resolve links and "..", so the file in use is recognised even when it was
    // reached by another route.
    if (QFileInfo(chosen).canonicalFilePath() == QFileInfo(databasePath(dataDir)).canonicalFilePath()) {
        Prompt::warning(tr("This is the collection in use: choose a copy of it."));
        return;
    }

    // Staging comes before the question because the question shows what it found: the copy's
    // number of boards and what would be left out. From a successful staging to the replacement,
    // each way out has to call discard().
    Backup::CopyResult staged;
    runCopy(window, tr("Checking the copy..."),
            [&](const Backup::CopyOptions& options) { staged = Restore::stage(chosen, dataDir, options); });
    if (staged.outcome == Backup::Outcome::Cancelled)
        return;
    if (staged.outcome != Backup::Outcome::Written) {
        Prompt::warning(stageFailure(staged, QDir::toNativeSeparators(chosen)));
        return;
    }
    // The left-out names are appended after arg() has done its work, so a "%" in one of them can't
    // be taken for a marker. The first count comes from the open session, the second from the
    // staged copy.
    if (!Prompt::yesNo(tr("Replace the current collection (%1) by the copy %2 (%3, %4)?\n\n"
                          "The current collection is first kept as an automatic copy in %5. Open windows are "
                          "closed and VESK goes on with the restored collection.")
                           .arg(boardCount(currentBoards()), QDir::toNativeSeparators(chosen),
                                boardCount(staged.copy.boards),
                                RestoreDlg::dateText(QFileInfo(chosen).lastModified()),
                                QDir::toNativeSeparators(autoDir)) +
                       leftOutText(staged.leftOut))) {
        Restore::discard(dataDir);
        return;
    }

    AutoBackup::Result kept;
    runCopy(window, tr("Keeping the current collection..."), [&](const Backup::CopyOptions& options) {
        kept = AutoBackup::takeCopy(dataDir, options, chosen);
    });
    // Without a kept copy there would be no way back, so anything but Written ends the restore
    // while the collection is still untouched. Only a failure is reported, not a cancel.
    if (kept.outcome != AutoBackup::Outcome::Written) {
        Restore::discard(dataDir);
        if (kept.outcome != AutoBackup::Outcome::Cancelled)
            Prompt::warning(
                tr("The current collection could not be kept as a copy (%1). Nothing was changed.")
                    .arg(kept.copy.failure == Backup::Failure::Full ? tr("the disk is full")
                                                                    : kept.copy.detail));
        return;
    }

    // The order from here on matters: windows that may still read the collection go first, then
    // the watching stops, and the session closes last, before the file is replaced.
    closeOtherWindows(window);
    AutoBackup::stopWatching();
    // The automatic copies follow the collection that comes next.
    AutoBackup::followSession();
    Session::close();
    QString detail;
    const Restore::Outcome replaced = Restore::replace(dataDir, !staged.copy.current(), &detail);
    // A replacement that didn't take place leaves the staged file unused, so it is removed before
    // the session opens again.
    if (replaced != Restore::Outcome::Replaced)
        Restore::discard(dataDir);
    // Opened again whatever the outcome, since a refused replacement also needs its old collection
    // back. If that fails there is nothing left to work on: the message names the kept copy, then
    // the main window closes.
    if (!Session::open(dataDir)) {
        Prompt::warning(tr("The collection could not be opened again. The previous one is kept in %1.")
                            .arg(QDir::toNativeSeparators(kept.path)));
        window->close();
        return;
    }
    switch (replaced) {
    case Restore::Outcome::Replaced:
        // The results are reported only now because this count needs the reopened session: it is
        // the number of boards in the restored collection.
        Prompt::information(tr("The collection was restored from %1: %2. The previous one is kept in %3.")
                                .arg(QDir::toNativeSeparators(chosen), boardCount(currentBoards()),
                                     QDir::toNativeSeparators(kept.path)));
        break;
    case Restore::Outcome::OtherProgram:
        Prompt::warning(
            tr("Another VESK has the collection open: close it and try again. Nothing was changed."));
        break;
    case Restore::Outcome::Leftovers:
        Prompt::warning(tr("The collection's log file is not empty, so it can't be replaced safely. Nothing "
                           "was changed."));
        break;
    case Restore::Outcome::Failed:
        Prompt::warning(tr("The collection could not be replaced (%1). Nothing was changed.").arg(detail));
        break;
    }
}
