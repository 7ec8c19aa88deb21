/*
 * Builds the board list: one query, filtered by state and faults, whose result is packed into
 * compact rows. Game, type and location texts and colour pairs are stored once and referred to by
 * index, while tags lie end to end in one buffer. Rows are meaningful only together with these
 * tables, which cell and sortedOrder use; reordering moves the rows and leaves the tables alone. A
 * board is removed together with its actions and pictures.
 */
#include "pcb/core/BoardList.h"

#include "db/Transaction.h"

#include "db/Encodings.h"
#include "pcb/core/FaultSet.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace BoardList {

// The placeholders come in a fixed order, the state and then one per fault, and load() has to bind
// them the same way. The fault column goes last so that the other column numbers stay equal with
// and without it.
QString statement(const Filter& filter)
{
    QString s = "select PCB.ID, MAKER.MAKER_NAME, GAME.GAME_NAME, PCB_STATE.INK, PCB_STATE.PAPER, "
                "PCB_TYPE.LABEL, TAG, LOCATION.LABEL";
    if (!filter.faults.empty())
        s += ", PCB.PCB_FAULT_OPTION";
    // Outer joins keep a board in the list when its game, type, state or location is not set.
    s += " from PCB "
         "left outer join GAME on PCB.GAME_ID = GAME.ID "
         "left outer join MAKER on GAME.MAKER_ID = MAKER.ID "
         "left outer join PCB_TYPE on PCB.PCB_TYPE_ID = PCB_TYPE.ID "
         "left outer join PCB_STATE on PCB.PCB_STATE_ID = PCB_STATE.ID "
         "left outer join LOCATION on PCB.LOCATION_ID = LOCATION.ID "
         "where 1 = 1 ";
    if (filter.state != 0)
        s += "and PCB.PCB_STATE_ID = ? ";
    for (size_t i = 0; i < filter.faults.size(); ++i)
        s += "and PCB.PCB_FAULT_OPTION like ? ";
    // The ID at the end settles ties, so boards of the same game come in a fixed order.
    s += filter.ascending ? "order by MAKER_NAME asc,GAME_NAME asc,PCB.ID asc"
                          : "order by MAKER_NAME desc,GAME_NAME desc,PCB.ID desc";
    return s;
}

// With both names the text is "maker - game"; with one it is that name alone, without the dash,
// and with neither it is empty.
QString gameText(const QVariant& maker, const QVariant& game)
{
    if (!maker.isNull() && !game.isNull())
        return maker.toString() + " - " + game.toString();
    return maker.isNull() ? game.toString() : maker.toString();
}

// Entry 0 of both tables is the empty one, and load() relies on it: empty texts and colourless
// rows get index 0 without a search.
Rows::Rows() : m_texts{QString()}, m_colours{Colours{}} {}

QString Rows::cell(const Row& r, int column) const
{
    switch (column) {
    case GameColumn:
        return game(r);
    case TypeColumn:
        return type(r);
    case TagColumn:
        return tag(r).toString();
    default:
        return location(r);
    }
}

// `order` holds indices into the present rows, as sortedOrder returns them: {2, 0, 1} puts the
// third row first. An index left out would drop its row.
void Rows::reorder(const std::vector<int>& order)
{
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.push_back(m_rows[size_t(i)]);
    m_rows = std::move(sorted);
}

std::vector<int> Rows::sortedOrder(int column, bool ascending) const
{
    // Case counts only between texts that are otherwise equal. Descending order swaps the
    // comparison instead of reversing the result, so rows with equal texts keep their present
    // order both ways.
    const auto before = [ascending](QStringView x, QStringView y) {
        int c = x.compare(y, Qt::CaseInsensitive);
        if (c == 0)
            c = x.compare(y, Qt::CaseSensitive);
        return ascending ? c < 0 : c > 0;
    };
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Tags are not in the shared text table and have no rank, so they are compared directly.
    if (column == TagColumn) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return before(tag(m_rows[size_t(a)]), tag(m_rows[size_t(b)]));
        });
        return order;
    }
    // Each distinct text is compared once, and the rows sorted by its rank. Only
    // identical texts compare equal, so this is the order comparing the rows' own
    // texts would give.
    std::vector<quint32> byText(m_texts.size());
    std::iota(byText.begin(), byText.end(), 0);
    std::sort(byText.begin(), byText.end(),
              [&](quint32 a, quint32 b) { return before(m_texts[a], m_texts[b]); });
    // The rank already contains the direction, which is why the sort below uses a plain "less
    // than". For texts {"", "b", "a"} the ranks are {0, 2, 1} ascending and {2, 0, 1} descending.
    std::vector<quint32> rank(m_texts.size());
    for (quint32 i = 0; i < quint32(byText.size()); ++i)
        rank[byText[i]] = i;
    const auto text = [column](const Row& r) {
        return column == GameColumn ? r.game : column == TypeColumn ? r.type : r.location;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rank[text(m_rows[size_t(a)])] < rank[text(m_rows[size_t(b)])];
    });
    return order;
}

// A statement that fails gives an empty list, the same as one that matches no board.
Rows load(const Filter& filter, QSqlDatabase db)
{
    Rows rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(statement(filter));
    if (filter.state != 0)
        q.addBindValue(filter.state);
    for (int category : filter.faults)
        q.addBindValue(faultSetLikePattern(category));
    if (!q.exec())
        return rows;
    // Only while the rows are read: where each distinct text and pair of colours went.
    QHash<QString, quint32> textIndex{{QString(), 0}};
    const auto intern = [&](const QString& text) {
        if (text.isEmpty())
            return quint32(0);
        const auto found = textIndex.constFind(text);
        if (found != textIndex.constEnd())
            return found.value();
        const quint32 index = quint32(rows.m_texts.size());
        rows.m_texts.push_back(text);
        textIndex.insert(text, index);
        return index;
    };
    // A colour as stored: its number, or none when it reads as no number.
    const auto colourKey = [](const QVariant& v) {
        bool ok = false;
        const int value = v.isNull() ? 0 : v.toInt(&ok);
        // The marker lies outside the range of int, so no stored colour can be mistaken for
        // "none".
        return ok ? qint64(value) : std::numeric_limits<qint64>::min();
    };
    const qint64 none = std::numeric_limits<qint64>::min();
    QHash<std::pair<qint64, qint64>, quint32> coloursIndex{{{none, none}, 0}};
    while (q.next()) {
        if (!filter.faults.empty()) {
            // The pattern narrows the rows; the exact reading of each entry decides.
            const QString faults = q.value(8).toString();
            // A board has to have all of the chosen faults. Rows are dropped before their texts
            // are interned, so the tables hold nothing from them.
            bool all = true;
            for (int category : filter.faults)
                all = all && IsFaultSet(category, faults);
            if (!all)
                continue;
        }
        Row r;
        r.id = q.value(0).toLongLong();
        r.game = intern(gameText(q.value(1), q.value(2)));
        const QVariant ink = q.value(3), paper = q.value(4);
        const std::pair<qint64, qint64> key{colourKey(ink), colourKey(paper)};
        auto colours = coloursIndex.constFind(key);
        if (colours == coloursIndex.constEnd()) {
            // The index is the table's size before the pair is appended, so the insert has to come
            // before push_back.
            colours = coloursIndex.insert(key, quint32(rows.m_colours.size()));
            rows.m_colours.push_back({Encoding::colorFromVariant(ink), Encoding::colorFromVariant(paper)});
        }
        r.colours = colours.value();
        r.type = intern(q.value(5).toString());
        const QString tag = q.value(6).toString();
        // The buffer is addressed by 32 bits: a tag that would not fit stays empty.
        if (quint64(rows.m_tags.size()) + quint64(tag.size()) <= std::numeric_limits<quint32>::max()) {
            // Start and length are taken before appending: tags "A1" and "B22" become "A1B22" with
            // starts 0 and 2 and lengths 2 and 3.
            r.tagStart = quint32(rows.m_tags.size());
            r.tagLength = quint32(tag.size());
            rows.m_tags += tag;
        }
        r.location = intern(q.value(7).toString());
        rows.m_rows.push_back(r);
    }
    // The buffers grew by doubling: what the rows do not use goes back.
    rows.m_rows.shrink_to_fit();
    rows.m_tags.squeeze();
    return rows;
}

bool removeBoard(qint64 id, QString* error, QSqlDatabase db)
{
    return inTransaction(
        [&](QString& why) {
            // Dependent rows go before the board itself, so no action or picture is left naming a
            // deleted board even between the steps. The first failure ends the work and passes on
            // the database's text; an ID without rows counts as success.
            for (const char* statement :
                 {"delete from PCB_ACTION where PCB_ID = ?", "delete from PICTURE where PCB_ID = ?",
                  "delete from PCB where ID = ?"}) {
                QSqlQuery q(db);
                q.prepare(QString::fromLatin1(statement));
                q.addBindValue(id);
                if (!q.exec()) {
                    why = q.lastError().text();
                    return false;
                }
            }
            return true;
        },
        error, db);
}

} // namespace BoardList
