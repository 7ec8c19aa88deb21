#include "db/SqliteHandle.h"
#include "export/core/BoardData.h"
#include "export/core/CsvExport.h"
#include "pcb/core/ActionTree.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QTest>
#include <sqlite3.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The board IDs of a CSV file's rows, in file order (no field of these boards holds a
// line break).
QList<qint64> rowIds(const QByteArray& bytes)
{
    QList<qint64> ids;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            ids << lines[i].left(lines[i].indexOf(',')).toLongLong();
    return ids;
}

// The order the board list's statement gives every board.
QList<qint64> statementOrder()
{
    QList<qint64> ids;
    for (const QString& id : sqlRows("select PCB.ID from PCB left outer join GAME on PCB.GAME_ID = GAME.ID "
                                     "left outer join MAKER on GAME.MAKER_ID = MAKER.ID "
                                     "order by MAKER.MAKER_NAME, GAME.GAME_NAME, PCB.ID"))
        ids << id.toLongLong();
    return ids;
}

std::vector<qint64> asVector(const QList<qint64>& ids)
{
    return std::vector<qint64>(ids.begin(), ids.end());
}

} // namespace

class TestExportCsv : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
    }
    void cleanup()
    {
        m_work.reset();
        m_db.reset();
    }

    // Every board of the collection is read as SQLite keeps it and put in maker/game
    // order by the export itself: whatever the names, the rows come as the board list's
    // statement orders them, and each row is the one that statement's boards give.
    void rowsComeInMakerGameOrderWhateverTheNames()
    {
        const qint64 namco = Fixture::maker("Namco"), namcoAgain = Fixture::maker("Namco");
        const qint64 accented = Fixture::maker("Ébène"), zed = Fixture::maker("Zed");
        const qint64 lower = Fixture::maker("atari");
        const QList<qint64> games{
            Fixture::game(namco, "Pac-Man"),  Fixture::game(namcoAgain, "Pac-Man"), // equal names
            Fixture::game(namco, "Galaxian"), Fixture::game(zed, "10"),
            Fixture::game(zed, "9"),          Fixture::game(accented, "Jeu"),
            Fixture::game(lower, "Pong"),     Fixture::game(4242, "No maker"),
            Fixture::game(4243, "Nameless"), // its names are made NULL below
        };
        sqlExec("update GAME set GAME_NAME = NULL where ID = ?", {games.last()});
        sqlExec("update GAME set GAME_NAME = X'00FF41' where ID = ?", {games[2]});
        // Boards in an ID order far from the names' order, several a game.
        const QList<int> spread{1, 0, 8, 3, 6, 5, 1, 4, 7, 2, 0, 8, 1, 6};
        int n = 0;
        for (const int g : spread)
            Fixture::board(games[g], 1, 1, QString("T-%1").arg(++n));
        const qint64 noGame = Fixture::board(QVariant(), 1, 1, "no game");
        const qint64 missingGame = Fixture::board(999999, 1, 1, "missing game");
        const qint64 textGame = Fixture::board(1, 1, 1, "text game");
        sqlExec("update PCB set GAME_ID = 'abc' where ID = ?", {textGame});
        const QList<qint64> order = statementOrder();
        QCOMPARE(order.size(), spread.size() + 3);
        // The boards without a game and the nameless game's two come first together.
        QVERIFY(order.indexOf(noGame) < 5 && order.indexOf(missingGame) < 5 && order.indexOf(textGame) < 5);

        QString error;
        int rows = 0;
        QVERIFY2(CsvExport::write("all.csv", std::nullopt, &rows, &error), qPrintable(error));
        QCOMPARE(rows, int(order.size()));
        const QByteArray all = readFile("all.csv");
        QCOMPARE(rowIds(all), order);
        // The same rows as the statement's own order writes them.
        QVERIFY2(CsvExport::write("chosen.csv", asVector(order), &rows, &error), qPrintable(error));
        QCOMPARE(all, readFile("chosen.csv"));
    }

    // Rows too long to be held and put in order are read in the statement's order
    // instead, in the same file: nothing of the first attempt is left in it.
    void rowsTooLongToHoldAreReadInOrder()
    {
        const qint64 zed = Fixture::game(Fixture::maker("Zed"), "Zaxxon");
        const qint64 alpha = Fixture::game(Fixture::maker("Alpha"), "Alpine");
        for (int i = 0; i < 6; ++i)
            Fixture::board(i % 2 ? alpha : zed, 1, 1, QString("T-%1").arg(i));
        const qint64 huge = Fixture::board(zed, 1, 1, "huge");
        sqlExec("update PCB set ROM_NAME = ? where ID = ?", {QString(40 * 1024 * 1024, QChar('r')), huge});
        QString error;
        int rows = 0;
        QVERIFY2(CsvExport::write("all.csv", std::nullopt, &rows, &error), qPrintable(error));
        QCOMPARE(rows, 7);
        const QByteArray all = readFile("all.csv");
        QCOMPARE(rowIds(all), statementOrder());
        QCOMPARE(all.count("\r\n"), 8);
        QVERIFY(all.startsWith("\xEF\xBB\xBF"
                               "ID,"));
        QVERIFY(CsvExport::write("chosen.csv", asVector(statementOrder()), &rows, &error));
        QCOMPARE(all, readFile("chosen.csv"));
    }

    // The log's counts of each board are the ones the board's own log gives, however
    // its entries' dates, parents and finished marks are stored, whether the log is
    // taken apart in one pass or sorted board by board (a log beyond two million
    // entries).
    void logCountsAreEachBoardsOwn_data()
    {
        QTest::addColumn<bool>("beyond");
        QTest::newRow("one pass") << false;
        QTest::newRow("board by board") << true;
    }
    void logCountsAreEachBoardsOwn()
    {
        QFETCH(bool, beyond);
        const qint64 game = Fixture::game(Fixture::maker("Namco"), "Pac-Man");
        QList<qint64> boards;
        for (int i = 0; i < 6; ++i)
            boards << Fixture::board(game, 1, 1, QString("T-%1").arg(i));
        // Entered out of date order, two on one date; under positions named as numbers,
        // texts, reals, negatives, beyond the log, and marked finished every way.
        const struct
        {
            int board;
            QVariant parent;
            QVariant date;
            QVariant finished;
        } entries[] = {
            {0, 0, "2013-01-05 10:00:00", "0"},          {0, 1, "2013-01-01 10:00:00", "1"},
            {0, 0, "2013-01-03 10:00:00", "0"},          {0, 2, "2013-01-03 10:00:00", "1"},
            {1, 0, "2013-02-01 10:00:00", "0"},          {1, "1", "2013-02-02 10:00:00", QVariant()},
            {1, 0, "2013-02-03 10:00:00", "0"},          {1, 2.0, "2013-02-04 10:00:00", 1},
            {1, "x", "2013-02-05 10:00:00", "0"},        {2, 0, "2013-03-01 10:00:00", "0"},
            {2, -1, "2013-03-02 10:00:00", "1"},         {2, 9, "2013-03-03 10:00:00", "1"},
            {2, 2, "2013-03-04 10:00:00", "1"},          {2, 3, "2013-03-05 10:00:00", "1"},
            {3, QVariant(), "2013-04-01 10:00:00", "1"}, {3, 0, QVariant(), "0"},
            {3, 1.5, "2013-04-03 10:00:00", "yes"},      {3, 2, "2013-04-04 10:00:00", 0},
            {4, 0, "2013-05-01 10:00:00", "0"},          {4, 1, "2013-05-02 10:00:00", "1"},
            {4, 0, "2013-05-03 10:00:00", "0"},          {4, 3, "2013-05-04 10:00:00", "0"},
        };
        for (const auto& e : entries)
            sqlExec("insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED) "
                    "values (?, ?, ?, 'entry', ?)",
                    {boards[e.board], e.parent, e.date, e.finished});
        if (beyond)
            sqlExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000000) "
                    "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, FINISHED) "
                    "select ?, case when i % 3 = 0 then 0 else i - 1 end, '2014-01-01', '1' from n",
                    {boards[5]});

        QString error;
        QVERIFY2(CsvExport::write("all.csv", std::nullopt, nullptr, &error), qPrintable(error));
        QMap<qint64, QList<QByteArray>> rows;
        for (const QByteArray& line : readFile("all.csv").split('\n').mid(1))
            if (!line.isEmpty())
                rows[line.left(line.indexOf(',')).toLongLong()] = line.trimmed().split(',').mid(16);
        QCOMPARE(rows.size(), boards.size());
        for (const qint64 board : boards) {
            const BoardData::LogCounts counts = BoardData::countLog(ActionTree::loadEntries(board));
            QCOMPARE(rows[board], (QList<QByteArray>{QByteArray::number(counts.entries),
                                                     QByteArray::number(counts.openAnalyses), "0"}));
        }
        QCOMPARE(rows[boards[0]], (QList<QByteArray>{"4", "1", "0"}));
        QCOMPARE(rows[boards[4]], (QList<QByteArray>{"4", "1", "0"}));
        QCOMPARE(rows[boards[5]].first(), beyond ? "2000000" : "0");
    }

    // What the export reads is one snapshot: another program's write made while the
    // export reads the boards (after it counted their logs) waits for the export to end.
    void anotherProgramsWriteWaitsForTheExport()
    {
        const qint64 game = Fixture::game(Fixture::maker("Namco"), "Pac-Man");
        const qint64 board = Fixture::board(game, 1, 1, "PM-1");
        Fixture::entry(board, 0, "2012-03-01 10:00:00", "dead");
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_db->databasePath()).constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        struct Seen
        {
            sqlite3* other;
            int writes = 0;
            int refused = 0;
        } seen{other};
        sqlite3* handle = sqliteHandle(QSqlDatabase::database());
        sqlite3_trace_v2(
            handle, SQLITE_TRACE_STMT,
            [](unsigned, void* context, void* statement, void*) {
                auto* s = static_cast<Seen*>(context);
                const QByteArray sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
                if (!sql.startsWith("select PCB.ID"))
                    return 0;
                ++s->writes;
                const int rc =
                    sqlite3_exec(s->other,
                                 "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
                                 "FINISHED) select ID, 0, '2012-03-02 10:00:00', 'later', '0' from PCB",
                                 nullptr, nullptr, nullptr);
                s->refused += rc == SQLITE_BUSY;
                return 0;
            },
            &seen);
        QString error;
        const bool written = CsvExport::write("all.csv", std::nullopt, nullptr, &error);
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        QVERIFY2(written, qPrintable(error));
        QVERIFY(seen.writes >= 1);
        QCOMPARE(seen.refused, seen.writes);
        QVERIFY(readFile("all.csv").contains(",PM-1,"));
        QVERIFY(readFile("all.csv").endsWith(",1,1,0\r\n"));
        // Once the export is over, the write goes through.
        QCOMPARE(sqlite3_exec(other, "insert into PCB_ACTION (PCB_ID, PARENT_ID) values (1, 0)", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
};

QTEST_MAIN(TestExportCsv)
#include "test_export_csv.moc"
