#pragma once

#include "catalogue/core/RomCatalogue.h"

#include <QString>
#include <vector>

// What the catalogue says a dump is, as one line for the table, its CSV and clipboard
// text, and the editor's "Read dump…".
namespace DumpIdentity {

// How a set is named wherever a dump is identified: its description, then its maker
// and year in parentheses, whichever of the two the catalogue has ("Galaga (Namco,
// 1981)"); the short name when the catalogue gives no description.
QString setName(const RomMatch& rom);

// "Matches <ROM> of <set>", with every set when several share it. A ROM of the same
// size and CRC-32 whose SHA-1 in the catalogue is another is no match, and is said so,
// the verdict first, since a narrow column cuts the end: "SHA-1 differs from <ROM> of
// <set>, though size and CRC-32 agree". Otherwise "No match in the catalogue", "No
// catalogue imported yet" or "The catalogue can't be read".
// `sha1` is the dump's, 40 lower-case hexadecimal digits.
QString line(RomCatalogue::State state, const std::vector<RomMatch>& matches, const QString& sha1);

} // namespace DumpIdentity
