/*
 * Turns the sums of one dump into sentences about what looks wrong, without seeing its data again.
 * A size of zero ends the matter at once. A uniform dump skips the checks of single bits and
 * repetition, while the check of the size still applies to it.
 */
#include "rom/core/DumpChecks.h"

#include <QCoreApplication>

namespace DumpChecks {

bool isPowerOfTwo(qint64 size)
{
    // size - 1 flips the lowest set bit and those below it: 8 & 7 is 0, but 12 & 11 is 8. Zero
    // would pass that test too, hence size > 0.
    return size > 0 && (size & (size - 1)) == 0;
}

QStringList problems(const DumpSums& s)
{
    QStringList found;
    if (s.size == 0)
        return {QCoreApplication::translate("DumpChecks", "No data (0 bytes)")};
    const bool blank = s.bitsAlwaysSet == 0xFF;
    const bool empty = s.bitsEverSet == 0;
    if (blank)
        found << QCoreApplication::translate("DumpChecks", "Blank (every byte FF)");
    else if (empty)
        found << QCoreApplication::translate("DumpChecks", "Empty (every byte 00)");
    // A blank or empty dump already says it all; a single byte has nothing to change against.
    if (!blank && !empty && s.size > 1) {
        for (int bit = 0; bit < 8; ++bit) {
            // With bitsAlwaysSet 0x01 and bitsEverSet 0x7F, bit 0 is reported as always 1 and bit
            // 7 as always 0.
            const bool alwaysOne = (s.bitsAlwaysSet >> bit) & 1;
            const bool alwaysZero = !((s.bitsEverSet >> bit) & 1);
            if (alwaysOne || alwaysZero)
                found << QCoreApplication::translate(
                             "DumpChecks",
                             "Data bit %1 never changes (always %2): a stuck data line or a wrong chip?")
                             .arg(bit)
                             .arg(alwaysOne ? 1 : 0);
        }
        // Four equal quarters also make two equal halves, so the stronger finding has to be tested
        // first.
        if (s.quartersIdentical)
            found << QCoreApplication::translate(
                "DumpChecks", "Its four quarters are identical: read with a chip size four times too large?");
        else if (s.halvesIdentical)
            found << QCoreApplication::translate(
                "DumpChecks", "Its two halves are identical: read with a chip size twice too large?");
    }
    if (!isPowerOfTwo(s.size))
        found << QCoreApplication::translate("DumpChecks", "Size is not a power of two");
    return found;
}

} // namespace DumpChecks
