// Restoring the collection from a copy: what is refused changes nothing, what is
// accepted replaces the whole collection at once and VESK goes on with it, and a
// restore killed at any moment leaves one whole collection.
#include "app/Translations.h"
#include "app/VESK.h"
#include "backup/RestoreDlg.h"
#include "backup/core/AutoBackup.h"
#include "backup/core/BackupCopy.h"
#include "db/Bootstrap.h"
#include "db/KeyedListModel.h"
#include "db/LookupMAKERIDMAKER_NAME.h"
#include "db/SessionGuard.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "lists/core/GameChoices.h"
#include "support/BackupFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAction>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <csignal>
#include <sqlite3.h>
#include <unistd.h>

using namespace BackupFixture;

namespace {

// Upper limit in milliseconds for one wait on a helper process. The waits return as soon as their
// event comes, so the full minute passes only when a helper hangs, and the test then fails instead
// of blocking.
constexpr int kWaitMs = 60000;

// A copy of the collection holding only `boards` boards tagged "<tag> <i>"; the
// collection itself is left with them.
QString copyWith(const TestDatabase& tdb, const QString& tag, int boards)
{
    // Clears the boards of an earlier call, so that each copy holds just its own: three calls with
    // 20, 30 and 40 boards give copies of exactly these sizes.
    sqlExec("delete from PCB");
    fill(tag, boards);
    // The tag doubles as the file name, so copies made in one test need different tags to stay
    // apart.
    const QString path = tdb.home() + "/" + tag + ".db";
    Backup::copyDatabase(tdb.databasePath(), path);
    return path;
}

// Snapshot of the data directory, taken before and after a restore that must change nothing; the
// two maps are then compared as a whole.
QMap<QString, QString> dataListing(const TestDatabase& tdb)
{
    auto entries = listing(tdb.dataDir());
    // A reader may note itself in the log's index.
    entries.remove("VESK.db-shm");
    return entries;
}

// Runs "Restore from backup…": `choose` works the chooser, the question gets `answer`.
void restoreThrough(VESK& window, const std::function<void(RestoreDlg&)>& choose,
                    Prompt::Answer answer = Prompt::Answer::Yes)
{
    // Handler and answer are queued before the trigger, because the dialogs run inside trigger()
    // and nothing after it could work them. The cast holds only while the next modal dialog is the
    // RestoreDlg.
    pushModalHandler([choose](QDialog& d) { choose(static_cast<RestoreDlg&>(d)); });
    Prompt::scriptAnswers({answer});
    // Returns once the dialogs are through, so callers can check the collection and the prompts
    // straight away.
    window.menuAction("Restore from backup…")->trigger();
}

// Makes a `choose` step for restoreThrough that picks a file outside the offered list. The path is
// captured by value because the handler runs after this function has returned.
std::function<void(RestoreDlg&)> otherFile(const QString& path)
{
    return [path](RestoreDlg& d) {
        // The chooser opens within click(), so its file has to be scripted first.
        Prompt::scriptFiles({path});
        d.BTN_Other->click();
    };
}

// Works on a copy through a connection of its own, leaving the open collection alone. sqlite3_exec
// runs several statements parted by semicolons, so one call can make all the changes a test needs.
void runSql(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// The tests make copies with copyWith, leave the collection with another tag and board count, and
// work the menu through restoreThrough. They judge the result by the prompts shown, by SQL on the
// open session and by the files left in the data directory. Tag and count together tell which
// collection is open. The last test has no window: it kills a helper process in the middle of
// restoring.
class TestRestore : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    // The collections of 20 and 30 boards become automatic copies, the one of 40 stays current.
    // Restoring the older copy shows that the selected row decides, not the newest copy.
    void restoreReplacesAndReopens()
    {
        TestDatabase tdb;
        const QString dir = AutoBackup::directory(tdb.dataDir());
        copyWith(tdb, "A", 20);
        QCOMPARE(AutoBackup::takeCopy(tdb.dataDir()).outcome, AutoBackup::Outcome::Written);
        copyWith(tdb, "B", 30);
        QCOMPARE(AutoBackup::takeCopy(tdb.dataDir()).outcome, AutoBackup::Outcome::Written);
        copyWith(tdb, "C", 40);
        // Taken before the restore, which adds a copy and so shifts the positions. The list runs
        // from newest to oldest: before[0] has 30 boards, before[1] has 20.
        const QList<AutoBackup::Copy> before = AutoBackup::copies(dir);

        VESK window;
        window.show();
        // A second window open over the old collection. After the restore it must be gone while
        // the main window is still there.
        QDialog other(&window);
        other.show();
        QStringList offered;
        restoreThrough(window, [&](RestoreDlg& d) {
            for (int i = 0; i < d.TAB_Copies->topLevelItemCount(); ++i)
                offered << d.TAB_Copies->topLevelItem(i)->text(1);
            // Row 1 is the older copy, in the same order as before[1], whose path the messages
            // must name.
            d.TAB_Copies->setCurrentItem(d.TAB_Copies->topLevelItem(1));
            d.ok->click();
        });
        // The 40 current boards are not offered, since no copy has been taken of them yet.
        QCOMPARE(offered, QStringList({"30", "20"}));
        const QStringList shown = Prompt::shownTexts();
        // The question and the outcome. Picking a listed copy opens no file chooser, which would
        // add a text of its own.
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[0].startsWith("Replace the current collection (40 boards) by the copy " +
                                     before[1].path + " (20 boards, "),
                 qPrintable(shown[0]));
        QVERIFY2(shown[1].startsWith("The collection was restored from " + before[1].path + ": 20 boards."),
                 qPrintable(shown[1]));

        // The whole collection is the copy's, the session is open on it and takes writes.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 20);
        // With the total also at 20, this rules out both leftover C boards and a mixture of the
        // two collections.
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'A %'").toInt(), 20);
        QVERIFY(sqlExec("insert into PCB (TAG) values ('after the restore')"));
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
        // The collection it replaced is the newest automatic copy.
        const QList<AutoBackup::Copy> after = AutoBackup::copies(dir);
        // Two copies taken by the test and one made by the restore. The new one comes first, with
        // the 40 boards that were current.
        QCOMPARE(after.size(), 3);
        QCOMPARE(Backup::inspect(after[0].path).boards, 40);
        QVERIFY(shown[1].endsWith("The previous one is kept in " + after[0].path + "."));
        QVERIFY(window.isVisible());
        QVERIFY(!other.isVisible());
        // Working files of the restore must be gone once it has succeeded, whole or partial.
        QVERIFY(!QFileInfo::exists(tdb.dataDir() + "/VESK.db.restore"));
        QCOMPARE(partFiles(tdb.dataDir()), QStringList());
    }

    // Restoring the oldest of five automatic copies: keeping the current
    // collection adds a sixth, and the rotation spares the one being restored.
    void theChosenCopySurvivesTheRotation()
    {
        TestDatabase tdb;
        const QString dir = AutoBackup::directory(tdb.dataDir());
        // Copy i holds 10 + i boards, so copy0 with its 10 boards is the oldest and the first the
        // rotation would drop.
        for (int i = 0; i < AutoBackup::kKept; ++i) {
            copyWith(tdb, QString("copy%1").arg(i), 10 + i);
            QCOMPARE(AutoBackup::takeCopy(tdb.dataDir()).outcome, AutoBackup::Outcome::Written);
        }
        copyWith(tdb, "current", 3);
        const QList<AutoBackup::Copy> before = AutoBackup::copies(dir);
        // The set must be full before the restore. With fewer copies the rotation would have
        // nothing to drop and the test would prove nothing.
        QCOMPARE(before.size(), AutoBackup::kKept);
        VESK window;
        QStringList dates;
        restoreThrough(window, [&](RestoreDlg& d) {
            for (int i = 0; i < d.TAB_Copies->topLevelItemCount(); ++i)
                dates << d.TAB_Copies->topLevelItem(i)->text(0);
            // The last row is the oldest copy, as the list starts with the newest.
            d.TAB_Copies->setCurrentItem(d.TAB_Copies->topLevelItem(AutoBackup::kKept - 1));
            d.ok->click();
        });
        QCOMPARE(dates.size(), AutoBackup::kKept);
        QCOMPARE(dates.first(), RestoreDlg::dateText(before.first().taken));
        // Ten boards tagged copy0 can only come from the oldest copy; the current collection had
        // three, tagged otherwise.
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'copy0 %'").toInt(), 10);
        QVERIFY(QFileInfo::exists(before.last().path));
        QCOMPARE(AutoBackup::copies(dir).size(), AutoBackup::kKept + 1);
    }

    // Each row names a way to spoil a good copy and the start of the warning it must bring. %1
    // stands for the file's path. Only the start is compared, so "is damaged (" can stop before
    // the detail SQLite gives.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << "text"
                              << "%1 is not a VESK collection: it is not a database";
        QTest::newRow("damaged") << "damaged"
                                 << "%1 is damaged (";
        QTest::newRow("another program's database") << "sharing"
                                                    << "%1 is not a VESK collection.";
        QTest::newRow("empty") << "empty"
                               << "%1 is not a VESK collection.";
        QTest::newRow("missing") << "missing"
                                 << "%1 is not a VESK collection: it is not a database";
    }
    // Spoils a copy in the given way, tries to restore it and checks that the refusal comes before
    // any question and leaves both files and rows as they were.
    void refusedFileChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        TestDatabase tdb;
        const QString path = copyWith(tdb, "copy", 400);
        copyWith(tdb, "current", 10);
        QVERIFY(spoilDatabase(path, kind));
        VESK window;
        // Taken once the window exists, so that whatever its construction writes does not count as
        // a change made by the restore.
        const auto before = dataListing(tdb);
        // Connected before the restore, so that a problem reported at any point of it is counted.
        QSignalSpy problems(&SessionGuard::instance(), &SessionGuard::problem);
        restoreThrough(window, otherFile(path));
        // Delivers signals still waiting in the event queue; a queued report would otherwise be
        // missed by the count below.
        QCoreApplication::processEvents();
        // What failed to read was the chosen file, never the collection in use.
        QCOMPARE(problems.count(), 0);
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
        const QString text = Prompt::history().last().text;
        QVERIFY2(text.startsWith(message.arg(path)), qPrintable(text));
        QVERIFY(text.endsWith("Nothing was changed."));
        // The file is refused before the user is asked, so the Yes scripted by restoreThrough is
        // not used.
        for (const Prompt::Shown& s : Prompt::history())
            QVERIFY(s.kind != Prompt::Kind::Question);
        QCOMPARE(dataListing(tdb), before);
        // The files being equal does not show that the session still works, so the rows are read
        // through it as well.
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'current %'").toInt(), 10);
    }

    // Every cache of the collection starts afresh with the restored one: the maker
    // names, the game choices of the editor and the search index.
    void cachesFollowTheRestoredCollection()
    {
        TestDatabase tdb;
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Old Maker')"));
        QVERIFY(sqlExec("insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Old Game')"));
        QVERIFY(sqlExec("insert into PCB (TAG) values ('oldboard')"));
        const QString path = tdb.home() + "/copy.db";
        QCOMPARE(Backup::copyDatabase(tdb.databasePath(), path).outcome, Backup::Outcome::Written);
        // Only the names change, the keys stay. A cache that outlived the restore would therefore
        // still find an entry for maker 1 and answer "Old Maker".
        runSql(path, "update MAKER set MAKER_NAME = 'New Maker'; update GAME set GAME_NAME = 'New Game'; "
                     "update PCB set TAG = 'newboard'");

        VESK window;
        // Reads every row again at each call, so an old text in the result comes from the model
        // and not from the test.
        const auto choices = [] {
            KeyedListModel& m = GameChoices::model();
            QStringList texts;
            for (int row = 0; row < m.rowCount(); ++row)
                texts << m.data(m.index(row, 0), Qt::DisplayRole).toString();
            return texts;
        };
        const auto found = [](const QString& typed) {
            return FindIndex::search(FindQuery::words(typed)).size();
        };
        // These reads fill the caches with the old values. Without them the caches would load for
        // the first time after the restore, and the test would pass even if nothing had emptied
        // them.
        QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1).toString(), QString("Old Maker"));
        QVERIFY(choices().contains("Old Maker - Old Game"));
        QCOMPARE(found("oldboard"), size_t(1));

        restoreThrough(window, otherFile(path));
        // Checked first, so that a refused restore fails with its own message and not as a stale
        // cache.
        QVERIFY2(Prompt::history().last().text.startsWith("The collection was restored"),
                 qPrintable(Prompt::history().last().text));
        QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1).toString(), QString("New Maker"));
        QVERIFY(choices().contains("New Maker - New Game"));
        QVERIFY(!choices().contains("Old Maker - Old Game"));
        // The old word must be gone as well: finding the new one alone would not show that the
        // index was replaced and not merely added to.
        QCOMPARE(found("oldboard"), size_t(0));
        QCOMPARE(found("newboard"), size_t(1));
    }

    // The copy is a good one, so the restore gets as far as the question, and only the answer
    // stops it.
    void answeringNoChangesNothing()
    {
        TestDatabase tdb;
        const QString path = copyWith(tdb, "copy", 5);
        copyWith(tdb, "current", 10);
        VESK window;
        const auto before = dataListing(tdb);
        restoreThrough(window, otherFile(path), Prompt::Answer::No);
        // The question is the last thing shown: declining brings no outcome message.
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Question);
        QCOMPARE(dataListing(tdb), before);
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'current %'").toInt(), 10);
    }

    // A helper process holds the collection open while the window tries to restore. The restore
    // must give way and leave this session usable.
    void anotherProgramKeepsTheCollection()
    {
        TestDatabase tdb;
        const QString path = copyWith(tdb, "copy", 5);
        copyWith(tdb, "current", 10);
        QProcess other;
        other.start(VESK_WRITER, {tdb.dataDir(), "idle"});
        // The helper's "open" line shows that it holds the collection. Restoring before that would
        // be a race that the restore could win.
        QVERIFY(other.waitForReadyRead(kWaitMs));
        QCOMPARE(other.readLine().trimmed(), QByteArray("open"));
        VESK window;
        restoreThrough(window, otherFile(path));
        // End of input lets the idle helper finish. It is stopped before the checks because a
        // failed check leaves the test at once.
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(kWaitMs));
        QCOMPARE(
            Prompt::history().last().text,
            QString("Another VESK has the collection open: close it and try again. Nothing was changed."));
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'current %'").toInt(), 10);
        // The refused restore must leave the session open and writable, not just the rows in
        // place.
        QVERIFY(sqlExec("insert into PCB (TAG) values ('still open')"));
        QVERIFY(!QFileInfo::exists(tdb.dataDir() + "/VESK.db.restore"));
    }

    // A copy from before some table and column existed gets them by the upgrade of
    // start-up, with its start-up copy.
    void olderCopyIsUpgraded()
    {
        TestDatabase tdb;
        const QString path = copyWith(tdb, "old", 12);
        // Takes away a column, a table and an index and sets the stored version to 4, so that an
        // upgrade is due for each kind of object.
        runSql(path, "alter table PCB drop column PCB_ORIGIN_FAULT_OPTION; drop table PICTURE; "
                     "drop index IDX_PCB$TAG; PRAGMA user_version = 4");
        copyWith(tdb, "current", 3);
        VESK window;
        restoreThrough(window, otherFile(path));
        QVERIFY2(Prompt::history().last().text.startsWith("The collection was restored from"),
                 qPrintable(Prompt::history().last().text));
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'old %'").toInt(), 12);
        // The upgrade raises the stored version by one, from the copy's 4 to 5.
        QCOMPARE(sqlValue("PRAGMA user_version").toInt(), 5);
        // SQLite rejects a statement that names an unknown column or table, so this update and the
        // insert after it succeed only if the upgrade has put both back.
        QVERIFY(sqlExec("update PCB set PCB_ORIGIN_FAULT_OPTION = PCB_FAULT_OPTION"));
        QVERIFY(sqlExec("insert into PICTURE (LABEL) values ('new')"));
        QCOMPARE(sqlValue("select count(*) from sqlite_master where name = 'IDX_PCB$TAG'").toInt(), 1);
        // The start-up copy is named after the version before the upgrade, here 4.
        QVERIFY(QFileInfo::exists(tdb.dataDir() + "/backup/VESK.db.bck4"));
        QVERIFY(QFileInfo(tdb.dataDir() + "/schema/U_script.sql").size() > 0);
        QVERIFY(QFileInfo(tdb.dataDir() + "/schema/A_script.sql").size() > 0);
    }

    // A restoring process killed at many moments: each following start opens one
    // whole collection, the old or the new.
    void killedRestoreLeavesAWholeCollection()
    {
        TestDatabase tdb;
        const QString a = copyWith(tdb, "A", 200);
        const QString b = copyWith(tdb, "B", 300);
        // The helper has to be the only one with the collection open; otherwise its restores would
        // be refused.
        Bootstrap::closeDatabase();
        // A fixed seed gives the same delays in every run, though the moment a kill hits still
        // depends on the machine.
        QRandomGenerator random(20261220);
        int restores = 0;
        QSet<int> seen;
        for (int round = 0; round < 12; ++round) {
            QProcess writer;
            writer.start(VESK_WRITER, {tdb.dataDir(), "restore", a, b});
            QVERIFY(writer.waitForStarted(kWaitMs));
            int lines = 0;
            // Rounds 0, 1 and 2 wait for one, two and three finished restores, then the pattern
            // repeats. The kills thus fall at different places in the helper's sequence of
            // restores, and both collections can turn up in `seen`.
            const int target = 1 + round % 3;
            while (lines < target) {
                QVERIFY(writer.waitForReadyRead(kWaitMs));
                // One read may bring several lines or half of one. Only whole lines are taken, so
                // the count may pass the target.
                while (writer.canReadLine()) {
                    const QByteArray line = writer.readLine();
                    // Any other line, such as an error from the helper, fails the test and is
                    // shown.
                    QVERIFY2(line.startsWith("open") || line.startsWith("restored"), line.constData());
                    lines += line.startsWith("restored") ? 1 : 0;
                }
            }
            // Counts the restores reported as finished. The pause that follows, less than 40 ms,
            // lets the helper get some way into its next one, and SIGKILL then gives it no chance
            // to tidy up.
            restores += lines;
            ::usleep(random.bounded(40000));
            ::kill(pid_t(writer.processId()), SIGKILL);
            // Once the process is gone the system has dropped its file locks, so opening the
            // collection below does not collide with it.
            QVERIFY(writer.waitForFinished(kWaitMs));

            QVERIFY(Bootstrap::openDatabase(tdb.dataDir()));
            QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
            const int fromA = sqlValue("select count(*) from PCB where TAG like 'A %'").toInt();
            const int fromB = sqlValue("select count(*) from PCB where TAG like 'B %'").toInt();
            // Accepts 200 + 0 or 0 + 300. A mixture such as 200 + 300 or a part such as 120 + 0
            // fails.
            QVERIFY2((fromA == 200 && fromB == 0) || (fromA == 0 && fromB == 300),
                     qPrintable(QString("%1 + %2").arg(fromA).arg(fromB)));
            // One of the two is zero by now, so the sum names the collection: 200 for A, 300 for
            // B.
            seen << fromA + fromB;
            // Closed again before the next round's helper starts restoring.
            Bootstrap::closeDatabase();
        }
        QVERIFY(restores >= 12);
        // Both sums must have occurred; with only one, the kills would not have shown that either
        // collection can be left.
        QCOMPARE(seen.size(), 2);
        // Every restore may add an automatic copy, and even with the kills these must not pile up
        // past the usual number.
        QVERIFY(AutoBackup::copies(AutoBackup::directory(tdb.dataDir())).size() <= AutoBackup::kKept);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output has to be included below for
// its meta-object to be built.
QTEST_MAIN(TestRestore)
#include "test_restore.moc"
