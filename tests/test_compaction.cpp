/*
 * Checks when the program shrinks its database file on exit: first the bare rule with byte counts,
 * then two complete sessions on one file. The first session adds 100 pictures, the second deletes
 * some, and inspect reads the file after each has ended. The order matters, since the compaction
 * belongs to the exit.
 */
#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

struct FileState
{
    qint64 size = -1;
    // Stays -1 when it couldn't be read, so a failed query doesn't look like a count of zero.
    qint64 freePages = -1;
    qint64 pictures = -1;
};

// Reads the file through a connection of its own, after the program has closed its session.
FileState inspect(const QString& path)
{
    FileState state;
    state.size = QFileInfo(path).size();
    {
        // The handle and its query have to be destroyed at the end of this block, because
        // removeDatabase must not run while they still refer to the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("PRAGMA freelist_count;") && q.next())
                state.freePages = q.value(0).toLongLong();
            if (q.exec("select count(*) from PICTURE") && q.next())
                state.pictures = q.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("inspect");
    return state;
}

// One session of the program: the window's time is spent by `work`, then "Exit" is confirmed.
void runSession(const std::function<void()>& work)
{
    runStartup("/usr/bin/VESK", [&work](VESK& window) {
        work();
        Prompt::scriptAnswers({Prompt::Answer::Ok});
        window.menuAction("Exit")->trigger();
    });
}

void addPictures(int count, int bytes)
{
    for (int i = 0; i < count; ++i)
        Fixture::picture(1, QString("Picture %1").arg(i), QByteArray(bytes, char('a' + i % 26)));
}

} // namespace

class TestCompaction : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSeams(); }

    void rule_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<bool>("worthwhile");
        const qint64 MiB = 1024 * 1024;
        QTest::newRow("nothing free") << qint64(0) << 100 * MiB << false;
        // Zero is a quarter of zero, so the ratio alone would say yes; with nothing free the
        // answer must be no.
        QTest::newRow("empty file") << qint64(0) << qint64(0) << false;
        QTest::newRow("just under a quarter") << 25 * MiB - 1 << 100 * MiB << false;
        QTest::newRow("exactly a quarter") << 25 * MiB << 100 * MiB << true;
        QTest::newRow("most of a small file") << qint64(12288) << qint64(16384) << true;
        // Only a sixteenth is free, so the ratio says no and the amount of 64 MiB decides; with
        // 4096 bytes less it no longer does.
        QTest::newRow("64 MiB of a large file") << 64 * MiB << 1024 * MiB << true;
        QTest::newRow("just under 64 MiB of a large file") << 64 * MiB - 4096 << 1024 * MiB << false;
    }

    void rule()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, fileBytes);
        QFETCH(bool, worthwhile);
        QCOMPARE(Bootstrap::compactionWorthwhile(freeBytes, fileBytes), worthwhile);
    }

    // The first session fills the database with pictures; the second removes some and exits.
    void exitCompactsOnlyWhenWorthwhile_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("compacted");
        QTest::newRow("nothing removed") << 0 << false;
        // 100 pictures of 102400 bytes are 10240000 bytes; 10 of them are about a tenth of the
        // file, below a quarter, and 60 are over half.
        QTest::newRow("a few pictures removed") << 10 << false;
        QTest::newRow("many pictures removed") << 60 << true;
        QTest::newRow("every picture removed") << 100 << true;
    }

    void exitCompactsOnlyWhenWorthwhile()
    {
        QFETCH(int, removed);
        QFETCH(bool, compacted);
        TestDatabase home(false);

        runSession([] { addPictures(100, 100 * 1024); });
        const FileState full = inspect(home.databasePath());
        QCOMPARE(full.pictures, qint64(100));
        QVERIFY(full.size > 100 * 100 * 1024);

        runSession([removed] {
            QSqlQuery q;
            q.prepare("delete from PICTURE where ID <= ?");
            q.addBindValue(removed);
            QVERIFY(q.exec());
        });
        const FileState after = inspect(home.databasePath());
        QCOMPARE(after.pictures, qint64(100 - removed));
        if (compacted) {
            QCOMPARE(after.freePages, qint64(0));
            // At least nine tenths of the deleted bytes must be gone: for 60 pictures that is
            // 6144000 * 9 / 10 = 5529600.
            QVERIFY(after.size < full.size - qint64(removed) * 100 * 1024 * 9 / 10);
        } else {
            // Without compaction SQLite keeps deleted pages in the file for reuse: the size stays
            // and free pages appear.
            QCOMPARE(after.size, full.size);
            QCOMPARE(after.freePages > 0, removed > 0);
        }
    }
};

QTEST_MAIN(TestCompaction)
#include "test_compaction.moc"
