/*
 * Checks ColumnMap, which ties table columns to input widgets, against real widgets and a test
 * database. One test converts single control values to and from text; the others map columns and
 * then insert, load and update rows through the map. The mapped widgets are locals declared before
 * the map, so they outlive it.
 */
#include "support/TestSupport.h"
#include "ui/ColumnMap.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

// A control that speaks the value protocol, as the toolkit's own fields do.
class ValueField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)
public:
    QVariant value() const { return m_value; }
    void setValue(const QVariant& v) { m_value = v; }

private:
    // Holds the QVariant unconverted, so a test can see the very type that ColumnMap handed over.
    QVariant m_value;
};

class TestColumnMap : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void controlValues()
    {
        QLineEdit line;
        line.setText("Capcom");
        QPlainTextEdit text;
        text.setPlainText("two\nlines");
        QCheckBox box;
        box.setChecked(true);
        QDateTimeEdit when;
        // Single-digit month, day, minute and second show the zero padding: the text is 2012-03-07
        // 14:05:09.
        when.setDateTime(QDateTime(QDate(2012, 3, 7), QTime(14, 5, 9)));
        ValueField date;
        date.setValue(QDate(2012, 3, 7));
        ValueField none;
        none.setValue(QVariant());

        QCOMPARE(ColumnMap::value(&line), QVariant("Capcom"));
        QCOMPARE(ColumnMap::value(&text), QVariant("two\nlines"));
        QCOMPARE(ColumnMap::value(&box), QVariant("1"));
        box.setChecked(false);
        QCOMPARE(ColumnMap::value(&box), QVariant("0"));
        QCOMPARE(ColumnMap::value(&when), QVariant("2012-03-07 14:05:09"));
        QCOMPARE(ColumnMap::value(&date), QVariant("2012-03-07"));
        // An unset value must come out as null and not as empty text.
        QVERIFY(ColumnMap::value(&none).isNull());

        ColumnMap::setValue(&box, "1");
        QVERIFY(box.isChecked());
        ColumnMap::setValue(&when, "2001-12-24 08:00:01");
        QCOMPARE(when.dateTime(), QDateTime(QDate(2001, 12, 24), QTime(8, 0, 1)));
        ColumnMap::setValue(&date, QVariant(42));
        QCOMPARE(date.value(), QVariant(42));
    }

    void insertLoadUpdateRoundTrip()
    {
        QLineEdit name, origin;
        QPlainTextEdit comment;
        ColumnMap map;
        map.add("NAME", &name);
        map.add("ORIGIN", &origin);
        map.add("COMMENTARY", &comment);
        QCOMPARE(map.control("ORIGIN"), static_cast<QWidget*>(&origin));
        // A column that was never added has no control, and the answer is null.
        QVERIFY(map.control("ID") == nullptr);

        name.setText("O'Brien; \"the collector\"");
        // Quotes and SQL text in a value have to be stored as plain text; the table is still there
        // for the queries below.
        origin.setText("eBay'); drop table ORIGIN; --");
        comment.setPlainText("SNK MVS\n1-slot");
        QVERIFY(map.insert("ORIGIN"));
        const QVariant id = map.lastInsertId();
        QCOMPARE(sqlRows("select NAME, ORIGIN, COMMENTARY from ORIGIN where ID = ?", {id}),
                 QStringList{"O'Brien; \"the collector\"|eBay'); drop table ORIGIN; --|SNK MVS\n1-slot"});

        // Emptied so that the texts checked after load can only come from the stored row.
        name.clear();
        origin.clear();
        comment.clear();
        QVERIFY(map.load("ORIGIN", id));
        QCOMPARE(name.text(), QString("O'Brien; \"the collector\""));
        QCOMPARE(comment.toPlainText(), QString("SNK MVS\n1-slot"));

        origin.setText("Flea market");
        QVERIFY(map.update("ORIGIN", id));
        QCOMPARE(sqlValue("select ORIGIN from ORIGIN where ID = ?", {id}), QVariant("Flea market"));
        // One row in all: update changed the row and didn't add another.
        QCOMPARE(sqlValue("select count(*) from ORIGIN"), QVariant(1));
    }

    void emptyTextAsTextOrNull()
    {
        QLineEdit kept, nulled;
        ColumnMap map;
        map.add("NAME", &kept);
        // Both fields are empty; the default keeps that as an empty text, while Empty::Null writes
        // NULL.
        map.add("ORIGIN", &nulled, ColumnMap::Empty::Null);
        QVERIFY(map.insert("ORIGIN"));
        QCOMPARE(sqlRows("select NAME, ORIGIN from ORIGIN where ID = ?", {map.lastInsertId()}),
                 QStringList{"|<null>"});
        // A NULL read back leaves the field empty, and writing it again stays NULL.
        QVERIFY(map.load("ORIGIN", map.lastInsertId()));
        QVERIFY(nulled.text().isEmpty());
        QVERIFY(map.update("ORIGIN", map.lastInsertId()));
        QVERIFY(sqlValue("select ORIGIN from ORIGIN").isNull());
    }

    void failuresAreReported()
    {
        QLineEdit name;
        ColumnMap map;
        map.add("NAME", &name);
        name.setText("kept");
        // No row has this ID, so load fails and the control keeps its text.
        QVERIFY(!map.load("ORIGIN", 12345));
        QCOMPARE(name.text(), QString("kept"));
        // A failed insert leaves an error text and an invalid ID.
        QVERIFY(!map.insert("NO_SUCH_TABLE"));
        QVERIFY(!map.lastError().isEmpty());
        QVERIFY(!map.lastInsertId().isValid());
        QVERIFY(!map.update("NO_SUCH_TABLE", 1));
        QVERIFY(!map.lastError().isEmpty());
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestColumnMap)
#include "test_columnmap.moc"
