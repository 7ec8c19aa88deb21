#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

// A dialog's ordered list of (database column, control) pairs. The owner loads
// the controls from one row and builds the insert or update of that row from
// them; every value travels as a bound parameter.
//
// A control's value: a widget with a QVariant property "value" (DropList,
// DateField, IntField, TextField ...) gives and takes that, NULL included; a
// QLineEdit its text; a QPlainTextEdit its text with each line break as "\n" and
// non-breaking spaces kept; a QCheckBox "1" or "0"; a QDateTimeEdit its date-time
// as stored text. QDate values are stored as date text, QDateTime values as
// date-time text.
class ColumnMap
{
public:
    // What an empty text is written as: kept as the empty text, or stored as NULL.
    enum class Empty { AsText, Null };

    void add(const QString& column, QWidget* control, Empty empty = Empty::AsText);
    const std::vector<std::pair<QString, QWidget*>>& pairs() const { return m_pairs; }
    QWidget* control(const QString& column) const;

    // Loads every mapped control from the row with that ID; false when there is no such row.
    // What each control then shows is remembered, so that an update writes only what changed.
    bool load(const QString& table, const QVariant& id, QSqlDatabase db = QSqlDatabase::database());
    // Inserts one row naming every mapped column; the new key is in lastInsertId().
    bool insert(const QString& table, QSqlDatabase db = QSqlDatabase::database());
    // Updates the row with that ID. After a load only the columns whose control now
    // gives another value than it showed when loaded are written (none: no statement
    // at all), so a stored value a control cannot show exactly, such as a date it
    // cannot read or a line break it shows another way, stays as stored until the user
    // changes it. Without a load every mapped column is written.
    bool update(const QString& table, const QVariant& id, QSqlDatabase db = QSqlDatabase::database());

    QVariant lastInsertId() const { return m_lastInsertId; }
    QString lastError() const { return m_lastError; }

    static QVariant value(const QWidget* control);
    // The value written for the pair at that position, after its Empty rule.
    QVariant boundValue(int pair) const;
    static void setValue(QWidget* control, const QVariant& value);

private:
    std::vector<std::pair<QString, QWidget*>> m_pairs;
    std::vector<Empty> m_empty;
    // What each control gave right after the last load; empty when nothing was loaded.
    std::vector<QVariant> m_loaded;
    QVariant m_lastInsertId;
    QString m_lastError;
};
