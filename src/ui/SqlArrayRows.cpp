/*
 * Stores rows as small cells laid end to end, so a value is found by arithmetic: record times
 * width plus column. Adding a row turns each value into a cell whose kind says where the value
 * lives: in the cell itself, in the text blocks or in the list of other values. Reading goes by
 * that kind to rebuild the value. clear has to come first, since it sets the width that every
 * index depends on; at width 0 nothing is stored.
 */
#include "ui/SqlArrayRows.h"

#include "db/SqliteStatement.h"

#include <QStringDecoder>
#include <cstring>
#include <limits>
#include <sqlite3.h>

SqlArrayRows::SqlArrayRows() = default;
SqlArrayRows::~SqlArrayRows() = default;

void SqlArrayRows::clear(int width)
{
    m_width = width;
    m_cellCount = 0;
    // Swapping with an empty vector also gives back the vector's own storage, which vector::clear
    // would keep.
    std::vector<std::unique_ptr<Cell[]>>().swap(m_cells);
    // Counts as a full block, so the next text opens one before textRoom reaches for the last
    // block of an empty vector.
    m_textsUsed = kCharsPerBlock;
    std::vector<std::unique_ptr<char16_t[]>>().swap(m_texts);
    std::vector<QVariant>().swap(m_others);
}

void SqlArrayRows::push(const Cell& c)
{
    // True at the start and whenever the last block is full: with one block, at 4,096 cells.
    // Adding a block leaves the cells already stored where they are.
    if (m_cellCount == m_cells.size() * kCellsPerBlock)
        m_cells.push_back(std::make_unique_for_overwrite<Cell[]>(kCellsPerBlock));
    cell(m_cellCount++) = c;
}

SqlArrayRows::Cell SqlArrayRows::cellOf(const QVariant& v)
{
    Cell cell;
    cell.integer = 0;
    // Kept for a null too, so that value can return a null of the same type; an invalid value
    // comes back invalid.
    cell.type = v.typeId();
    if (v.isNull())
        return cell;
    switch (cell.type) {
    case QMetaType::LongLong:
        cell.kind = Kind::Integer;
        cell.integer = *static_cast<const qlonglong*>(v.constData());
        return cell;
    case QMetaType::Int:
        cell.kind = Kind::Integer;
        cell.integer = *static_cast<const int*>(v.constData());
        return cell;
    case QMetaType::Double:
        cell.kind = Kind::Real;
        cell.real = *static_cast<const double*>(v.constData());
        return cell;
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        // A variant holding a null QString is not itself null, so it passes the check above and
        // needs its own kind to come back as it was.
        if (s.isNull()) {
            cell.kind = Kind::NullText;
            return cell;
        }
        // A text longer than a block, rare in a list, is kept as the value it is.
        if (s.size() > qsizetype(kCharsPerBlock))
            break;
        const quint32 size = quint32(s.size());
        cell.kind = Kind::Text;
        // Takes no room: textAt answers size 0 without looking at a block, so start 0 holds even
        // when there are none.
        if (size == 0) {
            cell.text = {0, 0};
            return cell;
        }
        char16_t* room = textRoom(size);
        if (!room)
            break;
        std::memcpy(room, s.utf16(), size * sizeof(char16_t));
        keepText(size, cell);
        return cell;
    }
    default:
        break;
    }
    // Reached by types without a kind of their own and by texts that are too long or got no room;
    // the cell holds just the index into m_others.
    cell.kind = Kind::Other;
    cell.other = quint32(m_others.size());
    m_others.push_back(v);
    return cell;
}

char16_t* SqlArrayRows::textRoom(quint32 size)
{
    // A text has to lie whole in one block: with 32,760 characters used, a text of 10 opens a new
    // block and the last 8 places stay unused.
    if (m_textsUsed + size > kCharsPerBlock) {
        // Starts count through all blocks in 32 bits; stopping at 131,071 blocks keeps them in
        // range.
        if (m_texts.size() >= std::numeric_limits<quint32>::max() / kCharsPerBlock)
            return nullptr;
        m_texts.push_back(std::make_unique_for_overwrite<char16_t[]>(kCharsPerBlock));
        m_textsUsed = 0;
    }
    return m_texts.back().get() + m_textsUsed;
}

// Has to follow its textRoom call with no other text between, as both go by m_textsUsed. In the
// third block with 100 characters used, start is 2 * 32,768 + 100 = 65,636.
void SqlArrayRows::keepText(quint32 size, Cell& cell)
{
    cell.kind = Kind::Text;
    cell.type = QMetaType::QString;
    cell.text = {quint32(m_texts.size() - 1) * kCharsPerBlock + m_textsUsed, size};
    m_textsUsed += size;
}

int SqlArrayRows::appendFrom(const SqliteStatement& statement)
{
    sqlite3_stmt* s = statement.handle();
    for (int c = 0; c < m_width; ++c) {
        Cell cell;
        cell.integer = 0;
        switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER:
            cell.type = QMetaType::LongLong;
            cell.kind = Kind::Integer;
            cell.integer = sqlite3_column_int64(s, c);
            break;
        case SQLITE_NULL:
            // As Qt's driver gives it: a null text.
            cell.type = QMetaType::QString;
            break;
        case SQLITE_TEXT: {
            // Most texts are read from their UTF-8 into the texts' blocks at once; one
            // that Qt's driver would read otherwise is read as it reads it.
            const QByteArrayView stored(reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                        sqlite3_column_bytes(s, c));
            if (stored.isEmpty()) {
                cell.type = QMetaType::QString;
                cell.kind = Kind::Text;
                cell.text = {0, 0};
                break;
            }
            // UTF-8 never decodes to more UTF-16 units than it has bytes (é is two bytes, one
            // unit), so the byte count is room enough. keepText then claims just the units
            // written, and the rest goes to the next text.
            char16_t* room =
                stored.size() <= qsizetype(kCharsPerBlock) && SqliteStatement::readsAsStored(stored)
                    ? textRoom(quint32(stored.size()))
                    : nullptr;
            if (room) {
                // Stateless: each text is whole.
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                QChar* end = utf8.appendToBuffer(reinterpret_cast<QChar*>(room), stored);
                keepText(quint32(end - reinterpret_cast<QChar*>(room)), cell);
            } else
                cell = cellOf(statement.value(c));
            break;
        }
        default:
            cell = cellOf(statement.value(c));
            break;
        }
        push(cell);
    }
    return count() - 1;
}

int SqlArrayRows::append(const QVariantList& values)
{
    for (int c = 0; c < m_width; ++c)
        push(cellOf(c < values.size() ? values[c] : QVariant()));
    return count() - 1;
}

void SqlArrayRows::replace(int record, const QVariantList& values)
{
    // Cells are overwritten in place, so the record keeps its index and its neighbours are
    // untouched.
    for (int c = 0; c < m_width; ++c)
        cell(size_t(record) * size_t(m_width) + size_t(c)) =
            cellOf(c < values.size() ? values[c] : QVariant());
}

QVariant SqlArrayRows::value(int record, int column) const
{
    const Cell& c = cell(record, column);
    switch (c.kind) {
    case Kind::Null:
        return QVariant(QMetaType(c.type));
    case Kind::Integer:
        // Both integer types were widened to 64 bits; the kept type tells which one to give back.
        return c.type == QMetaType::Int ? QVariant(int(c.integer)) : QVariant(qlonglong(c.integer));
    case Kind::Real:
        return QVariant(c.real);
    case Kind::Text:
        return QVariant(
            QString(reinterpret_cast<const QChar*>(textAt(c.text.start, c.text.size)), c.text.size));
    case Kind::NullText:
        return QVariant(QString());
    case Kind::Other:
        return m_others[c.other];
    }
    return {};
}

QVariantList SqlArrayRows::values(int record) const
{
    QVariantList out;
    out.reserve(m_width);
    for (int c = 0; c < m_width; ++c)
        out << value(record, c);
    return out;
}

void SqlArrayRows::borrow(int record, QVariantList& row) const
{
    row.resize(m_width);
    for (int c = 0; c < m_width; ++c) {
        QStringView text;
        // Copying such a QString shares the borrowed pointer, not the characters, so a copy lives
        // no longer than the text blocks.
        if (textOf(record, c, text))
            row[c] = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), text.size());
        else
            row[c] = value(record, c);
    }
}

bool SqlArrayRows::textOf(int record, int column, QStringView& text) const
{
    const Cell& c = cell(record, column);
    if (c.kind != Kind::Text)
        return false;
    text = QStringView(textAt(c.text.start, c.text.size), qsizetype(c.text.size));
    return true;
}
