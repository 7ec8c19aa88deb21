/*
 * Passes values through unchanged, except that empty typed text becomes a null that still has the
 * string type.
 */
#include "db/Convert.h"

Convert::~Convert() = default;

QVariant Convert::format(const QVariant& value) const
{
    return value;
}

QVariant Convert::scan(const QString& text) const
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QChar Convert::filter(QChar c) const
{
    return c;
}
