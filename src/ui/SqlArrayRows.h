#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

class SqliteStatement;

// The rows a list read, each the key and the stored value of every shown column,
// kept in a few blocks whatever their number: the cells, the texts one after the
// other, and the rare value of another type. A list of tens of thousands of rows is
// then read without an allocation of its own a row and freed in one go, where a list
// of values a row cost an allocation or two a row both ways. The blocks are of a
// fixed size, small enough for the allocator to keep for the next list rather than
// give back to the system, and never copied as they fill.
//
// A record, once appended, keeps its index until the rows are cleared; replacing
// its values appends their texts anew (the old ones stay unused until then).
class SqlArrayRows
{
public:
    SqlArrayRows();
    ~SqlArrayRows();
    SqlArrayRows(const SqlArrayRows&) = delete;
    SqlArrayRows& operator=(const SqlArrayRows&) = delete;

    // Forgets every record and gives back their memory; each record will hold `width` values.
    void clear(int width);
    int width() const { return m_width; }
    int count() const { return m_width > 0 ? int(m_cellCount / size_t(m_width)) : 0; }

    // A record of `width` values (missing ones are invalid); its index.
    int append(const QVariantList& values);
    // The values of a statement's current row, its first `width` columns.
    template <class Query> int appendFrom(const Query& query)
    {
        for (int c = 0; c < m_width; ++c)
            push(cellOf(query.value(c)));
        return count() - 1;
    }
    // The current row of a statement run straight on SQLite, its first `width` columns,
    // each value as Qt's driver gives it; texts go from their UTF-8 into the blocks
    // without a string of their own.
    int appendFrom(const SqliteStatement& statement);
    void replace(int record, const QVariantList& values);

    // A value as it was given: the same type, null with the type it had.
    QVariant value(int record, int column) const;
    QVariantList values(int record) const;
    // The same values put into `row`, their texts borrowed rather than copied: valid
    // only until the rows change, for a look at each record in turn.
    void borrow(int record, QVariantList& row) const;
    // The text of a cell holding text, without a copy: valid until the rows change.
    // False for any other value (null included).
    bool textOf(int record, int column, QStringView& text) const;

private:
    enum class Kind : quint8 { Null, Integer, Real, Text, NullText, Other };
    struct Cell
    {
        union {
            qint64 integer;
            double real;
            struct
            {
                quint32 start, size; // in the texts, as if their blocks were one
            } text;
            quint32 other;
        };
        int type = 0; // the value's QMetaType id
        Kind kind = Kind::Null;
    };
    // 4,096 cells of 16 bytes, 32,768 characters: 64 KiB a block.
    static constexpr size_t kCellsPerBlock = 4096;
    static constexpr quint32 kCharsPerBlock = 32768;

    Cell cellOf(const QVariant& value);
    // Room for a text of up to `size` characters (1 or more) in the last text block, a
    // new one when it has too little; nullptr when the texts can take no more blocks.
    char16_t* textRoom(quint32 size);
    // The text of `size` characters just written into that room, made the cell's.
    void keepText(quint32 size, Cell& cell);
    void push(const Cell& cell);
    Cell& cell(size_t index) { return m_cells[index / kCellsPerBlock][index % kCellsPerBlock]; }
    const Cell& cell(int record, int column) const
    {
        const size_t index = size_t(record) * size_t(m_width) + size_t(column);
        return m_cells[index / kCellsPerBlock][index % kCellsPerBlock];
    }
    const char16_t* textAt(quint32 start, quint32 size) const
    {
        return size == 0 ? u"" : m_texts[start / kCharsPerBlock].get() + start % kCharsPerBlock;
    }

    int m_width = 0;
    size_t m_cellCount = 0;
    std::vector<std::unique_ptr<Cell[]>> m_cells;
    // Characters used in the last text block; a text never spans two.
    quint32 m_textsUsed = kCharsPerBlock;
    std::vector<std::unique_ptr<char16_t[]>> m_texts;
    std::vector<QVariant> m_others;
};
