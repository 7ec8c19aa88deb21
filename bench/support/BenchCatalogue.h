#pragma once

#include <QString>
#include <vector>

// A catalogue file in the shape of `mame -listxml`: a DTD, then machines with
// description, year, manufacturer, ROMs, device references, chips, display, sound,
// inputs, DIP switches and driver flags, about 6 KB each. Devices, BIOS sets and
// clones are mixed in as in the real list. Every run writes the same file.
namespace Bench {

struct CatalogueShape
{
    int machines = 45000;
    int roms = 330000; // spread over the machines that are not devices
    int makers = 3000;
};

// Writes the file; false when it cannot be written.
bool writeMameCatalogue(const QString& path, const CatalogueShape& shape);

// Names spread as the real catalogue's are: series of games sharing a title and
// told apart by sequel, set and region, in no particular order; letter case mixed
// (a few titles start in lower case), accented letters in a few, digits and
// punctuation in many. Makers of the real spread of sizes: a few with thousands of
// games, most with a handful. Every call with the same counts gives the same names.
struct CatalogueGame
{
    QString name;
    int maker = 0; // index into the makers' names
};
std::vector<QString> realMakerNames(int makers);
std::vector<CatalogueGame> realGameNames(int games, int makers);

// Gives the games and makers of the open session (IDs 1..games, 1..makers) those
// names and makers; false when a statement fails.
bool nameCatalogueAsReal(int games, int makers);

} // namespace Bench
