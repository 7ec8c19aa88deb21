#pragma once

#include <QString>
#include <QVariant>

// A value converter between what a column stores and what a list shows. Lists
// call format for every shown cell; scan and filter serve typed text.
class Convert
{
public:
    virtual ~Convert();
    // Stored value to shown value; the base shows the value as it is.
    virtual QVariant format(const QVariant& value) const;
    // Typed text to stored value; the base keeps the text, an empty one as NULL.
    virtual QVariant scan(const QString& text) const;
    // A typed character, or 0 to refuse it; the base accepts every character.
    virtual QChar filter(QChar c) const;
};
