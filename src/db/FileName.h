#pragma once

#include <QString>

namespace FileName {

// `name` made safe as the name of a file in a folder VESK writes to: every "/" and
// "\" (a separator where the file may be copied to) and every control character
// (legal, but no one could type or see it) becomes "_", so the file always lands in
// that folder; a name of more than `maxBytes` bytes of UTF-8 is cut at a whole
// character. A leading dot or dash is kept as typed.
QString safe(QString name, qsizetype maxBytes);

} // namespace FileName
