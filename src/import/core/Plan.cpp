/*
 * Turns one row at a time into a verdict and the values to store, working from name tables read
 * out of the database. load() fills those tables and prepares the two queries, so it must succeed
 * before the first plan(). plan() looks for reasons to skip, then creates missing names, then
 * fills BoardValues and, for an update, compares them with the stored board in sameAsStored().
 * Created names join the same tables, so earlier rows affect later ones. m_stored stays open on
 * the board's row from the ID lookup to that comparison, so each early return in between has to
 * finish it.
 */
#include "import/core/Plan.h"

#include "catalogue/core/CatalogueReader.h"
#include "db/Encodings.h"
#include "pcb/core/FaultSet.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlError>
#include <algorithm>
#include <limits>

namespace BoardImport {

namespace {

// Each kind's table and the column that holds its name.
struct NameColumn
{
    const char* table;
    const char* column;
};
// Indexed by NameKind, so the entries must keep the order of that enum: entry 4 is KindLocation
// and gives LOCATION.LABEL.
constexpr NameColumn kColumns[KindCount] = {
    {"MAKER", "MAKER_NAME"}, {"GAME", "GAME_NAME"}, {"PCB_TYPE", "LABEL"}, {"PCB_STATE", "LABEL"},
    {"LOCATION", "LABEL"},   {"ORIGIN", "ORIGIN"},  {"PINOUT", "LABEL"},   {"PCB_FAULT", "LABEL"}};

// A stored NULL reads as empty text here, so a NULL column and an empty cell count as equal and
// cause no update.
bool sameText(const QVariant& stored, const QString& text)
{
    return stored.toString() == text;
}

// With zeroIsNone, NULL and 0 both mean that nothing is selected: a stored NULL equals a key of 0.
// Without it, NULL equals only NULL, so a NULL type and a type key of 0 differ.
bool sameKey(const QVariant& stored, const QVariant& key, bool zeroIsNone)
{
    const qint64 a = stored.isNull() ? 0 : stored.toLongLong();
    const qint64 b = key.isNull() ? 0 : key.toLongLong();
    if (!zeroIsNone && stored.isNull() != key.isNull())
        return false;
    return a == b;
}

} // namespace

QString kindCount(int kind, qint64 n)
{
    // In the order of NameKind, as kind is the index. The macro only marks the texts for
    // translation; the plural form is chosen in translate() below.
    static const char* counts[KindCount] = {QT_TRANSLATE_N_NOOP("BoardImport", "%Ln maker(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln game(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln type(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln state(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln location(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln origin(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln pinout(s)"),
                                            QT_TRANSLATE_N_NOOP("BoardImport", "%Ln fault category(-ies)")};
    // translate() takes the count as an int, so a larger n is capped at the largest int instead of
    // wrapping round. A kind out of range gives an empty text.
    return kind >= 0 && kind < KindCount
               ? QCoreApplication::translate("BoardImport", counts[kind], nullptr,
                                             int(std::min<qint64>(n, std::numeric_limits<int>::max())))
               : QString();
}

QString verdictText(const RowVerdict& v)
{
    QString text;
    switch (v.verdict) {
    case Verdict::New:
        text = QCoreApplication::translate("BoardImport", "New board");
        break;
    case Verdict::Update:
        text = QCoreApplication::translate("BoardImport", "Update of board %1").arg(v.boardId);
        break;
    case Verdict::Unchanged:
        text = QCoreApplication::translate("BoardImport", "Board %1: nothing changes").arg(v.boardId);
        break;
    case Verdict::Skipped:
        text = QCoreApplication::translate("BoardImport", "Skipped: %1").arg(v.reason);
        break;
    }
    // Warnings follow whatever the verdict is: a row whose ID 12 has no board reads "New board; no
    // board 12 to update: added as new".
    for (const QString& w : v.warnings)
        text += QStringLiteral("; ") + w;
    return text;
}

Planner::Planner(QSqlDatabase db, const Options& options, Create create)
    : m_db(db), m_options(options), m_create(std::move(create)), m_stored(db), m_comment(db)
{
}

// Reads the existing names and prepares the queries that plan() binds its values to. It stops at
// the first failure, and the tables may then be only partly filled.
bool Planner::load(QString* error)
{
    if (!Catalogue::existingMakers(m_db, &m_names[KindMaker], error) ||
        !Catalogue::existingGames(m_db, &m_games, error))
        return false;
    // Fills the by-name table that serves rows without a maker. Several makers can have a game of
    // the same name; the lowest ID wins whatever order the hash is walked in, so IDs 9 and 4 give
    // 4.
    for (auto it = m_games.constBegin(); it != m_games.constEnd(); ++it) {
        auto at = m_names[KindGame].find(it.key().second);
        if (at == m_names[KindGame].end() || at.value() > it.value())
            m_names[KindGame].insert(it.key().second, it.value());
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Makers and games are loaded above, so this starts at KindType. min(ID) makes the oldest key
    // stand for a label that occurs more than once.
    for (int kind = KindType; kind < KindCount; ++kind) {
        // Fixed names of this program's tables, never text from the file.
        const QString statement =
            QStringLiteral("select min(ID), %2 from %1 where %2 is not null group by %2")
                .arg(QLatin1String(kColumns[kind].table), QLatin1String(kColumns[kind].column));
        if (!q.exec(statement)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        while (q.next())
            m_names[kind].insert(q.value(1).toString(), q.value(0).toLongLong());
    }
    // The categories are read a second time as a list, because faultSet() needs each one with its
    // ID and in label order, including those a row does not tick.
    if (!q.exec("select ID, LABEL from PCB_FAULT order by LABEL")) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    while (q.next())
        m_faults.emplace_back(q.value(0).toInt(), q.value(1).toString());
    m_stored.setForwardOnly(true);
    m_comment.setForwardOnly(true);
    // sameAsStored() reads these columns by their position, so a change to their order or number
    // has to be made there too.
    return m_stored.prepare(
               "select GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, LOCATION_ID, ORIGIN_ID, "
               "LAST_TEST_DATE, ROM_NAME, SECTION, CRC_32, FLUKE_SIG, PINOUT_ID, PCB_ORIGIN_FAULT_OPTION "
               "from PCB where ID = ?") &&
           m_comment.prepare(
               "select 1 from PCB_ACTION where PCB_ID = ? and ACTION_TYPE = 0 and COMMENTARY = ?");
}

// Only looks a name up; it creates nothing and leaves id untouched when the name is missing. The
// match is exact, letter case included. A game with a maker is sought under that maker alone: if
// only maker 5 has the game, a row with maker 3 gets Missing, not the game of maker 5. Placeholder
// keys of the preview are negative, so they pass the test for a maker too.
Planner::Found Planner::name(int kind, const QString& text, QVariant& id, qint64 makerId)
{
    if (kind == KindGame && makerId != 0) {
        const auto it = m_games.constFind({makerId, text});
        if (it != m_games.constEnd()) {
            id = it.value();
            return Found::Yes;
        }
    } else {
        const auto it = m_names[kind].constFind(text);
        if (it != m_names[kind].constEnd()) {
            id = it.value();
            return Found::Yes;
        }
    }
    return Found::Missing;
}

// Each call adds one to rows and one to exactly one of added, updated, unchanged or skipped. On a
// skipped row the values in b may be half filled and are not meant to be stored.
RowVerdict Planner::plan(const Row& row, BoardValues& b)
{
    b = BoardValues();
    RowVerdict v;
    v.line = row.line;
    ++m_totals.rows;
    auto skip = [&](const QString& reason) {
        v.verdict = Verdict::Skipped;
        v.reason = reason;
        ++m_totals.skipped;
        return v;
    };
    auto text = [&](int field) { return row.value[field].trimmed(); };

    // The same row again (a board of its own only when it has an ID or a log of its own).
    if (row.log.empty() && row.pictures.empty()) {
        // The ID is hashed on its own because JsonRows fills its value without setting its bit in
        // row.has. Two JSON boards that differ only in their ID are thus not taken for the same
        // row.
        size_t hash = qHash(row.value[Id]);
        for (int f = 0; f < FieldCount; ++f)
            if (row.has[f])
                hash = qHashMulti(hash, f, row.value[f]);
        // emplace() keeps the entry that is already there, so a third copy is also reported
        // against the first line and not the second.
        const auto [at, fresh] = m_seen.emplace(hash, row.line);
        if (!fresh)
            return skip(tr("the same as line %1").arg(QLocale().toString(at->second)));
    }

    if (m_options.updateSameId && row.has[Id] && !text(Id).isEmpty()) {
        bool ok = false;
        const qint64 id = text(Id).toLongLong(&ok);
        m_stored.addBindValue(id);
        // On success the query stays positioned on the board's row, from which sameAsStored()
        // reads the old values later.
        if (ok && id > 0 && m_stored.exec() && m_stored.next()) {
            b.updateId = id;
        } else {
            // An ID without a board does not skip the row: updateId stays 0 and the row goes on as
            // a new board.
            v.warnings << tr("no board %1 to update: added as new").arg(text(Id));
        }
        if (b.updateId) {
            const auto [at, fresh] = m_updated.emplace(id, row.line);
            if (!fresh) {
                m_stored.finish();
                return skip(tr("board %1 is updated by line %2 already").arg(id).arg(at->second));
            }
        }
    }
    // Names as long as the catalogue's at most: a name of megabytes is no name, and
    // every list that shows it would hold it.
    for (const int f : {Maker, Game, Type, State, Location, Origin, Pinout, Tag})
        if (row.has[f] && text(f).size() > Catalogue::kMaxTextChars) {
            m_stored.finish();
            return skip(tr("%1 longer than %2 characters")
                            .arg(fieldName(f), QLocale().toString(Catalogue::kMaxTextChars)));
        }
    // A new board needs a game. An update may lack the game column, and the stored game then
    // stays; but a mapped game column with an empty cell skips the row in both cases.
    if ((row.has[Game] || !b.updateId) && text(Game).isEmpty()) {
        m_stored.finish();
        return skip(tr("no game"));
    }
    // An empty cell is no error: lastTest stays null, which on an update clears a stored date.
    if (row.has[LastTest] && !text(LastTest).isEmpty()) {
        const QDate date = readDate(text(LastTest), m_options.dateOrder);
        if (!date.isValid()) {
            m_stored.finish();
            return skip(tr("the date \"%1\" can't be read").arg(text(LastTest)));
        }
        b.lastTest = Encoding::dateText(date);
    }

    // Every name is looked up before any is created, so that a skipped row creates none.
    struct Wanted
    {
        // Describes one name to resolve: id points into b and receives the key, allowed is the
        // option for creating it, and missing is the untranslated reason for skipping.
        int kind;
        int field;
        QVariant* id;
        bool allowed;
        const char* missing;
    };
    const Wanted wanted[] = {
        {KindType, Type, &b.typeId, m_options.createTypes,
         QT_TRANSLATE_NOOP("BoardImport", "the type \"%1\" does not exist")},
        {KindState, State, &b.stateId, m_options.createStates,
         QT_TRANSLATE_NOOP("BoardImport", "the state \"%1\" does not exist")},
        {KindLocation, Location, &b.locationId, m_options.createLocations,
         QT_TRANSLATE_NOOP("BoardImport", "the location \"%1\" does not exist")},
        {KindOrigin, Origin, &b.originId, m_options.createOrigins,
         QT_TRANSLATE_NOOP("BoardImport", "the origin \"%1\" does not exist")},
        {KindPinout, Pinout, &b.pinoutId, m_options.createPinouts,
         QT_TRANSLATE_NOOP("BoardImport", "the pinout \"%1\" does not exist")},
    };
    // Points into wanted, which lives until plan() returns.
    std::vector<const Wanted*> toCreate;
    for (const Wanted& w : wanted) {
        // An empty name is not looked up and its key stays null. Locations, origins and pinouts
        // get 0 for it further down; type and state keep the null.
        if (!row.has[w.field] || text(w.field).isEmpty())
            continue;
        if (name(w.kind, text(w.field), *w.id) == Found::Yes)
            continue;
        if (!w.allowed) {
            m_stored.finish();
            return skip(QCoreApplication::translate("BoardImport", w.missing).arg(text(w.field)));
        }
        toCreate.push_back(&w);
    }
    const QString makerText = row.has[Maker] ? text(Maker) : QString();
    QVariant makerId;
    bool createMaker = false, createGame = false;
    // The maker is looked at only together with a game, as a board stores the key of its game and
    // none of its maker.
    if (row.has[Game]) {
        if (!makerText.isEmpty() && name(KindMaker, makerText, makerId) != Found::Yes) {
            if (!m_options.createMakers) {
                m_stored.finish();
                return skip(tr("the maker \"%1\" does not exist").arg(makerText));
            }
            // A maker still to be created can have no games yet, so the game lookup below is
            // passed over and the game counts as missing too.
            createMaker = true;
        }
        // Without a maker, a game of that name by any maker is the one.
        if (createMaker ||
            name(KindGame, text(Game), b.gameId, makerId.isNull() ? 0 : makerId.toLongLong()) != Found::Yes) {
            if (!m_options.createGames) {
                m_stored.finish();
                return skip(tr("the game \"%1\" does not exist").arg(text(Game)));
            }
            createGame = true;
        }
    }

    // Now store (or, in the preview, count) what is missing.
    auto create = [&](int kind, const QString& name, qint64 maker, QVariant& id) {
        qint64 key = 0;
        if (m_create) {
            key = m_create(kind, name, maker);
            if (key <= 0)
                return false;
        } else {
            key = --m_placeholder;
        }
        id = key;
        if (kind == KindGame) {
            // The game is filed under its maker, and by name alone only if no game had that name
            // yet, so rows without a maker keep finding the same game as before.
            m_games.insert({maker, name}, key);
            if (!m_names[KindGame].contains(name))
                m_names[KindGame].insert(name, key);
        } else {
            m_names[kind].insert(name, key);
        }
        ++m_totals.created[kind];
        return true;
    };
    // m_failure keeps its first text, and the caller can read it through failure() to tell a
    // storage failure from an ordinary skip.
    auto failed = [&] {
        m_stored.finish();
        if (m_failure.isEmpty())
            m_failure = tr("A name could not be stored.");
        return skip(m_failure);
    };
    for (const Wanted* w : toCreate)
        if (!create(w->kind, text(w->field), 0, *w->id))
            return failed();
    // The maker has to come before the game, since the game is stored with the key this call puts
    // into makerId.
    if (createMaker && !create(KindMaker, makerText, 0, makerId))
        return failed();
    if (createGame && !create(KindGame, text(Game), makerId.isNull() ? 0 : makerId.toLongLong(), b.gameId))
        return failed();

    // Fault categories come after the checks that can skip a row, because faultSet() creates
    // missing ones as it meets them. One flag serves both calls, as faultSet() sets it but never
    // resets it.
    bool faultFailed = false;
    b.faults = faultSet(row.has[Faults] ? row.value[Faults] : QString(), v.warnings, faultFailed);
    b.faultsOnArrival =
        faultSet(row.has[FaultsOnArrival] ? row.value[FaultsOnArrival] : QString(), v.warnings, faultFailed);
    if (faultFailed)
        return failed();
    // These texts are kept exactly as read, spaces included, whereas the names above and the
    // comment are trimmed.
    b.tag = row.value[Tag];
    b.romName = row.value[RomName];
    b.section = row.value[Section];
    b.crc32 = row.value[Crc32];
    b.signature = row.value[Signature];
    b.comment = row.has[Comment] ? text(Comment) : QString();
    for (QVariant* key : {&b.locationId, &b.originId, &b.pinoutId})
        if (key->isNull())
            *key = 0; // "Not selected", as the editor stores it
    // Added only here, so the warnings of a skipped row stay in its verdict but do not count in
    // the totals.
    m_totals.warnings += v.warnings.size();

    if (b.updateId) {
        // Compares only the fields the file supplies. The ID merely chose the board, and the
        // comment belongs to the log instead of the PCB row, so neither is compared.
        std::bitset<FieldCount> fields = row.has;
        fields.reset(Id);
        fields.reset(Comment);
        fields.reset(Maker); // the maker comes with the game
        std::bitset<FieldCount> changed;
        // This also finishes m_stored, so the update branch does not do it again.
        const bool same = sameAsStored(b, fields, changed);
        bool newComment = false;
        // The comment counts as new unless the board's log already has an entry with the same
        // text. Importing the same file again therefore leaves the log as it is.
        if (!b.comment.isEmpty()) {
            m_comment.addBindValue(b.updateId);
            m_comment.addBindValue(b.comment);
            newComment = !(m_comment.exec() && m_comment.next());
            m_comment.finish();
        }
        // Emptied so that whoever stores the values does not add the comment a second time.
        if (!newComment)
            b.comment.clear();
        b.set = changed;
        v.boardId = b.updateId;
        if (same && !newComment) {
            v.verdict = Verdict::Unchanged;
            ++m_totals.unchanged;
        } else {
            v.verdict = Verdict::Update;
            ++m_totals.updated;
        }
        return v;
    }
    m_stored.finish();
    v.verdict = Verdict::New;
    ++m_totals.added;
    // A comment becomes a log entry of its own: three entries and a comment count as 4. Updates
    // add nothing to these two totals.
    m_totals.logEntries += qint64(row.log.size()) + (b.comment.isEmpty() ? 0 : 1);
    m_totals.pictures += qint64(row.pictures.size());
    return v;
}

// Turns a list such as "Sound; ; Video" into the stored form of a fault set; the empty part is
// passed over. An unknown category is created or left out with a warning, and does not skip the
// row.
QString Planner::faultSet(const QString& names, QStringList& warnings, bool& failed)
{
    std::vector<int> ticked;
    for (const QString& part : names.split(u';')) {
        const QString label = part.trimmed();
        if (label.isEmpty())
            continue;
        QVariant id;
        if (name(KindFault, label, id) == Found::Yes) {
            ticked.push_back(id.toInt());
            continue;
        }
        if (!m_options.createFaults) {
            warnings << tr("the fault category \"%1\" does not exist: left out").arg(label);
            continue;
        }
        qint64 key = 0;
        if (m_create) {
            key = m_create(KindFault, label, 0);
            // The empty result is not a valid set; plan() sees the flag and gives the row up.
            if (key <= 0) {
                failed = true;
                return {};
            }
        } else {
            key = --m_placeholder;
        }
        m_names[KindFault].insert(label, key);
        ++m_totals.created[KindFault];
        // In label order, as the editor lists the categories.
        auto at =
            std::lower_bound(m_faults.begin(), m_faults.end(), label,
                             [](const std::pair<int, QString>& f, const QString& l) { return f.second < l; });
        m_faults.insert(at, {int(key), label});
        ticked.push_back(int(key));
    }
    // The set lists each known category with its state, not just the ticked ones. A label named
    // twice is ticked once.
    std::vector<std::pair<int, bool>> flags;
    flags.reserve(m_faults.size());
    for (const auto& [id, label] : m_faults)
        flags.emplace_back(id, std::find(ticked.begin(), ticked.end(), id) != ticked.end());
    return faultSetText(flags);
}

// Sets in changed the fields that differ and returns true when there are none. It can run only
// once per lookup, because it closes the query it reads from.
bool Planner::sameAsStored(const BoardValues& b, const std::bitset<FieldCount>& fields,
                           std::bitset<FieldCount>& changed)
{
    // m_stored holds the board's row (plan() ran it).
    const auto stored = [&](int column) { return m_stored.value(column); };
    // Compares which categories are ticked instead of the texts, so two differently written sets
    // with the same ticks are equal.
    auto sameFaults = [&](const QVariant& storedSet, const QString& set) {
        for (const auto& [id, label] : m_faults)
            if (IsFaultSet(id, storedSet.toString()) != IsFaultSet(id, set))
                return false;
        return true;
    };
    // A stored NULL and a stored empty text both mean no date. Otherwise the dates are compared
    // once decoded, and equal texts also match.
    auto sameDate = [&](const QVariant& storedDate, const QVariant& date) {
        if (storedDate.isNull() || storedDate.toString().isEmpty())
            return date.isNull();
        return !date.isNull() &&
               (Encoding::dateFromText(storedDate.toString()) == Encoding::dateFromText(date.toString()) ||
                storedDate.toString() == date.toString());
    };
    // The numbers are the column positions in the select of load(). The whole table is worked out
    // here, before finish() makes the row unreadable.
    const std::pair<int, bool> checks[] = {
        {Game, sameKey(stored(0), b.gameId, false)},
        {Type, sameKey(stored(1), b.typeId, false)},
        {State, sameKey(stored(2), b.stateId, false)},
        {Faults, sameFaults(stored(3), b.faults)},
        {Tag, sameText(stored(4), b.tag)},
        {Location, sameKey(stored(5), b.locationId, true)},
        {Origin, sameKey(stored(6), b.originId, true)},
        {LastTest, sameDate(stored(7), b.lastTest)},
        {RomName, sameText(stored(8), b.romName)},
        {Section, sameText(stored(9), b.section)},
        {Crc32, sameText(stored(10), b.crc32)},
        {Signature, sameText(stored(11), b.signature)},
        {Pinout, sameKey(stored(12), b.pinoutId, true)},
        {FaultsOnArrival, sameFaults(stored(13), b.faultsOnArrival)},
    };
    m_stored.finish();
    // A field the file does not map is passed over even if it differs. A mapped one with an empty
    // cell does count: a stored tag "A12" against an empty cell marks Tag as changed.
    for (const auto& [field, same] : checks)
        if (fields[field] && !same)
            changed.set(field);
    return changed.none();
}

} // namespace BoardImport
