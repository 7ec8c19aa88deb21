#pragma once

#include <QString>
#include <utility>
#include <vector>

// A board's fault set as stored in PCB.PCB_FAULT_OPTION and PCB.PCB_ORIGIN_FAULT_OPTION:
// one entry per category, "<id>:<flag>;", no separator between entries, e.g. "3:0;1:1;2:0;".

// True when the first entry of `text` whose category reads as `id` carries a flag that
// reads as an integer other than 0. Entries that cannot be read count as not set, and
// text after the last ";" is ignored. Pure: no state, no database.
bool IsFaultSet(int id, const QString& text);

// The text of one entry per (category, ticked) pair, in the given order.
QString faultSetText(const std::vector<std::pair<int, bool>>& flags);

// A LIKE pattern that every text for which IsFaultSet(id, text) holds matches (and a
// few more); a query narrows its rows with it and then applies IsFaultSet exactly.
QString faultSetLikePattern(int id);
