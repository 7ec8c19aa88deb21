// The fault-set reader on any text and category: no crash, and it agrees with a
// plain reading of the entries (first entry whose category reads as the ID wins).
#include "pcb/core/FaultSet.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// A decimal integer: optional sign, digits only (QString's reader also allows blanks).
qlonglong decimal(const QString& s, bool* ok)
{
    // \A and \z, not ^ and $: "$" also matches before a final line feed.
    static const QRegularExpression form("\\A[+-]?[0-9]+\\z");
    *ok = form.match(s).hasMatch();
    return *ok ? s.toLongLong(ok) : 0;
}

// The entries as the stored form defines them, read the simplest way.
bool reference(int id, const QString& text)
{
    const QStringList pieces = text.split(';');
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) { // the last piece has no ";"
        const QString& piece = pieces[i];
        const qsizetype colon = piece.indexOf(':');
        if (colon < 0)
            continue;
        bool ok = false;
        const qlonglong category = decimal(piece.left(colon), &ok);
        if (!ok || category != id)
            continue;
        bool flagOk = false;
        const qlonglong flag = decimal(piece.mid(colon + 1), &flagOk);
        return flagOk && flag != 0;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    int id;
    std::memcpy(&id, data, sizeof id);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    const bool got = IsFaultSet(id, text);
    // Also the categories that the text itself names, which random IDs rarely hit.
    for (int small = 0; small < 20; ++small)
        (void)IsFaultSet(small, text);
    if (got != reference(id, text))
        std::abort();
    // The board list narrows its query with the LIKE pattern before it applies
    // the reader, so no set category may fall outside the pattern.
    if (got && !text.contains(QString::number(id < 0 ? -qint64(id) : qint64(id)) + ':'))
        std::abort();
    // What the editor writes reads back as written.
    const QString written = faultSetText({{id < 0 ? 0 : id, true}, {7, false}});
    if (id >= 0 && id != 7 && !IsFaultSet(id, written))
        std::abort();
    return 0;
}
