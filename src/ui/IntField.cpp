/*
 * Converts between a line edit's text and a nullable 64-bit integer, keeping no state besides the
 * text.
 */
#include "ui/IntField.h"

#include <QRegularExpressionValidator>

IntField::IntField(QWidget* parent) : QLineEdit(parent)
{
    // Eighteen digits fit a qlonglong; a lone minus is accepted but reads as NULL.
    setValidator(new QRegularExpressionValidator(QRegularExpression("-?\\d{0,18}"), this));
}

QVariant IntField::value() const
{
    bool ok = false;
    const qlonglong n = text().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

void IntField::setValue(const QVariant& value)
{
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    setText(value.isNull() || !ok ? QString() : QString::number(n));
}
