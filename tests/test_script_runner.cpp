/*
 * Checks how a script is cut into statements and how a run copes with statements that fail. The
 * splitting test is table-driven: split_data supplies named rows of script text and expected
 * statements, and Qt Test calls split once per row. The last test runs a script on a real SQLite
 * file and looks at both the failure count and the rows left behind.
 */
#include "db/ScriptRunner.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTest>

class TestScriptRunner : public QObject
{
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("plain") << "select 1;select 2;" << QStringList({"select 1", "select 2"});
        // The line breaks after the last semicolon don't produce an empty statement either.
        QTest::newRow("leading line breaks dropped") << "\r\n\nselect 1;\n\nselect 2;\n"
                                                     << QStringList({"select 1", "select 2"});
        QTest::newRow("inner line breaks kept") << "select\n1;" << QStringList({"select\n1"});
        QTest::newRow("semicolon in quotes") << "insert into T values ('a;b');select 2;"
                                             << QStringList({"insert into T values ('a;b')", "select 2"});
        // The doubled quote closes and at once reopens the string, so the semicolon after it is
        // still quoted; the one after fine' ends the statement.
        QTest::newRow("doubled quote")
            << "select 'it''s; fine';x;" << QStringList({"select 'it''s; fine'", "x"});
        QTest::newRow("parentheses") << "create table T (a text check (a <> ';'), b);x;"
                                     << QStringList({"create table T (a text check (a <> ';'), b)", "x"});
        // Semicolons between begin and end belong to the trigger body; the first one to split is
        // the one after end.
        QTest::newRow("begin end block")
            << "create trigger tr after insert on T begin update T set a = 1; delete from U; end;select 1;"
            << QStringList(
                   {"create trigger tr after insert on T begin update T set a = 1; delete from U; end",
                    "select 1"});
        QTest::newRow("words containing begin/end")
            << "select beginning, ending from T;x;" << QStringList({"select beginning, ending from T", "x"});
        QTest::newRow("no final semicolon") << "select 1;select 2" << QStringList({"select 1", "select 2"});
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("only line breaks and semicolons") << "\n;\n;\n" << QStringList();
        // Without a closing quote no semicolon can split, and the remaining text is returned as
        // one statement.
        QTest::newRow("unclosed quote swallows the rest") << "select 'a;b" << QStringList({"select 'a;b"});
    }
    void split()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(splitScript(script), statements);
    }

    void failedStatementsAreSkipped()
    {
        TestDatabase db(false);
        QDir().mkpath(db.dataDir());
        QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE");
        s.setDatabaseName(db.databasePath());
        QVERIFY(s.open());
        const int failed = runScript("create table T (a text);\n"
                                     "insert into NOWHERE values (1);\n"
                                     "insert into T values ('x;y');\n"
                                     "create table T (a text);\n"
                                     "insert into T values ('z');\n");
        // The insert into the missing table and the second create of T fail; the statements after
        // each of them still run, which is why both rows are found.
        QCOMPARE(failed, 2);
        QCOMPARE(sqlRows("select a from T order by rowid"), QStringList({"x;y", "z"}));
        // No enclosing transaction was left open.
        QVERIFY(sqlExec("begin"));
        // SQLite rejects a begin inside an open transaction, so the begin above would have failed;
        // this commit ends the one it started.
        QVERIFY(sqlExec("commit"));
    }
};

QTEST_GUILESS_MAIN(TestScriptRunner)
#include "test_script_runner.moc"
