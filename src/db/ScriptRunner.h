#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Splits a script into statements at every ";" outside a single-quoted string,
// outside parentheses and outside a BEGIN ... END block. Line breaks at the start
// of a statement are dropped; the ";" is not part of it. Text after the last ";"
// counts as a statement when it holds anything but line breaks and blanks.
QStringList splitScript(const QString& script);

// Runs each statement of the script on its own, with no enclosing transaction; a
// statement that fails is skipped. Returns how many failed.
int runScript(const QString& script, QSqlDatabase db = QSqlDatabase::database());
