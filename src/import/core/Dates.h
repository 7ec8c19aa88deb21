#pragma once

#include <QDate>
#include <QLocale>
#include <QStringView>

// Dates as spreadsheets write them: VESK's own "07/03/2012", ISO 8601 "2012-03-07" (a
// time after it is passed over), and day/month/year or month/day/year with "/", "."
// or "-" between the numbers and a year of two or four digits.
namespace BoardImport {

enum class DateOrder { DayFirst, MonthFirst };

// The order the locale writes dates in.
DateOrder localeOrder(const QLocale& locale = QLocale());

// The date of a text; a null date when it reads as none. An empty text is no date and
// no fault: the caller tells the two apart.
QDate readDate(QStringView text, DateOrder order);

// What the dates of a file tell about their order.
struct DateEvidence
{
    bool dayFirst = false;   // a first number above 12
    bool monthFirst = false; // a second number above 12
    bool either = false;     // a date that reads both ways as different days
    void see(QStringView text);
    // True when nothing in the file settles the order while some date depends on it.
    bool ambiguous() const { return either && !dayFirst && !monthFirst; }
    // The order the file itself shows, else the locale's.
    DateOrder order(DateOrder fallback) const;
};

} // namespace BoardImport
