/*
 * Cuts a script into statements in one scan that tracks quotes, parentheses and BEGIN blocks, then
 * runs them in order. splitScript collects characters up to a semicolon outside all three, and
 * addStatement tidies each piece and drops blank ones. runScript executes the pieces and counts
 * failures.
 */
#include "db/ScriptRunner.h"

#include <QSqlQuery>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}

// True when the word `word` (case-insensitive) stands at position i as a whole word.
bool wordAt(const QString& s, qsizetype i, QLatin1StringView word)
{
    // Both neighbours are checked, so neither BEGINNING nor T_END counts as a keyword.
    if (i > 0 && isWordChar(s[i - 1]))
        return false;
    if (s.size() - i < word.size())
        return false;
    if (QStringView(s).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    qsizetype end = i + word.size();
    return end >= s.size() || !isWordChar(s[end]);
}

void addStatement(QStringList& out, QString text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == '\r' || text[start] == '\n'))
        ++start;
    text = text.mid(start);
    // Two semicolons in a row therefore add no empty statement.
    if (!text.trimmed().isEmpty())
        out << text;
}

} // namespace

QStringList splitScript(const QString& script)
{
    QStringList out;
    QString current;
    bool inQuote = false;
    int parens = 0;
    int blocks = 0;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (inQuote) {
            if (c == '\'')
                inQuote = false; // a doubled quote closes and reopens at once
        } else if (c == '\'') {
            inQuote = true;
        } else if (c == '(') {
            ++parens;
        } else if (c == ')') {
            // A stray closing parenthesis must not take the count below zero, since a semicolon
            // splits only when it is exactly zero.
            if (parens > 0)
                --parens;
        } else if (wordAt(script, i, QLatin1StringView("BEGIN"))) {
            ++blocks;
            current += script.mid(i, 5);
            // Skips the rest of the word: four here and the loop's own step make the five letters
            // of BEGIN.
            i += 4;
            continue;
        } else if (blocks > 0 && wordAt(script, i, QLatin1StringView("END"))) {
            --blocks;
            current += script.mid(i, 3);
            i += 2;
            continue;
        } else if (c == ';' && parens == 0 && blocks == 0) {
            addStatement(out, current);
            current.clear();
            continue;
        }
        current += c;
    }
    addStatement(out, current);
    return out;
}

int runScript(const QString& script, QSqlDatabase db)
{
    int failed = 0;
    for (const QString& statement : splitScript(script)) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            ++failed;
    }
    return failed;
}
