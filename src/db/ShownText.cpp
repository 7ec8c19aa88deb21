/*
 * Cuts long texts for list cells and wraps tooltips as escaped rich text.
 */
#include "db/ShownText.h"

namespace ShownText {

QString cell(const QString& text)
{
    if (text.size() <= kMaxCellChars)
        return text;
    // One place is kept for the ellipsis: 2001 characters become 1999 plus it, 2000 in all.
    return text.left(kMaxCellChars - 1) + QChar(0x2026);
}

QVariant cell(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    return text.size() <= kMaxCellChars ? value : QVariant(cell(text));
}

QString toolTip(const QString& text)
{
    if (text.isEmpty())
        return text;
    // The cut comes before the escaping, so it can't split an entity.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + cell(text).toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace ShownText
