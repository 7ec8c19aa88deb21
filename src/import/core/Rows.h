#pragma once

#include "import/core/CsvReader.h"
#include "import/core/Mapping.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QString>
#include <QVariant>
#include <array>
#include <bitset>
#include <memory>
#include <vector>

// The boards of a file, one row at a time, as the fields of a board in words: the rows
// of a CSV file through a column mapping, or the boards of VESK's own JSON export with
// their logs and pictures.
namespace BoardImport {

struct LogEntry
{
    bool analysis = true;
    QVariant date; // as stored ("2012-03-07 10:00:00"), or NULL
    QString comment;
    bool finished = false;
    int parent = -1; // index of the entry it hangs under in Row::log, -1 for none
};

struct PictureFile
{
    QVariant label; // NULL or a text
    QString path;
};

struct Row
{
    qint64 line = 0; // the line of a CSV row, the place of a JSON board (from 1)
    std::array<QString, FieldCount> value;
    std::bitset<FieldCount> has; // the fields the file gives
    // Log and pictures of a JSON board, the log in stored order (ACTION_DATE, then ID).
    std::vector<LogEntry> log;
    std::vector<PictureFile> pictures;
};

class RowSource
{
public:
    virtual ~RowSource() = default;
    // The next row; false at the end or when the file is refused (error() says why).
    virtual bool next(Row& row) = 0;
    virtual QString error() const = 0;
    // How far the reading got, of total(), for a progress bar.
    virtual qint64 done() const = 0;
    virtual qint64 total() const = 0;
};

// The rows of a CSV file after its heading row. A text that VESK's export guarded with
// a leading "'" (one starting "=", "+", "-", "@", a tab or a carriage return) gets it off.
class CsvRows : public RowSource
{
    Q_DECLARE_TR_FUNCTIONS(BoardImport::CsvRows)
public:
    CsvRows(const QString& path, const TextFormat& format, const Mapping& mapping);
    bool next(Row& row) override;
    QString error() const override;
    qint64 done() const override { return m_rows; }
    qint64 total() const override { return 0; }
    const QStringList& headings() const { return m_headings; }

private:
    CsvReader m_reader;
    Mapping m_mapping;
    QStringList m_headings;
    QStringList m_fields;
    qint64 m_rows = 0;
    bool m_started = false;
    QString m_path;
    QString m_error;
};

// The boards of VESK's JSON export: the file is checked whole when opened (its shape,
// its log trees, each picture's file in the pictures folder beside it), so that a file
// that is not VESK's export is refused before anything is written.
class JsonRows : public RowSource
{
    Q_DECLARE_TR_FUNCTIONS(BoardImport::JsonRows)
public:
    explicit JsonRows(const QString& path);
    ~JsonRows() override;
    bool ok() const { return m_error.isEmpty(); }
    bool next(Row& row) override;
    QString error() const override { return m_error; }
    qint64 done() const override { return m_next; }
    qint64 total() const override { return m_list.size(); }
    int pictureCount() const { return m_pictureCount; }

    static constexpr qint64 kMaxFileBytes = 32LL * 1024 * 1024;

private:
    bool fail(const QString& why);
    // The board at `index` as a row; false when it is not one of the export's (error() says why).
    bool board(qsizetype index, Row& row);
    QJsonArray m_list;
    QString m_folder, m_folderName, m_canonicalFolder;
    qsizetype m_next = 0;
    int m_pictureCount = 0;
    QString m_path;
    QString m_error;
};

} // namespace BoardImport
