/*
 * Moves values between a row and its mapped controls, with value and setValue as the two
 * conversions that the rest builds on. Call add for every pair first, then load to fill the
 * controls and take a snapshot of what they show. update compares the controls with that snapshot,
 * while insert writes every pair and leaves the snapshot alone. Table and column names go straight
 * into the SQL text, so they must come from the program and not from user input.
 */
#include "ui/ColumnMap.h"

#include "db/Encodings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>
#include <algorithm>
#include <limits>

namespace {

// Gives -1 when the widget has no such property, which sends value and setValue on to the checks
// by widget class.
int valueProperty(const QWidget* w)
{
    return w->metaObject()->indexOfProperty("value");
}

// A null date becomes a NULL of text type, matching the text form in which dates are stored.
QVariant toDatabase(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QString))
                          : QVariant(Encoding::dateText(v.toDate()));
    if (v.typeId() == QMetaType::QDateTime)
        return v.isNull() ? QVariant(QMetaType(QMetaType::QString))
                          : QVariant(Encoding::dateTimeText(v.toDateTime()));
    return v;
}

// NULL equals only NULL, so a change between NULL and an empty text counts as a change.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

// The editor's text as typed: its plain-text form would turn non-breaking spaces
// into spaces; only the line breaks need their usual form.
QString editorText(const QPlainTextEdit* e)
{
    QString text = e->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

} // namespace

// m_pairs and m_empty share one index, so they must grow together.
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

// The property is tested first, so a line edit that has one gives its property value, NULL
// included, and not its bare text. An unsupported widget gives an invalid value.
QVariant ColumnMap::value(const QWidget* w)
{
    if (valueProperty(w) >= 0)
        return toDatabase(w->property("value"));
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return editorText(e);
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
        // Text that is no valid date-time leaves the control as it was; the snapshot then holds
        // that earlier value, so update does not overwrite the stored text.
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
    m_loaded.clear();
    for (int i = 0; i < int(m_pairs.size()); ++i)
        setValue(m_pairs[i].second, q.value(i));
    // The snapshot is read back from the controls, not taken from the query, because a control may
    // show a value differently from how it is stored. Comparing with the stored value would make
    // an untouched control look edited.
    for (const auto& pair : m_pairs)
        m_loaded.push_back(value(pair.second));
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
    // The sizes also differ when a pair was added after the load; every column is then written,
    // since the snapshot no longer covers them all.
    const bool loaded = m_loaded.size() == m_pairs.size();
    QStringList sets;
    QVariantList values;
    std::vector<QVariant> shown;
    for (int i = 0; i < int(m_pairs.size()); ++i) {
        // Compared before the Empty rule, as the snapshot was. A NULL loaded into a plain line
        // edit shows as an empty text on both sides, so it stays NULL until the user types
        // something. If the statement fails, the old snapshot remains and the next update tries
        // the same columns again.
        shown.push_back(value(m_pairs[i].second));
        if (loaded && sameValue(shown.back(), m_loaded[i]))
            continue;
        sets << m_pairs[i].first + " = ?";
        values << boundValue(i);
    }
    m_lastError.clear();
    if (sets.isEmpty())
        return true;
    QSqlQuery q(db);
    q.prepare("update " + table + " set " + sets.join(",") + " where ID = ?");
    for (const QVariant& v : values)
        q.addBindValue(v);
    q.addBindValue(id);
    const bool ok = q.exec();
    m_lastError = ok ? QString() : q.lastError().text();
    // What is stored now is what the controls show.
    if (ok && loaded)
        m_loaded = std::move(shown);
    return ok;
}
