/*
 * Joins a line edit and a calendar popup into one nullable date field whose only state is the
 * text. date(), isReadable() and value() parse that text anew at each call, while setValue() and a
 * click in the calendar write it through setDate(), so there is no second copy of the date to keep
 * in step.
 */
#include "ui/DateField.h"

#include "db/DateConventions.h"
#include "db/Encodings.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

DateField::DateField(QWidget* parent) : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName("edit");
    m_button = new QToolButton(this);
    m_button->setObjectName("calendarButton");
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_edit, 1);
    row->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &DateField::openCalendar);
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        // Unreadable text is left as typed: formatting the invalid date it gives would overwrite
        // the input.
        if (!m_edit->text().trimmed().isEmpty() && isReadable())
            m_edit->setText(DateConventions::format(date()));
    });
}

QDate DateField::date() const
{
    const QString text = m_edit->text().trimmed();
    return text.isEmpty() ? QDate() : DateConventions::scan(text);
}

void DateField::setDate(QDate date)
{
    m_edit->setText(DateConventions::format(date));
}

bool DateField::isReadable() const
{
    return m_edit->text().trimmed().isEmpty() || date().isValid();
}

QVariant DateField::value() const
{
    const QDate d = date();
    // Unreadable text gives NULL just as empty text does; only isReadable() tells the two apart.
    return d.isValid() ? QVariant(d) : QVariant();
}

void DateField::setValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        setDate(value.toDate());
    else if (value.isNull() || !value.isValid())
        setDate(QDate());
    else
        setDate(Encoding::dateFromText(value.toString()));
}

void DateField::openCalendar()
{
    // The popup and its calendar are made together, so testing one covers both; as children of the
    // field they are destroyed with it.
    if (!m_popup) {
        m_popup = new QWidget(this, Qt::Popup);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setObjectName("calendar");
        auto* box = new QVBoxLayout(m_popup);
        box->setContentsMargins(1, 1, 1, 1);
        box->addWidget(m_calendar);
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate d) {
            setDate(d);
            m_popup->hide();
            m_edit->setFocus();
        });
    }
    // Set at each opening, since the text may have changed since the last one; empty or unreadable
    // text opens on today.
    m_calendar->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    m_popup->adjustSize();
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}
