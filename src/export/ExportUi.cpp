#include "export/ExportUi.h"

#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "export/core/PdfReport.h"
#include "ui/Prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ExportUi {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ExportUi", text);
}

// The wait cursor for as long as a long write runs.
struct Busy
{
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void exportBoards(QWidget* parent, const std::optional<std::vector<qint64>>& ids)
{
    if (ids && ids->empty()) {
        Prompt::information(tr("The list shows no PCB to export."));
        return;
    }
    const QString path =
        Prompt::saveFileName(parent, tr("Export boards"), tr("CSV file (*.csv);;JSON file (*.json)"),
                             QDir::current().filePath(QStringLiteral("boards.csv")));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QString error;
    bool ok = false;
    QString done;
    if (QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0) {
        JsonExport::Result result;
        {
            Busy busy;
            ok = JsonExport::write(path, ids, &result, &error);
        }
        done = tr("%1 PCB(s) and %2 picture(s) were exported to '%3'.")
                   .arg(result.boards)
                   .arg(result.pictures)
                   .arg(name);
    } else {
        int rows = 0;
        {
            Busy busy;
            ok = CsvExport::write(path, ids, &rows, &error);
        }
        done = tr("%1 PCB(s) were exported to '%2'.").arg(rows).arg(name);
    }
    if (ok)
        Prompt::information(done);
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
    const QString path = Prompt::saveFileName(parent, tr("Save the printable report"), tr("PDF file (*.pdf)"),
                                              QDir::current().filePath(board.fileName));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    QString error;
    bool ok = false;
    {
        Busy busy;
        ok = PdfReport::write(pcbId, path, PdfReport::pageSizeFor(PdfReport::paperLocale()), &board, &error);
    }
    if (ok)
        Prompt::information(tr("'%1' was generated.").arg(name));
    else
        Prompt::warning(tr("File '%1' couldn't be generated !").arg(name) + '\n' + error);
}

} // namespace ExportUi
