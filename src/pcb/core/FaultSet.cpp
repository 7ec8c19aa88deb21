#include "pcb/core/FaultSet.h"

#include <limits>
#include <optional>

namespace {

// A decimal integer: an optional sign, then one or more ASCII digits, nothing else.
// Values beyond 64 bits do not read.
std::optional<qint64> readDecimal(QStringView s)
{
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    if (s.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace

bool IsFaultSet(int id, const QString& text)
{
    const QStringView all(text);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype end = all.indexOf(u';', pos);
        if (end < 0)
            return false;
        const QStringView piece = all.mid(pos, end - pos);
        const qsizetype colon = piece.indexOf(u':');
        if (colon >= 0) {
            const std::optional<qint64> category = readDecimal(piece.left(colon));
            if (category && *category == id) {
                const std::optional<qint64> flag = readDecimal(piece.mid(colon + 1));
                return flag && *flag != 0;
            }
        }
        pos = end + 1;
    }
}

QString faultSetText(const std::vector<std::pair<int, bool>>& flags)
{
    QString text;
    for (const auto& [id, ticked] : flags)
        text += QString::number(id) + ':' + (ticked ? '1' : '0') + ';';
    return text;
}

QString faultSetLikePattern(int id)
{
    // An entry that reads as `id` ends its category part with the digits of `id`
    // followed by ':', whatever sign or leading zeros come before.
    return '%' + QString::number(id < 0 ? -qint64(id) : qint64(id)) + ":%";
}
