/*
 * Converts dates, times and colours to and from the forms kept in the database. The text readers
 * pick integers at fixed character positions through intAt and ignore what stands between them, so
 * the writers must pad each field to keep those positions. Validity is left to QDate and QTime.
 */
#include "db/Encodings.h"

namespace {

// The integer that begins at `pos` (0-based), the way the stored texts are read:
// an optional sign, then digits. Nothing readable gives `fallback`.
int intAt(const QString& text, qsizetype pos, int fallback = 0)
{
    if (pos >= text.size())
        return fallback;
    qsizetype i = pos;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        value = value * 10 + (text[i].unicode() - '0');
        // Tested after every digit, so value cannot overflow however long the run is, and the
        // result fits an int.
        if (value > 1'000'000'000)
            return fallback;
    }
    if (!any)
        return fallback;
    return int(negative ? -value : value);
}

} // namespace

namespace Encoding {

QString dateText(QDate date)
{
    if (!date.isValid())
        return {};
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QDate dateFromText(const QString& text)
{
    // For "2012-03-07" this reads 2012, 3 and 7, each stopping at the first non-digit. A missing
    // part reads as 0, which is no valid month or day.
    return QDate(intAt(text, 0), intAt(text, 5), intAt(text, 8));
}

QString dateTimeText(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

QTime timeFromText(const QString& text)
{
    // A text with a date alone ends before position 11, so all three parts read as 0: midnight.
    const QTime t(intAt(text, 11), intAt(text, 14), intAt(text, 17));
    return t.isValid() ? t : QTime(0, 0);
}

QDateTime dateTimeFromText(const QString& text)
{
    const QDate d = dateFromText(text);
    if (!d.isValid())
        return {};
    return QDateTime(d, timeFromText(text));
}

int colorValue(const QColor& c)
{
    if (!c.isValid())
        return -1;
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

QColor colorFromValue(int value)
{
    if (value < 0)
        return {};
    // Undoes colorValue: 33023 gives red 255, green 128 and blue 0. Bits above the lowest 24 are
    // dropped.
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QColor colorFromVariant(const QVariant& value)
{
    // Tested before the conversion, because a NULL could convert to 0, which is black.
    if (value.isNull())
        return {};
    bool ok = false;
    const int v = value.toInt(&ok);
    return ok ? colorFromValue(v) : QColor();
}

} // namespace Encoding
