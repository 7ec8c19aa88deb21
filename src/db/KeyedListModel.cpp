#include "db/KeyedListModel.h"
#include "db/ShownText.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace TextSearch {

namespace {

// Decomposed, an accented letter is its base letter and combining marks.
QString foldAny(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.toCaseFolded();
}

// Below this code (Latin-1 and Latin Extended-A, the accents of most titles) no
// character decomposes into a leading mark and every mark one gives is dropped, so
// a text folds character by character, far faster than through its normal form.
constexpr char16_t kFoldedAlone = 0x180;

// Each of those characters folded alone.
const std::array<QString, kFoldedAlone>& foldsAlone()
{
    static const std::array<QString, kFoldedAlone> folds = [] {
        std::array<QString, kFoldedAlone> f;
        for (int c = 0; c < kFoldedAlone; ++c)
            f[size_t(c)] = foldAny(QString(QChar(c)));
        return f;
    }();
    return folds;
}

} // namespace

QString fold(QStringView text)
{
    char16_t widest = 0;
    for (QChar c : text)
        widest = std::max(widest, c.unicode());
    if (widest < 0x80)
        return text.toString().toLower();
    if (widest >= kFoldedAlone)
        return foldAny(text);
    const std::array<QString, kFoldedAlone>& folds = foldsAlone();
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text)
        folded += folds[c.unicode()];
    return folded;
}

QStringList words(const QString& typed)
{
    return fold(typed.simplified()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool matches(QStringView folded, const QStringList& words)
{
    for (const QString& w : words)
        if (w.size() == 1 ? !folded.contains(w.front()) : !folded.contains(w))
            return false;
    return true;
}

namespace {

// Each character is one byte of the key where it can be, so that a key is as short
// as its text and most comparisons end in its first bytes. In byte order: a
// punctuation mark or space (its code), then any other non-letter beyond ASCII,
// then a number, then an ASCII letter, then any other letter. A byte starting a
// character is never zero.
constexpr uchar kOtherAscii = 0x01;  // + the code, 0x00-0x7f
constexpr uchar kOtherWide = 0x81;   // then the code's two bytes
constexpr uchar kNumber = 0x82;      // then the count of digits (at most 255), then the digits
constexpr uchar kLetterAscii = 0x83; // + the code - 'A', 'A'-'z'
constexpr uchar kLetterWide = 0xbd;  // then the code's two bytes

// A run of digits without its leading zeros: a longer number is a larger one,
// equal lengths compare digit by digit.
template <class Digit> char* putNumber(char* out, qsizetype digits, Digit digit)
{
    *out++ = char(kNumber);
    *out++ = char(std::min<qsizetype>(digits, 255));
    for (qsizetype d = 0; d < digits; ++d)
        *out++ = char('0' + digit(d));
    return out;
}

// The key byte of each ASCII character but the digits (0 for those): letters
// folded to lower case.
constexpr std::array<uchar, 128> kAsciiBytes = [] {
    std::array<uchar, 128> bytes{};
    for (int c = 0; c < 128; ++c) {
        const int lower = c >= 'A' && c <= 'Z' ? c + 32 : c;
        if (c >= '0' && c <= '9')
            bytes[size_t(c)] = 0;
        else
            bytes[size_t(c)] =
                lower >= 'a' && lower <= 'z' ? uchar(kLetterAscii + (lower - 'A')) : uchar(kOtherAscii + c);
    }
    return bytes;
}();

// The key of plain ASCII, without folding: digits and letters told by their codes.
// False, with `key` as it was, for a text that is not plain ASCII.
bool appendAsciiKey(QStringView src, QByteArray& key)
{
    const qsizetype base = key.size();
    // A character is one byte, a number two more than its digits.
    key.resize(base + src.size() * 3 + 1);
    char* out = key.data() + base;
    const char16_t* s = src.utf16();
    const qsizetype n = src.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = s[i];
        if (c >= 0x80) {
            key.truncate(base);
            return false;
        }
        if (const uchar b = kAsciiBytes[c]) {
            *out++ = char(b);
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && s[end] >= u'0' && s[end] <= u'9')
            ++end;
        qsizetype start = i;
        while (start + 1 < end && s[start] == u'0')
            ++start;
        out = putNumber(out, end - start, [&](qsizetype d) { return s[start + d] - u'0'; });
        i = end;
    }
    key.truncate(out - key.data());
    return true;
}

} // namespace

void appendSortKey(QStringView text, QByteArray& key)
{
    // ASCII, by far the most common, is folded on the way; anything else first.
    if (appendAsciiKey(text, key))
        return;
    const QString folded = fold(text);
    const QStringView src(folded);
    const qsizetype base = key.size();
    key.resize(base + src.size() * 3 + 1);
    char* out = key.data() + base;
    for (qsizetype i = 0; i < src.size();) {
        const char16_t c = src[i].unicode();
        if (src[i].isDigit()) {
            qsizetype end = i;
            while (end < src.size() && src[end].isDigit())
                ++end;
            qsizetype start = i;
            while (start + 1 < end && src[start].digitValue() == 0)
                ++start;
            const qsizetype digits = end - start;
            const qsizetype used = out - key.data();
            if (key.size() < used + digits + 2 + (src.size() - end) * 3) {
                key.resize(used + digits + 2 + (src.size() - end) * 3);
                out = key.data() + used;
            }
            out = putNumber(out, digits, [&](qsizetype d) { return src[start + d].digitValue(); });
            i = end;
            continue;
        }
        const bool letter = src[i].isLetter();
        if (c < 0x80) {
            *out++ = letter ? char(kLetterAscii + (c - u'A')) : char(kOtherAscii + c);
        } else {
            *out++ = char(letter ? kLetterWide : kOtherWide);
            *out++ = char(c >> 8);
            *out++ = char(c & 0xff);
        }
        ++i;
    }
    key.truncate(out - key.data());
}

QByteArray sortKey(QStringView text)
{
    QByteArray key;
    appendSortKey(text, key);
    return key;
}

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The next piece of an ASCII text as its sort key encodes it: a digit run without
// its leading zeros, or one character with its class.
struct Piece
{
    int kind = 0; // 1 other, 2 number, 3 letter
    char16_t c = 0;
    QStringView digits;
};

Piece next(QStringView s, qsizetype& i)
{
    Piece p;
    const char16_t c = s[i].unicode();
    if (isDigit(c)) {
        qsizetype end = i;
        while (end < s.size() && isDigit(s[end].unicode()))
            ++end;
        qsizetype start = i;
        while (start + 1 < end && s[start] == u'0')
            ++start;
        p.kind = 2;
        p.digits = s.mid(start, end - start);
        i = end;
        return p;
    }
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    p.kind = letter ? 3 : 1;
    p.c = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    ++i;
    return p;
}

} // namespace

bool sortsBefore(QStringView a, QStringView b)
{
    if (!isAscii(a) || !isAscii(b))
        return sortKey(a) < sortKey(b);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const Piece x = next(a, i), y = next(b, j);
        if (x.kind != y.kind)
            return x.kind < y.kind;
        if (x.kind != 2) {
            if (x.c != y.c)
                return x.c < y.c;
            continue;
        }
        // Numbers: the key holds the length first (capped as the key caps it), then the digits.
        const qsizetype lx = std::min<qsizetype>(x.digits.size(), 255),
                        ly = std::min<qsizetype>(y.digits.size(), 255);
        if (lx != ly)
            return lx < ly;
        const qsizetype n = std::min(x.digits.size(), y.digits.size());
        for (qsizetype k = 0; k < n; ++k)
            if (x.digits[k] != y.digits[k])
                return x.digits[k] < y.digits[k];
        if (x.digits.size() != y.digits.size())
            return x.digits.size() < y.digits.size();
    }
    return a.size() - i < b.size() - j;
}

} // namespace TextSearch

QVariant KeyedListModel::normalKey(const QVariant& key)
{
    if (!key.isValid() || key.isNull())
        return {};
    bool ok = false;
    const qlonglong n = key.toLongLong(&ok);
    return ok ? QVariant(n) : key;
}

KeyedListModel::KeyedListModel(QObject* parent) : QAbstractListModel(parent) {}

void KeyedListModel::setEntries(const std::vector<Entry>& entries)
{
    beginResetModel();
    m_keys.clear();
    m_texts.clear();
    m_folded.clear();
    m_foldedStart.assign(1, 0);
    m_rows.clear();
    m_keys.reserve(entries.size());
    m_texts.reserve(entries.size());
    m_foldedStart.reserve(entries.size() + 1);
    m_rows.reserve(qsizetype(entries.size()));
    for (const Entry& e : entries) {
        const QVariant key = normalKey(e.key);
        if (key.isValid())
            m_rows.insert(key.toLongLong(), int(m_keys.size()));
        m_keys.push_back(key);
        m_texts.push_back(e.text);
        m_folded += TextSearch::fold(e.text);
        m_foldedStart.push_back(m_folded.size());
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
    if (role == Qt::DisplayRole)
        return ShownText::cell(m_texts[size_t(index.row())]);
    if (role == Qt::EditRole)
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

std::vector<int> KeyedListModel::narrow(const QString& typed, const std::vector<int>* within) const
{
    const QStringList words = TextSearch::words(typed);
    std::vector<int> rows;
    if (within) {
        for (int r : *within)
            if (TextSearch::matches(folded(r), words))
                rows.push_back(r);
        return rows;
    }
    const int count = int(m_texts.size());
    if (words.isEmpty()) {
        rows.resize(size_t(count));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    // The first word is looked for in the whole block: each place it is found names
    // its entry, which is then checked for the other words; the search goes on
    // after that entry.
    const QString& first = words.front();
    const QStringList others = words.mid(1);
    qsizetype from = 0;
    int r = 0;
    while (r < count) {
        const qsizetype at =
            first.size() == 1 ? m_folded.indexOf(first.front(), from) : m_folded.indexOf(first, from);
        if (at < 0)
            break;
        r = int(std::upper_bound(m_foldedStart.begin() + r, m_foldedStart.end(), at) -
                m_foldedStart.begin()) -
            1;
        const qsizetype end = m_foldedStart[size_t(r) + 1];
        if (at + first.size() > end) {
            // Found across the end of an entry: not in it.
            from = at + 1;
            continue;
        }
        if (TextSearch::matches(folded(r), others))
            rows.push_back(r);
        from = end;
        ++r;
    }
    return rows;
}
