#include "export/core/CsvExport.h"

#include "db/SpreadsheetCell.h"
#include "db/WholeFile.h"
#include "export/core/BoardData.h"

#include <QCoreApplication>
#include <unordered_map>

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

namespace {

// Appends one field to a row; most fields need neither guard nor quotes and go in
// as they are.
void appendField(QByteArray& out, QStringView text)
{
    if (!SpreadsheetCell::looksLikeFormula(text) && !SpreadsheetCell::needsQuotes(text))
        out += text.toUtf8();
    else
        out += SpreadsheetCell::csvField(text).toUtf8();
}

} // namespace

QByteArray field(const QString& text)
{
    QByteArray out;
    appendField(out, text);
    return out;
}

bool write(const QString& path, const std::optional<std::vector<qint64>>& ids, int* rows, QString* error,
           QSqlDatabase db, const BoardData::Progress& progress)
{
    const std::vector<BoardData::Category> categories = BoardData::categories(db);
    const std::vector<BoardData::Board> boards = BoardData::loadBoards(ids, db);
    const auto logs = BoardData::logCounts(db);
    const auto pictures = BoardData::pictureCounts(db);

    WholeFile::Stream file(path);
    if (!file.open(error))
        return false;
    QByteArray out = "\xEF\xBB\xBF";
    const QStringList names = header();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i)
            out += ',';
        appendField(out, names[i]);
    }
    out += "\r\n";
    std::unordered_map<QString, QString> faultWords;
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
        out += QByteArray::number(b.id);
        for (const QString* text :
             {&b.maker, &b.game, &b.type, &b.state, &b.tag, &b.location, &b.origin, &b.pinout}) {
            out += ',';
            appendField(out, *text);
        }
        for (const QString* set : {&b.faultText, &b.originFaultText}) {
            // Boards share few fault sets: each is put in words once.
            auto words = faultWords.find(*set);
            if (words == faultWords.end())
                words = faultWords
                            .emplace(*set, BoardData::faultNames(categories, *set).join(QStringLiteral("; ")))
                            .first;
            out += ',';
            appendField(out, words->second);
        }
        out += ',';
        appendField(out, BoardData::isoDate(b.lastTest));
        for (const QString* text : {&b.romName, &b.section, &b.crc32, &b.signature}) {
            out += ',';
            appendField(out, *text);
        }
        out += ',' + QByteArray::number(counts.entries) + ',' + QByteArray::number(counts.openAnalyses) +
               ',' + QByteArray::number(pics == pictures.end() ? 0 : pics->second) + "\r\n";
        // Written in pieces, so that a large collection never sits in memory twice.
        if (out.size() > (1 << 20)) {
            if (!file.write(out))
                break; // commit() below says why
            out.clear();
        }
    }
    file.write(out);
    if (!file.commit(error))
        return false; // the unfinished file went with it
    if (rows)
        *rows = int(boards.size());
    return true;
}

} // namespace CsvExport
