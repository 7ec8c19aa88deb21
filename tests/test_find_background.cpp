#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "find/FindDlg.h"
#include "find/FindModel.h"
#include "find/FindRebuild.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/TextField.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <sqlite3.h>

namespace {

QStringList found(const QString& typed)
{
    const QStringList words = FindQuery::words(typed);
    QStringList tags;
    for (const FindIndex::Found& f : FindIndex::found(FindIndex::search(words), words))
        tags << f.board.tag;
    tags.sort();
    return tags;
}

// What find.db says of itself, read as another program would: its stamp rows.
int stampsIn(const QString& indexPath)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(QFile::encodeName(indexPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select count(*) from meta where key = 'stamp'", -1, &stmt, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

// Boards the index holds for `typed`, asked of its own connection, so that asking
// brings nothing into it.
int indexed(const QString& typed)
{
    QSqlQuery q(FindIndex::database());
    q.prepare("select count(*) from board_text where board_text match ?");
    q.addBindValue(FindQuery::expression(FindQuery::words(typed)));
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// A search index out of step (here: find.db lost) is rebuilt in the background
// while the program goes on. The rebuild is held at its pieces through the test
// seam, so that what happens during it is seen whatever the machine's speed.
class TestFindBackground : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        const qint64 game = Fixture::game(Fixture::maker("Nichibutsu"), "Terra Cresta");
        for (const char* tag : {"BG-1", "BG-2", "BG-3"}) {
            const qint64 board = Fixture::board(game, QVariant(), QVariant(), tag);
            Fixture::entry(board, 0, "2012-03-07 10:00:00", "Replaced the Z80 CPU");
        }
        Bootstrap::closeDatabase();
        QFile::remove(indexPath());
        m_gate = false;
        m_held = false;
        m_cancelled = false;
        FindIndex::setRebuildHook([this](qint64, const std::atomic<bool>& cancelled) {
            m_held = true;
            while (!m_gate && !cancelled)
                QThread::msleep(2);
            if (cancelled)
                m_cancelled = true;
        });
        m_rebuilds = FindIndex::rebuildCount();
    }

    void cleanup()
    {
        m_gate = true;
        FindIndex::setRebuildHook({});
        FindIndex::close();
        m_db.reset();
    }

    void theWindowOpensFirstAndFindSearchesOnceTheIndexIsDone()
    {
        bool ran = false;
        runStartup("/opt/vesk/VESK", [&](VESK& window) {
            ran = true;
            // The main window is up while the rebuild is held at its first piece.
            QVERIFY(window.isVisible());
            QTRY_VERIFY(m_held);
            QVERIFY(FindIndex::rebuilding());
            QVERIFY(FindRebuild::instance().running());

            FindDlg dlg(&window);
            dlg.show();
            dlg.ES_Find->setText("z80");
            QCOMPARE(dlg.model()->rowCount(), 0);
            QVERIFY2(dlg.L_Count->text().contains("being made anew"), qPrintable(dlg.L_Count->text()));

            // VESK's own writes while the rebuild runs: a new board, a changed log entry.
            const qint64 game = sqlValue("select ID from GAME").toLongLong();
            const qint64 late = Fixture::board(game, QVariant(), QVariant(), "DURING");
            Fixture::entry(late, 0, "2012-03-09 10:00:00", "Z80 socket added");
            QVERIFY(sqlExec("update PCB_ACTION set COMMENTARY = 'Flux capacitor' where PCB_ID = "
                            "(select ID from PCB where TAG = 'BG-2')"));

            m_gate = true;
            QTRY_VERIFY(!FindIndex::rebuilding());
            // The window searched for what was typed as soon as the index was done.
            QTRY_COMPARE(dlg.model()->rowCount(), 3);
            QCOMPARE(dlg.L_Count->text(), QString("3 boards found"));
            QCOMPARE(found("z80"), (QStringList{"BG-1", "BG-3", "DURING"}));
            QCOMPARE(found("flux"), QStringList{"BG-2"});
            QCOMPARE(FindIndex::rebuildCount(), m_rebuilds + 1);
            window.close();
        });
        QVERIFY(ran);
        QVERIFY(!m_cancelled);
        // Exit recorded the stamp: the next start finds the index in step.
        QCOMPARE(stampsIn(indexPath()), 1);
        m_gate = false;
        m_held = false;
        runStartup("/opt/vesk/VESK", [&](VESK& window) {
            QVERIFY(!FindIndex::rebuilding());
            window.close();
        });
        QVERIFY(!m_held);
        QCOMPARE(FindIndex::rebuildCount(), m_rebuilds + 1);
    }

    void exitDuringTheRebuildLeavesItToTheNextStart()
    {
        runStartup("/opt/vesk/VESK", [&](VESK& window) {
            QTRY_VERIFY(m_held);
            window.close();
        });
        // The exit cancelled the work rather than waiting for it to end.
        QVERIFY(m_cancelled);
        QCOMPARE(FindIndex::rebuildCount(), m_rebuilds);
        QVERIFY(!FindRebuild::instance().running());
        // Cut off, the index holds no stamp: no start takes it for in step.
        QCOMPARE(stampsIn(indexPath()), 0);

        m_gate = true;
        runStartup("/opt/vesk/VESK", [&](VESK& window) {
            QTRY_VERIFY(!FindIndex::rebuilding());
            window.close();
        });
        QCOMPARE(FindIndex::rebuildCount(), m_rebuilds + 1);
        QCOMPARE(stampsIn(indexPath()), 1);
        QVERIFY(Bootstrap::openDatabase(m_db->dataDir()));
        QCOMPARE(found("z80"), (QStringList{"BG-1", "BG-2", "BG-3"}));
    }

    // A quiet moment after VESK wrote takes the rows into the index: neither the next
    // search nor the exit has them left to do.
    void ownWritesAreTakenInAtAQuietMoment()
    {
        m_gate = true;
        runStartup("/opt/vesk/VESK", [&](VESK& window) {
            QTRY_VERIFY(!FindIndex::rebuilding());
            const qint64 game = sqlValue("select ID from GAME").toLongLong();
            Fixture::board(game, QVariant(), QVariant(), "QUIETLY");
            QCOMPARE(indexed("quietly"), 0);
            QTRY_COMPARE(indexed("quietly"), 1);
            window.close();
        });
        QCOMPARE(stampsIn(indexPath()), 1);
    }

private:
    QString indexPath() const { return m_db->dataDir() + "/find.db"; }

    std::unique_ptr<TestDatabase> m_db;
    std::atomic<bool> m_gate{false}, m_held{false}, m_cancelled{false};
    int m_rebuilds = 0;
};

QTEST_MAIN(TestFindBackground)
#include "test_find_background.moc"
