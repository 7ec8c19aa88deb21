#pragma once

#include "import/core/CsvReader.h"
#include "import/core/Dates.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The first look at a file before anything is mapped or written: its kind, encoding and
// separator, its headings and first rows, the number of rows and what its dates say.
// The whole file is read, so that a file that will be refused is refused here.
namespace BoardImport {

enum class FileKind { Csv, Json };

struct Survey
{
    bool ok = false;
    bool cancelled = false;
    QString error;
    FileKind kind = FileKind::Csv;
    TextFormat format;
    bool byteOrderMark = false;
    QStringList headings;
    std::vector<QStringList> firstRows; // up to kShownRows
    qint64 rows = 0;
    int pictures = 0;                // of a JSON file
    std::vector<DateEvidence> dates; // per column
    static constexpr size_t kShownRows = 10;
};

// A JSON file by its name or by its first character.
FileKind kindOf(const QString& path);

// `format` overrides what the file's bytes suggest (the user changed it).
Survey survey(const QString& path, const std::optional<TextFormat>& format = std::nullopt,
              const std::function<bool(qint64 bytes)>& progress = {});

} // namespace BoardImport
