#include "export/ExportUi.h"

#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "export/core/PdfReport.h"
#include "ui/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace ExportUi {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ExportUi", text);
}

// The wait cursor for as long as a write runs.
struct Busy
{
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

using Work = std::function<bool(QSqlDatabase db, const BoardData::Progress& progress, QString* error)>;

// Runs `work` on a thread of its own with a connection of its own to the database
// (a connection belongs to one thread), while a progress dialog with "Cancel" shows
// how far it got and the window stays responsive.
bool inBackground(QWidget* parent, const QString& label, const Work& work, QString* error)
{
    const QString file = QSqlDatabase::database().databaseName();
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> done{0}, total{0};
    bool ok = false;
    QString why;
    QThread* thread = QThread::create([&] {
        const QString name = QStringLiteral("vesk-export");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            // An export only reads; it waits for another program's write as the program's own
            // connection does, and reads every statement from one state of the database.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=15000"));
            if (!db.open()) {
                why = db.lastError().text();
            } else {
                db.transaction();
                ok = work(
                    db,
                    [&](qint64 d, qint64 t) {
                        done = d;
                        total = t;
                        return !cancelled.load();
                    },
                    &why);
                db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    });

    QProgressDialog progress(label, tr("Cancel"), 0, 1000, parent);
    progress.setWindowTitle(Prompt::title());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(700);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancelled = true; });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const qint64 t = total.load();
        progress.setValue(t > 0 ? int(done.load() * 1000 / t) : 0);
    });
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    {
        Busy busy;
        thread->start();
        poll.start(100);
        loop.exec();
        thread->wait();
    }
    delete thread;
    if (error)
        *error = why;
    return ok;
}

} // namespace

void exportBoards(QWidget* parent, const std::optional<std::vector<qint64>>& ids)
{
    if (ids && ids->empty()) {
        Prompt::information(tr("The list shows no PCB to export."));
        return;
    }
    const QString path = Prompt::saveFileName(parent, tr("Export boards"),
                                              QDir::current().filePath(QStringLiteral("boards.csv")),
                                              tr("CSV file (*.csv);;JSON file (*.json)"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QString error;
    QString done;
    bool ok = false;
    if (QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0) {
        JsonExport::Result result;
        ok = inBackground(
            parent, tr("Exporting the PCBs and their pictures…"),
            [&](QSqlDatabase db, const BoardData::Progress& progress, QString* why) {
                return JsonExport::write(path, ids, &result, why, db, progress);
            },
            &error);
        done = tr("%1 PCB(s) and %2 picture(s) were exported to '%3'.")
                   .arg(result.boards)
                   .arg(result.pictures)
                   .arg(name);
    } else {
        int rows = 0;
        ok = inBackground(
            parent, tr("Exporting the PCBs…"),
            [&](QSqlDatabase db, const BoardData::Progress& progress, QString* why) {
                return CsvExport::write(path, ids, &rows, why, db, progress);
            },
            &error);
        done = tr("%1 PCB(s) were exported to '%2'.").arg(rows).arg(name);
    }
    if (ok)
        Prompt::information(done);
    else if (error == BoardData::cancelledText())
        Prompt::information(error);
    else
        Prompt::warning(tr("The PCBs couldn't be exported to '%1':").arg(name) + '\n' + error);
}

void printableReport(QWidget* parent, qint64 pcbId)
{
    PdfReport::Board board = PdfReport::describe(pcbId);
    if (!board.found) {
        Prompt::information(tr("Choose a PCB in the list first."));
        return;
    }
    const QString path =
        Prompt::saveFileName(parent, tr("Save the printable report"),
                             QDir::current().filePath(board.fileName), tr("PDF file (*.pdf)"));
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
    if (ok)
        Prompt::information(tr("'%1' was generated.").arg(name));
    else
        Prompt::warning(tr("File '%1' couldn't be generated !").arg(name) + '\n' + error);
}

} // namespace ExportUi
