/*
 * Marks formula-like texts with a leading single quote, takes that mark off again, and builds CSV
 * fields on top of it.
 */
#include "db/SpreadsheetCell.h"

namespace SpreadsheetCell {

bool looksLikeFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r' || c == QChar(0);
}

QString guarded(QStringView text)
{
    return looksLikeFormula(text) ? u'\'' + text.toString() : text.toString();
}

QString unguarded(QStringView text)
{
    // The quote goes only when a formula start follows: '=1 gives =1, while 'abc keeps its quote.
    return text.startsWith(u'\'') && looksLikeFormula(text.mid(1)) ? text.mid(1).toString() : text.toString();
}

bool needsQuotes(QStringView text)
{
    for (const QChar c : text)
        if (c == u'"' || c == u',' || c == u';' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

QString csvField(QStringView text)
{
    // Guarding comes first so that the mark lands inside the quotes: =a,b becomes "'=a,b".
    QString out = guarded(text);
    if (!needsQuotes(out))
        return out;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

} // namespace SpreadsheetCell
