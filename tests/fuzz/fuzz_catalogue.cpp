// The catalogue reader on any bytes: no crash, bounded memory (the runner's limit),
// and every machine it hands over holds what the ROM catalogue promises.
#include "catalogue/core/CatalogueReader.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>

namespace {

// Exactly `length` characters, with the letters in one case only: "00ab12cd" fails as an
// upper-case checksum.
bool hexOf(const QString& s, int length, bool upper)
{
    if (s.size() != length)
        return false;
    for (QChar c : s)
        if (!(c.isDigit() || (upper ? (c >= u'A' && c <= u'F') : (c >= u'a' && c <= u'f'))))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryFile file;
    // Without a temporary file there is nothing to test, so the input is skipped rather than
    // reported.
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    // The reader is given the file by name, so buffered bytes must be written out first.
    file.flush();
    const Catalogue::ReadResult r = Catalogue::read(file.fileName(), [](const Catalogue::Machine& m) {
        if (m.description.isEmpty() || m.description != m.description.trimmed() ||
            m.maker != m.maker.trimmed())
            std::abort();
        for (const Catalogue::Rom& rom : m.roms) {
            // An empty checksum or status is allowed; one that is present must have its exact
            // form.
            if (!rom.crc32.isEmpty() && !hexOf(rom.crc32, 8, true))
                std::abort();
            if (!rom.sha1.isEmpty() && !hexOf(rom.sha1, 40, false))
                std::abort();
            if (!rom.status.isEmpty() && rom.status != "baddump" && rom.status != "nodump")
                std::abort();
            // -1 is the only negative size accepted.
            if (rom.size < -1)
                std::abort();
        }
        return true;
    });
    // A read that fails without being cancelled must say why.
    if (!r.ok && !r.cancelled && r.error.isEmpty())
        std::abort();
    return 0;
}
