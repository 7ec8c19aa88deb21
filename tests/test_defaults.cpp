/*
 * Checks that seedDefaults() fills PCB_TYPE, PCB_STATE and PCB_FAULT only where a table has no
 * rows. Each test builds its own TestDatabase, which already holds the defaults, and the later
 * ones change a table by SQL before seeding again.
 */
#include "db/Defaults.h"
#include "support/TestSupport.h"

#include <QTest>

class TestDefaults : public QObject
{
    Q_OBJECT
private slots:
    void freshDatabaseGetsEveryDefault()
    {
        TestDatabase db;
        QCOMPARE(sqlRows("select ID, LABEL from PCB_TYPE order by ID"),
                 QStringList({"1|Original", "2|Bootleg", "3|Conversion"}));
        QCOMPARE(sqlRows("select ID, LABEL, INK, PAPER from PCB_STATE order by ID"),
                 QStringList({"1|Fully working|16777215|32768", "2|Working with things to be done|0|65280",
                              "3|Incomplete|16777215|16711808", "4|Work in progress|0|65535",
                              "5|Difficulties|16777215|128", "6|Dead|16777215|0", "7|For parts|0|16711935",
                              "8|Untested|0|12632256"}));
        QCOMPARE(
            sqlRows("select ID, LABEL from PCB_FAULT order by ID"),
            QStringList({"1|Other", "2|Controls", "3|Graphics", "4|Logical", "5|Doesn't boot", "6|Sound"}));
        // The row comparison above sees only text, so the storage type of the two colours is
        // checked separately.
        QCOMPARE(sqlValue("select typeof(INK) || typeof(PAPER) from PCB_STATE where ID = 1").toString(),
                 QString("integerinteger"));
    }

    void seedingAgainAddsNothing()
    {
        TestDatabase db;
        // With a default renamed, seeding that looked for missing labels would add "Dead" again
        // and give nine rows.
        QVERIFY(sqlExec("update PCB_STATE set LABEL = 'Beyond repair' where LABEL = 'Dead'"));
        seedDefaults();
        QCOMPARE(sqlValue("select count(*) from PCB_TYPE").toInt(), 3);
        QCOMPARE(sqlValue("select count(*) from PCB_STATE").toInt(), 8);
        QCOMPARE(sqlValue("select count(*) from PCB_FAULT").toInt(), 6);
    }

    void oneUserRowKeepsTheDefaultsAway()
    {
        TestDatabase db;
        // The defaults must go first, so that the user's row is the only one when seeding runs.
        QVERIFY(sqlExec("delete from PCB_TYPE"));
        QVERIFY(sqlExec("insert into PCB_TYPE (LABEL) values ('Prototype')"));
        seedDefaults();
        QCOMPARE(sqlRows("select LABEL from PCB_TYPE"), QStringList({"Prototype"}));
    }

    void emptiedTableIsRefilledWithItsKeys()
    {
        TestDatabase db;
        // The keys 9 and 12 lie outside the default range 1 to 6, so they match no row after the
        // refill.
        QVERIFY(sqlExec("insert into PCB (PCB_FAULT_OPTION) values ('9:1;12:0;')"));
        QVERIFY(sqlExec("delete from PCB_FAULT"));
        seedDefaults();
        // The refill uses the fixed keys from 1 again rather than counting on from 7.
        QCOMPARE(sqlRows("select ID from PCB_FAULT order by ID"),
                 QStringList({"1", "2", "3", "4", "5", "6"}));
        // Boards keep the fault sets that name the older keys.
        QCOMPARE(sqlValue("select PCB_FAULT_OPTION from PCB").toString(), QString("9:1;12:0;"));
    }
};

QTEST_GUILESS_MAIN(TestDefaults)
#include "test_defaults.moc"
