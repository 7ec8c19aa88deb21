// The session layer: the data folder's files, the one opening of the collection
// with its notice to the caches, the hooks of the session's connection shared by
// several listeners, worker connections, and which errors reach the collection's
// warnings.
#include "backup/core/BackupCopy.h"
#include "catalogue/core/RomCatalogue.h"
#include "db/Bootstrap.h"
#include "db/DataFolder.h"
#include "db/Session.h"
#include "db/SessionGuard.h"
#include "db/SqliteHandle.h"
#include "db/WorkerConnection.h"
#include "find/core/FindIndex.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <sqlite3.h>
#include <thread>

namespace {

// Defensive mode and trusted_schema of a connection, as "defensive/trusted".
QString hardening(sqlite3* db)
{
    if (!db)
        return "no connection";
    int defensive = -1;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    sqlite3_stmt* stmt = nullptr;
    int trusted = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA trusted_schema", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        trusted = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return QString("%1/%2").arg(defensive).arg(trusted);
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSeams(); }

    void theDataFolderNamesEveryFile()
    {
        const QString dir = "/home/me/.upp/VESK";
        const QList<std::pair<QString, QString>> cases = {
            {DataFolder::database(dir), dir + "/VESK.db"},
            {DataFolder::backups(dir), dir + "/backup"},
            {DataFolder::automaticCopies(dir), dir + "/backup/auto"},
            {DataFolder::schema(dir), dir + "/schema"},
            {DataFolder::searchIndex(dir), dir + "/find.db"},
            {DataFolder::catalogue(dir), dir + "/catalogue.db"},
            {DataFolder::newCatalogue(dir), dir + "/catalogue.db.new"},
            {DataFolder::staged(dir), dir + "/VESK.db.restore"},
        };
        for (const auto& [got, expected] : cases)
            QCOMPARE(got, expected);

        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "/home/me");
        QCOMPARE(DataFolder::forProgram("/usr/bin/VESK"), dir);
        qputenv("HOME", "");
        QCOMPARE(DataFolder::forProgram("/opt/VESK.bin"), QString("/root/.upp/VESK"));
        qputenv("HOME", home);
    }

    void companionsAreRemovedWithTheirDatabase()
    {
        TestDatabase tdb;
        const QString path = tdb.home() + "/other.db";
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            QFile f(path + suffix);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(*suffix == '-' && suffix[1] == 's' ? "" : "bytes");
        }
        QVERIFY(DataFolder::companionsHoldBytes(path));
        DataFolder::removeCompanions(path);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!DataFolder::companionsHoldBytes(path));
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QVERIFY(!QFileInfo::exists(path + suffix));
        DataFolder::removeDatabase(path);
        QVERIFY(!QFileInfo::exists(path));
    }

    // One opening for start-up and restore: the data folder is known, the schema
    // and default rows are in place, and every subscriber hears of it each time.
    void openingTellsEverySubscriber()
    {
        TestDatabase tdb(false);
        Session::close();
        QVERIFY(DataFolder::current().isEmpty());
        QStringList heard;
        const Session::Subscription first = Session::onReplaced([&] {
            heard << "first " + DataFolder::current();
            // The schema is in place before anyone is told.
            QSqlQuery q;
            heard << (q.exec("select count(*) from PCB") ? "schema" : "no schema");
        });
        const Session::Subscription second = Session::onReplaced([&] { heard << "second"; });
        QVERIFY(Session::open(tdb.dataDir()));
        QCOMPARE(heard, QStringList({"first " + tdb.dataDir(), "schema", "second"}));
        QVERIFY(sqlValue("select count(*) from PCB_STATE").toInt() > 0);
        QVERIFY(QFileInfo(DataFolder::automaticCopies(tdb.dataDir())).isDir());

        Session::unsubscribe(first);
        QVERIFY(Session::open(tdb.dataDir()));
        QCOMPARE(heard.size(), 4);
        QCOMPARE(heard.last(), QString("second"));
        Session::unsubscribe(second);

        Bootstrap::OpenFailure failure;
        QFile blocker(tdb.home() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!Session::open(tdb.home() + "/blocked/VESK", &failure));
        QCOMPARE(failure.reason, Bootstrap::Refusal::FolderNotMade);
        QCOMPARE(heard.size(), 4);
    }

    // The session's hooks belong to the session layer: every listener hears every
    // row and commit, the strictest authorizer answer counts, and one listener
    // leaving takes nothing from the others.
    void hooksHaveSeveralListeners()
    {
        TestDatabase tdb;
        QStringList a, b;
        int commits = 0;
        const auto ua = Session::onUpdate([&](const char* database, const char* table, qint64 rowid) {
            a << QString("%1.%2.%3").arg(database, table).arg(rowid);
        });
        const auto ub =
            Session::onUpdate([&](const char*, const char* table, qint64) { b << QString::fromUtf8(table); });
        const auto c = Session::onCommit([&] { ++commits; });
        const auto deny = Session::onAuthorize([](int action, const char* table, const char*, const char*) {
            return action == SQLITE_INSERT && qstrcmp(table, "PCB_TYPE") == 0 ? SQLITE_DENY : SQLITE_OK;
        });
        const auto allow =
            Session::onAuthorize([](int, const char*, const char*, const char*) { return SQLITE_OK; });

        QVERIFY(sqlExec("insert into LOCATION (ID, LABEL) values (7, 'shelf')"));
        QCOMPARE(a, QStringList{"main.LOCATION.7"});
        QCOMPARE(b, QStringList{"LOCATION"});
        QCOMPARE(commits, 1);
        QVERIFY(!sqlExec("insert into PCB_TYPE (LABEL) values ('refused')"));

        Session::unsubscribe(ua);
        Session::unsubscribe(deny);
        QVERIFY(sqlExec("insert into PCB_TYPE (ID, LABEL) values (30, 'fair')"));
        QCOMPARE(a.size(), 1);
        QCOMPARE(b, QStringList({"LOCATION", "PCB_TYPE"}));
        QCOMPARE(commits, 2);
        for (Session::Subscription s : {ub, c, allow})
            Session::unsubscribe(s);
        QVERIFY(sqlExec("insert into PCB_TYPE (LABEL) values ('unheard')"));
        QCOMPARE(b.size(), 2);
        QCOMPARE(commits, 2);
    }

    // Every connection VESK opens reads its file's schema as data.
    void everyConnectionIsHardened()
    {
        TestDatabase tdb;
        QCOMPARE(hardening(sqliteHandle(QSqlDatabase::database())), QString("1/0"));
        QVERIFY(FindIndex::makeInStep());
        QCOMPARE(hardening(sqliteHandle(FindIndex::database())), QString("1/0"));
        for (auto access : {WorkerConnection::Access::ReadOnly, WorkerConnection::Access::ReadWrite}) {
            WorkerConnection worker(tdb.databasePath(), access);
            QVERIFY(worker.isOpen());
            QCOMPARE(hardening(worker.handle()), QString("1/0"));
        }
        FindIndex::close();
        // A new file that takes its name only once complete runs without a journal,
        // and stays hardened.
        {
            WorkerConnection part(tdb.home() + "/part.db", WorkerConnection::Access::ReadWrite);
            QVERIFY(part.dropJournal());
            QCOMPARE(hardening(part.handle()), QString("1/0"));
            QSqlQuery mode(part.database());
            QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
            QCOMPARE(mode.value(0).toString(), QString("off"));
        }
        // Defensive mode refuses the statements that could damage the file itself.
        QSqlQuery q;
        q.exec("PRAGMA writable_schema = ON");
        QVERIFY(!q.exec("update sqlite_master set sql = sql where name = 'PCB'"));
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
    }

    // A file's schema may not run code that is not harmless: a chosen copy whose
    // PCB is a view calling such a function is not read through it, by the copy's
    // check as by a worker connection.
    void aFilesSchemaRunsNoUnsafeCode()
    {
        TestDatabase tdb;
        const QString path = tdb.home() + "/view.db";
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "create view PCB as select json('1') as ID", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // Unhardened, the view runs.
        QCOMPARE(sqlite3_exec(db, "select * from PCB", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        QCOMPARE(Backup::boardsIn(path), qint64(-1));
        WorkerConnection worker(path, WorkerConnection::Access::ReadOnly);
        QSqlQuery q(worker.database());
        QVERIFY(!q.exec("select * from PCB"));
        QVERIFY2(q.lastError().text().contains("unsafe use"), qPrintable(q.lastError().text()));
    }

    // A worker connection reads or writes as asked, waits for another program's
    // write as the session does, and goes with its object.
    void workerConnectionsAreScoped()
    {
        TestDatabase tdb;
        QString name;
        {
            WorkerConnection reader(tdb.databasePath(), WorkerConnection::Access::ReadOnly);
            QVERIFY(reader.isOpen());
            name = reader.name();
            QVERIFY(QSqlDatabase::contains(name));
            QSqlQuery q(reader.database());
            QVERIFY(q.exec("select count(*) from PCB"));
            QVERIFY(!q.exec("insert into LOCATION (LABEL) values ('refused')"));
        }
        QVERIFY(!QSqlDatabase::contains(name));

        // A write lock held by another program for a moment is waited for.
        SessionGuard::setBusyWaitMs(5000);
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(tdb.databasePath()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
        std::thread release([other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
        });
        {
            WorkerConnection writer(tdb.databasePath(), WorkerConnection::Access::ReadWrite);
            QSqlQuery q(writer.database());
            QVERIFY2(q.exec("insert into LOCATION (LABEL) values ('after the wait')"),
                     qPrintable(q.lastError().text()));
        }
        release.join();
        sqlite3_close(other);
        SessionGuard::setBusyWaitMs(SessionGuard::kBusyWaitMs);
        QCOMPARE(sqlValue("select count(*) from LOCATION where LABEL = 'after the wait'").toInt(), 1);

        WorkerConnection missing(tdb.home() + "/none/x.db", WorkerConnection::Access::ReadOnly);
        QVERIFY(!missing.isOpen());
        QVERIFY(!missing.error().isEmpty());
    }

    // SQLite's error log serves the whole process; only what the session's own
    // connection logs reaches the collection's warnings.
    void onlyTheSessionsErrorsAreReported()
    {
        TestDatabase tdb;
        QSignalSpy problems(&SessionGuard::instance(), &SessionGuard::problem);
        std::thread([] { sqlite3_log(SQLITE_CORRUPT, "another thread's file"); }).join();
        {
            const SessionGuard::Elsewhere elsewhere;
            sqlite3_log(SQLITE_NOTADB, "a chosen file");
        }
        {
            // A ROM catalogue that is no database, read on the session's thread.
            QFile f(tdb.home() + "/notes.db");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("not a database at all\n").repeated(100));
            f.close();
            RomCatalogue catalogue(f.fileName());
            QCOMPARE(catalogue.state(), RomCatalogue::State::Unreadable);
            QVERIFY(catalogue.find(4096, 0x1234).empty());
            QCOMPARE(catalogue.romCount(), 0);
        }
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);

        sqlite3_log(SQLITE_CORRUPT, "the collection");
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 1);
        QCOMPARE(problems.first().first().value<SessionGuard::Problem>(), SessionGuard::Problem::Damaged);
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
