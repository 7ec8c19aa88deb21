#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

// Which column of a file gives which board field. VESK's own export maps itself by its
// headings; other headings by their names (letter case and accents aside), or as the
// user mapped them the last time.
namespace BoardImport {

enum Field {
    Id,
    Game,
    Maker,
    Type,
    State,
    Location,
    Origin,
    Pinout,
    Tag,
    Faults,
    FaultsOnArrival,
    LastTest,
    RomName,
    Section,
    Crc32,
    Signature,
    Comment,
    FieldCount
};
// The field as the dialog names it.
QString fieldName(int field);

// The column index of each field, -1 for "Not imported".
using Mapping = std::array<int, FieldCount>;
Mapping unmapped();

// A heading reduced to what its name says: accents and letter case dropped, every run of
// other characters one space ("Fabricant / Éditeur" -> "fabricant editeur").
QString normalizedHeading(const QString& heading);

// True when the headings are those of VESK's CSV export, in any language VESK speaks.
bool isOwnExport(const QStringList& headings);

// The field each remembered heading went to (normalized heading -> field, -1 for "Not imported").
using Remembered = QHash<QString, int>;

// Own export headings map themselves; then the remembered headings; then the names each
// field is known by. A column goes to one field at most.
Mapping automaticMapping(const QStringList& headings, const Remembered& remembered = {});

// The file beside the database that keeps the last mapping.
QString rememberedPath(const QString& databasePath);
Remembered loadRemembered(const QString& path);
// Adds the mapping of these headings to what is remembered (a heading mapped to nothing
// is remembered as not imported); written whole or not at all.
bool saveRemembered(const QString& path, const QStringList& headings, const Mapping& mapping,
                    QString* error = nullptr);

} // namespace BoardImport
