/*
 * Gives a combo box a value that is a key rather than a row: value() reads the key of the current
 * entry, or m_unlisted while no row is current. Keys pass through normalKey() both when add() or
 * addAll() stores them and when findKey() looks them up, so that the two can match. With a shared
 * KeyedListModel the lookup is left to that model.
 */
#include "ui/DropList.h"

#include "db/KeyedListModel.h"

#include <QListView>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

QVariant normalKey(const QVariant& key)
{
    return KeyedListModel::normalKey(key);
}

} // namespace

DropList::DropList(QWidget* parent) : QComboBox(parent)
{
    // The styled delegate draws the entries' own colour roles in the open list.
    setItemDelegate(new QStyledItemDelegate(this));
    // Only a real choice drops the kept key; a change to -1 must leave it, as add() and setValue()
    // manage it themselves.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_unlisted = QVariant();
    });
}

void DropList::add(const QVariant& key, const QString& text, const QColor& ink, const QColor& paper)
{
    // QComboBox makes the first entry put into an empty list current, which would also clear
    // m_unlisted through the handler above, so both are noted first and restored. If 7 was set on
    // an empty list, adding entry 3 leaves the value 7. Adding entry 7 does not choose it either:
    // that takes another setValue().
    const bool keepNothingChosen = currentIndex() < 0;
    const QVariant unlisted = m_unlisted;
    addItem(text, normalKey(key));
    const int i = count() - 1;
    if (ink.isValid())
        setItemData(i, QBrush(ink), Qt::ForegroundRole);
    if (paper.isValid())
        setItemData(i, QBrush(paper), Qt::BackgroundRole);
    // A list starts with nothing chosen; the owner chooses.
    if (keepNothingChosen) {
        setCurrentIndex(-1);
        m_unlisted = unlisted;
    }
}

void DropList::addAll(const std::vector<Entry>& entries)
{
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (!items) {
        for (const Entry& e : entries)
            add(e.key, e.text);
        return;
    }
    const bool keepNothingChosen = currentIndex() < 0;
    const QVariant unlisted = m_unlisted;
    QList<QStandardItem*> rows;
    rows.reserve(qsizetype(entries.size()));
    for (const Entry& e : entries) {
        auto* item = new QStandardItem(e.text);
        item->setData(normalKey(e.key), Qt::UserRole);
        rows << item;
    }
    // The root item takes the list as many rows; the model's own appendRow() would take it as the
    // columns of a single row.
    items->invisibleRootItem()->appendRows(rows);
    if (keepNothingChosen) {
        setCurrentIndex(-1);
        m_unlisted = unlisted;
    }
}

void DropList::shareModel(KeyedListModel* entries)
{
    if (model() != entries)
        setModel(entries);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    // setModel() chooses an entry by itself, so the choice is undone here.
    setCurrentIndex(-1);
    m_unlisted = QVariant();
}

void DropList::clearList()
{
    clear();
    // Clearing moves the index to -1 at most, which the handler ignores, so the kept key has to be
    // dropped here.
    m_unlisted = QVariant();
}

QVariant DropList::keyAt(int index) const
{
    return itemData(index, Qt::UserRole);
}

int DropList::findKey(const QVariant& key) const
{
    const QVariant k = normalKey(key);
    // A null key means nothing chosen and matches no entry, not even one stored with a null key.
    if (k.isNull())
        return -1;
    if (auto* keyed = qobject_cast<const KeyedListModel*>(model()))
        return keyed->rowOfKey(k);
    for (int i = 0; i < count(); ++i)
        if (keyAt(i) == k)
            return i;
    return -1;
}

QVariant DropList::value() const
{
    const int i = currentIndex();
    return i >= 0 ? keyAt(i) : m_unlisted;
}

void DropList::setValue(const QVariant& key)
{
    const int i = findKey(key);
    setCurrentIndex(i);
    // Assigned after the index, because choosing a row clears m_unlisted, and because an index
    // that stays at -1 sends no signal that could replace the old key.
    m_unlisted = i >= 0 ? QVariant() : normalKey(key);
}

void DropList::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // Order matters: the frame first, then the paper over the edit field, then the label on top of
    // both.
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const int i = currentIndex();
    if (i >= 0) {
        const QVariant ink = itemData(i, Qt::ForegroundRole);
        const QVariant paper = itemData(i, Qt::BackgroundRole);
        if (paper.isValid()) {
            const QRect field =
                style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
            p.fillRect(field, qvariant_cast<QBrush>(paper));
        }
        if (ink.isValid()) {
            const QColor c = qvariant_cast<QBrush>(ink).color();
            opt.palette.setColor(QPalette::ButtonText, c);
            opt.palette.setColor(QPalette::Text, c);
            opt.palette.setColor(QPalette::WindowText, c);
        }
    }
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}
