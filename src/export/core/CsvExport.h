#pragma once

#include "export/core/BoardData.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The boards as a spreadsheet reads them: one CSV row a board after a header row,
// quoted as RFC 4180 says, UTF-8 with a byte-order mark, every line ending in CRLF.
namespace CsvExport {

// The header row's column names, in column order, in the language VESK shows.
QStringList header();
// The same names as written in English, before translation (context "CsvExport").
std::vector<const char*> headerTexts();

// One field, as SpreadsheetCell::csvField writes it: a text a spreadsheet would run
// as a formula gets a leading single quote, and one holding a quote, a comma, a
// semicolon or a line break is quoted (inner quotes doubled).
QByteArray field(const QString& text);

// Writes every board (or those of `ids`, in that order) to `path`, replacing a file
// there in one step: a failed write leaves no file behind. `rows` receives the
// number of boards written; `progress` counts them.
bool write(const QString& path, const std::optional<std::vector<qint64>>& ids = std::nullopt,
           int* rows = nullptr, QString* error = nullptr, QSqlDatabase db = QSqlDatabase::database(),
           const BoardData::Progress& progress = {});

} // namespace CsvExport
