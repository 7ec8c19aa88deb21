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

// The header line, then one line per row; tabs and line breaks inside a cell become spaces.
QString tabSeparated(const std::vector<const DumpRow*>& rows);
// RFC 4180: every line ends with CR LF, a cell holding a comma, quote or line break is quoted.
QString csv(const std::vector<const DumpRow*>& rows);

} // namespace DumpTable
