#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <vector>

// Typed-word search over shown texts: a text matches when it contains every typed
// word, in any order, letter case and accents aside.
namespace TextSearch {

// The form texts are compared in: case-folded, accents taken off.
QString fold(QStringView text);
// The folded words of what was typed.
QStringList words(const QString& typed);
bool matches(QStringView folded, const QStringList& words);
// A key whose byte order is the order a list sorts texts in: letter case and
// accents aside, numbers by their value, punctuation before digits before
// letters. Built once per text, it makes sorting tens of thousands of rows cheap.
QByteArray sortKey(QStringView text);
// The same key added at the end of `key`: many texts' keys in one block.
void appendSortKey(QStringView text, QByteArray& key);
// The order of the sort keys, without building them (cheaper for plain ASCII).
bool sortsBefore(QStringView a, QStringView b);

} // namespace TextSearch

// The entries of a drop-down list, (key, text), as a model that many lists can
// share, so that a list of tens of thousands is built once rather than at every
// opening of a window. Finds a key's row without scanning and narrows the entries
// to those matching typed words.
class KeyedListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Entry
    {
        QVariant key;
        QString text;
    };
    // Keys are row IDs: compared as integers whatever integer type the database gave.
    static QVariant normalKey(const QVariant& key);

    explicit KeyedListModel(QObject* parent = nullptr);

    void setEntries(const std::vector<Entry>& entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int rowOfKey(const QVariant& key) const;
    QVariant key(int row) const { return m_keys[size_t(row)]; }
    const QString& text(int row) const { return m_texts[size_t(row)]; }

    // The rows whose text matches `typed` (TextSearch), in list order; only among
    // `within` when given (a narrowing of a shorter typed text).
    std::vector<int> narrow(const QString& typed, const std::vector<int>* within = nullptr) const;

private:
    std::vector<QVariant> m_keys;
    std::vector<QString> m_texts;
    QStringView folded(int row) const
    {
        return QStringView(m_folded).mid(m_foldedStart[size_t(row)],
                                         m_foldedStart[size_t(row) + 1] - m_foldedStart[size_t(row)]);
    }
    // Every entry's folded text, one after the other, and where each starts: the
    // first typed word is looked for in the whole block at once.
    QString m_folded;
    std::vector<qsizetype> m_foldedStart{0};
    QHash<qlonglong, int> m_rows;
};
