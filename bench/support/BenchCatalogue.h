#pragma once

#include <QString>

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

} // namespace Bench
