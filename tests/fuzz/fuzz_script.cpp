// The script splitter on any text: no crash, and the statements it returns are
// pieces of the script in order, none empty and none starting with a line break.
#include "db/ScriptRunner.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList statements = splitScript(script);
    qsizetype from = 0;
    for (const QString& s : statements) {
        if (s.trimmed().isEmpty() || s.startsWith('\n') || s.startsWith('\r'))
            std::abort();
        const qsizetype at = script.indexOf(s, from);
        if (at < 0)
            std::abort();
        from = at + s.size();
    }
    return 0;
}
