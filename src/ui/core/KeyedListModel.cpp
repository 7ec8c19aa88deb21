/*
 * Holds texts with keys, finds a row by its key and finds the rows whose text contains every typed
 * word. Texts are folded once, on loading, and typed words in the same way, so a search needs only
 * substring tests. The keys, texts and folded texts share one row numbering, which setEntries
 * rebuilds together with the key lookup inside one model reset.
 */
#include "ui/core/KeyedListModel.h"

namespace TextSearch {

QString fold(QStringView text)
{
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    // Plain ASCII has nothing to decompose, and lower case equals case folding there.
    if (ascii)
        return text.toString().toLower();
    // Decomposed, an accented letter is its base letter and combining marks.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.toCaseFolded();
}

QStringList words(const QString& typed)
{
    return fold(typed.simplified()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The words must already be folded. They may overlap in the text, so "ma mar" matches "mario"; an
// empty list matches everything.
bool matches(const QString& folded, const QStringList& words)
{
    for (const QString& w : words)
        if (!folded.contains(w))
            return false;
    return true;
}

// Builds a key for comparison byte by byte. The leading kind byte sorts other characters before
// numbers and numbers before letters; the high byte of a character comes first to keep code order.
QByteArray sortKey(QStringView text)
{
    const QString folded = fold(text);
    QByteArray key;
    key.reserve(folded.size() * 3);
    auto put = [&key](char kind, char16_t c) {
        key += kind;
        key += char(c >> 8);
        key += char(c & 0xff);
    };
    for (qsizetype i = 0; i < folded.size();) {
        const QChar c = folded.at(i);
        if (c.isDigit()) {
            qsizetype end = i;
            while (end < folded.size() && folded.at(end).isDigit())
                ++end;
            qsizetype start = i;
            // Leading zeros go but the last digit stays: "007" gives "7" and "000" gives "0".
            while (start + 1 < end && folded.at(start).digitValue() == 0)
                ++start;
            // A longer number is a larger one; equal lengths compare digit by digit.
            key += '\x02';
            // "9" becomes length 1 and "10" length 2, so 9 sorts before 10.
            key += char(std::min<qsizetype>(end - start, 255));
            for (qsizetype d = start; d < end; ++d)
                key += char('0' + folded.at(d).digitValue());
            i = end;
            continue;
        }
        put(c.isLetter() ? '\x03' : '\x01', c.unicode());
        ++i;
    }
    return key;
}

} // namespace TextSearch

namespace {

// Brings keys to one form, so that the text "12" and the number 12 find the same row. A null key
// becomes an invalid one.
QVariant normalKey(const QVariant& key)
{
    if (!key.isValid() || key.isNull())
        return {};
    bool ok = false;
    const qlonglong n = key.toLongLong(&ok);
    return ok ? QVariant(n) : key;
}

} // namespace

KeyedListModel::KeyedListModel(QObject* parent) : QAbstractListModel(parent) {}

void KeyedListModel::setEntries(const std::vector<Entry>& entries)
{
    beginResetModel();
    m_keys.clear();
    m_texts.clear();
    m_folded.clear();
    m_rows.clear();
    m_keys.reserve(entries.size());
    m_texts.reserve(entries.size());
    m_folded.reserve(entries.size());
    m_rows.reserve(qsizetype(entries.size()));
    for (const Entry& e : entries) {
        const QVariant key = normalKey(e.key);
        // The size before push_back is this entry's row. An entry without a key is listed but
        // cannot be looked up, and of two equal keys the later row wins.
        if (key.isValid())
            m_rows.insert(key.toLongLong(), int(m_keys.size()));
        m_keys.push_back(key);
        m_texts.push_back(e.text);
        m_folded.push_back(TextSearch::fold(e.text));
    }
    endResetModel();
}

int KeyedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_keys.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_texts[size_t(index.row())];
    if (role == Qt::UserRole)
        return m_keys[size_t(index.row())];
    return {};
}

int KeyedListModel::rowOfKey(const QVariant& key) const
{
    const QVariant k = normalKey(key);
    if (!k.isValid())
        return -1;
    return m_rows.value(k.toLongLong(), -1);
}

// Rows in `within` must come from the current entries, as they index the folded texts unchecked;
// their order is kept.
std::vector<int> KeyedListModel::narrow(const QString& typed, const std::vector<int>* within) const
{
    const QStringList words = TextSearch::words(typed);
    std::vector<int> rows;
    if (within) {
        for (int r : *within)
            if (TextSearch::matches(m_folded[size_t(r)], words))
                rows.push_back(r);
        return rows;
    }
    for (int r = 0; r < int(m_folded.size()); ++r)
        if (TextSearch::matches(m_folded[size_t(r)], words))
            rows.push_back(r);
    return rows;
}
