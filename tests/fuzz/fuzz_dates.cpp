// Reading stored dates and date-times, and typed dates, from any text: no crash;
// a typed date always has a year that the stored form can hold, and every date
// of such a year writes to a text that reads back as the same date.
#include "db/DateConventions.h"
#include "db/Encodings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    DateConventions::setDisplayFormat("%3:02d/%2:02d/%1:4d");
    DateConventions::setInputOrder("dmy");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    auto storable = [](QDate d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999; };
    const QDate date = Encoding::dateFromText(text);
    if (storable(date) && Encoding::dateFromText(Encoding::dateText(date)) != date)
        std::abort();

    const QDateTime dateTime = Encoding::dateTimeFromText(text);
    if (storable(dateTime.date()) && Encoding::dateTimeFromText(Encoding::dateTimeText(dateTime)) != dateTime)
        std::abort();

    const QDate typed = DateConventions::scan(text);
    if (typed.isValid()) {
        if (!storable(typed) || Encoding::dateFromText(Encoding::dateText(typed)) != typed)
            std::abort();
        const QString shown = DateConventions::format(typed);
        if (DateConventions::scan(shown) != typed)
            std::abort();
    }
    return 0;
}
