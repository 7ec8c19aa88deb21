#pragma once

#include <QString>
#include <QStringView>

// How a text goes into a cell that a spreadsheet opens, for every export that
// writes one (the boards' CSV, the ROM dumps' CSV and their clipboard copy).
namespace SpreadsheetCell {

// Whether a spreadsheet would run the text as a formula, or a program reading it
// would stop at it: one starting with "=", "+", "-", "@", a tab, a carriage
// return or a NUL character.
bool looksLikeFormula(QStringView text);

// The text with a leading single quote when it looks like a formula, so that it
// is shown as text; otherwise as it is.
QString guarded(QStringView text);
// What guarded() made of a text, as it was: the leading quote taken off a text
// that looks like a formula after it; any other text as it is.
QString unguarded(QStringView text);

// Whether a CSV field must be quoted: it holds a quote, a comma, a semicolon (the
// separator of spreadsheets set to semicolons) or a line break.
bool needsQuotes(QStringView text);

// One CSV field: guarded, then quoted with inner quotes doubled when needed.
QString csvField(QStringView text);

} // namespace SpreadsheetCell
