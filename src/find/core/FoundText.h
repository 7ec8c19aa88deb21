#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

// Where the words of a search occur in a text, and the text around them, read with
// the index's own tokenizer (FTS5's unicode61 without diacritics), so a word is
// found here exactly where the index finds it: as the start of a word, any case,
// accents ignored, the words of a typed word one after the other.
namespace FoundText {

// Marks around a found word.
inline constexpr QChar kStart = QChar(0x2); // FindIndex::kMatchStart
inline constexpr QChar kEnd = QChar(0x3);   // FindIndex::kMatchEnd

// Takes the tokenizer of the connection's FTS5; false when SQLite has none.
bool install(sqlite3* connection);
void release();

// Each typed word as the tokenizer reads it (a word such as "rom-1" gives two tokens).
using Words = std::vector<std::vector<QByteArray>>;
Words tokens(const QStringList& words);

// The text around the first word found, with every word found in it between
// kStart and kEnd; empty when no word occurs in `text`.
QString cut(const QString& text, const Words& words);
// The same for a text given as UTF-8, as SQLite holds it.
QString cut(QByteArrayView utf8, const Words& words);

} // namespace FoundText
