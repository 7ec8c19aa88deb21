/*
 * Asks for a target file, writes the export and tells the user how it ended. exportBoards() hands
 * its CSV or JSON writer to inBackground(), which runs it under a progress window with a read-only
 * connection, while printableReport() writes its one PDF directly under a wait cursor. Counts and
 * error texts come back through variables the writers fill by pointer, and they are read only once
 * the run has returned. Choosing no file ends either command without a message.
 */
#include "export/ExportUi.h"

#include "db/DataFolder.h"
#include "db/WorkerConnection.h"
#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "export/core/PdfReport.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

namespace ExportUi {

namespace {

// The wait cursor for as long as a write runs.
struct Busy
{
    // Qt stacks override cursors, so this one needs exactly one restore, which the destructor
    // gives on every way out of the scope.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

using Work = std::function<bool(QSqlDatabase db, const BoardData::Progress& progress, QString* error)>;

// Cancelled is kept apart from Failed because it is told as plain information, without an error
// text.
enum class Ended { Written, Cancelled, Failed };

// Runs `work` under the program's progress window with a connection of its own to
// the database (a connection belongs to one thread).
Ended inBackground(QWidget* parent, const QString& label, const Work& work, QString* error)
{
    const QString file = DataFolder::database(DataFolder::current());
    // Stays false when the connection does not open, so that case ends as Failed with the
    // connection's reason in *error.
    bool ok = false;
    const ProgressRun::Outcome outcome =
        ProgressRun::run(parent, label, 0, [&](const ProgressRun::Report& report) {
            // An export only reads; it waits for another program's write as the program's own
            // connection does, and reads every statement from one state of the database.
            WorkerConnection connection(file, WorkerConnection::Access::ReadOnly);
            if (!connection.isOpen()) {
                *error = connection.error();
                return;
            }
            // Declared after `connection` and so destroyed before it: the copy is gone when the
            // connection's destructor removes the name from Qt.
            QSqlDatabase db = connection.database();
            db.transaction();
            ok = work(db, report, error);
            // Ends the read transaction. Nothing was written, so there is nothing to commit,
            // whether `work` succeeded or not.
            db.rollback();
        });
    // Asked before `ok`, since work that was stopped halfway may return false and would otherwise
    // be shown as a failure.
    if (outcome == ProgressRun::Outcome::Cancelled)
        return Ended::Cancelled;
    return ok ? Ended::Written : Ended::Failed;
}

} // namespace

void exportBoards(QWidget* parent, const std::optional<std::vector<qint64>>& ids)
{
    // No list at all means every board, but an empty list means that none is shown; that is told
    // before a file is asked for.
    if (ids && ids->empty()) {
        Prompt::information(QCoreApplication::translate("ExportUi", "The list shows no PCB to export."));
        return;
    }
    const QString path =
        Prompt::saveFileName(parent, QCoreApplication::translate("ExportUi", "Export boards"),
                             QDir::current().filePath(QStringLiteral("boards.csv")),
                             QCoreApplication::translate("ExportUi", "CSV file (*.csv);;JSON file (*.json)"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QString error;
    QString done;
    Ended ended = Ended::Failed;
    // The suffix of the path decides, not the filter picked in the dialog: "boards.JSON" becomes
    // JSON, while "boards", "boards.txt" and "boards.json.bak" become CSV.
    if (QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0) {
        JsonExport::Result result;
        ended = inBackground(
            parent, QCoreApplication::translate("ExportUi", "Exporting the PCBs and their pictures…"),
            [&](QSqlDatabase db, const BoardData::Progress& progress, QString* why) {
                return JsonExport::write(path, ids, &result, why, db, progress);
            },
            &error);
        // Each count is translated by itself, as one text can follow only one number's plural. The
        // two-argument arg() fills both places in one pass, so a file name that contains "%1"
        // stays as it is.
        done = QCoreApplication::translate("ExportUi", "%n PCB(s) and %1 were exported to '%2'.", nullptr,
                                           result.boards)
                   .arg(QCoreApplication::translate("ExportUi", "%n picture(s)", nullptr, result.pictures),
                        name);
    } else {
        int rows = 0;
        ended = inBackground(
            parent, QCoreApplication::translate("ExportUi", "Exporting the PCBs…"),
            [&](QSqlDatabase db, const BoardData::Progress& progress, QString* why) {
                return CsvExport::write(path, ids, &rows, why, db, progress);
            },
            &error);
        done = QCoreApplication::translate("ExportUi", "%n PCB(s) were exported to '%1'.", nullptr, rows)
                   .arg(name);
    }
    // `done` has been worded whatever the outcome, with counts that may be incomplete, so it is
    // shown only for a finished file.
    if (ended == Ended::Written)
        Prompt::information(done);
    else if (ended == Ended::Cancelled)
        Prompt::information(BoardData::cancelledText());
    else
        Prompt::warning(
            QCoreApplication::translate("ExportUi", "The PCBs couldn't be exported to '%1':").arg(name) +
            '\n' + error);
}

void printableReport(QWidget* parent, qint64 pcbId)
{
    // Read before the file is asked for, because it tells whether the board exists and supplies
    // the suggested file name.
    PdfReport::Board board = PdfReport::describe(pcbId);
    if (!board.found) {
        Prompt::information(QCoreApplication::translate("ExportUi", "Choose a PCB in the list first."));
        return;
    }
    const QString path =
        Prompt::saveFileName(parent, QCoreApplication::translate("ExportUi", "Save the printable report"),
                             QDir::current().filePath(board.fileName),
                             QCoreApplication::translate("ExportUi", "PDF file (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QString error;
    bool ok = false;
    {
        // One board: quick enough to write while the window waits.
        Busy busy;
        ok = PdfReport::write(pcbId, path, PdfReport::pageSizeFor(PdfReport::paperLocale()), &board, &error);
    }
    // The block above has ended, so the normal cursor is back before a message waits for an
    // answer.
    if (ok)
        Prompt::information(QCoreApplication::translate("ExportUi", "'%1' was generated.").arg(name));
    else
        Prompt::warning(
            QCoreApplication::translate("ExportUi", "File '%1' couldn't be generated !").arg(name) + '\n' +
            error);
}

} // namespace ExportUi
