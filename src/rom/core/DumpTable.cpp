/*
 * Turns dump rows into text in two forms, tab-separated and CSV. Both take their columns from
 * headers() and their texts from cells(), and differ in how a cell is made fit for its format and
 * in how lines end. The row pointers are followed without a check, so none may be null.
 */
#include "rom/core/DumpTable.h"

#include "db/SpreadsheetCell.h"

#include <QCoreApplication>

namespace {

// Guarded as in the CSV; tabs and line breaks would end the cell or the line.
QString tsvCell(const QString& text)
{
    // Each of the three characters becomes one space, so a CR LF pair leaves two.
    QString cell = SpreadsheetCell::guarded(text);
    for (QChar& c : cell)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return cell;
}

} // namespace

namespace DumpTable {

QStringList headers()
{
    return {QCoreApplication::translate("DumpTable", "File"),
            QCoreApplication::translate("DumpTable", "Member"),
            QCoreApplication::translate("DumpTable", "Size"),
            QCoreApplication::translate("DumpTable", "CRC-32"),
            QCoreApplication::translate("DumpTable", "SHA-1"),
            QCoreApplication::translate("DumpTable", "Signature"),
            QCoreApplication::translate("DumpTable", "What it is"),
            QCoreApplication::translate("DumpTable", "What looks wrong")};
}

QStringList cells(const DumpRow& row)
{
    // A failed row still gives eight cells, so the columns stay aligned: its four sums are blank
    // and the reason takes the place of the problems.
    if (!row.ok())
        return {row.file, row.member, {}, {}, {}, {}, QCoreApplication::translate("DumpTable", "Not read"),
                row.error};
    return {row.file,
            row.member,
            QString::number(row.sums.size),
            row.sums.crc32Text(),
            row.sums.sha1Text(),
            row.sums.signatureText(),
            row.identity,
            row.problems.join("; ")};
}

QString tabSeparated(const std::vector<const DumpRow*>& rows)
{
    QStringList lines;
    // The header cells skip tsvCell, so a translation of one must hold no tab or line break.
    QStringList head = headers();
    lines << head.join('\t');
    for (const DumpRow* r : rows) {
        QStringList c = cells(*r);
        for (QString& cell : c)
            cell = tsvCell(cell);
        lines << c.join('\t');
    }
    return lines.join('\n') + '\n';
}

QString csv(const std::vector<const DumpRow*>& rows)
{
    QString out;
    auto line = [&](const QStringList& c) {
        QStringList quoted;
        for (const QString& cell : c)
            quoted << SpreadsheetCell::csvField(cell);
        out += quoted.join(',') + "\r\n";
    };
    line(headers());
    for (const DumpRow* r : rows)
        line(cells(*r));
    return out;
}

} // namespace DumpTable
