#include "ui/ScanCode.h"

#include <QRegularExpression>

namespace ScanCode {

qint64 boardId(const QString& text)
{
    static const QRegularExpression code("^VESK:([0-9]{1,18})$", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = code.match(text.trimmed());
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

bool couldBecomeCode(const QString& typed)
{
    const QString prefix = "VESK:";
    if (typed.size() <= prefix.size())
        return prefix.startsWith(typed, Qt::CaseInsensitive);
    if (!typed.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    for (int i = prefix.size(); i < typed.size(); ++i)
        if (!typed[i].isDigit())
            return false;
    return typed.size() - prefix.size() <= 18;
}

} // namespace ScanCode
