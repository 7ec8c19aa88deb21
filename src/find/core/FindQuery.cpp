/*
 * Turns typed text into search words and joins them into one FTS5 expression, in which each word
 * becomes a quoted prefix term.
 */
#include "find/core/FindQuery.h"

#include <algorithm>

namespace FindQuery {

QStringList words(const QString& typed)
{
    QString clean = typed;
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSpace())
            c = QLatin1Char(' ');
    QStringList out;
    for (const QString& word : clean.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool hasText =
            std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
        if (hasText)
            out << word;
    }
    return out;
}

QString expression(const QStringList& words)
{
    QStringList terms;
    // Takes each word by value because replace() edits in place. The words rom-1 and 5" become
    // "rom-1"* AND "5"""*.
    for (QString word : words)
        terms << QLatin1Char('"') + word.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                     QLatin1String("\"*");
    return terms.join(QLatin1String(" AND "));
}

} // namespace FindQuery
