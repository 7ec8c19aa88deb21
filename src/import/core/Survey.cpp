/*
 * Reads a file through once, without writing anything, and gathers what can be known of it into
 * one Survey. survey() asks kindOf() which way to go: a JSON file is walked through JsonRows,
 * other files through detect() and then a CsvReader in the format found or given. Both ways count
 * the rows and keep the first few. A result counts only once ok is set, which happens last, so an
 * early return leaves it false.
 */
#include "import/core/Survey.h"

#include "import/core/Rows.h"

#include <QCoreApplication>
#include <QFile>

namespace BoardImport {

// A name ending in .json decides without opening the file. Otherwise the first 256 bytes are
// looked at, past leading white space; a file that can't be opened counts as CSV.
FileKind kindOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return FileKind::Json;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Csv;
    const QByteArray head = file.read(256).trimmed();
    return head.startsWith('{') ? FileKind::Json : FileKind::Csv;
}

Survey survey(const QString& path, const std::optional<TextFormat>& format,
              const std::function<bool(qint64 bytes)>& progress)
{
    Survey s;
    s.kind = kindOf(path);
    if (s.kind == FileKind::Json) {
        JsonRows rows(path);
        if (!rows.ok()) {
            s.error = rows.error();
            return s;
        }
        s.headings = QStringList{QCoreApplication::translate("BoardImport", "Maker"),
                                 QCoreApplication::translate("BoardImport", "Game"),
                                 QCoreApplication::translate("BoardImport", "Tag"),
                                 QCoreApplication::translate("BoardImport", "Log entries"),
                                 QCoreApplication::translate("BoardImport", "Pictures")};
        Row row;
        while (rows.next(row)) {
            ++s.rows;
            if (s.firstRows.size() < Survey::kShownRows)
                s.firstRows.push_back({row.value[Maker], row.value[Game], row.value[Tag],
                                       QString::number(row.log.size()),
                                       QString::number(row.pictures.size())});
        }
        s.pictures = rows.pictureCount();
        s.format.encoding = TextEncoding::Utf8;
        s.ok = true;
        return s;
    }
    const Detected d = detect(path);
    if (!d.ok) {
        s.error = d.error;
        return s;
    }
    s.format = format ? *format : d.format;
    s.byteOrderMark = d.byteOrderMark;
    CsvReader reader(path, s.format);
    if (!reader.error().isEmpty()) {
        s.error = reader.error();
        return s;
    }
    if (!reader.next(s.headings)) {
        // next() returns false both at the end and on an error, so an empty error here means a
        // file without even a heading row.
        s.error = reader.error().isEmpty()
                      ? QCoreApplication::translate("BoardImport", "The file %1 holds no rows.").arg(path)
                      : reader.error();
        return s;
    }
    s.dates.resize(size_t(s.headings.size()));
    QStringList fields;
    while (reader.next(fields)) {
        ++s.rows;
        if (s.firstRows.size() < Survey::kShownRows) {
            // Enough of each to show; a long text is not kept whole.
            QStringList shown;
            for (const QString& f : fields)
                shown << f.left(200);
            s.firstRows.push_back(shown);
        }
        // A row may be longer or shorter than the headings: with 5 headings and 7 fields only the
        // first 5 are looked at, which keeps the index inside dates.
        const qsizetype n = std::min(fields.size(), s.headings.size());
        for (qsizetype c = 0; c < n; ++c)
            if (!fields[c].isEmpty() && fields[c].front().isDigit())
                s.dates[size_t(c)].see(fields[c]);
        // Asked once every 256 rows; a false answer stops the reading, with cancelled set and
        // error left empty.
        if (progress && s.rows % 256 == 0 && !progress(reader.bytesRead())) {
            s.cancelled = true;
            return s;
        }
    }
    if (!reader.error().isEmpty()) {
        s.error = reader.error();
        return s;
    }
    if (s.rows == 0) {
        s.error =
            QCoreApplication::translate("BoardImport", "The file %1 holds no boards: only a heading row.")
                .arg(path);
        return s;
    }
    s.ok = true;
    return s;
}

} // namespace BoardImport
