// Restoring a copy whose schema holds more than VESK makes, or other than VESK
// makes: the restored collection holds VESK's own schema and the copy's rows, or
// the copy is refused and the collection stays as it was. Either way VESK goes on,
// also at its next start.
#include "app/Startup.h"
#include "app/Translations.h"
#include "app/VESK.h"
#include "backup/RestoreDlg.h"
#include "backup/core/BackupCopy.h"
#include "db/Bootstrap.h"
#include "db/Schema.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "support/BackupFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

using namespace BackupFixture;

namespace {

// Changes a copy's file through a separate connection, outside the window's session. A failing
// statement shows SQLite's own message, which matters here because the test data is itself SQL.
void runSql(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    // The message belongs to the connection, so it has to be read before the close.
    QVERIFY2(rc == SQLITE_OK, sqlite3_errmsg(db));
    sqlite3_close(db);
}

// A copy of the collection holding `boards` boards tagged "<tag> <i>", each with a
// log entry and a picture; the collection itself is left with them.
QString copyWith(const TestDatabase& tdb, const QString& tag, int boards)
{
    // All three tables are emptied, so that a copy of 5 boards also has exactly 5 log entries and
    // 5 pictures, the numbers checked after the restore.
    sqlExec("delete from PCB");
    sqlExec("delete from PCB_ACTION");
    sqlExec("delete from PICTURE");
    fill(tag, boards, boards, 512);
    // The accents show whether text survives a change of encoding. The text has 12 characters,
    // which a later check on the longest entry relies on.
    sqlExec("insert into PCB_ACTION (PCB_ID, ACTION_DATE, COMMENTARY) select ID, '2020-01-02 03:04:05', "
            "'Réglé le son' from PCB");
    // Known values for later: a trigger that alters CRC_32 shows up against '1234abcd', and
    // 'Réglage' must be found by typing it without its accent.
    sqlExec("update PCB set CRC_32 = '1234abcd', ROM_NAME = 'Réglage'");
    const QString path = tdb.home() + "/" + tag + ".db";
    Backup::copyDatabase(tdb.databasePath(), path);
    return path;
}

// The same collection in a file whose texts are UTF-16, its rows copied value by value.
QString utf16Copy(const TestDatabase& tdb, const QString& source)
{
    const QString path = tdb.home() + "/utf16.db";
    const SchemaScripts scripts = generateScripts();
    runSql(path, "PRAGMA encoding = 'UTF-16le';" + scripts.upgrade.toUtf8() + scripts.index.toUtf8());
    sqlite3 *from = nullptr, *to = nullptr;
    sqlite3_open(QFile::encodeName(source).constData(), &from);
    sqlite3_open(QFile::encodeName(path).constData(), &to);
    // One transaction for all rows, so that SQLite does not commit each insert to disk separately.
    sqlite3_exec(to, "begin", nullptr, nullptr, nullptr);
    for (const TableDef& t : schemaDefinition()) {
        sqlite3_stmt *read = nullptr, *write = nullptr;
        sqlite3_prepare_v2(from, ("select * from " + t.name).toUtf8().constData(), -1, &read, nullptr);
        // One mark per column: three columns give "?,?,?". Values go in by position, which fits as
        // long as the source has its columns in the order of schemaDefinition().
        const QString marks = QStringList(int(t.columns.size()), "?").join(",");
        sqlite3_prepare_v2(to, ("insert into " + t.name + " values (" + marks + ")").toUtf8().constData(), -1,
                           &write, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            // Binding the value as read keeps its type, so nulls and picture data pass unchanged
            // and SQLite converts only the text encoding. Parameters count from 1, columns from 0.
            for (int i = 0; i < int(t.columns.size()); ++i)
                sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
            sqlite3_step(write);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(write);
        }
        // Both statements go before the connections, as sqlite3_close refuses to close one that
        // still has statements.
        sqlite3_finalize(read);
        sqlite3_finalize(write);
    }
    sqlite3_exec(to, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(from);
    sqlite3_close(to);
    return path;
}

// Restores from a file picked with the dialog's other-file button and says Yes to the question.
// For a file that is refused the question does not come, and the answer stays unused.
void restoreOther(VESK& window, const QString& path)
{
    pushModalHandler([path](QDialog& d) {
        Prompt::scriptFiles({path});
        static_cast<RestoreDlg&>(d).BTN_Other->click();
    });
    Prompt::scriptAnswers({Prompt::Answer::Yes});
    window.menuAction("Restore from backup…")->trigger();
}

// The collection's schema as SQLite holds it: every object with its text.
QStringList objects()
{
    // SQLite's automatic indexes have no text, and joining with null would make the whole row
    // null, hence the coalesce. The fixed order lets two lists be compared directly.
    return sqlRows(
        "select type || ' ' || name || ': ' || coalesce(sql, '') from sqlite_master order by type, "
        "name");
}

// Searches as a user would type and returns the tags of the boards found, with the search's error
// text in `error`.
QStringList tagsFound(const QString& typed, QString* error)
{
    // Starts empty on every call, so a message from an earlier search cannot be taken for one from
    // this search.
    QString why;
    const QStringList words = FindQuery::words(typed);
    const std::vector<qint64> ids = FindIndex::search(words, &why);
    *error = why;
    QStringList tags;
    // The search gives only ids; this second step fetches the boards they belong to, and with them
    // the tags.
    for (const FindIndex::Found& f : FindIndex::found(ids, words))
        tags << f.board.tag;
    return tags;
}

} // namespace

// Two data-driven tests share one pattern: make a good copy, alter it with SQL, put other boards
// in the collection and restore. The first expects the rows to arrive under the schema the
// collection had before, the second expects a refusal that touches nothing.
class TestRestoreHostile : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    // Each row holds the SQL that alters the copy and the name the question must list as left out.
    // An empty name means that nothing may be announced.
    void onlyVESKsOwnSchemaIsRestored_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("leftOut");
        // If it were restored, the first new board would empty the table, and the count of 6
        // boards would be 0.
        QTest::newRow("trigger deleting every board")
            << QByteArray(
                   "create trigger wipe after insert on PCB begin delete from PCB; delete from PICTURE; "
                   "delete from PCB_ACTION; end")
            << "trigger wipe";
        // Set off by the later update of SECTION, which would turn all five checksums into
        // 'forged'.
        QTest::newRow("trigger rewriting CRC_32")
            << QByteArray("create trigger crc after update on PCB begin update PCB set CRC_32 = 'forged' "
                          "where ID = new.ID; end")
            << "trigger crc";
        // Set off by the new picture: it would clear the data of all six, not only of the one
        // inserted.
        QTest::newRow("trigger blanking pictures")
            << QByteArray("create trigger blank after insert on PICTURE begin update PICTURE set DATA = "
                          "null; end")
            << "trigger blank";
        // 100000 random bytes make 200000 hex digits, far beyond the 12 characters allowed as the
        // longest entry.
        QTest::newRow("trigger filling every log entry")
            << QByteArray("create trigger big after insert on PCB_ACTION begin update PCB_ACTION set "
                          "COMMENTARY = hex(randomblob(100000)) where ID = new.ID; end")
            << "trigger big";
        // The table is one of VESK's own, so nothing is reported as left out, but its text must
        // not be taken over. The default would fill a label that should be null, and the check
        // would reject 'Shelf'.
        QTest::newRow("default and check expressions")
            << QByteArray("drop table LOCATION; create table LOCATION (ID integer primary key, LABEL text "
                          "default (hex(randomblob(1000))) check (LABEL <> 'Shelf'))")
            << "";
        QTest::newRow("a table VESK does not make")
            << QByteArray("create table NOTES (ID integer primary key, T text); insert into NOTES values (1, "
                          "'x')")
            << "table NOTES";
        // The table cannot be created by hand, as SQLite reserves such names, so analyze makes it
        // first. The forged row tells the query planner that PCB has a million rows.
        QTest::newRow("forged statistics")
            << QByteArray("analyze; delete from sqlite_stat1; insert into sqlite_stat1 values ('PCB', "
                          "'IDX_PCB$TAG', '1000000 1')")
            << "table sqlite_stat1";
        // An extra column is reported with its table, and the table itself is still restored.
        QTest::newRow("a column VESK does not make")
            << QByteArray("alter table PCB add NOTE text default 'x'") << "column PCB.NOTE";
        // Read by every start's look at the search index's stamp, it never ended.
        QTest::newRow("a state list that is an endless view")
            << QByteArray("drop table PCB_STATE; create view PCB_STATE as with recursive r(ID, LABEL, INK, "
                          "PAPER) as (select 1, 'x', 0, 0 union all select ID + 1, LABEL, INK, PAPER from r) "
                          "select * from r")
            << "view PCB_STATE";
        // Empty SQL tells the test to build the copy with utf16Copy. Nothing is left out, since
        // only the encoding differs.
        QTest::newRow("texts in UTF-16") << QByteArray() << "";
    }
    // Restores the altered copy, compares schema and rows, then makes writes that would set off
    // whatever had slipped through, and finally goes through a whole start.
    void onlyVESKsOwnSchemaIsRestored()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, leftOut);
        TestDatabase tdb;
        // The schema before anything was altered, the measure for the restored one.
        const QStringList own = objects();
        QString path = copyWith(tdb, "copy", 5);
        if (sql.isEmpty()) {
            path = utf16Copy(tdb, path);
            // Makes sure that the converted file is readable and complete, so that a later failure
            // points to the restore.
            QCOMPARE(Backup::inspect(path).boards, 5);
        } else
            runSql(path, sql);
        copyWith(tdb, "current", 3);
        VESK window;
        window.show();
        // The index is made for the three current boards first, so the searches below show that it
        // followed the restore.
        QVERIFY(FindIndex::makeInStep());
        restoreOther(window, path);

        // The file chooser's title, the question, the outcome.
        const QStringList shown = Prompt::shownTexts();
        QVERIFY2(shown.size() == 3, qPrintable(shown.join("\n--\n")));
        QVERIFY2(shown[2].startsWith("The collection was restored from " + path + ": 5 boards."),
                 qPrintable(shown[2]));
        // Nothing of the copy's schema but VESK's own, in UTF-8.
        QCOMPARE(objects(), own);
        QCOMPARE(sqlValue("PRAGMA encoding").toString(), QString("UTF-8"));
        // Five rows must arrive in each of the three tables, with the accented text equal even
        // when the copy held it as UTF-16.
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'copy %'").toInt(), 5);
        QCOMPARE(sqlValue("select count(*) from PICTURE where length(DATA) > 0").toInt(), 5);
        QCOMPARE(sqlValue("select count(*) from PCB_ACTION where COMMENTARY = 'Réglé le son'").toInt(), 5);

        // The collection takes writes as VESK's own, with nothing else done.
        QVERIFY(sqlExec("insert into PCB (TAG) values ('after')"));
        // Updates every board, which an update trigger would answer to; an insert alone would not
        // set it off.
        QVERIFY(sqlExec("update PCB set SECTION = 'main'"));
        QVERIFY(sqlExec("insert into PICTURE (LABEL, DATA, PCB_ID) values ('new', x'00ff', 1)"));
        QVERIFY(sqlExec("insert into PCB_ACTION (PCB_ID, COMMENTARY) values (1, 'short')"));
        QVERIFY(sqlExec("insert into LOCATION (ID) values (99)"));
        QVERIFY(sqlExec("insert into LOCATION (LABEL) values ('Shelf')"));
        // The five restored boards and the one just added.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 6);
        QCOMPARE(sqlValue("select count(*) from PCB where CRC_32 = '1234abcd'").toInt(), 5);
        QCOMPARE(sqlValue("select count(*) from PICTURE where length(DATA) > 0").toInt(), 6);
        // The longest entry is still 'Réglé le son' with 12 characters; the new 'short' has 5. For
        // text, length() counts characters, not bytes, so the accents do not add to it.
        QCOMPARE(sqlValue("select max(length(COMMENTARY)) from PCB_ACTION").toInt(), 12);
        // A board location given without a label keeps null, as VESK's own table has no default
        // for it.
        QVERIFY(sqlValue("select LABEL from LOCATION where ID = 99").isNull());

        QString error;
        // The restored boards match through ROM_NAME although the accent was not typed. The board
        // added since has no such name and must not be among them.
        QCOMPARE(tagsFound("reglage", &error).size(), 5);
        QCOMPARE(error, QString());
        // A board written after the restore is found too, so the index also keeps up with new
        // writes.
        QCOMPARE(tagsFound("after", &error), QStringList{"after"});
        QCOMPARE(error, QString());

        // The next start reaches its main window.
        FindIndex::close();
        Bootstrap::closeDatabase();
        bool reached = false;
        // The handler runs once the main window is there. It waits for a rebuild of the index to
        // end and then closes the window, which lets runStartup return.
        runStartup("/opt/vesk/VESK", [&reached](VESK& w) {
            reached = w.isVisible();
            QTRY_VERIFY(!FindIndex::rebuilding());
            w.close();
        });
        // Stays false if the handler is not called, so a start that ends before its main window
        // fails here.
        QVERIFY(reached);
        // The question said what would be left out.
        if (leftOut.isEmpty())
            QVERIFY2(!shown[1].contains("left out"), qPrintable(shown[1]));
        else
            QVERIFY2(shown[1].endsWith("VESK does not make; it is left out: " + leftOut + "."),
                     qPrintable(shown[1]));
    }

    // Each row alters a good copy so that no collection can be made from it, and gives the reason
    // the warning must name after "is not a VESK collection: ".
    void filesNoCollectionIsMadeFromAreRefused_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("why");
        // All the table names are right, but that is not enough: the missing key column gives the
        // file away, and MAKER is the table named.
        QTest::newRow("three one-column tables")
            << QByteArray("drop table MAKER; drop table GAME; drop table PCB; create table MAKER (X); "
                          "create table GAME (X); create table PCB (X); insert into PCB values (1)")
            << "its table MAKER has no column ID";
        // An upgrade would raise it by one, past what the stored version holds.
        QTest::newRow("the highest stored version with an upgrade due")
            << QByteArray("alter table PCB drop column PCB_ORIGIN_FAULT_OPTION; PRAGMA user_version = "
                          "2147483647")
            << "its stored version 2147483647 is not one VESK writes";
        // SQLite keeps this number as a signed integer and accepts a negative one, so the restore
        // has to check for it.
        QTest::newRow("a stored version below none")
            << QByteArray("PRAGMA user_version = -3") << "its stored version -3 is not one VESK writes";
        // The needed columns ID and TAG are there, so the schema alone does not give it away. It
        // is the row with the key 'one' that is refused.
        QTest::newRow("boards whose keys are no numbers")
            << QByteArray("drop table PCB; create table PCB (ID text, TAG text); insert into PCB values "
                          "('one', 'a')")
            << "a row of its table PCB is not one VESK writes";
    }
    // Expects a warning with the reason, no question beforehand, and the same files and rows as
    // before.
    void filesNoCollectionIsMadeFromAreRefused()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, why);
        TestDatabase tdb;
        const QString path = copyWith(tdb, "copy", 5);
        runSql(path, sql);
        copyWith(tdb, "current", 3);
        VESK window;
        const auto before = listing(tdb.dataDir());
        restoreOther(window, path);
        // The reason must be found before the user is asked, so a Yes cannot lead to a restore
        // that fails halfway.
        for (const Prompt::Shown& s : Prompt::history())
            QVERIFY(s.kind != Prompt::Kind::Question);
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
        const QString text = Prompt::history().last().text;
        QVERIFY2(text.startsWith(path + " is not a VESK collection: " + why), qPrintable(text));
        QVERIFY(text.endsWith("Nothing was changed."));
        QCOMPARE(listing(tdb.dataDir()), before);
        QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'current %'").toInt(), 3);
        // The copy's version must not have reached the open collection, as the -3 of one row would
        // show.
        QVERIFY(sqlValue("PRAGMA user_version").toInt() >= 0);
    }
};

// Defines main(), so this file has to be built as a test program of its own.
QTEST_MAIN(TestRestoreHostile)
#include "test_restore_hostile.moc"
