#pragma once

#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <vector>

// The rows of the board list: every board, also one whose game, maker, type, state or
// location row is missing (those cells are empty), so that no board becomes unreachable.
namespace BoardList {

// A million boards share a few thousand games, types, states and locations: a row
// holds indexes into the tables of its Rows, each distinct text kept once, and its
// tag as a slice of one buffer of every tag. 32 bytes a row whatever its texts.
struct Row
{
    qint64 id = 0;
    quint32 game = 0; // "maker - game", in texts
    quint32 type = 0;
    quint32 location = 0;
    quint32 colours = 0; // the state's ink and paper
    quint32 tagStart = 0;
    quint32 tagLength = 0;
};

struct Colours
{
    QColor ink; // invalid: no colour
    QColor paper;
};

struct Filter
{
    int state = 0;           // PCB_STATE.ID, 0 for every state
    std::vector<int> faults; // categories that must all be marked present now
    bool ascending = true;   // maker/game order
};

enum Column { GameColumn, TypeColumn, TagColumn, LocationColumn };

class Rows
{
public:
    Rows();

    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    const Row& operator[](size_t i) const { return m_rows[i]; }
    const Row& front() const { return m_rows.front(); }
    std::vector<Row>::const_iterator begin() const { return m_rows.begin(); }
    std::vector<Row>::const_iterator end() const { return m_rows.end(); }

    // The texts of a row's cells; the shared ones are handed out without a copy.
    const QString& game(const Row& r) const { return m_texts[r.game]; }
    const QString& type(const Row& r) const { return m_texts[r.type]; }
    const QString& location(const Row& r) const { return m_texts[r.location]; }
    QStringView tag(const Row& r) const { return QStringView(m_tags).mid(r.tagStart, r.tagLength); }
    QString cell(const Row& r, int column) const;
    const Colours& colours(const Row& r) const { return m_colours[r.colours]; }

    // Puts the rows in the order of `order`, a permutation of their indexes.
    void reorder(const std::vector<int>& order);
    // The order of the rows by the shown text of the column, ignoring case first,
    // stable (rows of identical texts keep their order).
    std::vector<int> sortedOrder(int column, bool ascending) const;

private:
    friend Rows load(const Filter&, QSqlDatabase);
    std::vector<Row> m_rows;
    std::vector<QString> m_texts; // [0] is the empty text
    std::vector<Colours> m_colours;
    QString m_tags;
};

// The "Game" cell: "maker - game", or whichever of the two exists.
QString gameText(const QVariant& maker, const QVariant& game);

// The statement for `filter`; its bound values are, in order, the state (when set) and
// one LIKE pattern per fault category.
QString statement(const Filter& filter);
Rows load(const Filter& filter, QSqlDatabase db = QSqlDatabase::database());

// Deletes the board's log entries, its pictures and its row in one transaction: all or
// nothing. False with the database's error text when something failed.
bool removeBoard(qint64 id, QString* error = nullptr, QSqlDatabase db = QSqlDatabase::database());

} // namespace BoardList
