/*
 * Turns dates into text and typed text into dates by two strings shared by the whole process, one
 * for each direction. The setters store them unchecked and without a lock; format and scan read
 * them at every call, so a change applies from the next call on. The two are independent: changing
 * how dates are shown does not change the order in which they are typed.
 */
#include "db/DateConventions.h"

#include <QRegularExpression>

namespace {

QString g_format = "%3:02d/%2:02d/%1:4d";
QString g_order = "dmy";

} // namespace

namespace DateConventions {

void setDisplayFormat(const QString& format)
{
    g_format = format;
}
void setInputOrder(const QString& order)
{
    g_order = order;
}

QString format(QDate date)
{
    if (!date.isValid())
        return {};
    // Captures the part's number, an optional zero flag and the width: "%3:02d" gives "3", "0" and
    // "2", while a bare "%3" leaves the last two empty and so gets no padding.
    static const QRegularExpression placeholder("%([123])(?::(0?)(\\d*)d)?");
    QString out;
    qsizetype last = 0;
    auto it = placeholder.globalMatch(g_format);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(g_format).mid(last, m.capturedStart() - last);
        const int which = m.captured(1).toInt();
        const int value = which == 1 ? date.year() : which == 2 ? date.month() : date.day();
        const int width = m.captured(3).toInt();
        const QChar fill = m.captured(2).isEmpty() ? QChar(' ') : QChar('0');
        // Padding never cuts: with width 4 the year 12 becomes "  12", and a longer number stays
        // whole.
        out += QString::number(value).rightJustified(width, fill);
        last = m.capturedEnd();
    }
    out += QStringView(g_format).mid(last);
    return out;
}

QDate scan(const QString& text)
{
    static const QRegularExpression number("\\d+");
    QList<int> values;
    QList<int> digits;
    auto it = number.globalMatch(text);
    while (it.hasNext() && values.size() < 3) {
        const auto m = it.next();
        // Nine digits always fit an int; ten may not.
        if (m.capturedLength() > 9)
            return {};
        values << m.captured().toInt();
        digits << int(m.capturedLength());
    }
    // Only the length of the order is tested here; an unknown letter is refused in the switch
    // below.
    if (values.size() != 3 || g_order.size() != 3)
        return {};
    int day = 0, month = 0, year = 0;
    for (int i = 0; i < 3; ++i) {
        switch (g_order[i].toLatin1()) {
        case 'd':
            day = values[i];
            break;
        case 'm':
            month = values[i];
            break;
        // Below 100 the year is shown blank-padded ("  12") and would read back as
        // 2012, so it means 20yy however many digits were typed.
        case 'y':
            year = digits[i] <= 2 || values[i] < 100 ? 2000 + values[i] : values[i];
            break;
        default:
            return {};
        }
    }
    // A stored date has a four-digit year; a longer one would not read back.
    if (year > 9999)
        return {};
    // QDate checks the calendar itself, so 30 February comes back null. With order "dmy", "7/3/12"
    // gives 7 March 2012.
    return QDate(year, month, day);
}

} // namespace DateConventions
