#pragma once

#include <QLineEdit>
#include <QVariant>

// An integer field: its value is the number typed, NULL while it is empty.
class IntField : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)
public:
    explicit IntField(QWidget* parent = nullptr);

    QVariant value() const;
    void setValue(const QVariant& value);
};
