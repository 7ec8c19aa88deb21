#include "lists/LocationDlg.h"
#include "lists/OriginDlg.h"
#include "lists/PinoutDlg.h"
#include "support/TestSupport.h"
#include "ui/RunModal.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The three single-record dialogs behind one face, so cases run over all of them.
struct RecordDialog
{
    std::unique_ptr<QDialog> dialog;
    ColumnMap* map;
    QString table;
    QStringList fields; // object names of the fields, in column-map order
};

RecordDialog makeDialog(const QString& kind, int mode)
{
    if (kind == "location") {
        auto* d = new LocationDlg(mode);
        return {std::unique_ptr<QDialog>(d), &d->columnMap(), "LOCATION", {"LE_Label"}};
    }
    if (kind == "origin") {
        auto* d = new OriginDlg(mode);
        return {
            std::unique_ptr<QDialog>(d), &d->columnMap(), "ORIGIN", {"LE_Name", "LE_Origin", "DE_Comment"}};
    }
    auto* d = new PinoutDlg(mode);
    return {std::unique_ptr<QDialog>(d), &d->columnMap(), "PINOUT", {"LE_Label", "LE_Size", "DE_Detail"}};
}

QPlainTextEdit* field(QDialog& d, const QString& name)
{
    return d.findChild<QPlainTextEdit*>(name);
}

void showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class TestReferenceLists : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void dialogTitles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("location new") << "location" << 0 << "New location";
        QTest::newRow("location edit") << "location" << 1 << "Edit location";
        QTest::newRow("location other") << "location" << 7 << "Location";
        QTest::newRow("origin new") << "origin" << 0 << "New origin";
        QTest::newRow("origin edit") << "origin" << 1 << "Edit origin";
        QTest::newRow("origin other") << "origin" << -1 << "Origin";
        QTest::newRow("pinout new") << "pinout" << 0 << "New pinout";
        QTest::newRow("pinout edit") << "pinout" << 1 << "Edit pinout";
        QTest::newRow("pinout other") << "pinout" << 2 << "Pinout";
    }
    void dialogTitles()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(QString, title);
        RecordDialog r = makeDialog(kind, mode);
        QCOMPARE(r.dialog->windowTitle(), title);
        QVERIFY(r.dialog->findChild<QPushButton*>("ok")->isDefault());
        QCOMPARE(r.dialog->findChild<QPushButton*>("cancel")->text(), QString("Cancel"));
    }

    void columnMapsInOrder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("location") << "location" << QStringList{"LABEL"};
        QTest::newRow("origin") << "origin" << QStringList{"NAME", "ORIGIN", "COMMENTARY"};
        QTest::newRow("pinout") << "pinout" << QStringList{"LABEL", "PIN_SIZE", "DETAIL"};
    }
    void columnMapsInOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, columns);
        RecordDialog r = makeDialog(kind, 0);
        QCOMPARE(int(r.map->pairs().size()), int(columns.size()));
        for (int i = 0; i < columns.size(); ++i) {
            QCOMPARE(r.map->pairs()[i].first, columns[i]);
            QCOMPARE(r.map->pairs()[i].second->objectName(), r.fields[i]);
        }
    }

    // What the board editor does with a mode 0 dialog: type, OK, insert from the map.
    void ownerInsertsFromTheMap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("location") << "location";
        QTest::newRow("origin") << "origin";
        QTest::newRow("pinout") << "pinout";
    }
    void ownerInsertsFromTheMap()
    {
        QFETCH(QString, kind);
        RecordDialog r = makeDialog(kind, 0);
        const QStringList texts{"Shelf 'B'; top\nleft", "", "Konami GX; ribbon"};
        pushModalHandler([&](QDialog& d) {
            for (int i = 0; i < r.fields.size(); ++i)
                field(d, r.fields[i])->setPlainText(texts[i]);
            QTest::mouseClick(d.findChild<QPushButton*>("ok"), Qt::LeftButton);
        });
        QCOMPARE(runModal(*r.dialog), int(QDialog::Accepted));
        QVERIFY(r.map->insert(r.table));
        const QVariant id = r.map->lastInsertId();
        QVERIFY(id.isValid());
        QStringList columns;
        for (const auto& p : r.map->pairs())
            columns << p.first;
        QStringList expected;
        for (int i = 0; i < r.fields.size(); ++i)
            expected << (texts[i].isEmpty() ? QString("<null>") : texts[i]);
        QCOMPARE(sqlRows("select " + columns.join(",") + " from " + r.table + " where ID = ?", {id}),
                 QStringList{expected.join("|")});
    }

    void cancelReturnsRejected()
    {
        LocationDlg d(0);
        pushModalHandler([](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
        QCOMPARE(runModal(d), int(QDialog::Rejected));
        pushModalHandler(
            [](QDialog& dlg) { QTest::mouseClick(dlg.findChild<QPushButton*>("cancel"), Qt::LeftButton); });
        QCOMPARE(runModal(d), int(QDialog::Rejected));
    }

    void locationTakesEnterAndTabAsText()
    {
        LocationDlg d(0);
        showActive(d);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.LE_Label));
        QTest::keyClicks(d.LE_Label, "Cab");
        QTest::keyClick(d.LE_Label, Qt::Key_Tab);
        QTest::keyClicks(d.LE_Label, "1");
        QTest::keyClick(d.LE_Label, Qt::Key_Return);
        QTest::keyClicks(d.LE_Label, "drawer");
        QCOMPARE(d.LE_Label->toPlainText(), QString("Cab\t1\ndrawer"));
        QVERIFY(d.isVisible());
    }

    void tabMovesThroughTheFields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("origin") << "origin";
        QTest::newRow("pinout") << "pinout";
    }
    void tabMovesThroughTheFields()
    {
        QFETCH(QString, kind);
        RecordDialog r = makeDialog(kind, 0);
        QDialog& d = *r.dialog;
        showActive(d);
        for (int i = 0; i < r.fields.size(); ++i) {
            QPlainTextEdit* e = field(d, r.fields[i]);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(e));
            QTest::keyClicks(e, "ab");
            QTest::keyClick(e, Qt::Key_Return);
            QTest::keyClicks(e, "c");
            QTest::keyClick(e, Qt::Key_Tab);
            QCOMPARE(e->toPlainText(), QString("ab\nc"));
        }
        QVERIFY(d.isVisible());
    }

    void editLoadsStoredTexts()
    {
        QVERIFY(sqlExec("insert into ORIGIN (NAME, ORIGIN, COMMENTARY) values (?, ?, ?)",
                        {"Mr. Tanaka", "Yahoo! Auctions\nJapan", "Bought with\ntwo Irem boards"}));
        const QVariant id = sqlValue("select max(ID) from ORIGIN");
        OriginDlg d(1);
        QVERIFY(d.columnMap().load("ORIGIN", id));
        QCOMPARE(d.LE_Origin->toPlainText(), QString("Yahoo! Auctions\nJapan"));
        QCOMPARE(d.DE_Comment->toPlainText(), QString("Bought with\ntwo Irem boards"));
        QVERIFY(!d.columnMap().load("ORIGIN", 9999));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestReferenceLists)
#include "test_reference_lists.moc"
