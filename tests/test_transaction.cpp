/*
 * Runs inTransaction over real inserts to check that the work is kept when the callback returns
 * true and undone when it returns false. The callback's text reaches the caller through the error
 * pointer, which stays empty on success.
 */
#include "db/Transaction.h"
#include "support/TestSupport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class TestTransaction : public QObject
{
    Q_OBJECT
private slots:
    void landsWholeOrNotAtAll()
    {
        TestDatabase db;
        QString error;
        QVERIFY(inTransaction(
            [](QString&) {
                return sqlExec("insert into LOCATION (LABEL) values ('Shelf A')") &&
                       sqlExec("insert into LOCATION (LABEL) values ('Shelf B')");
            },
            &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(sqlValue("select count(*) from LOCATION").toInt(), 2);

        // The second statement fails: the first is undone with it.
        QVERIFY(!inTransaction(
            [](QString& why) {
                // This insert succeeds by itself, so "Garage" missing from the final list shows
                // that it was rolled back.
                sqlExec("insert into LOCATION (LABEL) values ('Garage')");
                QSqlQuery q;
                if (q.exec("insert into NOWHERE values (1)"))
                    return true;
                // Read from the failed query itself, and it must name the missing table.
                why = q.lastError().databaseText();
                return false;
            },
            &error));
        QVERIFY2(error.contains("NOWHERE"), qPrintable(error));
        QCOMPARE(sqlRows("select LABEL from LOCATION order by ID"), QStringList({"Shelf A", "Shelf B"}));
    }
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "test_transaction.moc"
