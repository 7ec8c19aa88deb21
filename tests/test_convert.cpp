/*
 * Checks the plain converter, which passes values through, and the maker name lookup, whose cache,
 * read counter and clock are static and so shared by the whole process. init() gives each test a
 * fresh database with three makers, an empty cache and a clock that returns m_now. The tests age
 * the cache by moving m_now, change MAKER directly by SQL, and use databaseReads() to tell a
 * cached answer from a query. The expected read counts are absolute, so they rely on the counter
 * starting at zero in each test.
 */
#include "db/Convert.h"
#include "db/LookupMAKERIDMAKER_NAME.h"
#include "support/TestSupport.h"

#include <QTest>

class TestConvert : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_now = QDateTime(QDate(2012, 3, 7), QTime(10, 0, 0));
        LookupMAKERIDMAKER_NAME::resetCache();
        // The lambda reads m_now at each call, so a test only has to change the member to move the
        // time.
        LookupMAKERIDMAKER_NAME::setClock([this] { return m_now; });
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Capcom'), (2, 'Konami'), (3, NULL)"));
    }
    void cleanup()
    {
        // The clock captures this and is held statically, so it must be dropped before the test
        // object goes away.
        LookupMAKERIDMAKER_NAME::setClock({});
        LookupMAKERIDMAKER_NAME::resetCache();
        m_db.reset();
    }

    void baseConverterKeepsValues()
    {
        Convert c;
        QCOMPARE(c.format(QVariant(42)), QVariant(42));
        QVERIFY(c.format(QVariant()).isNull());
        QCOMPARE(c.scan("Irem"), QVariant("Irem"));
        // Empty text scans to null, not to an empty string.
        QVERIFY(c.scan("").isNull());
        QCOMPARE(c.filter(QChar('x')), QChar('x'));
    }

    void oneSharedCache()
    {
        const Convert& asConverter = LookupMAKERIDMAKER_NAME::instance();
        QCOMPARE(asConverter.format(2), QVariant("Konami"));
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 1);
        // Any other lookup reads the same process-wide cache: no second query.
        const LookupMAKERIDMAKER_NAME other;
        QCOMPARE(other.format(2), QVariant("Konami"));
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 1);
    }

    void namesComeFromTheCache()
    {
        const auto& lookup = LookupMAKERIDMAKER_NAME::instance();
        QCOMPARE(lookup.format(1), QVariant("Capcom"));
        QCOMPARE(lookup.format(QVariant("1")), QVariant("Capcom"));
        QCOMPARE(lookup.format(2), QVariant("Konami"));
        QCOMPARE(lookup.format(1), QVariant("Capcom"));
        // Four formats need two reads: the text key "1" finds the entry loaded for the number 1.
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 2);
        // A manufacturer without a name is cached like any other.
        QCOMPARE(lookup.format(3), QVariant(""));
        QCOMPARE(lookup.format(3), QVariant(""));
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 3);
    }

    void renamedOrDeletedMakerShowsOldNameUntilTheFlush_data()
    {
        // The first format happens at `start` ms past 10:00:00, the second `later` ms after that.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("later");
        QTest::addColumn<QString>("shown");
        QTest::newRow("just after") << 0 << 1000 << "Capcom";
        // The limit itself still belongs to the period; the flush needs more than 600 seconds.
        QTest::newRow("600 s exactly") << 0 << 600000 << "Capcom";
        // A negative age is not past the limit, so the old names stay.
        QTest::newRow("clock set back") << 0 << -3600000 << "Capcom";
        QTest::newRow("601 s") << 0 << 601000 << "CAPCOM Co., Ltd.";
        // Whole seconds count: 10:00:00.900 to 10:10:01.100 is 601 seconds, though only 600.2 pass.
        QTest::newRow("601 whole seconds") << 900 << 600200 << "CAPCOM Co., Ltd.";
        // The opposite case: 10:00:00.100 to 10:10:00.900 counts as 600 seconds, though 600.8
        // pass.
        QTest::newRow("600 whole seconds") << 100 << 600800 << "Capcom";
    }
    void renamedOrDeletedMakerShowsOldNameUntilTheFlush()
    {
        QFETCH(int, start);
        QFETCH(int, later);
        QFETCH(QString, shown);
        // Must come before the first format, which starts the period, so that the fraction of a
        // second counts.
        m_now = m_now.addMSecs(start);
        const auto& lookup = LookupMAKERIDMAKER_NAME::instance();
        QCOMPARE(lookup.format(1), QVariant("Capcom"));
        QCOMPARE(lookup.format(2), QVariant("Konami"));
        QVERIFY(sqlExec("update MAKER set MAKER_NAME = 'CAPCOM Co., Ltd.' where ID = 1"));
        QVERIFY(sqlExec("delete from MAKER where ID = 2"));
        m_now = m_now.addMSecs(later);
        QCOMPARE(lookup.format(1), QVariant(shown));
        // The flush empties the whole cache, so maker 2 is queried again as well and, being
        // deleted, gives an empty text.
        QCOMPARE(lookup.format(2), QVariant(shown == "Capcom" ? "Konami" : ""));
    }

    void missesAreQueriedEveryTime()
    {
        const auto& lookup = LookupMAKERIDMAKER_NAME::instance();
        QCOMPARE(lookup.format(77), QVariant(""));
        QCOMPARE(lookup.format(77), QVariant(""));
        // A miss is not cached, which is why the maker inserted next shows at once, without a
        // flush.
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 2);
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (77, 'Irem')"));
        QCOMPARE(lookup.format(77), QVariant("Irem"));
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 3);
    }

    void nullKeyNeedsNoQueryAndStartsNoPeriod()
    {
        const auto& lookup = LookupMAKERIDMAKER_NAME::instance();
        QVERIFY(lookup.format(QVariant()).isNull());
        // A typed null is a valid QVariant, unlike the one above, yet it must count as no key too.
        QVERIFY(lookup.format(QVariant(QMetaType(QMetaType::Int))).isNull());
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 0);
        // The first real format starts the 600 s period, not the null ones before it.
        m_now = m_now.addSecs(500);
        QCOMPARE(lookup.format(1), QVariant("Capcom"));
        QVERIFY(sqlExec("update MAKER set MAKER_NAME = 'Sega' where ID = 1"));
        // Now 900 s after the null formats but 400 s after the first real one, so the old name
        // must still show.
        m_now = m_now.addSecs(400);
        QCOMPARE(lookup.format(1), QVariant("Capcom"));
        m_now = m_now.addSecs(201);
        QCOMPARE(lookup.format(1), QVariant("Sega"));
    }

    void failingQueryCountsAsNoRow()
    {
        // Without its table the lookup's query fails, instead of merely finding no row.
        QVERIFY(sqlExec("alter table MAKER rename to MAKER_OLD"));
        QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1), QVariant(""));
        QVERIFY(sqlExec("alter table MAKER_OLD rename to MAKER"));
        // The failure left nothing in the cache, so the name is back without a reset.
        QCOMPARE(LookupMAKERIDMAKER_NAME::instance().format(1), QVariant("Capcom"));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    QDateTime m_now;
};

QTEST_MAIN(TestConvert)
#include "test_convert.moc"
