/*
 * Replaces characters one for one, then measures the UTF-8 size, so the cut applies to the final
 * text.
 */
#include "db/FileName.h"

#include <algorithm>

namespace FileName {

QString safe(QString name, qsizetype maxBytes)
{
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'_';
    if (name.toUtf8().size() > maxBytes) {
        qsizetype keep = std::min<qsizetype>(name.size(), maxBytes);
        // Ending on a high surrogate would split a character, so such a cut moves back one more.
        while (keep > 0 && (name.left(keep).toUtf8().size() > maxBytes || name[keep - 1].isHighSurrogate()))
            --keep;
        name.truncate(keep);
    }
    return name;
}

} // namespace FileName
