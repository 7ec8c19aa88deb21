#include "export/core/CsvExport.h"

#include "export/core/BoardData.h"
#include "export/core/WholeFile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace CsvExport {

QStringList header()
{
    const char* names[] = {
        QT_TRANSLATE_NOOP("CsvExport", "ID"),
        QT_TRANSLATE_NOOP("CsvExport", "Maker"),
        QT_TRANSLATE_NOOP("CsvExport", "Game"),
        QT_TRANSLATE_NOOP("CsvExport", "Type"),
        QT_TRANSLATE_NOOP("CsvExport", "State"),
        QT_TRANSLATE_NOOP("CsvExport", "Tag"),
        QT_TRANSLATE_NOOP("CsvExport", "Location"),
        QT_TRANSLATE_NOOP("CsvExport", "Origin"),
        QT_TRANSLATE_NOOP("CsvExport", "Pinout"),
        QT_TRANSLATE_NOOP("CsvExport", "Current faults"),
        QT_TRANSLATE_NOOP("CsvExport", "Faults on arrival"),
        QT_TRANSLATE_NOOP("CsvExport", "Last test"),
        QT_TRANSLATE_NOOP("CsvExport", "ROM name"),
        QT_TRANSLATE_NOOP("CsvExport", "Section"),
        QT_TRANSLATE_NOOP("CsvExport", "CRC-32"),
        QT_TRANSLATE_NOOP("CsvExport", "Signature"),
        QT_TRANSLATE_NOOP("CsvExport", "Log entries"),
        QT_TRANSLATE_NOOP("CsvExport", "Open analyses"),
        QT_TRANSLATE_NOOP("CsvExport", "Pictures"),
    };
    QStringList list;
    for (const char* n : names)
        list << QCoreApplication::translate("CsvExport", n);
    return list;
}

QByteArray field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty()) {
        const char first = bytes.front();
        if (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r')
            bytes.prepend('\'');
    }
    bool quote = false;
    for (const char c : bytes)
        if (c == '"' || c == ',' || c == '\n' || c == '\r') {
            quote = true;
            break;
        }
    if (!quote)
        return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

namespace {

void appendRow(QByteArray& out, const QList<QByteArray>& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            out += ',';
        out += fields[i];
    }
    out += "\r\n";
}

} // namespace

bool write(const QString& path, const std::optional<std::vector<qint64>>& ids, int* rows, QString* error,
           QSqlDatabase db, const BoardData::Progress& progress)
{
    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    const std::vector<BoardData::Board> boards = BoardData::loadBoards(ids, db);
    const auto logs = BoardData::logCounts(db);
    const auto pictures = BoardData::pictureCounts(db);

    QSaveFile file(path);
    if (!file.open(WholeFile::kWriteMode)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QByteArray out = "\xEF\xBB\xBF";
    QList<QByteArray> fields;
    for (const QString& name : header())
        fields << field(name);
    appendRow(out, fields);
    bool ok = true;
    const qint64 total = qint64(boards.size());
    qint64 done = 0;
    for (const BoardData::Board& b : boards) {
        if (progress && done++ % 1000 == 0 && !progress(done - 1, total)) {
            if (error)
                *error = BoardData::cancelledText();
            return false;
        }
        const auto log = logs.find(b.id);
        const auto pics = pictures.find(b.id);
        const BoardData::LogCounts counts = log == logs.end() ? BoardData::LogCounts{} : log->second;
        fields = {QByteArray::number(b.id),
                  field(b.maker),
                  field(b.game),
                  field(b.type),
                  field(b.state),
                  field(b.tag),
                  field(b.location),
                  field(b.origin),
                  field(b.pinout),
                  field(BoardData::faultNames(categories, b.faultText).join(QStringLiteral("; "))),
                  field(BoardData::faultNames(categories, b.originFaultText).join(QStringLiteral("; "))),
                  field(BoardData::isoDate(b.lastTest)),
                  field(b.romName),
                  field(b.section),
                  field(b.crc32),
                  field(b.signature),
                  QByteArray::number(counts.entries),
                  QByteArray::number(counts.openAnalyses),
                  QByteArray::number(pics == pictures.end() ? 0 : pics->second)};
        appendRow(out, fields);
        // Written in pieces, so that a large collection never sits in memory twice.
        if (out.size() > (1 << 20)) {
            ok = ok && WholeFile::writeAll(file, out, error);
            out.clear();
        }
    }
    ok = ok && WholeFile::writeAll(file, out, error);
    if (!ok)
        return false; // the unfinished file goes with `file`
    if (!file.commit()) {
        if (error)
            *error = WholeFile::reason(file);
        return false;
    }
    if (rows)
        *rows = int(boards.size());
    return true;
}

} // namespace CsvExport
