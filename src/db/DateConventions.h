#pragma once

#include <QDate>
#include <QString>

// The process-wide way dates are shown and typed, set once by the main window.
namespace DateConventions {

// Format with placeholders %1 (year), %2 (month), %3 (day), each optionally with a
// printf width such as "%3:02d" or "%1:4d".
void setDisplayFormat(const QString& format);
// The order in which a typed date gives its numbers: a permutation of "dmy".
void setInputOrder(const QString& order);

QString format(QDate date);
// Reads a typed date: three numbers separated by anything that is not a digit,
// in the input order. A two-digit year means 20yy. Unreadable text gives a null date.
QDate scan(const QString& text);

} // namespace DateConventions
