/*
 * Reads boards from a CSV or a JSON file and hands them out one Row at a time, in the form the
 * planner takes. CsvRows reads record by record and copies the mapped columns. JsonRows parses and
 * checks the whole file in its constructor, then builds each board again when next() asks for it.
 * In both, next() returns false at the end as well as on failure, so the error text has to be
 * looked at to tell the two apart.
 */
#include "import/core/Rows.h"

#include "db/Encodings.h"
#include "db/SpreadsheetCell.h"
#include "export/core/JsonExport.h"
#include "pcb/core/PictureCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace BoardImport {

CsvRows::CsvRows(const QString& path, const TextFormat& format, const Mapping& mapping)
    : m_reader(path, format), m_mapping(mapping), m_path(path)
{
}

// A message set here goes before the reader's, which covers failures of the reading itself.
QString CsvRows::error() const
{
    return m_error.isEmpty() ? m_reader.error() : m_error;
}

bool CsvRows::next(Row& row)
{
    // The first call also takes the heading row, so that it is not given out as a board.
    if (!m_started) {
        m_started = true;
        if (!m_reader.next(m_headings)) {
            // Set only if the reader reports nothing, so that a real read failure keeps its own
            // message.
            if (m_reader.error().isEmpty())
                m_error = tr("The file %1 holds no rows.").arg(m_path);
            return false;
        }
    }
    if (!m_reader.next(m_fields)) {
        // A file that ends after its headings is an error; the same end after at least one board
        // is the normal finish.
        if (m_reader.error().isEmpty() && m_rows == 0)
            m_error = tr("The file %1 holds no boards: only a heading row.").arg(m_path);
        return false;
    }
    ++m_rows;
    row.line = m_reader.line();
    // The caller may pass the same Row again, so what the last record left in it is cleared first.
    row.has.reset();
    row.log.clear();
    row.pictures.clear();
    for (int f = 0; f < FieldCount; ++f) {
        const int c = m_mapping[f];
        // The bit in row.has stays unset, which tells the planner to leave this field of a stored
        // board alone.
        if (c < 0) {
            row.value[f].clear();
            continue;
        }
        // A mapped column counts as present even where the record is too short: with 3 fields and
        // column 5, the value is an empty text.
        row.has.set(f);
        row.value[f] = c < m_fields.size() ? SpreadsheetCell::unguarded(m_fields[c]) : QString();
    }
    return true;
}

// --- JSON ---------------------------------------------------------------------

JsonRows::JsonRows(const QString& path) : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = tr("The file %1 can't be read.").arg(path);
        return;
    }
    // Checked before reading, so that a file over the limit is not loaded into memory.
    if (file.size() > kMaxFileBytes) {
        fail(tr("it is larger than %1 MiB").arg(kMaxFileBytes >> 20));
        return;
    }
    QJsonParseError parse;
    QJsonDocument doc;
    {
        // The raw bytes live only in this block and are released once the document is parsed.
        const QByteArray bytes = file.readAll();
        doc = QJsonDocument::fromJson(bytes, &parse);
        if (parse.error != QJsonParseError::NoError) {
            const qint64 line =
                std::count(bytes.begin(), bytes.begin() + std::min<qsizetype>(parse.offset, bytes.size()),
                           '\n') +
                1;
            fail(tr("it is not JSON: %1 (line %2)").arg(parse.errorString(), QLocale().toString(line)));
            return;
        }
    }
    // object() gives an empty object when the document is none, so this lookup works for any JSON
    // and the test below covers both cases.
    const QJsonValue boards = doc.object().value(QLatin1String("boards"));
    if (!doc.isObject() || !boards.isArray()) {
        fail(tr("it is not VESK's export (no list of boards)"));
        return;
    }
    m_folder = JsonExport::picturesFolder(path);
    m_folderName = QFileInfo(m_folder).fileName();
    // This is empty when the folder does not exist, which board() treats as an error only once a
    // board names a picture.
    m_canonicalFolder = QFileInfo(m_folder).canonicalFilePath();
    m_list = boards.toArray();
    doc = QJsonDocument();
    // The whole file is checked before the first board is given; the boards are then
    // made one at a time, so that the file's rows are never held twice.
    Row row;
    // The rows made here are thrown away; only the check and the picture count matter. An error
    // leaves m_error set, so next() gives no board at all.
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        if (!board(i, row))
            return;
        m_pictureCount += int(row.pictures.size());
    }
}

// Runs twice for each board, for the check and for next(), so a picture removed in between still
// stops the import. index starts at 0, while row.line and the messages count from 1.
bool JsonRows::board(qsizetype index, Row& row)
{
    static const std::pair<Field, const char*> texts[] = {
        {Maker, "maker"},     {Game, "game"},         {Type, "type"},     {State, "state"},
        {Tag, "tag"},         {Location, "location"}, {Origin, "origin"}, {Pinout, "pinout"},
        {RomName, "romName"}, {Section, "section"},   {Crc32, "crc32"},   {Signature, "signature"}};
    const QString& path = m_path;
    const QString& folder = m_folder;
    const QString& folderName = m_folderName;
    const QString& canonicalFolder = m_canonicalFolder;
    const qint64 place = index + 1;
    const QJsonValue value = m_list.at(index);
    row = Row();
    const QString where = tr("board %1").arg(QLocale().toString(place));
    if (!value.isObject()) {
        fail(tr("it is not VESK's export (%1 is no board)").arg(where));
        return false;
    }
    const QJsonObject o = value.toObject();
    row.line = place;
    for (const auto& [field, key] : texts) {
        const QJsonValue v = o.value(QLatin1String(key));
        // A key that is absent or null gives an empty text and still counts as present; a number
        // or a list is refused.
        if (!v.isString() && !v.isNull() && !v.isUndefined()) {
            fail(tr("it is not VESK's export (%1: \"%2\" is no text)").arg(where, key));
            return false;
        }
        row.value[field] = v.toString();
        row.has.set(field);
    }
    // has stays unset for the ID, so the planner does not take it for a board to update. A missing
    // ID becomes "0".
    row.value[Id] = QString::number(o.value(QLatin1String("id")).toInteger());
    for (const auto& [field, key] :
         {std::pair{Faults, "faults"}, std::pair{FaultsOnArrival, "faultsOnArrival"}}) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isArray() && !v.isUndefined()) {
            fail(tr("it is not VESK's export (%1: \"%2\" is no list)").arg(where, key));
            return false;
        }
        QStringList names;
        for (const QJsonValue& n : v.toArray())
            names << n.toString();
        // Joined the way Planner::faultSet() splits it: the labels "Sound" and "Video" become
        // "Sound; Video".
        row.value[field] = names.join(QStringLiteral("; "));
        row.has.set(field);
    }
    const QJsonValue lastTest = o.value(QLatin1String("lastTest"));
    row.value[LastTest] = lastTest.toString();
    row.has.set(LastTest);

    // The log tree, flattened without recursion, then put in stored order.
    struct Node
    {
        QJsonObject object;
        // Index in nodes of the entry this one hangs under, -1 at the top level.
        int parent;
    };
    std::vector<Node> nodes;
    // A stack of lists still to be walked, each with the index of the entry it belongs to.
    std::vector<std::pair<QJsonArray, int>> pending{{o.value(QLatin1String("log")).toArray(), -1}};
    if (!o.value(QLatin1String("log")).isArray() && !o.value(QLatin1String("log")).isUndefined()) {
        fail(tr("it is not VESK's export (%1: the log is no list)").arg(where));
        return false;
    }
    while (!pending.empty()) {
        // Taken out before the loop, which adds to pending and may move its elements in memory.
        auto [array, parent] = std::move(pending.back());
        pending.pop_back();
        for (const QJsonValue& n : array) {
            const QJsonObject e = n.toObject();
            const QString kind = e.value(QLatin1String("kind")).toString();
            if (!n.isObject() || (kind != QLatin1String("analysis") && kind != QLatin1String("action")) ||
                !e.value(QLatin1String("children")).isArray()) {
                fail(tr("it is not VESK's export (%1: a log entry is damaged)").arg(where));
                return false;
            }
            // The limit also keeps the indices within an int.
            if (nodes.size() >= 1'000'000) {
                fail(tr("it is not VESK's export (%1: too many log entries)").arg(where));
                return false;
            }
            nodes.push_back({e, parent});
            pending.emplace_back(e.value(QLatin1String("children")).toArray(), int(nodes.size() - 1));
        }
    }
    std::vector<int> order(nodes.size());
    std::iota(order.begin(), order.end(), 0);
    // Dates are brought to the stored form once, for both sorting and storing. A text that can't
    // be read as a date is kept as it is.
    std::vector<QString> dates(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const QString iso = nodes[i].object.value(QLatin1String("date")).toString();
        const QDateTime dt = QDateTime::fromString(iso, Qt::ISODate);
        dates[i] = dt.isValid() ? Encoding::dateTimeText(dt) : iso;
    }
    // Entries of the same date go by ID, so 7 and 5 come out as 5, 7. The stable sort keeps the
    // flattened order where the IDs are equal too.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool aNull = nodes[a].object.value(QLatin1String("date")).isNull();
        const bool bNull = nodes[b].object.value(QLatin1String("date")).isNull();
        if (aNull != bNull)
            return aNull; // NULL sorts first, as SQLite orders it
        if (dates[a] != dates[b])
            return dates[a] < dates[b];
        return nodes[a].object.value(QLatin1String("id")).toInteger() <
               nodes[b].object.value(QLatin1String("id")).toInteger();
    });
    // The inverse of order: with order 2, 0, 1, the entry at index 0 of nodes lands in place 1, so
    // its children get parent 1.
    std::vector<int> placeOf(nodes.size());
    for (size_t k = 0; k < order.size(); ++k)
        placeOf[order[k]] = int(k);
    for (int i : order) {
        const QJsonObject& e = nodes[i].object;
        LogEntry entry;
        entry.analysis = e.value(QLatin1String("kind")).toString() == QLatin1String("analysis");
        entry.date = e.value(QLatin1String("date")).isNull() ? QVariant() : QVariant(dates[i]);
        entry.comment = e.value(QLatin1String("comment")).toString();
        entry.finished = e.value(QLatin1String("finished")).toBool();
        // The parent is a place in row.log. As the entries are sorted by date, it can lie after
        // its child.
        entry.parent = nodes[i].parent < 0 ? -1 : placeOf[nodes[i].parent];
        row.log.push_back(std::move(entry));
    }

    const QJsonValue pictures = o.value(QLatin1String("pictures"));
    if (!pictures.isArray() && !pictures.isUndefined()) {
        fail(tr("it is not VESK's export (%1: the pictures are no list)").arg(where));
        return false;
    }
    for (const QJsonValue& p : pictures.toArray()) {
        const QJsonObject po = p.toObject();
        const QString file = po.value(QLatin1String("file")).toString();
        // Everything after the first slash, so "shop_pictures/12.jpg" gives "12.jpg", and a
        // further slash in the name is caught below.
        const QString name = file.section(u'/', 1);
        // Only a file of the pictures folder itself, whatever the text says.
        if (file.section(u'/', 0, 0) != folderName || name.isEmpty() || name.contains(u'/') ||
            name == QLatin1String("..") || name == QLatin1String(".")) {
            fail(tr("it is not VESK's export (%1: a picture is not in \"%2\")").arg(where, folderName));
            return false;
        }
        if (canonicalFolder.isEmpty()) {
            m_error = tr("The pictures folder %1 of the file %2 is missing.").arg(folder, path);
            return false;
        }
        const QString picture = QDir(folder).filePath(name);
        const QFileInfo info(picture);
        // canonicalPath() resolves links, so a link that leads out of the pictures folder is
        // refused as well.
        if (!info.isFile() || info.canonicalPath() != canonicalFolder) {
            m_error = tr("The picture %1 of the file %2 is missing.").arg(picture, path);
            return false;
        }
        // The first 64 bytes are enough to recognise the format, so checking does not load whole
        // pictures.
        QFile head(picture);
        if (!head.open(QIODevice::ReadOnly) || Picture::sniff(head.read(64)) == Picture::Format::None) {
            m_error = tr("The file %1 of %2 is not a picture.").arg(picture, path);
            return false;
        }
        const QJsonValue label = po.value(QLatin1String("label"));
        // Only the path is kept, not the picture's data. A label that is no text becomes a null
        // value.
        row.pictures.push_back({label.isString() ? QVariant(label.toString()) : QVariant(), picture});
    }
    return true;
}

JsonRows::~JsonRows() = default;

// Emptying the list releases the boards and leaves next() nothing to give.
bool JsonRows::fail(const QString& why)
{
    m_error = tr("The file %1 can't be imported: %2.").arg(m_path, why);
    m_list = QJsonArray();
    return false;
}

bool JsonRows::next(Row& row)
{
    // Testing m_error matters for the picture errors, which board() sets without going through
    // fail() and so without emptying the list.
    if (!m_error.isEmpty() || m_next >= m_list.size())
        return false;
    return board(m_next++, row);
}

} // namespace BoardImport
