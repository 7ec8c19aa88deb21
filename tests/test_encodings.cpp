/*
 * Pins the stored forms of colours and dates in both directions, and the forms in which dates are
 * shown and typed. Colours become integers and dates become text; a missing or unreadable value
 * has to come back as an invalid colour or date. The display test sets the static format and input
 * order itself before it uses them.
 */
#include "db/DateConventions.h"
#include "db/Encodings.h"

#include <QTest>

class TestEncodings : public QObject
{
    Q_OBJECT
private slots:
    void colours_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("value");
        // Red is the lowest byte, then green, then blue: dark green is 128 * 256 = 32768 and pure
        // blue 255 * 65536 = 16711680. An invalid colour is -1, which no real colour gives.
        QTest::newRow("white") << QColor(255, 255, 255) << 16777215;
        QTest::newRow("light grey") << QColor(192, 192, 192) << 12632256;
        QTest::newRow("dark green") << QColor(0, 128, 0) << 32768;
        QTest::newRow("pure blue") << QColor(0, 0, 255) << 16711680;
        QTest::newRow("dark red") << QColor(128, 0, 0) << 128;
        QTest::newRow("none") << QColor() << -1;
    }
    void colours()
    {
        QFETCH(QColor, color);
        QFETCH(int, value);
        QCOMPARE(Encoding::colorValue(color), value);
        QCOMPARE(Encoding::colorFromValue(value), color);
    }
    void nullColourIsNoColour()
    {
        // A null QVariant converts to the integer 0, which would be black, so null needs its own
        // case.
        QVERIFY(!Encoding::colorFromVariant(QVariant()).isValid());
        QCOMPARE(Encoding::colorFromVariant(QVariant(65280)), QColor(0, 255, 0));
    }

    void dates()
    {
        QCOMPARE(Encoding::dateText(QDate(2012, 3, 7)), QString("2012-03-07"));
        QCOMPARE(Encoding::dateFromText("2012-03-07"), QDate(2012, 3, 7));
        QVERIFY(Encoding::dateText(QDate()).isNull());
        QCOMPARE(Encoding::dateTimeText(QDateTime(QDate(2012, 3, 7), QTime(9, 5, 3))),
                 QString("2012-03-07 09:05:03"));
        QCOMPARE(Encoding::dateTimeFromText("2012-03-07 14:05:09"),
                 QDateTime(QDate(2012, 3, 7), QTime(14, 5, 9)));
    }
    void oddDateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("garbage") << "yesterday" << QDate();
        QTest::newRow("short") << "2012" << QDate();
        QTest::newRow("month 13") << "2012-13-01" << QDate();
        QTest::newRow("other separators") << "2012/03/07" << QDate(2012, 3, 7);
        // The year doesn't fit a 32-bit int; it must give an invalid date and not a wrapped
        // number.
        QTest::newRow("huge number") << "99999999999999-01-01" << QDate();
    }
    void oddDateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(Encoding::dateFromText(text), date);
        // A date-time text that holds no readable date is no date-time either.
        if (!date.isValid())
            QVERIFY(!Encoding::dateTimeFromText(text).isValid());
    }

    void displayAndInput()
    {
        // The number after % picks the part (1 year, 2 month, 3 day) and the rest is a
        // printf-style width. The year is padded with blanks, so 812 is shown as " 812".
        DateConventions::setDisplayFormat("%3:02d/%2:02d/%1:4d");
        DateConventions::setInputOrder("dmy");
        QCOMPARE(DateConventions::format(QDate(2012, 3, 7)), QString("07/03/2012"));
        QCOMPARE(DateConventions::format(QDate(812, 12, 25)), QString("25/12/ 812"));
        QCOMPARE(DateConventions::scan("7/3/2012"), QDate(2012, 3, 7));
        QCOMPARE(DateConventions::scan("07.03.12"), QDate(2012, 3, 7));
        QVERIFY(!DateConventions::scan("31/2/2012").isValid());
        // A year longer than the stored form's four digits would not read back.
        QVERIFY(!DateConventions::scan("7/3/20127").isValid());
        // What a typed year below 100 is shown as must read back as the same date.
        QCOMPARE(DateConventions::scan("7/1/012"), QDate(2012, 1, 7));
        // Scans, formats and scans again, so a short year must keep its meaning once it has been
        // shown.
        QCOMPARE(DateConventions::scan(DateConventions::format(DateConventions::scan("7/1/0012"))),
                 DateConventions::scan("7/1/0012"));
        QVERIFY(!DateConventions::scan("7/3").isValid());
        QVERIFY(DateConventions::format(QDate()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEncodings)
#include "test_encodings.moc"
