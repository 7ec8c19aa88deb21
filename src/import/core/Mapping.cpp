/*
 * Decides which column of a file feeds which field of a board, and remembers the user's choices. A
 * Mapping holds a column number for each field, or -1 for none. automaticMapping() fills it from
 * the fixed layout of the program's own export if the headings match that, otherwise from
 * remembered headings and then from a table of usual names. Headings are compared in the form
 * normalizedHeading() gives them, except for the export's own, which must match exactly.
 * saveRemembered() stores headings in that same form, so loadRemembered() returns keys that
 * automaticMapping() can look up directly.
 */
#include "import/core/Mapping.h"

#include "db/DataFolder.h"
#include "db/WholeFile.h"
#include "export/core/CsvExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

namespace BoardImport {

namespace {

// Own export's heading of each field, by position in CsvExport::header().
// What is remembered stays small enough to be read again: a few headings, none
// longer than a heading names a column.
constexpr qint64 kMaxRememberedBytes = 256 * 1024;
// The byte limit can be reached first: a heading of 200 characters is counted as 6 * 200 + 32 =
// 1232 bytes, so about 212 of them fill the file.
constexpr int kMaxRemembered = 1000;
constexpr int kMaxHeadingChars = 200;

// The place in the array is the field, the value its column: the game, field 1, is in column 2,
// and the maker, field 2, in column 1. The log comment has no column in the export, hence the -1.
constexpr std::array<int, FieldCount> kExportColumn = {0, 2,  1,  3,  4,  6,  7,  8, 5,
                                                       9, 10, 11, 12, 13, 14, 15, -1};

// What other spreadsheets call the fields, normalized; the first match wins.
const std::array<QStringList, FieldCount>& knownNames()
{
    // One list for each field, in the order of the fields. Names must be written as
    // normalizedHeading() leaves them, in lower case, without accents or punctuation: "crc 32",
    // not "CRC-32". Anything else would never match.
    static const std::array<QStringList, FieldCount> names = {
        QStringList{"id", "vesk id", "board id"},
        QStringList{"game", "title", "game name", "game title", "name", "jeu", "titre", "spiel", "juego"},
        QStringList{"maker", "manufacturer", "company", "publisher", "brand", "developer", "fabricant",
                    "constructeur", "editeur", "hersteller", "fabricante"},
        QStringList{"type", "board type", "pcb type", "hardware", "format"},
        QStringList{"state", "status", "condition", "working state", "etat", "zustand", "estado"},
        QStringList{"location", "place", "storage", "shelf", "where", "emplacement", "lieu", "ort"},
        QStringList{"origin", "source", "bought from", "seller", "provenance", "origine", "herkunft"},
        QStringList{"pinout", "connector", "connection", "wiring", "brochage"},
        QStringList{"tag", "label", "serial", "serial number", "inventory", "inventory number", "asset",
                    "etiquette", "numero"},
        QStringList{"current faults", "faults", "fault", "problems", "issues", "defects", "pannes", "panne"},
        QStringList{"faults on arrival", "arrival faults", "initial faults", "original faults"},
        QStringList{"last test", "last tested", "tested", "test date", "date tested", "dernier test"},
        QStringList{"rom name", "rom"},
        QStringList{"section"},
        QStringList{"crc 32", "crc32", "crc"},
        QStringList{"signature", "sig", "fluke signature"},
        QStringList{"notes", "note", "comment", "comments", "remarks", "remark", "description", "commentaire",
                    "commentaires", "remarques"},
    };
    return names;
}

} // namespace

QString fieldName(int field)
{
    // In the order of the fields. The texts are only marked here and translated at each call, so
    // the name follows the current language.
    static const char* names[FieldCount] = {
        QT_TRANSLATE_NOOP("BoardImport", "ID (for updates)"),
        QT_TRANSLATE_NOOP("BoardImport", "Game"),
        QT_TRANSLATE_NOOP("BoardImport", "Maker"),
        QT_TRANSLATE_NOOP("BoardImport", "Type"),
        QT_TRANSLATE_NOOP("BoardImport", "State"),
        QT_TRANSLATE_NOOP("BoardImport", "Location"),
        QT_TRANSLATE_NOOP("BoardImport", "Origin"),
        QT_TRANSLATE_NOOP("BoardImport", "Pinout"),
        QT_TRANSLATE_NOOP("BoardImport", "Tag"),
        QT_TRANSLATE_NOOP("BoardImport", "Faults now"),
        QT_TRANSLATE_NOOP("BoardImport", "Faults on arrival"),
        QT_TRANSLATE_NOOP("BoardImport", "Last test date"),
        QT_TRANSLATE_NOOP("BoardImport", "ROM name"),
        QT_TRANSLATE_NOOP("BoardImport", "Section"),
        QT_TRANSLATE_NOOP("BoardImport", "CRC-32"),
        QT_TRANSLATE_NOOP("BoardImport", "Signature"),
        QT_TRANSLATE_NOOP("BoardImport", "Log comment"),
    };
    return field >= 0 && field < FieldCount ? QCoreApplication::translate("BoardImport", names[field])
                                            : QString();
}

Mapping unmapped()
{
    Mapping m;
    // Needed because 0 is a real column, the first one.
    m.fill(-1);
    return m;
}

QString normalizedHeading(const QString& heading)
{
    // Splits an accented letter into the letter and its mark, and the loop then drops the mark:
    // "État" becomes "etat".
    const QString decomposed = heading.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool space = false;
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue;
        if (c.isLetterOrNumber()) {
            // A run of other characters becomes one space, written when the next letter or digit
            // arrives, so none is left at either end. "CRC-32" gives "crc 32", and a heading of
            // punctuation alone gives an empty text.
            if (space && !out.isEmpty())
                out += u' ';
            space = false;
            out += c.toCaseFolded();
        } else {
            space = true;
        }
    }
    return out;
}

namespace {

// The export's headings in English and in every language built into the program: a file
// exported while VESK spoke one language is still its own export under another.
const std::vector<QStringList>& headingsInEveryLanguage()
{
    // Built at the first call and kept, so the translation files are read once.
    static const std::vector<QStringList> all = [] {
        std::vector<QStringList> lists(1);
        for (const char* text : CsvExport::headerTexts())
            lists[0] << QString::fromUtf8(text);
        const QDir builtIn(QStringLiteral(":/translations"));
        for (const QString& file : builtIn.entryList({QStringLiteral("vesk_*.qm")}, QDir::Files)) {
            // Loaded but not installed, so the language of the program stays as it is.
            QTranslator translation;
            if (!translation.load(builtIn.filePath(file)))
                continue;
            QStringList names;
            for (const char* text : CsvExport::headerTexts()) {
                const QString name = translation.translate("CsvExport", text);
                // A heading without a translation keeps its English text, as does the list's
                // length, which startsWith() compares.
                names << (name.isEmpty() ? QString::fromUtf8(text) : name);
            }
            lists.push_back(names);
        }
        return lists;
    }();
    return all;
}

// Further columns after the export's own are allowed; the leading ones must agree in order and in
// case, apart from spaces around them.
bool startsWith(const QStringList& headings, const QStringList& own)
{
    if (headings.size() < own.size())
        return false;
    for (qsizetype i = 0; i < own.size(); ++i)
        if (headings[i].trimmed() != own[i])
            return false;
    return true;
}

} // namespace

bool isOwnExport(const QStringList& headings)
{
    // Tried first, so the translations are loaded only when this doesn't match.
    if (startsWith(headings, CsvExport::header()))
        return true;
    for (const QStringList& own : headingsInEveryLanguage())
        if (startsWith(headings, own))
            return true;
    return false;
}

Mapping automaticMapping(const QStringList& headings, const Remembered& remembered)
{
    Mapping m = unmapped();
    if (isOwnExport(headings)) {
        for (int f = 0; f < FieldCount; ++f)
            m[f] = kExportColumn[f];
        return m;
    }
    QStringList normal;
    for (const QString& h : headings)
        normal << normalizedHeading(h);
    // Marks the columns already spoken for, so that no column is given to two fields by the steps
    // below.
    std::vector<bool> taken(size_t(headings.size()), false);
    for (qsizetype c = 0; c < normal.size(); ++c) {
        const auto it = remembered.constFind(normal[c]);
        if (it == remembered.constEnd())
            continue;
        if (it.value() < 0) {
            // Left out by the user earlier: taken without a field, so that the usual names below
            // can't claim it.
            taken[size_t(c)] = true;
        } else if (it.value() < FieldCount && m[it.value()] < 0) {
            m[it.value()] = int(c);
            taken[size_t(c)] = true;
        }
    }
    for (int f = 0; f < FieldCount; ++f) {
        if (m[f] >= 0)
            continue;
        // The order of the names is the order of preference: in a file with both "Name" and
        // "Title", the game is read from "Title". A name whose column is taken gives way to the
        // next.
        for (const QString& name : knownNames()[f]) {
            const qsizetype c = normal.indexOf(name);
            if (c >= 0 && !taken[size_t(c)]) {
                m[f] = int(c);
                taken[size_t(c)] = true;
                break;
            }
        }
    }
    return m;
}

QString rememberedPath(const QString& databasePath)
{
    // Depends on the database's folder alone, so databases in the same folder share what is
    // remembered.
    return DataFolder::importColumns(QFileInfo(databasePath).absolutePath());
}

Remembered loadRemembered(const QString& path)
{
    Remembered r;
    QFile file(path);
    // A few headings; anything larger is not this file.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRememberedBytes)
        return r;
    // Broken JSON gives an empty object, so a damaged file counts as nothing remembered.
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // -1 is a valid entry, a heading left out, so what isn't a whole number is read as -2 and
        // dropped by the range test.
        const int field = it.value().toInt(-2);
        if (field >= -1 && field < FieldCount)
            r.insert(it.key(), field);
    }
    return r;
}

bool saveRemembered(const QString& path, const QStringList& headings, const Mapping& mapping, QString* error)
{
    // Starts from what is stored, so headings of other files aren't forgotten.
    Remembered r = loadRemembered(path);
    // A heading left out by hand stays out next time.
    for (const QString& h : headings)
        r.insert(normalizedHeading(h), -1);
    // Must come after the loop above, as it overwrites the -1 of the headings that are mapped.
    for (int f = 0; f < FieldCount; ++f)
        if (mapping[f] >= 0 && mapping[f] < headings.size())
            r.insert(normalizedHeading(headings[mapping[f]]), f);
    // Within the limits, the mapped headings before those left out, this file's first.
    QStringList order;
    for (const QString& h : headings)
        order << normalizedHeading(h);
    // Repeats the headings of this file, which is harmless: a key already written is passed over
    // below.
    for (auto it = r.cbegin(); it != r.cend(); ++it)
        order << it.key();
    QJsonObject o;
    qint64 bytes = 16;
    // Two passes over the same keys, so that when room runs out it is the left-out headings that
    // are lost first.
    for (const bool mapped : {true, false})
        for (const QString& key : std::as_const(order)) {
            // Counted at its largest: every character written as \uXXXX.
            const qint64 entry = 6 * qint64(key.size()) + 32;
            // Passes over a key that doesn't fit rather than stopping, as a shorter one may still
            // fit. Staying within the byte limit matters because loadRemembered() ignores a larger
            // file altogether.
            if (key.isEmpty() || key.size() > kMaxHeadingChars || (r.value(key) >= 0) != mapped ||
                o.contains(key) || o.size() >= kMaxRemembered || bytes + entry > kMaxRememberedBytes)
                continue;
            bytes += entry;
            o.insert(key, r.value(key));
        }
    return WholeFile::save(path, QJsonDocument(o).toJson(), error);
}

} // namespace BoardImport
