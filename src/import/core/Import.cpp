/*
 * Carries out an import of boards and its dry run. Both take rows one at a time from a RowSource
 * and let a Planner judge each; preview() keeps the verdicts, while importRows() also writes the
 * boards, list entries, log entries and pictures. All writing goes through one ImportConnection,
 * whose destructor rolls back unless commit() succeeded, so an early return is enough to undo
 * everything. Totals are handed over at the very end, when nothing has failed or been cancelled.
 * The functions that take a Source open the file with openRows() and pass its rows on.
 */
#include "import/core/Import.h"

#include "db/Encodings.h"
#include "db/SessionGuard.h"
#include "db/WorkerConnection.h"
#include "pcb/core/PictureCodec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace BoardImport {

namespace {

// Rows between two calls of the progress function, so a Cancel is noticed within 64 rows.
constexpr int kProgressStep = 64;

// The import's own connection to VESK.db, with the write lock taken at once so that
// nothing else writes half-way through; whatever is not committed is rolled back.
// Its failures are the import's to tell, never the collection's warnings, also when
// the preview uses it on the window's thread.
class ImportConnection
{
public:
    // The handle may be null when the connection didn't open; error() then takes its text from the
    // connection, and begin() fails.
    explicit ImportConnection(const QString& databasePath,
                              WorkerConnection::Access access = WorkerConnection::Access::ReadWrite)
        : m_connection(databasePath, access), m_db(m_connection.handle())
    {
    }
    // Runs before the members are destroyed, so the statement is finalized and the transaction
    // ended while the connection is still there.
    ~ImportConnection()
    {
        if (m_board)
            sqlite3_finalize(m_board);
        if (m_begun)
            sqlite3_exec(m_db, "rollback", nullptr, nullptr, nullptr);
    }
    QSqlDatabase database() const { return m_connection.database(); }
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : m_connection.error(); }
    sqlite3* handle() const { return m_db; }

    bool begin()
    {
        if (!m_db || sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(m_db, "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Set before the insert is prepared, so that a failure to prepare it still ends in a
        // rollback.
        m_begun = true;
        return sqlite3_prepare_v2(
                   m_db,
                   "insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                   "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE, ROM_NAME, SECTION, CRC_32, FLUKE_SIG, "
                   "PINOUT_ID, PCB_ORIGIN_FAULT_OPTION) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                   -1, &m_board, nullptr) == SQLITE_OK;
    }
    bool commit()
    {
        if (sqlite3_exec(m_db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Cleared only once the commit has worked; after a failed one the destructor still rolls
        // back.
        m_begun = false;
        return true;
    }

    // The new board's key, 0 when the insert failed.
    qint64 insertBoard(const BoardValues& b)
    {
        // Parameters are numbered from 1, and each helper moves on by one before binding. The
        // calls below must therefore keep the order of the columns listed in begin(). All fourteen
        // are bound anew for each board, so no value of the previous one lingers.
        int i = 0;
        auto key = [&](const QVariant& v) {
            ++i;
            if (v.isNull())
                sqlite3_bind_null(m_board, i);
            else
                sqlite3_bind_int64(m_board, i, v.toLongLong());
        };
        // A null string is stored as empty text, not as NULL. The length is given in bytes, two
        // for each UTF-16 unit.
        auto text = [&](const QString& s) {
            ++i;
            sqlite3_bind_text16(m_board, i,
                                s.isNull() ? reinterpret_cast<const void*>(u"")
                                           : reinterpret_cast<const void*>(s.utf16()),
                                int(s.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        };
        key(b.gameId);
        key(b.typeId);
        key(b.stateId);
        text(b.faults);
        text(b.tag);
        key(b.locationId);
        key(b.originId);
        // Unlike the texts, a missing test date is stored as NULL.
        if (b.lastTest.isNull()) {
            sqlite3_bind_null(m_board, ++i);
        } else {
            const QString date = b.lastTest.toString();
            // SQLite must take its own copy here, since the string is gone before the statement
            // runs.
            sqlite3_bind_text16(m_board, ++i, date.utf16(), int(date.size() * sizeof(char16_t)),
                                SQLITE_TRANSIENT);
        }
        text(b.romName);
        text(b.section);
        text(b.crc32);
        text(b.signature);
        key(b.pinoutId);
        text(b.faultsOnArrival);
        // The result is kept before the reset, which makes the statement ready for the next board.
        const int rc = sqlite3_step(m_board);
        sqlite3_reset(m_board);
        return rc == SQLITE_DONE ? sqlite3_last_insert_rowid(m_db) : 0;
    }

private:
    // The order of these members matters: the guard is made before the connection opens and
    // outlives it, and the handle is fetched from a connection that already exists.
    const SessionGuard::Elsewhere m_elsewhere;
    WorkerConnection m_connection;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_board = nullptr;
    bool m_begun = false;
};

// Inserts one row with bound values; its key, 0 on failure.
qint64 insert(QSqlQuery& q, const QVariantList& values)
{
    // Values go to the question marks by position, so the list must follow the order of the
    // prepared statement.
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return 0;
    return q.lastInsertId().toLongLong();
}

// A picture as "Add" stores it: decoded with the same checks; one already in the stored
// shape (a JPEG within the stored size) is kept byte for byte, any other is made so.
bool pictureBytes(const QString& path, QByteArray& stored, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("BoardImport", "The picture %1 can't be read.").arg(path);
        return false;
    }
    // Checked before reading, so that an oversized file is never loaded into memory.
    if (file.size() > Picture::kMaxFileBytes) {
        error = QCoreApplication::translate("BoardImport", "The picture %1 is too large.").arg(path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Decoded even when the bytes are then kept as they are, so a file that doesn't decode is
    // refused whatever its name says.
    const Picture::Decoded decoded = Picture::decodePicture(bytes);
    if (!decoded.ok()) {
        error = Picture::failureMessage(decoded, path);
        return false;
    }
    if (decoded.format == Picture::Format::Jpeg &&
        !Picture::exceeds(decoded.declaredSize, Picture::kStoredBox)) {
        stored = bytes;
        return true;
    }
    // As "Add" makes it: upright, fitted into the stored box, JPEG at the stored quality.
    const Picture::Prepared prepared = Picture::prepareFile(path);
    if (!prepared.ok()) {
        error = prepared.error;
        return false;
    }
    stored = prepared.jpeg;
    return true;
}

} // namespace

// The planner is given no function for creating list entries here, unlike in importRows(). A
// cancelled or failed preview returns with ok false and its totals unset.
Preview preview(RowSource& source, const Options& options, QSqlDatabase db, const Progress& progress)
{
    Preview p;
    Planner planner(db, options);
    if (!planner.load(&p.error))
        return p;
    Row row;
    BoardValues values;
    qint64 n = 0;
    while (source.next(row)) {
        // The count goes up before the test, so the first call comes at row 64; without a progress
        // function nothing is counted.
        if (progress && ++n % kProgressStep == 0 && !progress(source.done())) {
            p.cancelled = true;
            return p;
        }
        RowVerdict v = planner.plan(row, values);
        // Worked out before the verdict is moved into the list.
        const bool notable = v.verdict == Verdict::Skipped || !v.warnings.isEmpty();
        // The first 1000 verdicts are kept whatever they say, later ones only when notable, until
        // 5000 are held. A file of 20000 plain rows thus keeps 1000, while the totals come from
        // the planner and cover every row.
        if (p.rows.size() < Preview::kKept && (p.rows.size() < 1000 || notable))
            p.rows.push_back(std::move(v));
    }
    // next() returns false both at the end and when the file is refused; the error text tells the
    // two apart.
    if (!source.error().isEmpty()) {
        p.error = source.error();
        return p;
    }
    p.totals = planner.totals();
    p.ok = true;
    return p;
}

// Expects a source that hasn't been read yet, since rows are taken once, front to back. The
// session is declared before the queries, so they are destroyed first and none is still open when
// it rolls back.
Result importRows(RowSource& source, const Options& options, const QString& databasePath,
                  const Progress& progress)
{
    Result r;
    ImportConnection session(databasePath);
    // Reads the connection's latest error, so it must be called straight after the statement that
    // failed, before another one runs.
    auto cannotWrite = [&] {
        r.error = QCoreApplication::translate("BoardImport", "The database %1 can't be written: %2")
                      .arg(databasePath, session.error());
        return r;
    };
    if (!session.begin())
        return cannotWrite();
    QSqlDatabase db = session.database();
    QString why;
    // Prepared once and run again for each row that needs them. They belong to the session's
    // database, so what they insert is committed or rolled back along with the boards.
    QSqlQuery maker(db), game(db), type(db), state(db), location(db), origin(db), pinout(db), fault(db),
        entry(db), picture(db);
    maker.prepare("insert into MAKER (MAKER_NAME) values (?)");
    game.prepare("insert into GAME (MAKER_ID, GAME_NAME) values (?, ?)");
    type.prepare("insert into PCB_TYPE (LABEL) values (?)");
    state.prepare("insert into PCB_STATE (LABEL, INK, PAPER) values (?, -1, -1)");
    location.prepare("insert into LOCATION (LABEL) values (?)");
    origin.prepare("insert into ORIGIN (NAME, ORIGIN, COMMENTARY) values (?, ?, '')");
    pinout.prepare("insert into PINOUT (LABEL, PIN_SIZE, DETAIL) values (?, '', '')");
    fault.prepare("insert into PCB_FAULT (LABEL) values (?)");
    entry.prepare(
        "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (?, ?, ?, ?, ?, ?)");
    picture.prepare("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)");
    QString failure;
    // The planner calls this to create a list entry and goes on with the key it gets back. It
    // can't stop the import from in here, so it leaves a message in failure, which the row loop
    // looks at after each plan().
    Planner planner(db, options, [&](int kind, const QString& name, qint64 makerId) -> qint64 {
        qint64 key = 0;
        switch (kind) {
        case KindMaker:
            key = insert(maker, {name});
            break;
        case KindGame:
            // A game without a known maker gets a NULL MAKER_ID rather than a key of 0.
            key = insert(game,
                         {makerId > 0 ? QVariant(makerId) : QVariant(QMetaType(QMetaType::LongLong)), name});
            break;
        case KindType:
            key = insert(type, {name});
            break;
        case KindState:
            key = insert(state, {name});
            break;
        case KindLocation:
            key = insert(location, {name});
            break;
        case KindOrigin:
            // The one name fills both NAME and ORIGIN.
            key = insert(origin, {name, name});
            break;
        case KindPinout:
            key = insert(pinout, {name});
            break;
        case KindFault:
            key = insert(fault, {name});
            break;
        }
        if (key <= 0)
            failure = QCoreApplication::translate("BoardImport", "The database %1 can't be written: %2")
                          .arg(databasePath, session.error());
        return key;
    });
    if (!planner.load(&why)) {
        r.error = why;
        return r;
    }
    // Taken once, so all the comments of one import carry the same time.
    const QString now = Encoding::dateTimeText(QDateTime::currentDateTime());
    Row row;
    BoardValues b;
    qint64 n = 0;
    while (source.next(row)) {
        if (progress && ++n % kProgressStep == 0 && !progress(source.done())) {
            r.cancelled = true;
            return r;
        }
        const RowVerdict v = planner.plan(row, b);
        // Tested before the board is written, so that no board is stored with the key of a list
        // entry that couldn't be created.
        if (!failure.isEmpty()) {
            r.error = failure;
            return r;
        }
        qint64 boardId = 0;
        if (v.verdict == Verdict::New) {
            boardId = session.insertBoard(b);
            if (boardId <= 0)
                return cannotWrite();
        } else if (v.verdict == Verdict::Update) {
            boardId = b.updateId;
            // Only the columns that change; their names are this program's, never the file's.
            static const std::pair<Field, const char*> columns[] = {
                {Game, "GAME_ID"},
                {Type, "PCB_TYPE_ID"},
                {State, "PCB_STATE_ID"},
                {Faults, "PCB_FAULT_OPTION"},
                {Tag, "TAG"},
                {Location, "LOCATION_ID"},
                {Origin, "ORIGIN_ID"},
                {LastTest, "LAST_TEST_DATE"},
                {RomName, "ROM_NAME"},
                {Section, "SECTION"},
                {Crc32, "CRC_32"},
                {Signature, "FLUKE_SIG"},
                {Pinout, "PINOUT_ID"},
                {FaultsOnArrival, "PCB_ORIGIN_FAULT_OPTION"}};
            // Indexed by Field, so the values must stand in the order of that enumeration, not in
            // that of the columns above. The empty places are the ID, the maker and the log
            // comment, which have no column in that table.
            const QVariant values[FieldCount] = {
                {},         b.gameId,    {},       b.typeId,          b.stateId,  b.locationId, b.originId,
                b.pinoutId, b.tag,       b.faults, b.faultsOnArrival, b.lastTest, b.romName,    b.section,
                b.crc32,    b.signature, {}};
            QStringList set;
            QVariantList binds;
            for (const auto& [field, column] : columns)
                if (b.set[field]) {
                    set << QString::fromLatin1(column) + QStringLiteral(" = ?");
                    binds << values[field];
                }
            // With no column to change, the statement would be invalid SQL; the row may still
            // bring a comment, log entries or pictures, which are added below.
            if (!set.isEmpty()) {
                QSqlQuery update(db);
                update.prepare(QStringLiteral("update PCB set ") + set.join(QStringLiteral(", ")) +
                               QStringLiteral(" where ID = ?"));
                // The key goes last, to match the question mark in the where clause.
                binds << boardId;
                for (const QVariant& v : binds)
                    update.addBindValue(v);
                if (!update.exec())
                    return cannotWrite();
            }
        } else {
            // Any other verdict goes straight to the next row, leaving its comment, log and
            // pictures unwritten.
            continue;
        }
        if (!b.comment.isEmpty() && insert(entry, {boardId, 0, now, b.comment, QStringLiteral("0"), 0}) <= 0)
            return cannotWrite();
        for (const LogEntry& e : row.log) {
            // A parent of 0 or more is stored one higher, so 0 becomes 1. That leaves 0 and -1 for
            // entries without a parent: 0 for an analysis, -1 for the others.
            const QVariant parent = e.parent >= 0 ? e.parent + 1 : e.analysis ? 0 : -1;
            if (insert(entry,
                       {boardId, parent, e.date, e.comment, e.finished ? "1" : "0", e.analysis ? 0 : 1}) <= 0)
                return cannotWrite();
        }
        for (const PictureFile& p : row.pictures) {
            QByteArray bytes;
            // One picture that can't be used ends the whole import, and the rollback takes back
            // the rows before it too.
            if (!pictureBytes(p.path, bytes, why)) {
                r.error = why;
                return r;
            }
            if (insert(picture, {p.label, bytes, boardId}) <= 0)
                return cannotWrite();
        }
    }
    // A file refused half-way also ends the loop, and the rows read up to then must not be
    // committed.
    if (!source.error().isEmpty()) {
        r.error = source.error();
        return r;
    }
    // The last word before anything is kept: a Cancel pressed at any time counts.
    if (progress && !progress(source.done())) {
        r.cancelled = true;
        return r;
    }
    if (!session.commit())
        return cannotWrite();
    r.totals = planner.totals();
    r.ok = true;
    return r;
}

// The text format and the column mapping matter for CSV alone; a JSON source is opened by its
// path.
std::unique_ptr<RowSource> openRows(const Source& source)
{
    if (source.kind == FileKind::Json)
        return std::make_unique<JsonRows>(source.path);
    return std::make_unique<CsvRows>(source.path, source.format, source.mapping);
}

Preview preview(const Source& source, const Options& options, QSqlDatabase db, const Progress& progress)
{
    const std::unique_ptr<RowSource> rows = openRows(source);
    return preview(*rows, options, db, progress);
}

// begin() is never called here, so no write lock is taken and there is nothing to roll back.
Preview previewFile(const Source& source, const Options& options, const QString& databasePath,
                    const Progress& progress)
{
    ImportConnection session(databasePath, WorkerConnection::Access::ReadOnly);
    if (!session.handle()) {
        Preview p;
        p.error = QCoreApplication::translate("BoardImport", "The database %1 can't be read: %2")
                      .arg(databasePath, session.error());
        return p;
    }
    return preview(source, options, session.database(), progress);
}

// Opens the file afresh and plans every row again; nothing is carried over from a preview, so
// changes made to the file or database in between count.
Result importFile(const Source& source, const Options& options, const QString& databasePath,
                  const Progress& progress)
{
    const std::unique_ptr<RowSource> rows = openRows(source);
    return importRows(*rows, options, databasePath, progress);
}

QString summary(const Totals& t)
{
    const QLocale l;
    QString text =
        QCoreApplication::translate("BoardImport",
                                    "Boards added: %1, updated: %2, unchanged: %3, skipped: %4.")
            .arg(l.toString(t.added), l.toString(t.updated), l.toString(t.unchanged), l.toString(t.skipped));
    QStringList created;
    // Kinds of which nothing was created are left out of the list.
    for (int kind = 0; kind < KindCount; ++kind)
        if (t.created[kind] > 0)
            created << kindCount(kind, t.created[kind]);
    text += '\n' + (created.isEmpty()
                        ? QCoreApplication::translate("BoardImport", "Nothing was created in the lists.")
                        : QCoreApplication::translate("BoardImport", "Created: %1.")
                              .arg(created.join(QStringLiteral(", "))));
    // This line appears only when there is something to count in it.
    if (t.logEntries > 0 || t.pictures > 0)
        text +=
            '\n' + QCoreApplication::translate("BoardImport", "Log entries added: %1, pictures added: %2.")
                       .arg(l.toString(t.logEntries), l.toString(t.pictures));
    return text;
}

} // namespace BoardImport
