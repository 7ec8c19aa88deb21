#pragma once

#include "rom/core/DumpSums.h"

#include <QStringList>

// What looks wrong with a dump, each a plain sentence; none for a dump that looks sound.
namespace DumpChecks {

QStringList problems(const DumpSums& sums);

bool isPowerOfTwo(qint64 size);

} // namespace DumpChecks
