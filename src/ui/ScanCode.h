#pragma once

#include <QString>

// The text of a tag label's code, "VESK:<board ID>", as a scanner types it back.
namespace ScanCode {

// The board ID the text names, 0 when it is not a label's code. Blanks around it
// (a scanner's trailing newline) are allowed.
qint64 boardId(const QString& text);

// True while `typed` can still become a code by typing more.
bool couldBecomeCode(const QString& typed);

// True once `typed` begins with the whole "VESK:", whatever follows: from there on it
// is meant as a code, good or not.
bool startsCode(const QString& typed);

} // namespace ScanCode
