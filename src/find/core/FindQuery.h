#pragma once

#include <QString>
#include <QStringList>

// What the Find window's field means to the index: the words a user typed and the
// one full-text expression that asks for all of them.
namespace FindQuery {

// The typed words, split at white space. Control characters (NUL included) count
// as white space, and a word without any letter or digit is left out: it could
// match nothing the index holds.
QStringList words(const QString& typed);

// Every word must occur, each as the start of a word of some text of the board.
// Each word travels as a quoted string with its quotes doubled, so nothing typed
// is read as query syntax (AND, OR, NEAR, ^, :, *, parentheses, column names).
// Empty for no words.
QString expression(const QStringList& words);

} // namespace FindQuery
