/*
 * Checks that DropList::addAll() leaves the same entries, choice and value as repeated add()
 * calls, also after existing entries and with nothing to add. The comparisons go through shown(),
 * which turns a list into "key=text" rows in list order.
 */
#include "ui/DropList.h"

#include <QtTest>

namespace {

// The keys deliberately have three different types, so finding one by an int has to work across
// types.
std::vector<DropList::Entry> games()
{
    return {{qint64(7), "Capcom - 1942"}, {int(3), "Konami - Gradius"}, {QString("12"), "Namco - Galaga"}};
}

QStringList shown(const DropList& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows << QString("%1=%2").arg(list.keyAt(i).toString(), list.itemText(i));
    return rows;
}

} // namespace

// Many entries at once must leave the list exactly as adding them one by one does.
class TestDropListBulk : public QObject
{
    Q_OBJECT
private slots:
    void sameAsOneByOne_data()
    {
        QTest::addColumn<QVariant>("before"); // value set before the entries are added
        QTest::newRow("empty list") << QVariant();
        // 12 is the key of the last game, so the value is set before its entry exists.
        QTest::newRow("unlisted value kept") << QVariant(12);
    }

    void sameAsOneByOne()
    {
        QFETCH(QVariant, before);
        DropList single, bulk;
        if (before.isValid()) {
            single.setValue(before);
            bulk.setValue(before);
        }
        for (const DropList::Entry& e : games())
            single.add(e.key, e.text);
        bulk.addAll(games());

        QCOMPARE(shown(bulk), shown(single));
        QCOMPARE(shown(bulk), QStringList({"7=Capcom - 1942", "3=Konami - Gradius", "12=Namco - Galaga"}));
        // The arrival of entry 12 does not select it: the index stays -1 even when the value was
        // set to 12 beforehand.
        QCOMPARE(bulk.currentIndex(), -1);
        QCOMPARE(bulk.currentIndex(), single.currentIndex());
        QCOMPARE(bulk.value(), single.value());
        // The int 12 finds the entry whose key is the text "12".
        QCOMPARE(bulk.findKey(12), 2);
    }

    void appendsAfterExistingEntriesAndKeepsTheChoice()
    {
        DropList list;
        list.add(0, "Not selected");
        list.setCurrentIndex(0);
        list.addAll(games());
        QCOMPARE(list.count(), 4);
        QCOMPARE(list.currentIndex(), 0);
        QCOMPARE(list.value().toLongLong(), 0);
        list.setValue(3);
        QCOMPARE(list.currentText(), QString("Konami - Gradius"));
    }

    void nothingToAdd()
    {
        DropList list;
        list.addAll({});
        QCOMPARE(list.count(), 0);
        QVERIFY(list.value().isNull());
    }
};

QTEST_MAIN(TestDropListBulk)
#include "test_droplist_bulk.moc"
