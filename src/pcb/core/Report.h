#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

// The plain-text report of one board: its game, the faults it came in with and its
// analyses and actions by date. UTF-8, every line ending in "\r\n".
namespace PcbReport {

struct Report
{
    bool found = false; // the board, its game and its maker exist
    QString fileName;   // "<maker> <game>.txt", empty when one of them was not found
    QByteArray text;
};

Report build(qint64 pcbId, QSqlDatabase db = QSqlDatabase::database());

// "<maker> <game>.txt", the names as stored except where a name would be unsafe
// (FileName::safe): the file always lands in the directory it is written to, and a
// name longer than the 255 bytes a file name may hold is cut.
QString fileNameFor(const QString& maker, const QString& game);

// Writes the text into `directory` under its file name, replacing a file of that name
// in one step: a failed write leaves no half-written file. A link of that name is
// written through, and emptied again when the write fails.
bool write(const Report& report, const QString& directory, QString* error = nullptr);

} // namespace PcbReport
