#pragma once

#include <QDate>
#include <QVariant>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;

// A date field that may be empty: typed text read in the process-wide input order
// (d/m/y), shown in the process-wide display form, and a button opening a calendar.
// Its value is a QDate, or NULL while the field is empty or unreadable.
class DateField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)
public:
    explicit DateField(QWidget* parent = nullptr);

    QVariant value() const;
    // Takes a QDate, a stored date text ("2012-03-07") or NULL.
    void setValue(const QVariant& value);

    QDate date() const;
    void setDate(QDate date);
    // Empty text or text that reads as a date.
    bool isReadable() const;

    QLineEdit* lineEdit() const { return m_edit; }
    QToolButton* calendarButton() const { return m_button; }
    // The calendar popup, built when first opened.
    QCalendarWidget* calendar() const { return m_calendar; }
    void openCalendar();

private:
    QLineEdit* m_edit;
    QToolButton* m_button;
    QWidget* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
};
