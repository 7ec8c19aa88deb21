#include "ui/ColumnMap.h"

#include "db/Encodings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>

namespace {

int valueProperty(const QWidget* w)
{
    return w->metaObject()->indexOfProperty("value");
}

QVariant toDatabase(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(Encoding::dateText(v.toDate()));
    if (v.typeId() == QMetaType::QDateTime)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QString))
                          : QVariant(Encoding::dateTimeText(v.toDateTime()));
    return v;
}

} // namespace

void ColumnMap::add(const QString& column, QWidget* control, Empty empty)
{
    m_pairs.emplace_back(column, control);
    m_empty.push_back(empty);
}

QVariant ColumnMap::boundValue(int pair) const
{
    const QVariant v = value(m_pairs[pair].second);
    if (m_empty[pair] == Empty::Null && !v.isNull() && v.typeId() == QMetaType::QString &&
        v.toString().isEmpty())
        return QVariant(QMetaType(QMetaType::QString));
    return v;
}

QWidget* ColumnMap::control(const QString& column) const
{
    for (const auto& [c, w] : m_pairs)
        if (c == column)
            return w;
    return nullptr;
}

QVariant ColumnMap::value(const QWidget* w)
{
    if (valueProperty(w) >= 0)
        return toDatabase(w->property("value"));
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* c = qobject_cast<const QCheckBox*>(w))
        return QString(c->isChecked() ? "1" : "0");
    if (auto* d = qobject_cast<const QDateTimeEdit*>(w))
        return Encoding::dateTimeText(d->dateTime());
    return {};
}

void ColumnMap::setValue(QWidget* w, const QVariant& v)
{
    // A line edit cuts what it is given at its maximum length (32767 by default);
    // a stored text longer than that must come back whole when the row is saved.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const qsizetype length = v.toString().size();
        if (length > e->maxLength())
            e->setMaxLength(int(std::min<qsizetype>(length, std::numeric_limits<int>::max())));
    }
    if (valueProperty(w) >= 0) {
        w->setProperty("value", v);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(v.toString());
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setPlainText(v.toString());
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(v.toString() == "1");
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        const QDateTime dt = Encoding::dateTimeFromText(v.toString());
        if (dt.isValid())
            d->setDateTime(dt);
    }
}

bool ColumnMap::load(const QString& table, const QVariant& id, QSqlDatabase db)
{
    QStringList columns;
    for (const auto& pair : m_pairs)
        columns << pair.first;
    QSqlQuery q(db);
    q.prepare("select " + columns.join(",") + " from " + table + " where ID = ?");
    q.addBindValue(id);
    if (!q.exec() || !q.next()) {
        m_lastError = q.lastError().text();
        return false;
    }
    for (int i = 0; i < int(m_pairs.size()); ++i)
        setValue(m_pairs[i].second, q.value(i));
    return true;
}

bool ColumnMap::insert(const QString& table, QSqlDatabase db)
{
    QStringList columns, marks;
    for (const auto& pair : m_pairs) {
        columns << pair.first;
        marks << "?";
    }
    QSqlQuery q(db);
    q.prepare("insert into " + table + " (" + columns.join(",") + ") values (" + marks.join(",") + ")");
    for (int i = 0; i < int(m_pairs.size()); ++i)
        q.addBindValue(boundValue(i));
    const bool ok = q.exec();
    m_lastInsertId = ok ? q.lastInsertId() : QVariant();
    m_lastError = ok ? QString() : q.lastError().text();
    return ok;
}

bool ColumnMap::update(const QString& table, const QVariant& id, QSqlDatabase db)
{
    QStringList sets;
    for (const auto& pair : m_pairs)
        sets << pair.first + " = ?";
    QSqlQuery q(db);
    q.prepare("update " + table + " set " + sets.join(",") + " where ID = ?");
    for (int i = 0; i < int(m_pairs.size()); ++i)
        q.addBindValue(boundValue(i));
    q.addBindValue(id);
    const bool ok = q.exec();
    m_lastError = ok ? QString() : q.lastError().text();
    return ok;
}
