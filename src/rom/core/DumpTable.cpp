#include "rom/core/DumpTable.h"

#include "db/SpreadsheetCell.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("DumpTable", text);
}

// Guarded as in the CSV; tabs and line breaks would end the cell or the line.
QString tsvCell(const QString& text)
{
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
    return {tr("File"),  tr("Member"),    tr("Size"),       tr("CRC-32"),
            tr("SHA-1"), tr("Signature"), tr("What it is"), tr("What looks wrong")};
}

QStringList cells(const DumpRow& row)
{
    if (!row.ok())
        return {row.file, row.member, {}, {}, {}, {}, tr("Not read"), row.error};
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
