/*
 * Takes a spreadsheet cell's text apart into a date and works out whether a file puts the day or
 * the month first. readDate() and DateEvidence::see() both rely on split(), so they agree on what
 * has the shape of a date. A caller that doesn't know the order shows the dates to see(), asks
 * order() with a fallback such as localeOrder()'s answer, and passes the result to readDate().
 */
#include "import/core/Dates.h"

#include <array>

namespace BoardImport {

namespace {

struct Numbers
{
    std::array<int, 3> value{};
    std::array<int, 3> digits{};
    bool iso = false;
};

// Three numbers separated by one of "/.-", or ISO's year first; false otherwise.
bool split(QStringView text, Numbers& n)
{
    text = text.trimmed();
    // ISO 8601 may carry a time: "2012-03-07T10:00:00" or "2012-03-07 10:00".
    if (text.size() > 10 && text.size() >= 11 && (text[10] == u'T' || text[10] == u' ') && text[4] == u'-')
        text = text.left(10);
    int k = 0;
    qsizetype i = 0;
    QChar separator;
    while (k < 3) {
        int value = 0, digits = 0;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            // At most four digits keeps the value below 10000, so the sum can't overflow however
            // long the text is.
            if (++digits > 4)
                return false;
            value = value * 10 + (text[i].unicode() - '0');
            ++i;
        }
        if (digits == 0)
            return false;
        n.value[k] = value;
        n.digits[k] = digits;
        ++k;
        if (k == 3)
            break;
        if (i >= text.size())
            return false;
        const QChar s = text[i];
        if (s != u'/' && s != u'.' && s != u'-')
            return false;
        // The second separator must repeat the first: "07/03-2012" is refused.
        if (k == 2 && s != separator)
            return false;
        separator = s;
        ++i;
    }
    if (i != text.size())
        return false;
    // Four digits in front make it a year, and then dashes are required: "2012/03/07" is refused.
    n.iso = n.digits[0] == 4;
    if (n.iso)
        return separator == u'-' && n.digits[1] <= 2 && n.digits[2] <= 2;
    return n.digits[0] <= 2 && n.digits[1] <= 2 && (n.digits[2] == 2 || n.digits[2] == 4);
}

int fullYear(int value, int digits)
{
    // A two-digit year as spreadsheets mean it: 70..99 the last century.
    return digits == 4 ? value : value >= 70 ? 1900 + value : 2000 + value;
}

} // namespace

DateOrder localeOrder(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(u'd');
    const qsizetype m = format.indexOf(u'M');
    // A format that lacks either letter counts as day first.
    return m >= 0 && d >= 0 && m < d ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

QDate readDate(QStringView text, DateOrder order)
{
    Numbers n;
    if (!split(text, n))
        return {};
    if (n.iso)
        return QDate(n.value[0], n.value[1], n.value[2]);
    const int year = fullYear(n.value[2], n.digits[2]);
    // Numbers that name no real day, such as 31/02/2012, come out as an invalid QDate, the same
    // answer as for text that is no date.
    return order == DateOrder::DayFirst ? QDate(year, n.value[1], n.value[0])
                                        : QDate(year, n.value[0], n.value[1]);
}

void DateEvidence::see(QStringView text)
{
    Numbers n;
    if (!split(text, n) || n.iso)
        return;
    // "25/12/2012" shows day first and "12/25/2012" month first; "03/03/2012" shows nothing, being
    // the same day both ways.
    if (n.value[0] > 12 && n.value[1] <= 12)
        dayFirst = true;
    else if (n.value[1] > 12 && n.value[0] <= 12)
        monthFirst = true;
    else if (n.value[0] != n.value[1] && n.value[0] >= 1 && n.value[1] >= 1)
        either = true;
}

DateOrder DateEvidence::order(DateOrder fallback) const
{
    if (dayFirst && !monthFirst)
        return DateOrder::DayFirst;
    if (monthFirst && !dayFirst)
        return DateOrder::MonthFirst;
    // Evidence for both orders settles as little as evidence for neither.
    return fallback;
}

} // namespace BoardImport
