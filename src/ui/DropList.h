#pragma once

#include <QColor>
#include <QComboBox>
#include <QVariant>
#include <vector>

class KeyedListModel;

// A drop-down list of (key, text) entries. Its value is the key of the chosen entry,
// NULL while nothing is chosen. A value set by the program that no entry carries
// (a reference to a deleted row) is kept as the value and shown as no text, so it
// is written back unchanged. Entries may carry their own text and background colour,
// shown both in the open list and in the closed field.
class DropList : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)
public:
    explicit DropList(QWidget* parent = nullptr);

    void add(const QVariant& key, const QString& text, const QColor& ink = QColor(),
             const QColor& paper = QColor());
    // Appends many plain entries at once, as add() would one by one, but with one
    // change of the list instead of one per entry (a game list holds thousands).
    struct Entry
    {
        QVariant key;
        QString text;
    };
    void addAll(const std::vector<Entry>& entries);
    // Shows the entries of a model that other lists share (it stays its owner's);
    // nothing is chosen. The list never measures all its entries.
    void shareModel(KeyedListModel* entries);
    // Removes every entry; the value becomes NULL.
    void clearList();

    QVariant value() const;
    void setValue(const QVariant& key);
    QVariant keyAt(int index) const;
    int findKey(const QVariant& key) const;

    // A not-null list refuses to give a value while nothing is chosen (see accepts()).
    void setNotNull(bool notNull) { m_notNull = notNull; }
    bool isNotNull() const { return m_notNull; }
    bool accepts() const { return !m_notNull || !value().isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariant m_unlisted;
    bool m_notNull = false;
};
