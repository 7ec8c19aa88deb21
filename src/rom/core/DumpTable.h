#pragma once

#include "rom/core/DumpScan.h"

#include <QStringList>
#include <vector>

// The dumps table as text: its columns, tab-separated lines for the clipboard and CSV.
namespace DumpTable {

enum Column { File, Member, Size, Crc32, Sha1, Signature, Identity, Problems, ColumnCount };

QStringList headers();
// The texts of one line, in column order.
QStringList cells(const DumpRow& row);

// The header line, then one line per row; tabs and line breaks inside a cell become
// spaces. A cell a spreadsheet would run as a formula is guarded as in the CSV.
QString tabSeparated(const std::vector<const DumpRow*>& rows);
// RFC 4180: every line ends with CR LF; each cell as SpreadsheetCell::csvField writes it.
QString csv(const std::vector<const DumpRow*>& rows);

} // namespace DumpTable
