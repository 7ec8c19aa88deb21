#include "backup/IdleBackup.h"
#include "backup/core/AutoBackup.h"
#include "backup/core/BackupCopy.h"
#include "backup/core/IdleCopy.h"
#include "db/Bootstrap.h"
#include "db/Schema.h"
#include "db/Session.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every row of every table of a database file, read as another program would.
QStringList everyRow(const QString& path)
{
    QStringList rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return {"unreadable"};
    }
    for (const TableDef& t : schemaDefinition()) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray sql = QString("select * from %1 order by rowid").arg(t.name).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
            rows << t.name + ": missing";
            continue;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList cells{t.name};
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                cells << QString::fromUtf8(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                                      sqlite3_column_bytes(stmt, c))
                                               .toHex());
            rows << cells.join('|');
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace

// The automatic copy taken while VESK is idle, which exit only finishes.
class TestIdleCopy : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        const qint64 game = Fixture::game(Fixture::maker("Capcom"), "Final Fight");
        for (int i = 0; i < 300; ++i) {
            const qint64 b = Fixture::board(game, QVariant(), QVariant(), QString("FF-%1").arg(i));
            Fixture::entry(b, 0, "2012-03-07 10:00:00", QString(400, QChar('a' + i % 26)));
        }
        AutoBackup::watchChanges(m_db->dataDir());
        AutoBackup::markChanged(m_db->dataDir());
        IdleCopy::followSession();
        Backup::setPagesPerStep(8);
    }

    void cleanup()
    {
        IdleBackup::stop();
        IdleBackup::setIdleMs(-1);
        Backup::setStepHook({});
        Backup::setPagesPerStep(0);
        m_db.reset();
    }

    void takenInStepsWhileWritesGoOnAndExitFinishesIt()
    {
        const QString dir = AutoBackup::directory(m_db->dataDir());
        std::atomic<int> steps{0};
        Backup::setStepHook([&steps](qint64) {
            ++steps;
            QThread::msleep(2);
        });
        IdleBackup::setIdleMs(0);
        IdleBackup::start(m_db->dataDir());
        QTRY_VERIFY(IdleBackup::instance().running());
        // The user's writes go on while the copy runs: none waits for it.
        int writesDuring = 0;
        for (int i = 0; i < 3 && IdleBackup::instance().running(); ++i) {
            QVERIFY(sqlExec("update PCB set TAG = ? where ID = ?", {QString("DURING-%1").arg(i), i + 1}));
            ++writesDuring;
            QTest::qWait(5);
        }
        QVERIFY(writesDuring > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!IdleBackup::instance().running(), 60000);
        QVERIFY(IdleCopy::held());
        QVERIFY(steps > 1);
        QVERIFY(AutoBackup::copies(dir).isEmpty());

        // After it: one changed board, one gone, one new.
        QVERIFY(sqlExec("update PCB set TAG = 'CHANGED' where ID = 10"));
        QVERIFY(sqlExec("delete from PCB where ID = 11"));
        Fixture::board(sqlValue("select ID from GAME").toLongLong(), QVariant(), QVariant(), "NEW");

        IdleBackup::stop();
        const int before = steps;
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        // Finished from the idle copy: no page of the collection was copied again.
        QCOMPARE(int(steps), before);
        QCOMPARE(AutoBackup::copies(dir).size(), 1);
        QVERIFY(!QFileInfo::exists(IdleCopy::heldPath(m_db->dataDir())));
        QVERIFY(!AutoBackup::changedSinceLastCopy(m_db->dataDir()));
        // The copy equals the collection at exit, and passes the check of a copy.
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
        QVERIFY(everyRow(r.path).join('\n').contains(QByteArray("CHANGED").toHex()));
        QVERIFY(Backup::inspect(r.path).complete());
    }

    void anotherWriterMakesExitCopyTheWholeFile()
    {
        IdleCopy::Job job = IdleCopy::begin(m_db->dataDir());
        QVERIFY(IdleCopy::run(job, [] { return true; }));
        IdleCopy::ended(true);
        QVERIFY(IdleCopy::held());
        // A connection of its own writes: the update hook never hears of it.
        {
            sqlite3* other = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(m_db->databasePath()).constData(), &other), SQLITE_OK);
            QCOMPARE(sqlite3_exec(other, "update PCB set TAG = 'ELSEWHERE' where ID = 5", nullptr, nullptr,
                                  nullptr),
                     SQLITE_OK);
            sqlite3_close(other);
        }
        QVERIFY(!IdleCopy::held());
        std::atomic<int> steps{0};
        Backup::setStepHook([&steps](qint64) { ++steps; });
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QVERIFY(steps > 0);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
    }

    void aKillDuringTheCopyLeavesNoHalfCopy()
    {
        const QString dir = AutoBackup::directory(m_db->dataDir());
        const IdleCopy::Job job = IdleCopy::begin(m_db->dataDir());
        const pid_t child = fork();
        if (child == 0) {
            // The copying process dies in the middle of the copy, as under a kill.
            Backup::setStepHook([](qint64 done) {
                if (done > 16)
                    _exit(9);
            });
            IdleCopy::run(job, [] { return true; });
            _exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 9);
        // No copy, and nothing at the held copy's name.
        QVERIFY(AutoBackup::copies(dir).isEmpty());
        QVERIFY(!QFileInfo::exists(IdleCopy::heldPath(m_db->dataDir())));
        IdleCopy::ended(false);
        QVERIFY(!IdleCopy::held());
        // The exit takes the whole copy instead.
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestIdleCopy)
#include "test_idle_copy.moc"
