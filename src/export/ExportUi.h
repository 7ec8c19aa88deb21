#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

class QWidget;

// The export commands as the menus start them: they ask where to write, write, and
// say how it went.
namespace ExportUi {

// "Export boards…": every board, or the boards of `ids` (those the board list shows),
// as CSV or JSON, after the suffix of the chosen file.
void exportBoards(QWidget* parent, const std::optional<std::vector<qint64>>& ids = std::nullopt);

// "Printable report…": the PDF of one board (0: none chosen).
void printableReport(QWidget* parent, qint64 pcbId);

} // namespace ExportUi
