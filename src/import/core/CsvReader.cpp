/*
 * Turns the bytes of a CSV file into rows of fields, and works out a file's encoding and
 * separator. CsvReader::next() takes characters from m_text; when they run out, fill() reads
 * another piece from the device and Decoder appends its text, so rows come out without the whole
 * file being loaded first. A failure in decoding or parsing ends in m_error with a line number,
 * and from then on next() gives no more rows. detect() judges the encoding from the bytes and then
 * tries a CsvReader with each separator on the first piece.
 */
#include "import/core/CsvReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <array>

namespace BoardImport {

namespace {

// The size of one read, and also how much of the file detect() examines for a byte order mark,
// zero bytes and the separator.
constexpr qint64 kChunk = 64 * 1024;

// The characters Windows-1252 puts at 0x80..0x9F; 0 marks the five bytes it leaves undefined.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The offset of the first byte that breaks UTF-8, or -1; a sequence cut by the end of
// the bytes counts as whole unless `last`.
qsizetype firstBadUtf8(const QByteArray& bytes, bool last)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        // The length comes from the lead byte. 0xC0 and 0xC1 could only begin overlong forms and
        // bytes above 0xF4 lie past the end of Unicode, so they give 0, as does a stray
        // continuation byte.
        int length = c < 0x80                          ? 1
                     : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2
                     : (c & 0xF0) == 0xE0              ? 3
                     : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 4
                                                       : 0;
        if (length == 0)
            return i;
        for (int k = 1; k < length; ++k) {
            // Only the last sequence can run past the end. If more bytes follow, it is no error
            // yet: the caller puts these bytes before the next piece and they are tested again.
            if (i + k >= n)
                return last ? i : -1;
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
        }
        // The first two bytes suffice for the range. E0 80 gives 0, an overlong form; E0 A0 gives
        // 0x800, the lowest allowed; ED A0 gives 0xD800, a surrogate, which UTF-8 excludes.
        if (length == 3) {
            const unsigned v = ((c & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6);
            if (v < 0x800 || (v >= 0xD800 && v < 0xE000))
                return i;
        } else if (length == 4) {
            // Likewise F0 90 gives 0x10000, the lowest allowed, and F4 90 gives 0x110000, past the
            // last code point.
            const unsigned v = ((c & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12);
            if (v < 0x10000 || v > 0x10FFFF)
                return i;
        }
        i += length;
    }
    return -1;
}

// The bytes at the end that begin a UTF-8 sequence the bytes do not finish.
qsizetype incompleteTail(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    // Steps back over continuation bytes to the lead byte. An end of E2 82 has its lead 2 back and
    // needs 3 bytes, so 2 are returned; with E2 82 AC the sequence is whole and the result is 0.
    // Three steps are enough, as a sequence has at most 4 bytes.
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const unsigned char c = uchar(bytes[n - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// Counts line feeds, so a CR LF pair is one line.
qint64 countLines(const char* p, qsizetype n)
{
    qint64 lines = 0;
    for (qsizetype i = 0; i < n; ++i)
        lines += p[i] == '\n';
    return lines;
}

// Tab, line feed and carriage return belong to normal CSV text; the other characters below 0x20,
// zero included, are taken as a sign that the file is not text.
bool isControl(char16_t c)
{
    return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
}

} // namespace

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    }
    return {};
}

QString separatorName(char16_t separator)
{
    switch (separator) {
    case u',':
        return QCoreApplication::translate("BoardImport", "Comma");
    case u';':
        return QCoreApplication::translate("BoardImport", "Semicolon");
    case u'\t':
        return QCoreApplication::translate("BoardImport", "Tab");
    }
    // A separator other than the three offered ones is shown as the character itself.
    return QString(QChar(separator));
}

// Bytes to text, piece by piece, with the place of the first byte that does not decode.
struct CsvReader::Decoder
{
    TextEncoding encoding;
    QStringDecoder qt;
    QByteArray pending; // the start of a UTF-8 sequence cut by a piece's end
    bool first = true;
    qint64 lines = 0;   // line breaks in the bytes decoded so far
    qint64 badLine = 0; // set when the bytes do not decode

    explicit Decoder(TextEncoding e)
        : encoding(e), qt(e == TextEncoding::Utf16LE   ? QStringConverter::Utf16LE
                          : e == TextEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                       : QStringConverter::Utf8)
    {
    }

    // Appends the text of `bytes` to `out`; false when they do not decode.
    bool decode(QByteArray bytes, bool last, QString& out)
    {
        // The byte order mark is no data, and it is looked for just once, in the first piece that
        // holds bytes.
        if (first && encoding == TextEncoding::Utf8 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        first = first && bytes.isEmpty();
        switch (encoding) {
        case TextEncoding::Utf8: {
            bytes.prepend(pending);
            pending.clear();
            const qsizetype bad = firstBadUtf8(bytes, last);
            if (bad >= 0) {
                badLine = lines + countLines(bytes.constData(), bad) + 1;
                return false;
            }
            qsizetype whole = bytes.size();
            if (!last) {
                // A sequence cut by the piece's end waits for the next piece.
                const qsizetype tail = incompleteTail(bytes);
                pending = bytes.right(tail);
                whole -= tail;
            }
            lines += countLines(bytes.constData(), whole);
            out += QString::fromUtf8(bytes.constData(), whole);
            return true;
        }
        case TextEncoding::Windows1252: {
            // One byte becomes one character, so the space is made at once and filled in place.
            // Outside 0x80..0x9F the byte's value is the character's own; within it the table
            // decides, so 0x80 becomes 0x20AC.
            const qsizetype start = out.size();
            out.resize(start + bytes.size());
            char16_t* d = reinterpret_cast<char16_t*>(out.data()) + start;
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const unsigned char c = uchar(bytes[i]);
                char16_t u = c;
                if (c >= 0x80 && c < 0xA0) {
                    u = kHigh1252[c - 0x80];
                    if (u == 0) {
                        badLine = lines + countLines(bytes.constData(), i) + 1;
                        return false;
                    }
                }
                d[i] = u;
            }
            lines += countLines(bytes.constData(), bytes.size());
            return true;
        }
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: {
            const qsizetype start = out.size();
            out += qt.decode(bytes);
            // A lone half of a surrogate pair is no character.
            const qsizetype end = out.size();
            for (qsizetype i = start; i < end; ++i) {
                const QChar c = out[i];
                if (c == u'\n')
                    ++lines;
                const bool lone =
                    (c.isHighSurrogate() && (i + 1 < end ? !out[i + 1].isLowSurrogate() : last)) ||
                    (c.isLowSurrogate() && (i == 0 || !out[i - 1].isHighSurrogate()));
                // Qt's decoder writes the replacement character for what it can't convert, so
                // finding one counts as a failure.
                if (lone || c == QChar::ReplacementCharacter) {
                    badLine = lines + 1;
                    return false;
                }
            }
            // An odd byte at the end is half a UTF-16 unit.
            if (last && (qt.hasError() || bytes.size() % 2 != 0)) {
                badLine = lines + 1;
                return false;
            }
            return true;
        }
        }
        return false;
    }
};

// A file that can't be opened is noted in m_error, so the first next() returns false; a
// constructor has no result to tell it by.
CsvReader::CsvReader(const QString& path, const TextFormat& format, const CsvLimits& limits)
    : m_owned(std::make_unique<QFile>(path)), m_device(m_owned.get()), m_name(path), m_format(format),
      m_limits(limits), m_decoder(std::make_unique<Decoder>(format.encoding))
{
    if (!m_owned->open(QIODevice::ReadOnly))
        m_error = tr("The file %1 can't be read.").arg(path);
}

// The device is not owned: it has to be open already and to outlive the reader. The name serves
// only the error messages.
CsvReader::CsvReader(QIODevice* device, const QString& name, const TextFormat& format,
                     const CsvLimits& limits)
    : m_device(device), m_name(name), m_format(format), m_limits(limits),
      m_decoder(std::make_unique<Decoder>(format.encoding))
{
}

// Defined here because unique_ptr can delete a Decoder only where that type is complete.
CsvReader::~CsvReader() = default;

// Tells how far the device has been read, which runs ahead of the rows handed out, as reading goes
// in pieces.
qint64 CsvReader::bytesRead() const
{
    return m_device ? m_device->pos() : 0;
}

qint64 CsvReader::size() const
{
    return m_device ? m_device->size() : 0;
}

// Returns false so that callers can write "return fail(...)". The error stays set, and next()
// tests it first.
bool CsvReader::fail(const QString& why, qint64 line)
{
    m_error = tr("The file %1 can't be imported: %2 (line %3).").arg(m_name, why, QLocale().toString(line));
    return false;
}

// Drops the used text and moves m_pos to 0, so pointers and offsets into m_text no longer hold
// after a call. True doesn't promise new characters: a piece may hold just the start of a UTF-8
// sequence.
bool CsvReader::fill()
{
    if (m_eof)
        return false;
    m_text.remove(0, m_pos);
    m_pos = 0;
    const QByteArray bytes = m_device->read(kChunk);
    // An empty read is still passed to the decoder as the last piece, since that call is what
    // reports a sequence the file never finishes.
    m_eof = bytes.isEmpty() || m_device->atEnd();
    if (!m_decoder->decode(bytes, m_eof, m_text))
        return fail(tr("its text is not %1").arg(encodingName(m_format.encoding)), m_decoder->badLine);
    return true;
}

// Reads one row, character by character at the decisions and in runs between them. Quoted fields
// may hold separators and line breaks, and a doubled quote stands for one: a;"b""c" gives a and
// b"c. False means the end of the file or an error; m_error tells which.
bool CsvReader::next(QStringList& fields)
{
    fields.clear();
    if (!m_error.isEmpty())
        return false;
    QString field;
    bool inQuotes = false;
    // Tells a row with empty content from an empty line: a lone pair of quotes is a row with one
    // empty field, a blank line is no row.
    bool any = false;
    qint64 quoteLine = 0;
    const char16_t sep = m_format.separator;
    m_rowLine = m_line;
    qsizetype rowChars = 0;
    // Closes the current field. The limit is tested after appending, so a limit of 10 columns
    // fails at the eleventh.
    auto push = [&] {
        rowChars += field.size();
        fields.append(field);
        field.clear();
        return fields.size() <= m_limits.maxColumns ||
               fail(tr("a row of more than %1 columns").arg(QLocale().toString(m_limits.maxColumns)),
                    m_rowLine);
    };
    // Makes the character at m_pos + ahead available; false at the end of the file.
    auto have = [&](qsizetype ahead) {
        // A loop, because one fill() may add no characters. False also comes from a decoding
        // error, so callers look at m_error before they take it as the end.
        while (m_pos + ahead >= m_text.size())
            if (!fill())
                return false;
        return true;
    };
    for (;;) {
        if (!have(0)) {
            if (!m_error.isEmpty())
                return false;
            if (inQuotes)
                return fail(tr("a quote is never closed"), quoteLine);
            if (!any && fields.isEmpty() && field.isEmpty())
                return false;
            // The last row needs no line break: a file ending in "a," gives a and an empty field.
            if (!push())
                return false;
            break;
        }
        // Fetched again in each round, as have() may have moved or replaced the text.
        const char16_t* text = reinterpret_cast<const char16_t*>(m_text.constData());
        const qsizetype size = m_text.size();
        const char16_t c = text[m_pos];
        if (inQuotes) {
            if (c == u'"') {
                // The second quote may be in the next piece, which have(1) then fetches; m_pos is
                // read again afterwards because fill() changes it.
                if (have(1) && m_text[m_pos + 1] == u'"') {
                    field += u'"';
                    m_pos += 2;
                } else {
                    // The quote counts as closing at the end of the file too, but not when the
                    // next piece failed to decode.
                    if (!m_error.isEmpty())
                        return false;
                    inQuotes = false;
                    ++m_pos;
                }
                continue;
            }
            qsizetype end = m_pos;
            while (end < size && text[end] != u'"') {
                if (text[end] == u'\n')
                    ++m_line;
                else if (isControl(text[end]))
                    return fail(tr("a control character, so it is no text file"), m_line);
                ++end;
            }
            field.append(QStringView(text + m_pos, end - m_pos));
            m_pos = end;
        } else if (c == sep) {
            any = true;
            ++m_pos;
            if (!push())
                return false;
            continue;
        } else if (c == u'\n' || c == u'\r') {
            ++m_pos;
            // When the carriage return is the last character of a piece, have(0) fetches the next
            // one, so a CR LF split between them is still one line break.
            if (c == u'\r' && have(0) && m_text[m_pos] == u'\n')
                ++m_pos;
            if (!m_error.isEmpty())
                return false;
            ++m_line;
            if (!any && fields.isEmpty() && field.isEmpty()) {
                m_rowLine = m_line; // an empty line
                continue;
            }
            if (!push())
                return false;
            break;
        } else if (c == u'"' && field.isEmpty()) {
            // A quote opens a quoted field only at the field's start; in 3"x it is an ordinary
            // character.
            inQuotes = true;
            any = true;
            quoteLine = m_line;
            ++m_pos;
        } else {
            any = true;
            qsizetype end = m_pos;
            // The run also stops where the loaded text ends; the next round appends the rest to
            // the same field.
            while (end < size) {
                const char16_t d = text[end];
                if (d == sep || d == u'\n' || d == u'\r' || (d == u'"' && end == m_pos && field.isEmpty()))
                    break;
                if (isControl(d))
                    return fail(tr("a control character, so it is no text file"), m_line);
                ++end;
            }
            if (end == m_pos)
                ++end; // a quote inside an unquoted field is taken as it is
            field.append(QStringView(text + m_pos, end - m_pos));
            m_pos = end;
        }
        // Tested while the field is still growing, so an overlong one is refused before its end is
        // reached. rowChars holds the finished fields, without separators.
        if (rowChars + field.size() > m_limits.maxRowChars)
            return fail(
                tr("a row of more than %1 characters").arg(QLocale().toString(qint64(m_limits.maxRowChars))),
                m_rowLine);
        if (field.size() > m_limits.maxFieldChars)
            return fail(tr("a field of more than %1 characters")
                            .arg(QLocale().toString(qint64(m_limits.maxFieldChars))),
                        inQuotes ? quoteLine : m_line);
    }
    // Empty lines are not counted here, as they never get this far.
    if (++m_rows > m_limits.maxRows)
        return fail(tr("more than %1 rows").arg(QLocale().toString(m_limits.maxRows)), m_rowLine);
    return true;
}

// A byte order mark settles the encoding at once. Without one, the file is read until a byte
// breaks UTF-8, which makes it Windows-1252, or to its end. Only a file that can't be opened or
// has a zero byte in the first piece, with no mark, is refused; an empty one passes as UTF-8.
Detected detect(const QString& path)
{
    Detected d;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        d.error = QCoreApplication::translate("BoardImport", "The file %1 can't be read.").arg(path);
        return d;
    }
    const QByteArray head = file.read(kChunk);
    if (head.startsWith("\xEF\xBB\xBF")) {
        d.format.encoding = TextEncoding::Utf8;
        d.byteOrderMark = true;
    } else if (head.startsWith("\xFF\xFE")) {
        d.format.encoding = TextEncoding::Utf16LE;
        d.byteOrderMark = true;
    } else if (head.startsWith("\xFE\xFF")) {
        d.format.encoding = TextEncoding::Utf16BE;
        d.byteOrderMark = true;
    } else {
        // Zero is valid UTF-8, so without this test a binary file could pass the check below.
        if (head.contains('\0')) {
            d.error =
                QCoreApplication::translate("BoardImport",
                                            "The file %1 can't be imported: it is no text file (line %2).")
                    .arg(path, QLocale().toString(countLines(head.constData(), head.indexOf('\0')) + 1));
            return d;
        }
        // UTF-8 when every byte of the file decodes as such.
        d.format.encoding = TextEncoding::Utf8;
        QByteArray pending;
        QByteArray piece = head;
        for (;;) {
            const bool last = file.atEnd();
            const QByteArray bytes = pending + piece;
            if (firstBadUtf8(bytes, last) >= 0) {
                d.format.encoding = TextEncoding::Windows1252;
                break;
            }
            if (last)
                break;
            // Carries over at most three bytes, so a character split between two reads isn't taken
            // for a bad one.
            pending = bytes.right(incompleteTail(bytes));
            piece = file.read(kChunk);
        }
    }
    // The separator that splits the first lines most evenly.
    int bestScore = -1;
    // Each separator gets its own buffer and reader, starting at the first byte again, and up to
    // 20 rows are counted. A trial that fails only ends its counting.
    for (const char16_t sep : {u',', u';', u'\t'}) {
        QByteArray copy = head;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        TextFormat format = d.format;
        format.separator = sep;
        CsvReader reader(&buffer, path, format);
        QStringList fields;
        std::vector<qsizetype> counts;
        while (counts.size() < 20 && reader.next(fields))
            counts.push_back(fields.size());
        if (counts.empty())
            continue;
        int same = 0;
        for (qsizetype c : counts)
            same += c == counts.front();
        // Agreement with the first row outweighs the number of columns: 20 rows of 5 score 20005,
        // while 19 equal ones of 8 score 19008. The cap at 999 keeps wide rows from making up for
        // one that differs. A single column scores 0, as the separator splits nothing there.
        const int score =
            counts.front() > 1 ? same * 1000 + int(std::min<qsizetype>(counts.front(), 999)) : 0;
        // On a tie the earlier one stays, so the comma wins over the semicolon and the semicolon
        // over the tab.
        if (score > bestScore) {
            bestScore = score;
            d.format.separator = sep;
        }
    }
    d.ok = true;
    return d;
}

} // namespace BoardImport
