/*
 * Pins down how a fault set's text, entries of a category number, a colon and a flag closed by
 * semicolons, is read, written and searched for. Fixed texts go through IsFaultSet, faultSetText's
 * output is read back with it, and random texts go through both IsFaultSet and SQLite's LIKE to
 * show that faultSetLikePattern lets through what the reader accepts.
 */
#include "pcb/core/FaultSet.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

class TestFaultSet : public QObject
{
    Q_OBJECT
private slots:
    void reading_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("set");
        QTest::newRow("present") << 1 << "3:0;1:1;2:0;" << true;
        QTest::newRow("absent") << 3 << "3:0;1:1;2:0;" << false;
        QTest::newRow("no entry") << 4 << "3:0;1:1;2:0;" << false;
        QTest::newRow("11 is not 1") << 1 << "11:1;1:0;" << false;
        QTest::newRow("11 itself") << 11 << "11:1;1:0;" << true;
        QTest::newRow("15 is not 5") << 5 << "15:1;" << false;
        // An entry counts once its semicolon is there, so a text cut off after "2:1" reads as not
        // set.
        QTest::newRow("unterminated") << 2 << "2:1" << false;
        QTest::newRow("unterminated after others") << 2 << "1:0;2:1" << false;
        QTest::newRow("empty") << 1 << "" << false;
        QTest::newRow("null") << 1 << QString() << false;
        QTest::newRow("first match decides") << 5 << "5:0;5:1;" << false;
        // The flag is read as a number, so 2 sets the category as 1 does. A flag that is no
        // number, such as "x" or the "1:1" left after the first colon, leaves it unset.
        QTest::newRow("flag other than 1") << 5 << "5:2;" << true;
        QTest::newRow("empty flag") << 5 << "5:;" << false;
        QTest::newRow("unreadable flag") << 5 << "5:x;" << false;
        QTest::newRow("piece without colon skipped") << 5 << "junk;5:1;" << true;
        QTest::newRow("unreadable category skipped") << 5 << "x:1;5:1;" << true;
        QTest::newRow("leading zero reads as the number") << 5 << "05:1;" << true;
        QTest::newRow("second colon belongs to the flag") << 5 << "5:1:1;" << false;
        // A number too large for an int makes its entry unreadable; it is skipped and the next
        // entry, 5:1, decides.
        QTest::newRow("huge number") << 5 << "99999999999999999999999:1;5:1;" << true;
        QTest::newRow("empty entries") << 5 << ";;5:1;" << true;
    }
    void reading()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, set);
        QCOMPARE(IsFaultSet(id, text), set);
    }

    void writingOneEntryPerCategoryInOrder()
    {
        QCOMPARE(faultSetText({{3, false}, {1, false}, {2, true}}), QString("3:0;1:0;2:1;"));
        QCOMPARE(faultSetText({}), QString());
        const QString text = faultSetText({{11, true}, {1, false}, {5, true}});
        QVERIFY(IsFaultSet(11, text));
        QVERIFY(!IsFaultSet(1, text));
        QVERIFY(IsFaultSet(5, text));
    }

    // The list narrows its query with the LIKE pattern and then reads each row with
    // IsFaultSet; that is exact only when every text IsFaultSet accepts matches the pattern.
    void likePatternKeepsEveryMatchingText()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "faultset");
        db.setDatabaseName(":memory:");
        QVERIFY(db.open());
        {
            // The query has a block of its own because it must be destroyed before the connection
            // is closed and removed.
            QSqlQuery q(db);
            QVERIFY(q.prepare("select ? like ?"));
            const QStringList ids = {"1", "5", "15", "05", "+5", "-5", "51", "x", "", "5 "};
            const QStringList flags = {"0", "1", "2", "", "x", "-1", "1:1"};
            const QStringList ends = {";", ";", ";", "", ":", ";;"};
            // The fixed seed gives the same texts in each run, so a failure can be repeated.
            QRandomGenerator rng(20120307);
            int accepted = 0;
            for (int round = 0; round < 4000; ++round) {
                QString text;
                const int n = rng.bounded(1, 6);
                for (int i = 0; i < n; ++i)
                    text += ids[rng.bounded(int(ids.size()))] + ':' + flags[rng.bounded(int(flags.size()))] +
                            ends[rng.bounded(int(ends.size()))];
                for (int id : {1, 5, 15, 51}) {
                    if (!IsFaultSet(id, text))
                        continue;
                    ++accepted;
                    q.addBindValue(text);
                    q.addBindValue(faultSetLikePattern(id));
                    QVERIFY(q.exec());
                    QVERIFY(q.next());
                    QVERIFY2(q.value(0).toInt() == 1, qPrintable(text));
                }
            }
            // With too few accepted texts the LIKE check above would hardly run and prove nothing.
            QVERIFY(accepted > 100);
        }
        db.close();
        // The last handle has to be released first, or Qt warns that the connection is still in
        // use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("faultset");
    }
};

QTEST_GUILESS_MAIN(TestFaultSet)
#include "test_faultset.moc"
