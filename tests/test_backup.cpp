// Copies of the collection: consistent while it is written, checked before they
// count, never half-written, never in the data folder; the automatic copies at
// exit and their rotation.
#include "app/Startup.h"
#include "app/VESK.h"
#include "backup/core/AutoBackup.h"
#include "backup/core/BackupCopy.h"
#include "db/Bootstrap.h"
#include "support/BackupFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <sqlite3.h>
#include <thread>

using namespace BackupFixture;

namespace {

// Upper limit in milliseconds for a single wait on the writer process. A wait ends as soon as
// something happens, so only a hanging writer costs the full minute.
constexpr int kWaitMs = 60000;

// What a copy holds, read through a connection of its own.
QStringList rowsOf(const QString& path, const QString& statement)
{
    // Only the first column is kept. A file that can't be opened or a statement that fails gives
    // an empty list, which differs from the "0" of a count, so comparisons with "0" don't pass by
    // accident.
    QStringList rows;
    {
        // The connection has a name of its own to leave the default session alone. The inner block
        // ends the lives of the query and the handle before removeDatabase(), which warns about a
        // connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copy");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(statement);
            while (q.next())
                rows << q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("copy");
    return rows;
}

QByteArray headerOf(const QString& copyPath)
{
    QFile f(copyPath);
    // The first 100 bytes are SQLite's file header, in which byte 18 is 1 for a rollback journal
    // and 2 for a write-ahead log.
    return f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
}

// Writes boards through a connection of its own on another thread until stopped.
class ThreadWriter
{
public:
    explicit ThreadWriter(const QString& path)
    {
        // The path is captured by value because the caller's string may be gone while the thread
        // still runs. The object itself is used through this, which holds because the destructor
        // joins the thread before the members go.
        m_thread = std::thread([this, path] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // A write that meets a lock of the copy waits up to 15 seconds for it instead of
            // failing at once, so failed() counts only writes that were really kept out.
            sqlite3_busy_timeout(db, 15000);
            // What is tested is the copy beside the writes, not their durability.
            sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
            while (!m_stop) {
                // Without an explicit transaction each insert commits by itself, so the lock is
                // taken and released over and over while the copy runs.
                if (sqlite3_exec(db, "insert into LOCATION (LABEL) values ('written')", nullptr, nullptr,
                                 nullptr) == SQLITE_OK)
                    ++m_written;
                else
                    ++m_failed;
            }
            sqlite3_close(db);
        });
    }
    ~ThreadWriter() { stop(); }
    void stop()
    {
        // The thread finishes its current insert, then leaves the loop. After the join the
        // counters are final. Calling this again is harmless, as happens when a test stops the
        // writer and the destructor follows.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    int written() const { return m_written; }
    int failed() const { return m_failed; }

private:
    // Started in the constructor's body, when the atomics declared below are already initialised;
    // starting it in the initialiser list would let the thread read them too early.
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_written{0}, m_failed{0};
};

QString autoDir(const TestDatabase& tdb)
{
    return AutoBackup::directory(tdb.dataDir());
}

// Old automatic copies, one a day before `newest`.
QStringList oldCopies(const QString& dir, int count)
{
    QDir().mkpath(dir);
    QStringList paths;
    // With a count of 7 the names run from seven days ago to yesterday, so a copy taken now is
    // newer than all of them.
    const QDateTime start = QDateTime::currentDateTime().addDays(-count);
    for (int i = 0; i < count; ++i) {
        const QString path = dir + "/" + AutoBackup::fileName(start.addDays(i));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("an older copy");
        paths.prepend(path);
    }
    return paths; // newest first
}

} // namespace

// Cases that touch files build their own TestDatabase, so none relies on what another left on
// disk. What they do share is process-wide: the step settings of Backup and the scripted prompts.
class TestBackup : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every case and data row, even when a check failed and returned
    // early. The hook has to go here because a case's hook may refer to its local variables, which
    // no longer exist when the next case copies.
    void cleanup()
    {
        Backup::setPagesPerStep(0);
        Backup::setStepHook({});
    }

    void copyIsWholeAndChecked_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("write-ahead log") << "wal";
        QTest::newRow("rollback journal") << "delete";
    }
    void copyIsWholeAndChecked()
    {
        QFETCH(QString, journal);
        TestDatabase tdb;
        WorkingDirectory out;
        QCOMPARE(sqlValue("PRAGMA journal_mode=" + journal).toString(), journal);
        fill("board", 500, 20);
        // Small steps make the progress callback run often. The pictures alone are 20 x 40960 =
        // 819200 bytes; with pages of 4096 bytes that is 200 pages, or about 29 steps of seven,
        // well above the ten demanded below.
        Backup::setPagesPerStep(7);
        qint64 lastTotal = 0;
        int steps = 0;
        Backup::CopyOptions options;
        options.progress = [&](qint64 done, qint64 total) {
            ++steps;
            lastTotal = total;
            return done <= total;
        };
        const QString target = out.filePath("copy.db");
        const Backup::CopyResult r = Backup::copyDatabase(tdb.databasePath(), target, options);
        QCOMPARE(r.outcome, Backup::Outcome::Written);
        QVERIFY(steps > 10);
        // Progress is counted in pages of the collection, not in bytes.
        QCOMPARE(lastTotal, sqlValue("PRAGMA page_count").toLongLong());
        QCOMPARE(r.bytes, QFileInfo(target).size());
        QVERIFY(r.copy.complete());
        QCOMPARE(r.copy.boards, 500);
        QCOMPARE(rowsOf(target, "select count(*) from PICTURE"), QStringList{"20"});
        // Tags count from 0 and IDs from 1, so the last of the 500 boards is "board 499". Finding
        // it shows that the copy reaches the end of the table.
        QCOMPARE(rowsOf(target, "select TAG from PCB where ID = 500"), QStringList{"board 499"});
        // One file, with a rollback journal: nothing beside it, whatever the collection uses.
        QCOMPARE(int(headerOf(target).at(18)), 1);
        // Hidden files are listed as well, so a journal or an unfinished file under a dotted name
        // would show.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"copy.db"});
    }

    // A commit of another program that holds the file for a while (a slow disk) is
    // waited for, as the program's own writes wait; the copy then holds that commit.
    void copyWaitsForALongCommit()
    {
        TestDatabase tdb;
        WorkingDirectory out;
        fill("kept", 20, 0);
        QProcess writer;
        writer.start(VESK_WRITER, {tdb.dataDir(), "exclusive", "800"});
        QVERIFY(writer.waitForStarted(kWaitMs));
        QByteArray said;
        // The copy must not start before the other program has the lock, or it could finish first
        // and nothing would be tested. The word may arrive in pieces, so the output is collected;
        // a timeout or the writer's end leaves the loop and fails the next check.
        while (!said.contains("holding") && writer.waitForReadyRead(kWaitMs))
            said += writer.readAll();
        QVERIFY2(said.contains("holding"), said.constData());
        const QString target = out.filePath("copy.db");
        const Backup::CopyResult r = Backup::copyDatabase(tdb.databasePath(), target);
        QVERIFY(writer.waitForFinished(kWaitMs));
        QCOMPARE(r.outcome, Backup::Outcome::Written);
        // The row is the one written under the lock, so finding it once shows that the copy read
        // the collection after that commit.
        QCOMPARE(rowsOf(target, "select count(*) from LOCATION where LABEL = 'held'"), QStringList{"1"});
    }

    void copyWhileAnotherProgramWrites()
    {
        TestDatabase tdb;
        WorkingDirectory out;
        fill("kept", 300, 10);
        QProcess writer;
        writer.start(VESK_WRITER, {tdb.dataDir(), "save"});
        QVERIFY(writer.waitForStarted(kWaitMs));
        int confirmed = 0;
        const auto readConfirmed = [&] {
            // canReadLine() is true only for whole lines, so a line received in part stays
            // buffered until its rest arrives.
            while (writer.canReadLine())
                confirmed += writer.readLine().startsWith("confirmed") ? 1 : 0;
        };
        // Six confirmed saves first, so the writer is well under way when the copy begins.
        while (confirmed < 6 && writer.waitForReadyRead(kWaitMs))
            readConfirmed();
        const int before = confirmed;
        Backup::setPagesPerStep(4);
        // The pause at each step, with only four pages a step, stretches the copy so that commits
        // of the writer fall between its steps.
        Backup::setStepHook([](qint64) { QThread::usleep(200); });
        const QString target = out.filePath("copy.db");
        const Backup::CopyResult r = Backup::copyDatabase(tdb.databasePath(), target);
        // The writer goes on after the copy too: it waited for no one.
        for (int i = 0; i < 100 && confirmed <= before + 3; ++i) {
            // A hundred rounds of at most 100 ms bound this to about ten seconds; it ends as soon
            // as more than three further saves are confirmed.
            writer.waitForReadyRead(100);
            readConfirmed();
        }
        // The copy is finished by now, so stopping the writer in the middle of a save can't change
        // what is checked below.
        writer.kill();
        writer.waitForFinished(kWaitMs);
        QVERIFY2(r.outcome == Backup::Outcome::Written,
                 qPrintable(QString("failure %1: %2").arg(int(r.failure)).arg(r.detail)));
        QVERIFY(r.copy.complete());
        QVERIFY2(confirmed > before + 3, qPrintable(QString("%1 -> %2").arg(before).arg(confirmed)));
        // One moment of the collection: every picture whole, no log entry without its board.
        QCOMPARE(rowsOf(target, "select count(*) from PCB where TAG like 'kept %'"), QStringList{"300"});
        // Filled and saved pictures alike have 40960 bytes, so any other length would be a picture
        // caught in the middle of a save.
        QCOMPARE(rowsOf(target, "select count(*) from PICTURE where length(DATA) <> 40960"),
                 QStringList{"0"});
        QCOMPARE(rowsOf(target, "select count(*) from PCB_ACTION where PCB_ID not in (select ID from PCB)"),
                 QStringList{"0"});
        // More than the 300 filled boards means that saves of the other program are in the copy.
        // An unreadable copy gives an empty string, which converts to 0 and fails.
        QVERIFY(rowsOf(target, "select count(*) from PCB").value(0).toInt() > 300);
    }

    void copyWhileAnotherConnectionWritesWithRollbackJournal()
    {
        TestDatabase tdb;
        WorkingDirectory out;
        // With a rollback journal a reader and a committing writer shut each other out, so the
        // copy and the thread have to take turns, which a write-ahead log spares them.
        QCOMPARE(sqlValue("PRAGMA journal_mode=DELETE").toString(), QString("delete"));
        fill("kept", 300, 30);
        ThreadWriter writer(tdb.databasePath());
        // Waits for five commits so that the copy meets a writer already at work.
        while (writer.written() < 5)
            QThread::msleep(1);
        Backup::setPagesPerStep(8);
        const Backup::CopyResult r = Backup::copyDatabase(tdb.databasePath(), out.filePath("copy.db"));
        writer.stop();
        QCOMPARE(r.outcome, Backup::Outcome::Written);
        QVERIFY(r.copy.complete());
        // Read after stop() has joined the thread, so no insert is still open. Zero means that the
        // copy never held the lock beyond the writer's 15 seconds.
        QCOMPARE(writer.failed(), 0);
        // The thread inserts into LOCATION only, so the boards are exactly those that were filled
        // in.
        QCOMPARE(rowsOf(out.filePath("copy.db"), "select count(*) from PCB"), QStringList{"300"});
    }

    // The three flags build on each other: no row is sound without being readable, or complete
    // without being sound.
    void checkTellsWhatAFileHolds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("complete");
        QTest::newRow("a copy of the collection") << "copy" << true << true << true;
        QTest::newRow("text") << "text" << false << false << false;
        // SQLite takes a file of no bytes for a valid database without tables, so it opens and
        // passes the page check but lacks everything a collection needs.
        QTest::newRow("empty file") << "empty" << true << true << false;
        QTest::newRow("damaged pages") << "damaged" << true << false << false;
        QTest::newRow("a table missing") << "partial" << true << true << false;
        QTest::newRow("another program's database") << "foreign" << true << true << false;
    }
    void checkTellsWhatAFileHolds()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QFETCH(bool, sound);
        QFETCH(bool, complete);
        TestDatabase tdb;
        WorkingDirectory out;
        fill("board", 400);
        const QString path = out.filePath("file.db");
        // Each row starts from a good copy, which is then spoiled in the way the row names; the
        // "copy" row keeps it as it is.
        QCOMPARE(Backup::copyDatabase(tdb.databasePath(), path).outcome, Backup::Outcome::Written);
        if (kind != "copy")
            QVERIFY(spoilDatabase(path, kind));
        const Backup::Inspection found = Backup::inspect(path);
        QCOMPARE(found.readable, readable);
        QCOMPARE(found.sound, sound);
        QCOMPARE(found.complete(), complete);
        // isCollection() asks for less than complete(): the file with a table missing is still
        // recognised as a collection, though it is not complete.
        QCOMPARE(found.isCollection(), sound && kind != "foreign" && kind != "empty");
        if (!sound)
            QVERIFY(!found.problem.isEmpty());

        // Copying such a file as a collection fails and leaves nothing.
        const Backup::CopyResult r = Backup::copyDatabase(path, out.filePath("again.db"));
        // Checked in both directions: the complete file can be copied again, and each of the
        // others is refused.
        QCOMPARE(r.outcome == Backup::Outcome::Written, complete);
        if (!complete) {
            QVERIFY(!QFileInfo::exists(out.filePath("again.db")));
            QCOMPARE(partFiles(out.path()), QStringList());
        }
    }

    void backUpNowWritesACheckedCopy()
    {
        TestDatabase tdb;
        WorkingDirectory out;
        fill("board", 50, 3);
        VESK window;
        const QString target = out.filePath("VESK-copy.db");
        // A file already stands at the chosen name, so the copy has to replace it; the row count
        // at the end shows that the old text is gone.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("what the file held before");
        old.close();
        // The answer has to be in place before the action is triggered, since trigger() returns
        // only when the selector has been answered and the copy is done.
        Prompt::scriptFiles({target});
        window.menuAction("Back up now…")->trigger();
        QCOMPARE(Prompt::history().size(), 2);
        QCOMPARE(Prompt::history()[0].kind, Prompt::Kind::SaveFile);
        QCOMPARE(Prompt::history()[1].kind, Prompt::Kind::Information);
        const QString size = QLocale().formattedDataSize(QFileInfo(target).size());
        QCOMPARE(Prompt::history()[1].text,
                 QString("The collection was copied to %1 (%2); the copy was checked.").arg(target, size));
        QCOMPARE(rowsOf(target, "select count(*) from PCB"), QStringList{"50"});
        QCOMPARE(partFiles(out.path()), QStringList());
    }

    // Cancel in the middle: no file, an older one at that name untouched, and the
    // window went on handling events while the copy ran.
    void cancelLeavesNoFile()
    {
        TestDatabase tdb;
        WorkingDirectory out;
        fill("board", 300, 40);
        VESK window;
        window.show();
        const QString target = out.filePath("VESK-copy.db");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("what the file held before");
        old.close();
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        // The timer fires only while the GUI thread handles events, so its ticks measure whether
        // the window stayed alive during the copy.
        ticker.start(1);
        bool sawDialog = false;
        Backup::setPagesPerStep(4);
        Backup::setStepHook([&](qint64 done) {
            // The first pages pass undisturbed so that Cancel arrives in mid-copy: 40 pictures of
            // 40960 bytes make 400 pages of 4096, and the click comes at page 40.
            if (done < 40)
                return;
            // Steps of four pages land exactly on 40, so this pause happens once. Its 50 ms give
            // the 1 ms timer room for the more than five ticks checked below.
            if (done == 40)
                QThread::msleep(50);
            // From the copying thread, the GUI thread is asked to click Cancel: it
            // answers while the copy is running.
            QMetaObject::invokeMethod(
                &window,
                [&] {
                    auto* dialog = window.findChild<QProgressDialog*>("progressDialog");
                    // The dialog may not be there at this step; the hook then simply tries again
                    // at the next one. The blocking call keeps the copying thread waiting
                    // meanwhile, so the variables captured by reference stay valid, and it would
                    // deadlock if the hook ran on the GUI thread.
                    if (!dialog)
                        return;
                    sawDialog = true;
                    if (auto* button = dialog->findChild<QPushButton*>())
                        button->click();
                },
                Qt::BlockingQueuedConnection);
        });
        Prompt::scriptFiles({target});
        window.menuAction("Back up now…")->trigger();
        QVERIFY(sawDialog);
        QVERIFY(ticks > 5);
        QCOMPARE(Prompt::history().size(), 1); // the file selector, no message
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The old content is intact, so the unfinished copy was never written over the chosen file
        // itself.
        QCOMPARE(kept.readAll(), QByteArray("what the file held before"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"VESK-copy.db"});
    }

    void neverIntoTheDataFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("VESK.db itself") << "VESK.db";
        QTest::newRow("a new file beside it") << "other.db";
        QTest::newRow("the start-up copies") << "backup/VESK.db.bck1";
        QTest::newRow("through a link to the folder") << "@link/copy.db";
    }
    void neverIntoTheDataFolder()
    {
        QFETCH(QString, target);
        TestDatabase tdb;
        fill("board", 20);
        VESK window;
        QString path = tdb.dataDir() + "/" + target;
        // "@" marks a path that starts in HOME instead of the data folder: "@link/copy.db" becomes
        // link/copy.db there. It looks like a place outside, but the link leads into the data
        // folder, so comparing the plain paths would not be enough.
        if (target.startsWith("@")) {
            QVERIFY(QFile::link(tdb.dataDir(), tdb.home() + "/link"));
            path = tdb.home() + "/" + target.mid(1);
        }
        // Taken after the window and the link exist, so that only what the refused copy might
        // leave behind can make a difference.
        const auto before = listing(tdb.dataDir());
        Prompt::scriptFiles({path});
        window.menuAction("Back up now…")->trigger();
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
        QVERIFY(Prompt::history().last().text.startsWith("A copy can't be written into VESK's data folder"));
        QCOMPARE(listing(tdb.dataDir()), before);
    }

    void fullDiskLeavesNoFile_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("a small full file system") << true;
        QTest::newRow("a file that may not grow") << false;
    }
    void fullDiskLeavesNoFile()
    {
        QFETCH(bool, tmpfs);
        TestDatabase tdb;
        fill("board", 100, 40);
        VESK window;
        const QString dir = tdb.home() + "/disk";
        QDir().mkpath(dir);
        // Room for 262144 bytes, while the 40 pictures alone need 1638400, so the disk fills up in
        // the middle of the copy.
        TinyDisk disk(dir, 256 * 1024);
        if (tmpfs && !disk.mounted())
            QSKIP("this test may not mount a file system");
        const QString target = dir + "/VESK-copy.db";
        Prompt::scriptFiles({target});
        {
            // The size limit lives only as long as this block. It has to be lifted before the
            // checks, since the insert at the end writes to the collection again.
            std::unique_ptr<FileSizeLimit> limit;
            if (!tmpfs)
                limit = std::make_unique<FileSizeLimit>(300 * 1024);
            window.menuAction("Back up now…")->trigger();
        }
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
        QVERIFY2(Prompt::history().last().text.startsWith("The copy could not be written to " + target),
                 qPrintable(Prompt::history().last().text));
        QVERIFY(Prompt::history().last().text.endsWith("No file was left there."));
        if (tmpfs)
            QVERIFY(Prompt::history().last().text.contains("the disk is full"));
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        // The collection goes on as before.
        QVERIFY(sqlExec("insert into LOCATION (LABEL) values ('after')"));
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
    }

    // Through the real start-up: a copy at the exit of a session that changed
    // something, none after one that changed nothing.
    void exitCopyOnlyWhenChanged()
    {
        // Without a schema, so that the first start-up creates the tables and default rows itself,
        // as on a new installation.
        TestDatabase tdb(false);
        const auto session = [](const std::function<void()>& work) {
            // Each session runs the whole start-up, does its work in the open window and leaves
            // through the Exit action, with an Ok scripted for a prompt on the way.
            runStartup("/usr/bin/VESK", [&work](VESK& window) {
                work();
                Prompt::scriptAnswers({Prompt::Answer::Ok});
                window.menuAction("Exit")->trigger();
            });
        };
        const QString dir = autoDir(tdb);
        session([] {});
        QCOMPARE(AutoBackup::copies(dir).size(), 1); // the default rows are a change
        session([] { sqlExec("insert into PCB (TAG) values ('new board')"); });
        const QList<AutoBackup::Copy> copies = AutoBackup::copies(dir);
        QCOMPARE(copies.size(), 2);
        // The list is newest first, so index 0 is the copy made by the session that added the
        // board.
        QCOMPARE(rowsOf(copies[0].path, "select TAG from PCB"), QStringList{"new board"});
        QVERIFY(Backup::inspect(copies[0].path).complete());
        // A session that only reads leaves the count at two.
        session([] { sqlRows("select * from PCB"); });
        QCOMPARE(AutoBackup::copies(dir).size(), 2);
        QVERIFY(Prompt::shownTexts().filter("copy").isEmpty());
    }

    // Another program's commits are changes of the collection too, made while VESK
    // runs or between two runs: the next exit takes a copy of them.
    void exitCopyAfterAnotherProgramsChanges()
    {
        TestDatabase tdb(false);
        const auto session = [](const std::function<void()>& work) {
            runStartup("/usr/bin/VESK", [&work](VESK& window) {
                work();
                Prompt::scriptAnswers({Prompt::Answer::Ok});
                window.menuAction("Exit")->trigger();
            });
        };
        // Writes through a plain SQLite connection, past the session VESK has open. A failed
        // QCOMPARE in here returns from the lambda only; the test goes on but is still recorded as
        // failed.
        const auto otherProgram = [&tdb](const char* tag) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(tdb.databasePath()).constData(), &db), SQLITE_OK);
            const QByteArray sql = QByteArray("insert into PCB (TAG) values ('") + tag + "')";
            QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
        const QString dir = autoDir(tdb);
        session([] {});
        QCOMPARE(AutoBackup::copies(dir).size(), 1);
        session([&] { otherProgram("while VESK ran"); });
        QCOMPARE(AutoBackup::copies(dir).size(), 2);
        QCOMPARE(rowsOf(AutoBackup::copies(dir)[0].path, "select TAG from PCB"),
                 QStringList{"while VESK ran"});
        // Made while no session is open. The next one does no work of its own and still takes a
        // copy, so the change is noticed across runs, not just while VESK is open.
        otherProgram("between two runs");
        session([] {});
        QCOMPARE(AutoBackup::copies(dir).size(), 3);
        QCOMPARE(rowsOf(AutoBackup::copies(dir)[0].path, "select TAG from PCB order by TAG"),
                 QStringList({"between two runs", "while VESK ran"}));
        // Nothing new: no copy.
        session([] {});
        QCOMPARE(AutoBackup::copies(dir).size(), 3);
    }

    void rotationKeepsFiveAfterTheCheck()
    {
        TestDatabase tdb;
        fill("board", 10);
        const QString dir = autoDir(tdb);
        const QStringList old = oldCopies(dir, 7);
        // A file that is no automatic copy; the rotation has to leave it alone.
        QFile other(dir + "/notes.txt");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        // A copy that fails its check (the collection lacks a table) removes nothing.
        QVERIFY(sqlExec("alter table PINOUT rename to PINOUT_AWAY"));
        // Marks the collection as changed, so the exit has a reason to take a copy.
        AutoBackup::markChanged(tdb.dataDir());
        AutoBackup::Result r = AutoBackup::copyAtExit(tdb.dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Failed);
        QCOMPARE(r.copy.failure, Backup::Failure::Check);
        QCOMPARE(AutoBackup::copies(dir).size(), 7);
        // A failed copy keeps the mark, which is why the second copyAtExit() below needs no new
        // markChanged().
        QVERIFY(AutoBackup::changedSinceLastCopy(tdb.dataDir()));

        QVERIFY(sqlExec("alter table PINOUT_AWAY rename to PINOUT"));
        r = AutoBackup::copyAtExit(tdb.dataDir());
        QCOMPARE(r.outcome, AutoBackup::Outcome::Written);
        QStringList kept;
        for (const AutoBackup::Copy& c : AutoBackup::copies(dir))
            kept << c.path;
        // Eight copies exist after the new one is written and five stay: the new one and the first
        // four of the newest-first list, one to four days old. Those of five to seven days ago go.
        QCOMPARE(kept, QStringList({r.path}) + old.mid(0, 4));
        QVERIFY(QFileInfo::exists(dir + "/notes.txt"));
        QVERIFY(!AutoBackup::changedSinceLastCopy(tdb.dataDir()));
    }

    void exitCopyNeedsTwiceTheSpace_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("databaseBytes");
        QTest::addColumn<bool>("enough");
        QTest::newRow("plenty") << qint64(1) << qint64(0) << true;
        // The limit itself is enough: 2 x 1000 = 2000, while one byte less in the next row is
        // refused.
        QTest::newRow("exactly twice") << qint64(2000) << qint64(1000) << true;
        QTest::newRow("just short") << qint64(1999) << qint64(1000) << false;
        // The figures stand for megabytes, but only their ratio matters: 1536 is less than 2 x
        // 1024 = 2048.
        QTest::newRow("a gigabyte on 1.5 GB") << qint64(1536) << qint64(1024) << false;
    }
    void exitCopyNeedsTwiceTheSpace()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, databaseBytes);
        QFETCH(bool, enough);
        QCOMPARE(AutoBackup::enoughSpace(freeBytes, databaseBytes), enough);
    }

    void exitCopySkippedOnAShortDisk()
    {
        TestDatabase tdb;
        fill("board", 50, 30); // about 1.3 MB
        // A single copy of about 1.3 MB would fit into these 2 MB, but twice that does not. The
        // refusal therefore comes from the space rule and not from a disk that filled up.
        TinyDisk disk(autoDir(tdb), 2 * 1024 * 1024);
        if (!disk.mounted())
            QSKIP("this test may not mount a file system");
        // Without the mark a missing copy could just mean that nothing had changed.
        AutoBackup::markChanged(tdb.dataDir());
        QCOMPARE(AutoBackup::copyAtExit(tdb.dataDir()).outcome, AutoBackup::Outcome::NoSpace);
        QCOMPARE(QDir(autoDir(tdb)).entryList({"VESK-*"}, QDir::Files | QDir::Hidden), QStringList());
        // The copy is skipped without a message, so nothing holds up the exit.
        QVERIFY(Prompt::history().isEmpty());
    }
};

// The cases open windows and dialogs, so the generated main() has to create a QApplication. The
// moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestBackup)
#include "test_backup.moc"
