#pragma once

#include "db/Convert.h"

#include <QDateTime>
#include <functional>

// Shows a manufacturer's name for its MAKER.ID. The names read are kept in one
// process-wide cache, emptied every ten minutes, so that a long games list costs
// one query per manufacturer rather than one per row and redraw. A collection
// opened in place of another (Session::onReplaced) starts with an empty cache.
class LookupMAKERIDMAKER_NAME : public Convert
{
public:
    ~LookupMAKERIDMAKER_NAME() override;
    // NULL gives NULL; a key gives its name, or the empty text when no row has it.
    QVariant format(const QVariant& value) const override;

    static LookupMAKERIDMAKER_NAME& instance();

    // --- test seams ------------------------------------------------------------
    using Clock = std::function<QDateTime()>;
    // The time source of the flush; an empty clock is the system clock.
    static void setClock(Clock clock);
    // Back to the start state: empty cache, last flush unset.
    static void resetCache();
    // How many times the MAKER table was queried since the last resetCache.
    static int databaseReads();
};
