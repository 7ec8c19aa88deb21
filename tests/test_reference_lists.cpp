/*
 * Runs one set of checks over three kinds of reference record: location, origin and pinout. A test
 * gets a kind string from its data row, and the helpers turn it into a record dialog, a list
 * window or the texts and table names to expect. A modal dialog blocks the call that opens it, so
 * a test queues a handler first, then triggers the action, and looks at the database and the list
 * once the call has returned. Each run has its own TestDatabase, which is why some checks can name
 * row identifiers outright.
 */
#include "app/VESK.h"
#include "lists/LocationDlg.h"
#include "lists/LocationsDlg.h"
#include "lists/OriginDlg.h"
#include "lists/OriginsDlg.h"
#include "lists/PinoutDlg.h"
#include "lists/PinoutsDlg.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The three single-record dialogs behind one face, so cases run over all of them.
struct RecordDialog
{
    // Owns the dialog. The map pointer below is taken from that same dialog, so it must not be
    // used once the dialog is gone.
    std::unique_ptr<QDialog> dialog;
    ColumnMap* map;
    QString table;
    QStringList fields; // object names of the fields, in column-map order
};

// Builds the dialog for a kind and hands the mode to its constructor. A kind other than "location"
// or "origin" falls through to the pinout dialog, so a misspelt kind would run the pinout case
// instead of failing here.
RecordDialog makeDialog(const QString& kind, int mode)
{
    if (kind == "location") {
        // The concrete pointer is kept long enough to call columnMap(), which is reached through
        // the derived type, while the unique_ptr takes ownership in the same initializer.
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

// Looks a field up by object name. The result is null when no child has that name, and the tests
// use it unchecked, so the names in RecordDialog::fields must match the object names in the
// dialogs.
QPlainTextEdit* field(QDialog& d, const QString& name)
{
    return d.findChild<QPlainTextEdit*>(name);
}

// The three list windows behind one face.
struct ListKind
{
    // Here tab is the object name of the table widget, and boardColumn is the column of PCB that
    // refers to this kind of record. The lists columns and headings run in parallel: heading i
    // belongs to database column i.
    QString menu, title, table, tab, question, boardColumn;
    QStringList columns, headings;
};

// Gives the expected texts for a kind, with the same fall-through to pinouts as makeDialog. Tests
// that need just one column take columns[0], so the list must not be empty, and the first entry
// must be a column that takes text.
ListKind listKind(const QString& kind)
{
    if (kind == "location")
        return {"Locations",         "Locations list", "LOCATION", "TAB_locations",
                "Delete location ?", "LOCATION_ID",    {"LABEL"},  {"Label"}};
    if (kind == "origin")
        return {"Origins",
                "Origins list",
                "ORIGIN",
                "TAB_origins",
                "Delete origin ?",
                "ORIGIN_ID",
                {"NAME", "ORIGIN", "COMMENTARY"},
                {"Name", "Origin", "Comment"}};
    return {"Pinouts",
            "Pinouts list",
            "PINOUT",
            "TAB_pinouts",
            "Delete pinout ?",
            "PINOUT_ID",
            {"LABEL", "PIN_SIZE", "DETAIL"},
            {"Label", "Pin size", "Detail"}};
}

std::unique_ptr<QDialog> makeList(const QString& kind)
{
    if (kind == "location")
        return std::make_unique<LocationsDlg>();
    if (kind == "origin")
        return std::make_unique<OriginsDlg>();
    return std::make_unique<PinoutsDlg>();
}

// Dereferences the lookup directly, so k must describe the same kind as the window d.
SqlArray& listTable(QDialog& d, const ListKind& k)
{
    return *d.findChild<SqlArray*>(k.tab);
}

// Queues the user's work in the next single-record dialog: fill the fields (in
// column-map order, when given) and press OK or Cancel. Records the title and
// the texts the dialog showed.
void nextRecordDialog(const QStringList& texts, bool ok, QString* title = nullptr,
                      QStringList* shown = nullptr)
{
    // The handler runs later, after this function has returned, so texts and ok are captured by
    // value. The title and shown pointers are copied too, but what they point at must still exist
    // when the dialog opens.
    pushModalHandler([=](QDialog& d) {
        if (title)
            *title = d.windowTitle();
        const QList<QPlainTextEdit*> fields = d.findChildren<QPlainTextEdit*>();
        ColumnMap* map = nullptr;
        // The casts find out which dialog has opened. For another class all of them give null, and
        // QVERIFY then leaves the handler before a field is filled or a button pressed.
        if (auto* l = qobject_cast<LocationDlg*>(&d))
            map = &l->columnMap();
        else if (auto* o = qobject_cast<OriginDlg*>(&d))
            map = &o->columnMap();
        else if (auto* p = qobject_cast<PinoutDlg*>(&d))
            map = &p->columnMap();
        QVERIFY(map);
        // Walks the fields in map order. A shorter texts list leaves the remaining fields as they
        // were: one text given to the origin dialog fills NAME and leaves ORIGIN and COMMENTARY
        // alone, and an empty list presses the button without touching anything.
        for (int i = 0; i < int(map->pairs().size()); ++i) {
            auto* e = qobject_cast<QPlainTextEdit*>(map->pairs()[i].second);
            // Read before the new text goes in, so the caller sees what the dialog had loaded and
            // not what the handler typed.
            if (shown)
                *shown << e->toPlainText();
            if (i < texts.size())
                e->setPlainText(texts[i]);
        }
        QTest::mouseClick(d.findChild<QPushButton*>(ok ? "ok" : "cancel"), Qt::LeftButton);
    });
}

// Shared by the list window tests. QTest runs a test once per row, with init and cleanup around
// each run, so the kinds don't see each other's records.
void addKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("locations") << "location";
    QTest::newRow("origins") << "origin";
    QTest::newRow("pinouts") << "pinout";
}

} // namespace

// The first tests drive the record dialogs by themselves, the later ones the list windows that
// open them. The slots do not depend on the order they run in, since none leaves records for
// another.
class TestReferenceLists : public QObject
{
    Q_OBJECT
private slots:
    // Called before each data row as well as before each plain test, so a row inserted without an
    // ID into an untouched table can be expected to get 1, the next one 2.
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    // Mode 0 gives the "New" title and mode 1 the "Edit" title. The values 7, -1 and 2 show that
    // another mode, negative or not, falls back to the bare name of the record.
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
        // The default button is the one Enter presses in a QDialog, unless the focused widget
        // takes the key itself, as the text fields do in the tests below.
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
        // A failed QCOMPARE returns from the test, so checking the size first keeps the loop from
        // indexing past the end of the map.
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
        // One text for each of up to three fields; the location dialog uses just the first. The
        // quote, semicolon and newline must reach the database as plain text, and the empty second
        // text must become NULL.
        const QStringList texts{"Shelf 'B'; top\nleft", "", "Konami GX; ribbon"};
        // Capturing by reference is enough here, because runModal runs the handler and returns
        // while these locals are still alive.
        pushModalHandler([&](QDialog& d) {
            for (int i = 0; i < r.fields.size(); ++i)
                field(d, r.fields[i])->setPlainText(texts[i]);
            QTest::mouseClick(d.findChild<QPushButton*>("ok"), Qt::LeftButton);
        });
        QCOMPARE(runModal(*r.dialog), int(QDialog::Accepted));
        // The closed dialog still exists and its fields keep their text, so the map can read them
        // after runModal has returned. Inserting before that would store the untouched fields.
        QVERIFY(r.map->insert(r.table));
        const QVariant id = r.map->lastInsertId();
        QVERIFY(id.isValid());
        QStringList columns;
        for (const auto& p : r.map->pairs())
            columns << p.first;
        QStringList expected;
        // Builds the row the way sqlRows prints it, with fields joined by a bar and NULL as
        // "<null>". For an origin that is "Shelf 'B'; top\nleft|<null>|Konami GX; ribbon".
        for (int i = 0; i < r.fields.size(); ++i)
            expected << (texts[i].isEmpty() ? QString("<null>") : texts[i]);
        QCOMPARE(sqlRows("select " + columns.join(",") + " from " + r.table + " where ID = ?", {id}),
                 QStringList{expected.join("|")});
    }

    // The same dialog object is run twice, first left by Escape and then by the button, so the
    // second run also shows that a rejected dialog can be opened again.
    void cancelReturnsRejected()
    {
        LocationDlg d(0);
        pushModalHandler([](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); });
        QCOMPARE(runModal(d), int(QDialog::Rejected));
        pushModalHandler(
            [](QDialog& dlg) { QTest::mouseClick(dlg.findChild<QPushButton*>("cancel"), Qt::LeftButton); });
        QCOMPARE(runModal(d), int(QDialog::Rejected));
    }

    // This dialog has a single field, so Tab has nowhere useful to go and is kept as a character.
    // Return must become a line break and not press the default button, which is why the dialog
    // has to be visible still at the end.
    void locationTakesEnterAndTabAsText()
    {
        LocationDlg d(0);
        // QApplication::focusWidget() reports focus in the active window, so the dialog must be
        // shown and active before the focus is compared.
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
    // The Tab at the end of each pass moves the focus, and the next pass checks that it landed on
    // the next field. Return still adds a line, while Tab leaves no character behind, hence
    // "ab\nc".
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
        // An identifier with no row makes load() return false, which is how a caller can tell that
        // the record is gone.
        QVERIFY(!d.columnMap().load("ORIGIN", 9999));
    }

    // --- the list windows ------------------------------------------------------------

    void listWindowFromTheMenu_data() { addKinds(); }
    // The handler does its checks while the window is open and then closes it, and trigger()
    // returns after that. The start value -1 would remain if the window never finished.
    void listWindowFromTheMenu()
    {
        QFETCH(QString, kind);
        const ListKind k = listKind(kind);
        VESK main;
        int result = -1;
        pushModalHandler([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), k.title);
            SqlArray& t = listTable(d, k);
            QCOMPARE(t.columnCount(), int(k.headings.size()));
            for (int c = 0; c < k.headings.size(); ++c)
                QCOMPARE(t.model()->headerData(SqlArray::viewColumn(c), Qt::Horizontal).toString(),
                         k.headings[c]);
            QCOMPARE(contextMenu(t, -1, ""), (QStringList{"Create", "Edit", "Remove"}));
            // Connected before the click, since finished is emitted while the window closes. The
            // expected 999 differs from both Accepted and Rejected.
            QObject::connect(&d, &QDialog::finished, [&](int r) { result = r; });
            QTest::mouseClick(d.findChild<QPushButton*>("BTN_Close"), Qt::LeftButton);
        });
        main.menuAction(k.menu)->trigger();
        QCOMPARE(result, 999);
    }

    void emptyListCreatesAndTheNewRowIsCurrent_data() { addKinds(); }
    void emptyListCreatesAndTheNewRowIsCurrent()
    {
        QFETCH(QString, kind);
        const ListKind k = listKind(kind);
        auto d = makeList(kind);
        SqlArray& t = listTable(*d, k);
        QCOMPARE(t.rowCount(), 0);
        // With no row to act on, Edit must open no dialog and Remove must ask no question, so the
        // prompt history stays empty.
        contextMenu(t, -1, "Edit");
        contextMenu(t, -1, "Remove");
        QVERIFY(Prompt::history().isEmpty());
        QCOMPARE(pendingModalHandlers(), 0);

        QString title;
        // Three texts cover the widest record; for a location the last two are ignored because its
        // map holds one pair.
        nextRecordDialog({"JAMMA; 'standard'", "56", "Konami\nwiring"}, true, &title);
        contextMenu(t, -1, "Create");
        QCOMPARE(title, "New " + kind);
        nextRecordDialog({"JAMMA; 'standard'"}, true);
        contextMenu(t, -1, "Create");
        // Duplicates are stored; the second one is current.
        QCOMPARE(sqlValue("select count(*) from " + k.table), QVariant(2));
        QCOMPARE(t.rowCount(), 2);
        // New rows get the highest identifier, so max(ID) is the record just created, although
        // both have the same first text.
        QCOMPARE(t.currentKey(), sqlValue("select max(ID) from " + k.table));
        QCOMPARE(t.text(0, 0), QString("JAMMA; 'standard'"));
        // Column 2 exists for origins and pinouts, not for locations.
        if (k.columns.size() > 1)
            QCOMPARE(t.text(0, 2), QString("Konami\nwiring"));
    }

    void emptyFieldsAreStoredAsNull_data() { addKinds(); }
    void emptyFieldsAreStoredAsNull()
    {
        QFETCH(QString, kind);
        const ListKind k = listKind(kind);
        auto d = makeList(kind);
        SqlArray& t = listTable(*d, k);
        // OK with nothing typed. The row is still created, with NULL and not an empty string in
        // each column, and the list shows it as an empty cell.
        nextRecordDialog({}, true);
        contextMenu(t, -1, "Create");
        QStringList nulls;
        for (int i = 0; i < k.columns.size(); ++i)
            nulls << "<null>";
        QCOMPARE(sqlRows("select " + k.columns.join(",") + " from " + k.table), QStringList{nulls.join("|")});
        QCOMPARE(t.rowCount(), 1);
        QVERIFY(t.text(0, 0).isEmpty());
    }

    void cancelChangesNothing_data() { addKinds(); }
    void cancelChangesNothing()
    {
        QFETCH(QString, kind);
        const ListKind k = listKind(kind);
        QVERIFY(sqlExec("insert into " + k.table + " (" + k.columns[0] + ") values ('Attic'), ('Garage')"));
        auto d = makeList(kind);
        SqlArray& t = listTable(*d, k);
        // Row 1 is made current so that a cancelled Create, which could move the cursor, can be
        // seen to leave it in place. Both handlers type "Cellar" before cancelling, so there is
        // something to discard.
        t.setCurrentRow(1);
        nextRecordDialog({"Cellar"}, false);
        contextMenu(t, -1, "Create");
        nextRecordDialog({"Cellar"}, false);
        contextMenu(t, 1, "Edit");
        QCOMPARE(sqlRows("select " + k.columns[0] + " from " + k.table + " order by ID"),
                 (QStringList{"Attic", "Garage"}));
        QCOMPARE(t.currentRow(), 1);
    }

    void editLoadsUpdatesAndKeepsTheRowCurrent_data() { addKinds(); }
    // Three rows go into an empty table and get identifiers 1 to 3, so view row 1 is ID 2. That is
    // the row edited, and it must still be current when the list has been refreshed.
    void editLoadsUpdatesAndKeepsTheRowCurrent()
    {
        QFETCH(QString, kind);
        const ListKind k = listKind(kind);
        QVERIFY(
            sqlExec("insert into " + k.table + " (" + k.columns[0] + ") values ('Shelf 1'), (?), ('Shelf 3')",
                    {"Box 'A';\nsecond line"}));
        auto d = makeList(kind);
        SqlArray& t = listTable(*d, k);
        QString title;
        QStringList shown;
        QStringList texts{"Box 'B';\nsecond line"};
        for (int i = 1; i < k.columns.size(); ++i)
            texts << "";
        nextRecordDialog(texts, true, &title, &shown);
        doubleClickCell(t, 1, 1);
        QCOMPARE(title, "Edit " + kind);
        QCOMPARE(shown.value(0), QString("Box 'A';\nsecond line"));
        QCOMPARE(sqlValue("select " + k.columns[0] + " from " + k.table + " where ID = 2"),
                 QVariant("Box 'B';\nsecond line"));
        QCOMPARE(t.currentKey(), QVariant(2));
        QCOMPARE(t.text(1, 0), QString("Box 'B';\nsecond line"));
        QCOMPARE(pendingModalHandlers(), 0);

        // A row that vanished from the table opens no dialog.
        QVERIFY(sqlExec("delete from " + k.table + " where ID = 3"));
        t.setCurrentRow(2);
        nextRecordDialog({"never"}, true);
        contextMenu(t, 2, "Edit");
        // The handler is still waiting, which proves that no dialog opened. It is then cleared so
        // that it cannot answer a dialog in a later test.
        QCOMPARE(pendingModalHandlers(), 1);
        clearModalHandlers();
    }

    // Edit and OK with nothing touched writes nothing back: the stored bytes stay,
    // even those the editor shows another way (a non-breaking space, CR LF, a lone CR).
    // A changed field is written alone, with the non-breaking space the user typed.
    void editWritesOnlyTheChangedFields_data() { addKinds(); }
    void editWritesOnlyTheChangedFields()
    {
        QFETCH(QString, kind);
        const ListKind k = listKind(kind);
        QStringList marks, hexes;
        QVariantList stored;
        for (int i = 0; i < k.columns.size(); ++i) {
            marks << "?";
            hexes << "hex(" + k.columns[i] + ")";
            // The index makes each column's text different, so a value written back to the wrong
            // column would show up in the comparison.
            stored << QString("Shelf\u00a0%1\r\nleft\rright").arg(i);
        }
        QVERIFY(sqlExec("insert into " + k.table + " (" + k.columns.join(",") + ") values (" +
                            marks.join(",") + ")",
                        stored));
        // Comparing hex() output compares the stored bytes themselves. The text as an editor shows
        // it would hide a changed line ending or space.
        const QString bytes = "select " + hexes.join(",") + " from " + k.table;
        const QStringList before = sqlRows(bytes);
        auto d = makeList(kind);
        SqlArray& t = listTable(*d, k);
        nextRecordDialog({}, true);
        doubleClickCell(t, 0, 1);
        QCOMPARE(pendingModalHandlers(), 0);
        QCOMPARE(sqlRows(bytes), before);

        // Types over the selection with key events, unlike nextRecordDialog, which sets the text
        // directly. The dialog opens with the focus in its first field, so focusWidget() is the
        // editor for columns[0].
        pushModalHandler([](QDialog& dlg) {
            auto* first = qobject_cast<QPlainTextEdit*>(dlg.focusWidget());
            QVERIFY(first);
            first->selectAll();
            QTest::keyClicks(first, "Hall\u00a0A");
            QTest::mouseClick(dlg.findChild<QPushButton*>("ok"), Qt::LeftButton);
        });
        doubleClickCell(t, 0, 1);
        QCOMPARE(pendingModalHandlers(), 0);
        QStringList expected = before.first().split('|');
        // SQLite's hex() writes capitals and Qt's toHex() small letters, hence toUpper(). The new
        // value is 48616C6CC2A041, where C2A0 is the non-breaking space; the other columns keep
        // their earlier bytes.
        expected[0] = QString::fromLatin1(QString("Hall\u00a0A").toUtf8().toHex().toUpper());
        QCOMPARE(sqlRows(bytes), QStringList{expected.join('|')});
    }

    void removeLeavesStaleIdentifiersOnBoards_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::newRow("location yes") << "location" << int(Prompt::Answer::Yes);
        QTest::newRow("location no") << "location" << int(Prompt::Answer::No);
        QTest::newRow("origin yes") << "origin" << int(Prompt::Answer::Yes);
        QTest::newRow("origin no") << "origin" << int(Prompt::Answer::No);
        QTest::newRow("pinout yes") << "pinout" << int(Prompt::Answer::Yes);
        QTest::newRow("pinout no") << "pinout" << int(Prompt::Answer::No);
    }
    // Both boards refer to record 8, which is view row 1. After Yes, record 7 alone is left and
    // row 0 becomes current; after No, both rows stay and row 1 is still current. In either case
    // the boards go on holding 8, because removing a record does not touch PCB.
    void removeLeavesStaleIdentifiersOnBoards()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        const ListKind k = listKind(kind);
        QVERIFY(sqlExec("insert into " + k.table + " (ID, " + k.columns[0] +
                        ") values (7, 'Storage'), (8, 'Rack')"));
        QVERIFY(sqlExec("insert into PCB (ID, " + k.boardColumn + ") values (1, 8), (2, 8)"));
        auto d = makeList(kind);
        SqlArray& t = listTable(*d, k);
        // The question is asked inside the contextMenu call, so the answer has to be scripted
        // beforehand.
        Prompt::scriptAnswers({Prompt::Answer(answer)});
        contextMenu(t, 1, "Remove");
        QCOMPARE(Prompt::shownTexts(), QStringList{k.question});
        QCOMPARE(Prompt::history()[0].buttons, Prompt::Buttons::YesNo);
        const bool yes = answer == int(Prompt::Answer::Yes);
        QCOMPARE(sqlValue("select count(*) from " + k.table), QVariant(yes ? 1 : 2));
        QCOMPARE(t.rowCount(), yes ? 1 : 2);
        QCOMPARE(t.currentRow(), yes ? 0 : 1);
        QCOMPARE(sqlRows("select " + k.boardColumn + " from PCB order by ID"), (QStringList{"8", "8"}));
    }

    void refusedInsertIsReported()
    {
        // The trigger makes SQLite refuse the insert with a known message, so the test can follow
        // that text into the warning. Only the beginning is compared, as the database driver may
        // add its own words after it.
        QVERIFY(sqlExec("create trigger NO_LOCATION before insert on LOCATION "
                        "begin select raise(abort, 'no room'); end"));
        LocationsDlg d;
        nextRecordDialog({"Basement"}, true);
        contextMenu(*d.TAB_locations, -1, "Create");
        QCOMPARE(shownWarnings().size(), 1);
        QVERIFY(shownWarnings()[0].startsWith("Can't insert record.\nno room"));
        QCOMPARE(d.TAB_locations->rowCount(), 0);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

// The moc output is included below because a class with Q_OBJECT is declared in a .cpp and not in
// a header.
QTEST_MAIN(TestReferenceLists)
#include "test_reference_lists.moc"
