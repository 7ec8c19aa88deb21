/*
 * Recognises the text of a label's code, whole or still being typed, without regard to upper and
 * lower case.
 */
#include "ui/ScanCode.h"

#include <QRegularExpression>

namespace {

const QString kPrefix = QStringLiteral("VESK:");

} // namespace

namespace ScanCode {

qint64 boardId(const QString& text)
{
    // Eighteen digits fit into a qint64, so the conversion cannot overflow. " vesk:42\n" gives 42.
    static const QRegularExpression code("^VESK:([0-9]{1,18})$", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = code.match(text.trimmed());
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

bool couldBecomeCode(const QString& typed)
{
    // Up to the prefix's length the text must be a beginning of it; an empty text counts as one.
    if (typed.size() <= kPrefix.size())
        return kPrefix.startsWith(typed, Qt::CaseInsensitive);
    if (!startsCode(typed))
        return false;
    for (int i = kPrefix.size(); i < typed.size(); ++i)
        if (!typed[i].isDigit())
            return false;
    return typed.size() - kPrefix.size() <= 18;
}

bool startsCode(const QString& typed)
{
    return typed.startsWith(kPrefix, Qt::CaseInsensitive);
}

} // namespace ScanCode
