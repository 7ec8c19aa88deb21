#pragma once

#include "import/core/Plan.h"
#include "import/core/Rows.h"
#include "import/core/Survey.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The preview of an import and the import itself. The import runs on the thread that
// calls it, on a connection of its own, in one transaction: a failure, Cancel or a kill
// half-way leaves VESK.db as it was.
namespace BoardImport {

// Told how far the reading got (of the source's total); false stops the work.
using Progress = std::function<bool(qint64 done)>;

struct Preview
{
    bool ok = false;
    bool cancelled = false;
    QString error;
    Totals totals;
    // The verdicts of the first rows (the dialog lists them), and then those of
    // skipped rows and rows with warnings, up to kKept in all.
    std::vector<RowVerdict> rows;
    static constexpr size_t kKept = 5000;
};

// What the rows would do, written nowhere.
Preview preview(RowSource& source, const Options& options, QSqlDatabase db = QSqlDatabase::database(),
                const Progress& progress = {});

struct Result
{
    bool ok = false;
    bool cancelled = false;
    QString error;
    Totals totals;
};

Result importRows(RowSource& source, const Options& options, const QString& databasePath,
                  const Progress& progress = {});

// A file as the user chose to read it.
struct Source
{
    QString path;
    FileKind kind = FileKind::Csv;
    TextFormat format;
    Mapping mapping = unmapped();
};
std::unique_ptr<RowSource> openRows(const Source& source);
Preview preview(const Source& source, const Options& options, QSqlDatabase db = QSqlDatabase::database(),
                const Progress& progress = {});
// The preview on a connection of its own to the database (for a worker thread).
Preview previewFile(const Source& source, const Options& options, const QString& databasePath,
                    const Progress& progress = {});
Result importFile(const Source& source, const Options& options, const QString& databasePath,
                  const Progress& progress = {});

// What the closing box says.
QString summary(const Totals& totals);

} // namespace BoardImport
