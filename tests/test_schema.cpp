/*
 * Checks the table definitions and the SQL scripts generated from them, first as text and then by
 * running them against a real SQLite file. The text tests compare exact wording, spacing and line
 * counts, so a change to the schema or to the script layout has to be matched here. The database
 * tests create the data directory, open the default connection, pass scripts to runScript and read
 * the result back from SQLite's own catalog. They cover an empty database, a repeated run and an
 * older database with a partly filled table.
 */
#include "db/Schema.h"
#include "db/ScriptRunner.h"
#include "support/TestSupport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

QStringList lines(const QString& text)
{
    // Empty parts are kept, so text ending in a line feed yields one extra empty string: "a\nb\n"
    // gives three entries. The line counts below include it.
    return text.split('\n');
}

// "COLUMN type" for every column of a table, in the database's order.
QStringList tableColumns(const QString& table)
{
    return sqlRows("select name || ' ' || lower(type) from pragma_table_info(?) order by cid", {table});
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void definitionHoldsElevenTablesOf51Columns()
    {
        int columns = 0, indexed = 0;
        QStringList names;
        for (const TableDef& t : schemaDefinition()) {
            names << t.name;
            columns += int(t.columns.size());
            for (const ColumnDef& c : t.columns)
                indexed += c.indexed;
            // The upgrade script creates a table from its key column and adds the others one by
            // one, so the key has to come first.
            QCOMPARE(t.columns.front().name, QString("ID"));
            QVERIFY(t.columns.front().primaryKey);
        }
        QCOMPARE(names, QStringList({"MAKER", "GAME", "PCB_TYPE", "PCB_STATE", "PCB_FAULT", "PCB",
                                     "PCB_ACTION", "LOCATION", "ORIGIN", "PINOUT", "PICTURE"}));
        QCOMPARE(columns, 51);
        QCOMPARE(indexed, 16);
    }

    void upgradeScriptLines()
    {
        const QStringList u = lines(generateScripts().upgrade);
        QCOMPARE(u[0], QString("create table MAKER (  ID integer primary key );"));
        QCOMPARE(u[1], QString("alter table MAKER add  MAKER_NAME text;"));
        QCOMPARE(u[2], QString("create table GAME (  ID integer primary key );"));
        // Each table's ID is part of its create line, which leaves 51 - 11 = 40 columns to be
        // added by alter lines.
        QCOMPARE(u.filter(QRegularExpression("^create table ")).size(), 11);
        QCOMPARE(u.filter(QRegularExpression("^alter table ")).size(), 40);
        QCOMPARE(u.last(), QString()); // every line ends with a line feed
        QCOMPARE(u.size(), 52);
        QVERIFY(u.contains("alter table PCB add  LAST_TEST_DATE date;"));
        QVERIFY(u.contains("alter table PCB_ACTION add  ACTION_DATE datetime;"));
        QVERIFY(u.contains("alter table PICTURE add  DATA blob;"));
    }

    void indexScripts()
    {
        const SchemaScripts s = generateScripts();
        const QStringList a = lines(s.index);
        QCOMPARE(a[0], QString());
        QCOMPARE(a[1], QString("create index IDX_MAKER$MAKER_NAME on MAKER(MAKER_NAME);"));
        QCOMPARE(a[2], QString());
        QCOMPARE(a[3], QString("create index IDX_GAME$GAME_NAME on GAME(GAME_NAME);"));
        QCOMPARE(a.filter("create index").size(), 16);
        // Indexes of one table stand on consecutive lines; an empty line appears only where the
        // next table begins.
        QVERIFY(s.index.contains("\ncreate index IDX_PCB$TAG on PCB(TAG);\n"
                                 "create index IDX_PCB$LAST_TEST_DATE on PCB(LAST_TEST_DATE);\n\n"));
        QVERIFY(
            s.dropIndex.startsWith("\ndrop index IDX_MAKER$MAKER_NAME;\n\ndrop index IDX_GAME$GAME_NAME;\n"));
        QCOMPARE(lines(s.dropIndex).filter("drop index").size(), 16);
        // One empty line per table (eleven), sixteen index lines, then the final line feed.
        QCOMPARE(a.size(), 11 + 16 + 1);
        QCOMPARE(a.count(QString()), 11 + 1);
    }

    void createAndDropScripts()
    {
        const SchemaScripts s = generateScripts();
        // Unlike the upgrade script, this one writes each table as a single statement with all its
        // columns.
        QVERIFY(s.create.startsWith("create table MAKER (\n ID integer primary key,\n MAKER_NAME text\n);\n\n"
                                    "create table GAME (\n ID integer primary key,\n MAKER_ID integer,\n"
                                    " GAME_NAME text\n);\n\n"));
        QVERIFY(s.create.endsWith(" PCB_ID integer\n);\n\n"));
        QVERIFY(s.dropTable.startsWith("drop table MAKER;\ndrop table GAME;\ndrop table PCB_TYPE;\n"));
        // Eleven drop lines plus the empty string after the last line feed.
        QCOMPARE(lines(s.dropTable).size(), 12);
    }

    void longIndexKeyKeepsItsLast63Characters()
    {
        const QString table = QString("T").repeated(40);
        const QString column = QString("C").repeated(40);
        const std::vector<TableDef> tables = {
            {table, {{"ID", "integer", true, false}, {column, "text", false, true}}}};
        // The full key has 40 + 1 + 40 = 81 characters. Keeping the last 63 removes 18 from the
        // front, leaving 22 T's, the dollar sign and all 40 C's. The IDX_ prefix is added after
        // the cut and doesn't count towards the 63.
        const QString key = (table + "$" + column).right(63);
        QCOMPARE(lines(generateScripts(tables).index)[1],
                 "create index IDX_" + key + " on " + table + "(" + column + ");");
    }

    void upgradeCreatesEveryColumnInOrder()
    {
        TestDatabase db(false);
        // SQLite creates a missing database file but not a missing directory.
        QDir().mkpath(db.dataDir());
        QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE");
        s.setDatabaseName(db.databasePath());
        QVERIFY(s.open());
        // runScript returns the number of failed statements, so zero means that every one ran.
        QCOMPARE(runScript(generateScripts().upgrade), 0);
        QCOMPARE(runScript(generateScripts().index), 0);
        for (const TableDef& t : schemaDefinition()) {
            QStringList expected;
            for (const ColumnDef& c : t.columns)
                expected << c.name + " " + c.type;
            QCOMPARE(tableColumns(t.name), expected);
        }
        // An integer primary key is SQLite's rowid itself and gets no index of its own, so only
        // the sixteen scripted ones are counted.
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type = 'index'").toInt(), 16);
        // The engine keeps the declared types as written, in lower case.
        QCOMPARE(sqlValue("select sql from sqlite_master where name = 'MAKER'").toString(),
                 QString("CREATE TABLE MAKER (  ID integer primary key , MAKER_NAME text)"));

        // A second run changes nothing: every statement fails and is skipped.
        QCOMPARE(runScript(generateScripts().upgrade), 51);
        // The counts match the scripts: 11 creates and 40 alters fail because the table or column
        // exists, then all 16 index statements.
        QCOMPARE(runScript(generateScripts().index), 16);
        QCOMPARE(tableColumns("PCB").size(), 17);

        // Keys come from the engine: 1, 2, 3 on an empty table.
        for (int i = 0; i < 3; ++i)
            QVERIFY(sqlExec("insert into PCB_TYPE (ID, LABEL) values (NULL, ?)", {QString::number(i)}));
        QCOMPARE(sqlRows("select ID from PCB_TYPE order by ID"), QStringList({"1", "2", "3"}));
    }

    void olderDatabaseGainsOnlyItsMissingColumns()
    {
        TestDatabase db(false);
        QDir().mkpath(db.dataDir());
        QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE");
        s.setDatabaseName(db.databasePath());
        QVERIFY(s.open());
        QVERIFY(sqlExec("create table PCB (ID integer primary key, GAME_ID integer, TAG text, EXTRA text)"));
        // This row shows later whether existing data survives the upgrade.
        QVERIFY(sqlExec("insert into PCB (GAME_ID, TAG, EXTRA) values (7, 'A-1', 'kept')"));
        // Failures are expected here and the count is ignored: creating PCB and adding GAME_ID and
        // TAG fail because they already exist.
        runScript(generateScripts().upgrade);
        const QStringList cols = tableColumns("PCB");
        QCOMPARE(cols.mid(0, 4), QStringList({"ID integer", "GAME_ID integer", "TAG text", "EXTRA text"}));
        // Of the 17 defined PCB columns three are present, so 14 are appended behind the four old
        // ones, including EXTRA, which the definition doesn't know.
        QCOMPARE(cols.size(), 4 + 14);
        QCOMPARE(cols.last(), QString("PCB_ORIGIN_FAULT_OPTION text"));
        // A column added without a default reads as null in rows that were there before.
        QCOMPARE(sqlRows("select GAME_ID, TAG, EXTRA, PCB_ORIGIN_FAULT_OPTION from PCB"),
                 QStringList({"7|A-1|kept|<null>"}));
        QCOMPARE(tableColumns("PICTURE").size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "test_schema.moc"
