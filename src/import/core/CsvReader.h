#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>

// Reading a spreadsheet's CSV file as it comes: RFC 4180 quoting (line breaks inside
// quotes included), a separator of its own, one of the encodings spreadsheets write.
// The file is read in pieces, so a file of any size takes little memory; every
// field, row and count is bounded, so a hostile file is refused instead.
namespace BoardImport {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };
QString encodingName(TextEncoding encoding);

struct TextFormat
{
    TextEncoding encoding = TextEncoding::Utf8;
    char16_t separator = u',';
};
QString separatorName(char16_t separator);

struct CsvLimits
{
    int maxColumns = 1000;
    qsizetype maxFieldChars = 1 << 20;
    qsizetype maxRowChars = 4 << 20;
    qint64 maxRows = 2'000'000;
};

// What a file is, from its bytes: a byte-order mark tells UTF-8 or UTF-16; other
// bytes are UTF-8 when they all decode as such and Windows-1252 otherwise. The
// separator is the one of `,` `;` and tab that splits the first lines into the
// same number of fields. Refuses what is not text (NUL bytes, control characters).
struct Detected
{
    bool ok = false;
    QString error;
    TextFormat format;
    bool byteOrderMark = false;
};
Detected detect(const QString& path);

class CsvReader
{
    Q_DECLARE_TR_FUNCTIONS(BoardImport::CsvReader)
public:
    CsvReader(const QString& path, const TextFormat& format, const CsvLimits& limits = {});
    // Reads from a device the caller keeps open (the first bytes of a file, a test's buffer).
    CsvReader(QIODevice* device, const QString& name, const TextFormat& format, const CsvLimits& limits = {});
    ~CsvReader();

    // The next row's fields; false at the end of the file or when it is refused
    // (then error() says why, naming the file and the line). Empty lines are passed over.
    bool next(QStringList& fields);
    const QString& error() const { return m_error; }
    // The line the last row began on, counted from 1.
    qint64 line() const { return m_rowLine; }
    qint64 bytesRead() const;
    qint64 size() const;

private:
    bool fill();
    bool fail(const QString& why, qint64 line);
    void decode(const QByteArray& bytes, bool last);

    std::unique_ptr<QIODevice> m_owned;
    QIODevice* m_device = nullptr;
    QString m_name;
    TextFormat m_format;
    CsvLimits m_limits;
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    QString m_text;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_started = false;
    qint64 m_line = 1;
    qint64 m_rowLine = 0;
    qint64 m_rows = 0;
    QString m_error;
};

} // namespace BoardImport
