// Importing the CSV export of 100,000 boards into an empty collection, to the end of its
// commit, against a plain CSV reader that reads the same file and inserts the same rows
// (names looked up in hashes, the missing ones inserted) with prepared statements in one
// transaction.
#include "BenchSupport.h"

#include "db/Encodings.h"
#include "export/core/CsvExport.h"
#include "import/core/Import.h"
#include "import/core/Mapping.h"
#include "import/core/Survey.h"
#include "pcb/core/FaultSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

#include <sqlite3.h>

namespace {

// This one count sizes the generated collection and checks both sides: the import's added total
// and referenceRows must equal it, or main returns 1 instead of printing a ratio for unequal work.
constexpr int kBoards = 100000;

// A fresh copy of the empty collection at `path`.
bool freshCopy(const QString& empty, const QString& path)
{
    QFile::remove(path);
    // A rollback journal left beside the old target could be replayed by SQLite into the new file
    // of the same name.
    QFile::remove(path + "-journal");
    return QFile::copy(empty, path);
}

// The fields of one CSV line, as RFC 4180 has them.
void splitRow(QStringView text, qsizetype& pos, QStringList& fields)
{
    fields.clear();
    QString field;
    bool quoted = false;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one: "a ""b""" is read as a "b". A
                // quote followed by anything else ends the quoted part.
                if (pos < text.size() && text[pos] == u'"') {
                    field += u'"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\n') {
            // Only a line feed outside quotes ends the row, so a quoted field may span lines. pos
            // already stands after it, where the next call begins.
            break;
        } else if (c != u'\r') {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here. A blank line therefore gives one empty
    // field, which the caller's size check drops.
    fields << field;
}

void bindText(sqlite3_stmt* s, int i, const QString& text)
{
    // The length is in bytes, two for each UTF-16 unit: 5 units give 10. SQLITE_TRANSIENT makes
    // SQLite take its own copy, needed because callers pass temporaries such as faultText's
    // result, gone before the statement is stepped.
    sqlite3_bind_text16(s, i, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

// Runs an insert once and returns the new row's ID, or 0 if it failed; 0 is also what the hashes
// below return for a missing name. The reset readies the statement for the next row but keeps its
// bindings, so callers bind each parameter again.
qint64 step(sqlite3* db, sqlite3_stmt* s)
{
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE ? sqlite3_last_insert_rowid(db) : 0;
}

qint64 referenceRows = 0;

double reference(const QString& csv, const QString& path)
{
    return Bench::timeMs([&] {
        sqlite3* db = nullptr;
        if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
            return;
        sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        // One transaction around all rows; without it every insert would be a commit of its own,
        // each waiting for the disk.
        sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
        sqlite3_stmt *board = nullptr, *maker = nullptr, *game = nullptr, *location = nullptr;
        // Fourteen columns but twelve parameters, as ORIGIN_ID and PINOUT_ID are a literal 0:
        // LOCATION_ID is parameter 6, LAST_TEST_DATE 7 and PCB_ORIGIN_FAULT_OPTION 12.
        sqlite3_prepare_v2(db,
                           "insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                           "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE, ROM_NAME, SECTION, CRC_32, FLUKE_SIG, "
                           "PINOUT_ID, PCB_ORIGIN_FAULT_OPTION) values (?,?,?,?,?,?,0,?,?,?,?,?,0,?)",
                           -1, &board, nullptr);
        sqlite3_prepare_v2(db, "insert into MAKER (MAKER_NAME) values (?)", -1, &maker, nullptr);
        sqlite3_prepare_v2(db, "insert into GAME (MAKER_ID, GAME_NAME) values (?, ?)", -1, &game, nullptr);
        sqlite3_prepare_v2(db, "insert into LOCATION (LABEL) values (?)", -1, &location, nullptr);
        QHash<QString, qint64> types, states, faults, makers, locations;
        // Keyed by maker and name together, so that games of the same name from two makers stay
        // two rows.
        QHash<QPair<qint64, QString>, qint64> games;
        std::vector<std::pair<int, QString>> categories;
        {
            sqlite3_stmt* q = nullptr;
            for (auto [statement, hash] :
                 {std::pair{"select ID, LABEL from PCB_TYPE", &types},
                  std::pair{"select ID, LABEL from PCB_STATE", &states},
                  std::pair{"select ID, LABEL from PCB_FAULT order by LABEL", &faults}}) {
                sqlite3_prepare_v2(db, statement, -1, &q, nullptr);
                while (sqlite3_step(q) == SQLITE_ROW) {
                    const QString label =
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
                    hash->insert(label, sqlite3_column_int64(q, 0));
                    // The fault labels are also kept in a vector, because a hash would lose the
                    // order by LABEL that the flags are built in.
                    if (hash == &faults)
                        categories.emplace_back(int(sqlite3_column_int64(q, 0)), label);
                }
                sqlite3_finalize(q);
            }
        }
        // Gives every category a flag, set or not: with categories A, B and C, "A; C" becomes
        // true, false, true. An empty field leaves them all false.
        auto faultText = [&](const QString& names) {
            std::vector<std::pair<int, bool>> flags;
            const QStringList list = names.split(QStringLiteral("; "), Qt::SkipEmptyParts);
            for (const auto& [id, label] : categories)
                flags.emplace_back(id, list.contains(label));
            return faultSetText(flags);
        };
        QFile file(csv);
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        qsizetype pos = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
        QStringList fields;
        splitRow(text, pos, fields); // the heading row
        referenceRows = 0;
        while (pos < text.size()) {
            splitRow(text, pos, fields);
            // The highest index read below is 15. A skipped row is not counted, so it shows in
            // main's check of referenceRows.
            if (fields.size() < 16)
                continue;
            // Maker, then game, then board: each insert needs the ID that the one before it gave.
            qint64 makerId = makers.value(fields[1]);
            if (!makerId) {
                bindText(maker, 1, fields[1]);
                makers.insert(fields[1], makerId = step(db, maker));
            }
            qint64 gameId = games.value({makerId, fields[2]});
            if (!gameId) {
                sqlite3_bind_int64(game, 1, makerId);
                bindText(game, 2, fields[2]);
                games.insert({makerId, fields[2]}, gameId = step(db, game));
            }
            // An empty location is stored as 0 and adds no LOCATION row.
            qint64 locationId = fields[6].isEmpty() ? 0 : locations.value(fields[6]);
            if (!locationId && !fields[6].isEmpty()) {
                bindText(location, 1, fields[6]);
                locations.insert(fields[6], locationId = step(db, location));
            }
            sqlite3_bind_int64(board, 1, gameId);
            sqlite3_bind_int64(board, 2, types.value(fields[3]));
            sqlite3_bind_int64(board, 3, states.value(fields[4]));
            bindText(board, 4, faultText(fields[9]));
            bindText(board, 5, fields[5]);
            sqlite3_bind_int64(board, 6, locationId);
            bindText(board, 7, Encoding::dateText(QDate::fromString(fields[11], Qt::ISODate)));
            // Fields 12 to 15 go to parameters 8 to 11: i = 0 binds fields[12] to 8, i = 3 binds
            // fields[15] to 11.
            for (int i = 0; i < 4; ++i)
                bindText(board, 8 + i, fields[12 + i]);
            bindText(board, 12, faultText(fields[10]));
            if (step(db, board))
                ++referenceRows;
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        for (sqlite3_stmt* s : {board, maker, game, location})
            sqlite3_finalize(s);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
}

// Kept outside the timed call so that main can check the outcome and print its error.
BoardImport::Result last;

double import(const BoardImport::Source& source, const QString& path)
{
    return Bench::timeMs([&] { last = BoardImport::importFile(source, {}, path); });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Bench::Home home;
    if (!Bench::createDatabase(home.dataDir(), Bench::Data{kBoards}))
        return 1;
    const QString csv = home.path() + "/boards.csv";
    QString error;
    if (!CsvExport::write(csv, std::nullopt, nullptr, &error)) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        return 1;
    }
    // The empty collection every run starts from: the schema and the default rows.
    const QString empty = home.path() + "/empty.db";
    {
        // The inner block destroys the query before the database is closed. VACUUM INTO writes a
        // compact copy, without the pages the deletes freed.
        QSqlQuery q;
        for (const char* table :
             {"PCB", "PCB_ACTION", "PICTURE", "GAME", "MAKER", "LOCATION", "ORIGIN", "PINOUT"})
            q.exec(QString("delete from %1").arg(table));
        q.exec(QString("vacuum into '%1'").arg(empty));
    }
    Bench::closeDatabase();
    const QString target = home.path() + "/target.db";

    // Surveyed and mapped once, outside the timed runs, so the measured import starts with format
    // and mapping known.
    const BoardImport::Survey s = BoardImport::survey(csv);
    BoardImport::Source source;
    source.path = csv;
    source.format = s.format;
    source.mapping = BoardImport::automaticMapping(s.headings);

    Bench::releaseFreedMemoryEagerly();
    freshCopy(empty, target);
    // Memory is taken before the timed comparison, whose runs would already have grown the
    // process.
    const qint64 memory = Bench::peakGrowthKiB([&] { import(source, target); });
    if (!last.ok || last.totals.added != kBoards) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(last.error));
        return 1;
    }
    const Bench::Comparison c = Bench::compare(
        3,
        [&] {
            // Copied before the timed call begins, so the copy is not in the returned time, and
            // each run finds no boards, makers or games from the one before.
            freshCopy(empty, target);
            return import(source, target);
        },
        [&] {
            freshCopy(empty, target);
            return reference(csv, target);
        });
    // Each reference run counts from 0 again, so this checks the last one.
    if (referenceRows != kBoards) {
        std::fprintf(stderr, "reference stored %lld rows\n", static_cast<long long>(referenceRows));
        return 1;
    }
    Bench::printComparison("board import (100,000 CSV rows)", c, 1.5);
    Bench::print("board import memory added (goal < 64 MiB)", memory / 1024.0, "MiB");
    Bench::print("board import file size", QFileInfo(csv).size() / (1024.0 * 1024.0), "MiB");
    return 0;
}
