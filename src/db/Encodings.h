#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// How values are written into the database's columns.
namespace Encoding {

// Dates: "2012-03-07". A null date is NULL in the database.
QString dateText(QDate date);
// Reads the integers that begin at the 1st, 6th and 9th character. Text that
// gives no valid date yields a null QDate.
QDate dateFromText(const QString& text);

// Date-times: "2012-03-07 14:05:09".
QString dateTimeText(const QDateTime& dateTime);
// Adds the integers at the 12th, 15th and 18th character as the time of day.
QDateTime dateTimeFromText(const QString& text);
// Those integers alone, midnight when they give no valid time. Read as the clock
// showed it: no time zone is consulted, so no hour of a summer-time change moves.
QTime timeFromText(const QString& text);

// Colours: red + 256 * green + 65536 * blue; -1 is "no colour" (an invalid QColor).
int colorValue(const QColor& color);
QColor colorFromValue(int value);
// A database value (NULL or an integer) as a colour; NULL and -1 give an invalid colour.
QColor colorFromVariant(const QVariant& value);

} // namespace Encoding
