/*
 * Checks that three entry widgets, a drop list, a date field and an integer field, hand back the
 * values they were given or that were typed into them. Each test builds its own widget, changes it
 * through the program side or through simulated keys and clicks, then compares the text shown with
 * the value read. A null QVariant stands for "nothing entered" throughout, so a key of 0 has to
 * stay distinct from it. The date tests rely on the day, month, year input order that is set
 * before each test.
 */
#include "db/DateConventions.h"
#include "support/TestSupport.h"
#include "ui/ColumnMap.h"
#include "ui/DateField.h"
#include "ui/DropList.h"
#include "ui/IntField.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

class TestDropListDateField : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. The order is static state of
    // DateConventions, so a date test can't rely on what ran before it.
    void init() { DateConventions::setInputOrder("dmy"); }

    void dropListKeysAndValue()
    {
        DropList list;
        QVERIFY(list.value().isNull());
        list.add(0, "Not selected");
        list.add(7, "Shelf 7", Qt::white, QColor(0, 128, 0));
        list.add(qlonglong(9), "Shelf 9");
        QCOMPARE(list.currentIndex(), -1); // nothing chosen until the owner chooses
        // The keys were added as int and qlonglong and are looked up with the other type, so
        // matching must go by number and not by the QVariant's type.
        list.setValue(QVariant(qlonglong(7)));
        QCOMPARE(list.currentText(), QString("Shelf 7"));
        QCOMPARE(list.value().toInt(), 7);
        list.setValue(9);
        QCOMPARE(list.currentIndex(), 2);
        list.setValue(QVariant());
        QCOMPARE(list.currentIndex(), -1);
        QVERIFY(list.value().isNull());
        list.setValue(0);
        QCOMPARE(list.value().toInt(), 0);
        QVERIFY(!list.value().isNull());
    }

    void unlistedValueIsKeptUntilTheUserChooses()
    {
        DropList list;
        list.add(1, "One");
        // 42 has no entry, so the list shows no text but still returns 42. Otherwise saving a
        // record would lose a key the list doesn't offer.
        list.setValue(42);
        QCOMPARE(list.currentText(), QString());
        QCOMPARE(list.value().toInt(), 42);
        list.add(2, "Two"); // a reload keeps it
        QCOMPARE(list.value().toInt(), 42);
        list.setCurrentIndex(1);
        QCOMPARE(list.value().toInt(), 2);
    }

    void notNull()
    {
        DropList list;
        list.add(0, "Not selected");
        QVERIFY(list.accepts());
        list.setNotNull(true);
        list.setValue(QVariant());
        QVERIFY(!list.accepts());
        // Key 0 satisfies not-null: a null value is refused, the entry "Not selected" is not.
        list.setCurrentIndex(0);
        QVERIFY(list.accepts());
    }

    void colouredEntriesAreDrawn()
    {
        DropList list;
        list.resize(160, 24);
        list.add(1, "Dead", Qt::white, Qt::black);
        list.setCurrentIndex(0);
        const QImage img = list.grab().toImage();
        int black = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                black += img.pixelColor(x, y) == QColor(Qt::black);
        // At 160 by 24 this asks for more than 1280 of 3840 pixels. Using the image's own size
        // keeps the share right on scaled screens.
        QVERIFY(black > img.width() * img.height() / 3);
    }

    void dateFieldReadsDayMonthYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("readable");
        QTest::newRow("full") << "07/03/2012" << QDate(2012, 3, 7) << true;
        QTest::newRow("short") << "8.3.12" << QDate(2012, 3, 8) << true;
        QTest::newRow("empty") << "" << QDate() << true;
        QTest::newRow("blank") << "   " << QDate() << true;
        QTest::newRow("impossible") << "31/02/2012" << QDate() << false;
        QTest::newRow("words") << "yesterday" << QDate() << false;
    }
    void dateFieldReadsDayMonthYear()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(bool, readable);
        DateField field;
        QTest::keyClicks(field.lineEdit(), typed);
        QCOMPARE(field.date(), date);
        QCOMPARE(field.isReadable(), readable);
        // Unreadable text also gives a null value, so isReadable() is what tells "yesterday" from
        // an empty field.
        QCOMPARE(field.value().isNull(), !date.isValid());
    }

    void dateFieldValueProtocol()
    {
        DateField field;
        field.setValue(QString("2012-03-07"));
        QCOMPARE(field.lineEdit()->text(), QString("07/03/2012"));
        QCOMPARE(ColumnMap::value(&field), QVariant(QString("2012-03-07")));
        field.setValue(QVariant());
        QCOMPARE(field.lineEdit()->text(), QString());
        QVERIFY(ColumnMap::value(&field).isNull());
        ColumnMap::setValue(&field, QDate(1999, 12, 31));
        QCOMPARE(field.lineEdit()->text(), QString("31/12/1999"));
    }

    void calendarChoosesADate()
    {
        DateField field;
        field.show();
        field.setDate(QDate(2012, 3, 7));
        QTest::mouseClick(field.calendarButton(), Qt::LeftButton);
        QCalendarWidget* calendar = field.calendar();
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2012, 3, 7));
        calendar->setSelectedDate(QDate(2012, 3, 21));
        // Setting the date by program doesn't emit clicked(), so the signal is sent by hand in
        // place of a mouse click.
        emit calendar->clicked(QDate(2012, 3, 21));
        QCOMPARE(field.date(), QDate(2012, 3, 21));
        QVERIFY(!calendar->isVisible());
    }

    void intField()
    {
        IntField field;
        QVERIFY(field.value().isNull());
        // The letter is dropped as it is typed and the digits around it join to 123.
        QTest::keyClicks(&field, "12a3");
        QCOMPARE(field.value().toInt(), 123);
        field.setValue(QVariant());
        QCOMPARE(field.text(), QString());
        field.setValue(qlonglong(77));
        QCOMPARE(ColumnMap::value(&field).toLongLong(), 77);
    }
};

QTEST_MAIN(TestDropListDateField)
#include "test_droplist_datefield.moc"
