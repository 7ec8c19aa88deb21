#include "backup/IdleBackup.h"
#include "backup/core/AutoBackup.h"
#include "backup/core/BackupCopy.h"
#include "backup/core/IdleCopy.h"
#include "db/Bootstrap.h"
#include "db/DataFolder.h"
#include "db/Schema.h"
#include "db/Session.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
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

// Old automatic copies, one a day apart, newest first.
QStringList oldCopies(const QString& dir, int count)
{
    QDir().mkpath(dir);
    QStringList paths;
    const QDateTime start = QDateTime::currentDateTime().addDays(-count);
    for (int i = 0; i < count; ++i) {
        const QString path = dir + "/" + AutoBackup::fileName(start.addDays(i));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("an older copy");
        paths.prepend(path);
    }
    return paths;
}

QStringList listed(const QString& dir)
{
    QStringList paths;
    for (const AutoBackup::Copy& c : AutoBackup::copies(dir))
        paths << c.path;
    return paths;
}

// A copy held for the session, as the idle moment leaves it.
bool holdCopy(const QString& dataDir)
{
    const IdleCopy::Job job = IdleCopy::begin(dataDir);
    const bool complete = IdleCopy::run(job, [] { return true; });
    IdleCopy::ended(complete);
    return complete && IdleCopy::held();
}

// A held copy that a quiet moment after the write of `tag` brought up to date, as
// the idle moments leave it: the exit's plan is made.
bool holdCopyBroughtUpToDate(const QString& dataDir, const QString& tag)
{
    if (!holdCopy(dataDir) || !sqlExec("update PCB set TAG = ? where ID = 60", {tag}))
        return false;
    IdleCopy::RefreshJob job;
    if (!IdleCopy::beginRefresh(dataDir, &job))
        return false;
    const IdleCopy::Refreshed outcome = IdleCopy::refresh(job);
    IdleCopy::refreshEnded(outcome);
    return outcome == IdleCopy::Refreshed::UpToDate && !IdleCopy::refreshDue();
}

// The file itself, whatever its name.
qulonglong inodeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qulonglong(st.st_ino) : 0;
}

QByteArray storedStamp(const QString& dataDir)
{
    QFile f(DataFolder::copiedStamp(dataDir));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList setAsideIn(const QString& dir)
{
    QStringList paths;
    for (const QString& name : QDir(dir).entryList({".VESK-expired-*"}, QDir::Files | QDir::Hidden))
        paths << dir + "/" + name;
    return paths;
}

QStringList setAsideNames(const QString& dir, const QStringList& copies)
{
    QStringList paths;
    for (const QString& path : copies)
        paths << dir + "/.VESK-expired-" + QFileInfo(path).fileName();
    paths.sort();
    return paths;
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
        IdleCopy::setExitHook({});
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

    // A moment after each write the held copy takes the rows in, in the background:
    // exit then has nothing left to bring in.
    void broughtUpToDateWhileIdle()
    {
        const QString held = IdleCopy::heldPath(m_db->dataDir());
        IdleBackup::setIdleMs(0);
        IdleBackup::start(m_db->dataDir());
        QTRY_VERIFY_WITH_TIMEOUT(IdleCopy::held() && !IdleBackup::instance().running(), 60000);
        QSignalSpy refreshed(&IdleBackup::instance(), &IdleBackup::refreshed);
        QVERIFY(sqlExec("update PCB set TAG = 'LATER' where ID = 20"));
        QVERIFY(sqlExec("delete from PCB where ID = 21"));
        Fixture::board(sqlValue("select ID from GAME").toLongLong(), QVariant(), QVariant(), "ADDED");
        QVERIFY(IdleCopy::refreshDue());
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() > 0 && !IdleCopy::refreshDue(), 20000);
        QVERIFY(IdleCopy::held());
        // The hidden file already holds the collection as it is now.
        QCOMPARE(everyRow(held), everyRow(m_db->databasePath()));

        IdleBackup::stop();
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
        QVERIFY(everyRow(r.path).join('\n').contains(QByteArray("ADDED").toHex()));
        QVERIFY(Backup::inspect(r.path).complete());
        QVERIFY(!QFileInfo::exists(held));
    }

    // A write that may be in the refresh's snapshot without being among its rows
    // sends the rows back untouched; none waits inside a transaction of the session.
    void aRefreshOvertakenGivesItsRowsBack()
    {
        const QString held = IdleCopy::heldPath(m_db->dataDir());
        QVERIFY(holdCopy(m_db->dataDir()));
        const QStringList asTaken = everyRow(held);
        IdleCopy::RefreshJob job;
        QVERIFY(!IdleCopy::beginRefresh(m_db->dataDir(), &job)); // nothing written yet

        QVERIFY(sqlExec("update PCB set TAG = 'FIRST' where ID = 30"));
        QSqlDatabase session = QSqlDatabase::database();
        QVERIFY(session.transaction());
        QVERIFY(sqlExec("update PCB set TAG = 'OPEN' where ID = 32"));
        QVERIFY(!IdleCopy::beginRefresh(m_db->dataDir(), &job));
        QVERIFY(session.commit());

        QVERIFY(IdleCopy::beginRefresh(m_db->dataDir(), &job));
        QVERIFY(!IdleCopy::refreshDue());
        QVERIFY(sqlExec("update PCB set TAG = 'SECOND' where ID = 31"));
        QCOMPARE(IdleCopy::refresh(job), IdleCopy::Refreshed::Overtaken);
        IdleCopy::refreshEnded(IdleCopy::Refreshed::Overtaken);
        QCOMPARE(everyRow(held), asTaken);
        QVERIFY(IdleCopy::held());
        QVERIFY(IdleCopy::refreshDue());

        QVERIFY(IdleCopy::beginRefresh(m_db->dataDir(), &job));
        QCOMPARE(IdleCopy::refresh(job), IdleCopy::Refreshed::UpToDate);
        IdleCopy::refreshEnded(IdleCopy::Refreshed::UpToDate);
        QVERIFY(!IdleCopy::refreshDue());
        QCOMPARE(everyRow(held), everyRow(m_db->databasePath()));
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
    }

    // Rows the held copy lacks beside those written (here taken out behind VESK's
    // back) make the copy useless: it goes, and exit copies the whole file.
    void aRefreshThatFindsRowsMissingDropsTheCopy()
    {
        const QString held = IdleCopy::heldPath(m_db->dataDir());
        QVERIFY(holdCopy(m_db->dataDir()));
        {
            sqlite3* copy = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(held).constData(), &copy), SQLITE_OK);
            QCOMPARE(sqlite3_exec(copy, "delete from PCB where ID = 40", nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(copy);
        }
        QVERIFY(sqlExec("update PCB set TAG = 'SEEN' where ID = 41"));
        IdleCopy::RefreshJob job;
        QVERIFY(IdleCopy::beginRefresh(m_db->dataDir(), &job));
        QCOMPARE(IdleCopy::refresh(job), IdleCopy::Refreshed::Failed);
        IdleCopy::refreshEnded(IdleCopy::Refreshed::Failed);
        QVERIFY(!IdleCopy::held());
        QVERIFY(!QFileInfo::exists(held));

        std::atomic<int> steps{0};
        Backup::setStepHook([&steps](qint64) { ++steps; });
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QVERIFY(steps > 0);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
    }

    // Exit never waits for a large file's removal: the copies past the five newest
    // are renamed out of the list, and the next idle moment removes them. Should a
    // power cut take back the new copy's name (its folder is not flushed at exit)
    // and keep those renames, the newest set aside take their names back instead.
    void exitSetsExpiredCopiesAsideAndIdleRemovesThem_data()
    {
        QTest::addColumn<bool>("nameLost");
        QTest::newRow("new copy kept") << false;
        QTest::newRow("new copy's name lost") << true;
    }
    void exitSetsExpiredCopiesAsideAndIdleRemovesThem()
    {
        QFETCH(bool, nameLost);
        const QString dir = AutoBackup::directory(m_db->dataDir());
        const QStringList old = oldCopies(dir, 7);
        QVERIFY(holdCopy(m_db->dataDir()));
        QVERIFY(sqlExec("update PCB set TAG = 'LAST' where ID = 3"));
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(listed(dir), QStringList{r.path} + old.mid(0, 4));
        QStringList setAside;
        for (const QString& path : old.mid(4))
            setAside << dir + "/.VESK-expired-" + QFileInfo(path).fileName();
        QStringList hidden = QDir(dir).entryList({".VESK-expired-*"}, QDir::Files | QDir::Hidden);
        for (QString& name : hidden)
            name = dir + "/" + name;
        hidden.sort();
        setAside.sort();
        QCOMPARE(hidden, setAside);
        for (const QString& path : old.mid(4))
            QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!AutoBackup::changedSinceLastCopy(m_db->dataDir()));
        if (nameLost) {
            QVERIFY(QFile::rename(r.path, IdleCopy::heldPath(m_db->dataDir())));
            // The stamp names the copy it was stored with: without it, the collection
            // reads as changed since, and the next exit copies it again.
            QVERIFY(AutoBackup::changedSinceLastCopy(m_db->dataDir()));
        }

        IdleBackup::setIdleMs(0);
        IdleBackup::start(m_db->dataDir());
        QTRY_VERIFY_WITH_TIMEOUT(
            QDir(dir).entryList({".VESK-expired-*"}, QDir::Files | QDir::Hidden).isEmpty(), 20000);
        IdleBackup::stop();
        QVERIFY(!IdleBackup::instance().running());
        if (nameLost) {
            // The newest set aside is back in the list: five copies, none lost.
            QCOMPARE(listed(dir), old.mid(0, 5));
            for (const QString& path : old.mid(5))
                QVERIFY(!QFileInfo::exists(path));
            QVERIFY(AutoBackup::changedSinceLastCopy(m_db->dataDir()));
        } else {
            QCOMPARE(listed(dir), QStringList{r.path} + old.mid(0, 4));
            QVERIFY(!AutoBackup::changedSinceLastCopy(m_db->dataDir()));
            // Nothing changed since: no copy was taken.
            QVERIFY(!QFileInfo::exists(IdleCopy::heldPath(m_db->dataDir())));
        }
    }

    // A kill between the exit's steps leaves the copies as they were, or one whole
    // new copy beside them; none that should stay goes, and the next exit finishes.
    void aKillBetweenTheExitsStepsLeavesAWholeCopyOrNone_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("newCopy");
        QTest::newRow("rows brought in") << int(IdleCopy::ExitStep::BroughtUpToDate) << false;
        QTest::newRow("copy named") << int(IdleCopy::ExitStep::Installed) << true;
    }
    void aKillBetweenTheExitsStepsLeavesAWholeCopyOrNone()
    {
        QFETCH(int, step);
        QFETCH(bool, newCopy);
        const QString dir = AutoBackup::directory(m_db->dataDir());
        const QStringList old = oldCopies(dir, 7);
        QVERIFY(holdCopy(m_db->dataDir()));
        QVERIFY(sqlExec("update PCB set TAG = 'KILLED' where ID = 50"));
        const pid_t child = fork();
        if (child == 0) {
            IdleCopy::setExitHook([step](IdleCopy::ExitStep at) {
                if (int(at) == step)
                    _exit(9);
            });
            AutoBackup::copyAtExit(m_db->dataDir());
            _exit(0);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 9);
        const QStringList after = listed(dir);
        QVERIFY(AutoBackup::settleExpired(dir).isEmpty());
        if (newCopy) {
            QCOMPARE(after.size(), 8);
            QCOMPARE(after.mid(1), old);
            QVERIFY(Backup::inspect(after[0]).complete());
            QCOMPARE(everyRow(after[0]), everyRow(m_db->databasePath()));
        } else {
            QCOMPARE(after, old);
        }
        QVERIFY(AutoBackup::changedSinceLastCopy(m_db->dataDir()));

        // The next exit takes its copy and leaves five.
        const AutoBackup::Result r = AutoBackup::copyAtExit(m_db->dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(listed(dir).size(), AutoBackup::kKept);
        QCOMPARE(listed(dir).first(), r.path);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
    }

    // Once the held copy holds every row written, the quiet moment plans the exit: its
    // name, its stamp (stored at once) and the copies it sets aside. The exit then only
    // gives the very file its name; a row written after the plan is brought in as before.
    void anExitAfterAQuietMomentOnlyNamesTheCopy_data()
    {
        QTest::addColumn<bool>("writtenSince");
        QTest::newRow("nothing written since") << false;
        QTest::newRow("a board written since") << true;
    }
    void anExitAfterAQuietMomentOnlyNamesTheCopy()
    {
        QFETCH(bool, writtenSince);
        const QString dataDir = m_db->dataDir();
        const QString dir = AutoBackup::directory(dataDir);
        const QStringList old = oldCopies(dir, 7);
        QVERIFY(holdCopyBroughtUpToDate(dataDir, "PLANNED"));
        // The stamp stored ahead names a copy that is not there yet: a session that
        // dies now leaves a change to copy, with the note or without it.
        const QByteArray planned = storedStamp(dataDir);
        QVERIFY(planned.contains("\ncopy VESK-"));
        QVERIFY(AutoBackup::changedSinceLastCopy(dataDir));
        QVERIFY(QFile::remove(DataFolder::changedNote(dataDir)));
        QVERIFY(AutoBackup::changedSinceLastCopy(dataDir));
        AutoBackup::markChanged(dataDir);
        if (writtenSince)
            QVERIFY(sqlExec("update PCB set TAG = 'AFTER' where ID = 61"));
        const qulonglong heldInode = inodeOf(IdleCopy::heldPath(dataDir));
        QVERIFY(heldInode != 0);

        std::atomic<int> steps{0};
        Backup::setStepHook([&steps](qint64) { ++steps; });
        QList<IdleCopy::ExitStep> exitSteps;
        IdleCopy::setExitHook([&exitSteps](IdleCopy::ExitStep at) { exitSteps << at; });
        const AutoBackup::Result r = AutoBackup::copyAtExit(dataDir);
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(int(steps), 0);
        using Step = IdleCopy::ExitStep;
        QCOMPARE(exitSteps, writtenSince ? QList<Step>({Step::BroughtUpToDate, Step::Installed})
                                         : QList<Step>({Step::Installed, Step::SetAside}));
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
        QVERIFY(everyRow(r.path).join('\n').contains(QByteArray(writtenSince ? "AFTER" : "PLANNED").toHex()));
        QVERIFY(Backup::inspect(r.path).complete());
        if (!writtenSince) {
            QCOMPARE(inodeOf(r.path), heldInode);
            QVERIFY(planned.endsWith(QFileInfo(r.path).fileName().toLatin1()));
            QCOMPARE(storedStamp(dataDir), planned);
        }
        QCOMPARE(listed(dir), QStringList{r.path} + old.mid(0, 4));
        QCOMPARE(setAsideIn(dir), setAsideNames(dir, old.mid(4)));
        QVERIFY(!QFileInfo::exists(IdleCopy::heldPath(dataDir)));
        QVERIFY(!AutoBackup::changedSinceLastCopy(dataDir));
        // The stamp stored again after compaction goes on naming the copy, whose name
        // a power cut may still take back.
        AutoBackup::rewritten(dataDir);
        QVERIFY(!AutoBackup::changedSinceLastCopy(dataDir));
        QVERIFY(QFile::rename(r.path, r.path + ".lost"));
        QVERIFY(AutoBackup::changedSinceLastCopy(dataDir));
    }

    // The planned exit killed after each of its steps: the copies are as they were
    // with the new one beside them, or rotated; the collection reads as changed until
    // the last step, and the next exit finishes. Unkilled, it reads as copied.
    void aKillBetweenThePlannedExitsStepsLeavesAConsistentSet_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("listedAfter");
        QTest::addColumn<bool>("oldSetAside");
        QTest::newRow("copy named") << int(IdleCopy::ExitStep::Installed) << 8 << false;
        QTest::newRow("older set aside") << int(IdleCopy::ExitStep::SetAside) << 5 << true;
        QTest::newRow("not killed") << -1 << 5 << true;
    }
    void aKillBetweenThePlannedExitsStepsLeavesAConsistentSet()
    {
        QFETCH(int, step);
        QFETCH(int, listedAfter);
        QFETCH(bool, oldSetAside);
        const QString dataDir = m_db->dataDir();
        const QString dir = AutoBackup::directory(dataDir);
        const QStringList old = oldCopies(dir, 7);
        QVERIFY(holdCopyBroughtUpToDate(dataDir, "KILLED"));
        const pid_t child = fork();
        if (child == 0) {
            IdleCopy::setExitHook([step](IdleCopy::ExitStep at) {
                if (int(at) == step)
                    _exit(9);
            });
            _exit(AutoBackup::copyAtExit(dataDir).outcome == AutoBackup::Outcome::Written ? 0 : 1);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), step < 0 ? 0 : 9);

        const QStringList after = listed(dir);
        QCOMPARE(after.size(), listedAfter);
        QCOMPARE(after.mid(1), old.mid(0, listedAfter - 1));
        QVERIFY(Backup::inspect(after[0]).complete());
        QCOMPARE(everyRow(after[0]), everyRow(m_db->databasePath()));
        QCOMPARE(setAsideIn(dir), oldSetAside ? setAsideNames(dir, old.mid(4)) : QStringList());
        QCOMPARE(AutoBackup::changedSinceLastCopy(dataDir), step >= 0);
        // The copies set aside go at the next quiet moment, once five are listed.
        QCOMPARE(AutoBackup::settleExpired(dir).size(), oldSetAside ? 3 : 0);

        const AutoBackup::Result r = AutoBackup::copyAtExit(dataDir);
        if (step < 0) {
            QCOMPARE(r.outcome, AutoBackup::Outcome::Unchanged);
            return;
        }
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QCOMPARE(listed(dir).size(), AutoBackup::kKept);
        QCOMPARE(listed(dir).first(), r.path);
        QCOMPARE(everyRow(r.path), everyRow(m_db->databasePath()));
        QVERIFY(!AutoBackup::changedSinceLastCopy(dataDir));
    }

    // The stamp of the last copy is not flushed to the disk: what a power cut may
    // leave of it (nothing, the one before, a part) reads as a change, never as
    // none, so that no copy is ever missed.
    void aStampLostInAPowerCutReadsAsAChange()
    {
        const QString stamp = DataFolder::copiedStamp(m_db->dataDir());
        QCOMPARE(AutoBackup::copyAtExit(m_db->dataDir()).outcome, AutoBackup::Outcome::Written);
        QVERIFY(!AutoBackup::changedSinceLastCopy(m_db->dataDir()));
        QFile file(stamp);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();
        QVERIFY(!stored.isEmpty());
        for (const QByteArray& left :
             {QByteArray(), stored.left(stored.size() / 2), QByteArray(stored.size(), '\0')}) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(left);
            file.close();
            QVERIFY(AutoBackup::changedSinceLastCopy(m_db->dataDir()));
            // Also for the next session, which keeps a stamp it finds.
            AutoBackup::watchChanges(m_db->dataDir());
            QVERIFY(AutoBackup::changedSinceLastCopy(m_db->dataDir()));
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(stored);
        file.close();
        QVERIFY(!AutoBackup::changedSinceLastCopy(m_db->dataDir()));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestIdleCopy)
#include "test_idle_copy.moc"
