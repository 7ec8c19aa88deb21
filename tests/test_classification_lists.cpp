/*
 * Drives the PCB type, fault and state windows as a user would, through menus, keys and clicks,
 * and then reads the database to see what was stored. The type and fault windows share one path
 * built on SqlArray, so tests can run for both by table name; the state window has helpers of its
 * own for its table widget and colour pickers. Answers to modal windows have to be queued before
 * the action that opens them, because that action returns after the window has closed.
 */
#include "app/VESK.h"
#include "lists/CellDisplay.h"
#include "lists/PcbFaultDlg.h"
#include "lists/PcbStateDlg.h"
#include "lists/PcbTypeDlg.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/ColorPicker.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

namespace {

// Any name other than PCB_TYPE yields the fault window, so a mistyped table would pair the wrong
// window with the SQL checks.
std::unique_ptr<QDialog> makeLabelList(const QString& table)
{
    if (table == "PCB_TYPE")
        return std::make_unique<PcbTypeDlg>();
    return std::make_unique<PcbFaultDlg>();
}

// Fits only a dialog with a SqlArray among its children, as the pointer from findChild is
// dereferenced at once.
SqlArray& labels(QDialog& d)
{
    return *d.findChild<SqlArray*>();
}

QStringList texts(const SqlArray& t)
{
    QStringList l;
    for (int r = 0; r < t.rowCount(); ++r)
        l << t.text(r, 0);
    return l;
}

// Gives null when the editor of column 0 is not a QLineEdit. The tests ask for it again at each
// use and don't keep the pointer, since a new edit may bring a new editor.
QLineEdit* labelEditor(SqlArray& t)
{
    return qobject_cast<QLineEdit*>(t.editor(0));
}

void addTables()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("types") << "PCB_TYPE";
    QTest::newRow("faults") << "PCB_FAULT";
}

// Finds the in-place editor through the current cell, since the view hands out an open editor as
// that cell's index widget. With no editor open, or one of another class, the result is null,
// which is why the tests verify it before typing.
QLineEdit* stateEditor(PcbStateDlg& d)
{
    return qobject_cast<QLineEdit*>(d.TAB_pcbStateArray->indexWidget(d.TAB_pcbStateArray->currentIndex()));
}

// Searches by the ID in the hidden Key column, because a state's row need not match its ID.
// Returns -1 when no row has it, which the deletion test uses as proof that the row is gone.
int rowOfState(PcbStateDlg& d, int id)
{
    for (int r = 0; r < d.TAB_pcbStateArray->rowCount(); ++r)
        if (d.TAB_pcbStateArray->item(r, PcbStateDlg::Key)->data(Qt::DisplayRole).toInt() == id)
            return r;
    return -1;
}

// The user's answer in the colour dialog: a colour and OK, or Cancel when invalid.
void nextColourDialog(const QColor& color)
{
    // The colour is captured by value because the handler runs after this function has returned,
    // when the next modal window opens.
    pushModalHandler([color](QDialog& d) {
        auto* dialog = qobject_cast<QColorDialog*>(&d);
        QVERIFY(dialog);
        if (!color.isValid()) {
            d.reject();
            return;
        }
        dialog->setCurrentColor(color);
        d.accept();
    });
}

} // namespace

// Qt Test runs the private slots as tests, in the order of declaration. A slot whose name ends in
// _data fills the rows for the slot of the same name without the ending, which then runs once per
// row.
class TestClassificationLists : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and again for each data row, so changes such as emptied
    // tables, triggers or deleted states don't carry over.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        clearMenuHandlers();
    }
    // Destroys the database before the next init builds one. Without this, make_unique would
    // construct the new TestDatabase while the old one still existed, as the assignment in init
    // drops the old object last.
    void cleanup() { m_db.reset(); }

    // --- types and fault categories -------------------------------------------------

    void fromTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("types") << "PCB Types"
                               << "PCB Type" << QStringList{"Bootleg", "Conversion", "Original"};
        QTest::newRow("faults") << "PCB Faults"
                                << "PCB Fault" << QStringList{"Controls", "Doesn't boot", "Graphics",
                                                              "Logical",  "Other",        "Sound"};
    }
    void fromTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QFETCH(QStringList, rows);
        VESK main;
        // Starts at a value the Close button doesn't give, so the final check also fails when the
        // window never opened or the handler stopped early.
        int result = -1;
        pushModalHandler([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), title);
            SqlArray& t = labels(d);
            QCOMPARE(t.model()->headerData(1, Qt::Horizontal).toString(), QString("Label"));
            QCOMPARE(texts(t), rows);
            QCOMPARE(contextMenu(t, 0, ""), (QStringList{"Insert record", "Edit record", "Delete record"}));
            QObject::connect(&d, &QDialog::finished, [&](int r) { result = r; });
            QTest::mouseClick(d.findChild<QPushButton*>("BTN_Close"), Qt::LeftButton);
        });
        main.menuAction(entry)->trigger();
        QCOMPARE(result, 999);
    }

    void insertRenameDelete_data() { addTables(); }
    // Takes one record through insertion, renaming and deletion, by menu and by key. Its ID ties
    // the later checks to that record even while two labels are equal.
    void insertRenameDelete()
    {
        QFETCH(QString, table);
        QVERIFY(sqlExec("delete from " + table));
        auto d = makeLabelList(table);
        QVERIFY(showActive(*d));
        SqlArray& t = labels(*d);
        contextMenu(t, -1, "Insert record");
        // The semicolon and the single quotes would break a statement that had the label pasted
        // into it, so this text shows that it arrives unharmed.
        QTest::keyClicks(labelEditor(t), "Capcom CPS-2; 'B' board");
        QTest::keyClick(labelEditor(t), Qt::Key_Return);
        const QVariant id = sqlValue("select max(ID) from " + table);
        QCOMPARE(sqlRows("select ID, LABEL from " + table),
                 QStringList{id.toString() + "|Capcom CPS-2; 'B' board"});
        QCOMPARE(t.key(0), id);

        // The Insert key does what the first entry does; empty and equal labels pass.
        t.setFocus();
        // Two more records: the first Return confirms an empty editor, stored as NULL, and the
        // second repeats an existing label. That makes three records, one of them without a label.
        QTest::keyClick(&t, Qt::Key_Insert);
        QTest::keyClick(labelEditor(t), Qt::Key_Return);
        QTest::keyClick(&t, Qt::Key_Insert);
        QTest::keyClicks(labelEditor(t), "Capcom CPS-2; 'B' board");
        QTest::keyClick(labelEditor(t), Qt::Key_Return);
        QCOMPARE(sqlValue("select count(*) from " + table), QVariant(3));
        QCOMPARE(sqlValue("select count(*) from " + table + " where LABEL is null"), QVariant(1));

        contextMenu(t, 0, "Edit record");
        labelEditor(t)->setText("Konami GX");
        QTest::keyClick(labelEditor(t), Qt::Key_Return);
        QCOMPARE(sqlValue("select LABEL from " + table + " where ID = ?", {id}), QVariant("Konami GX"));

        Prompt::scriptAnswers({Prompt::Answer::Cancel});
        contextMenu(t, 0, "Delete record");
        QCOMPARE(sqlValue("select count(*) from " + table), QVariant(3));
        Prompt::scriptAnswers({Prompt::Answer::Ok});
        t.setCurrentKey(id);
        QTest::keyClick(&t, Qt::Key_Delete);
        // Two equal texts, one from the cancelled deletion and one from the confirmed one.
        QCOMPARE(shownQuestions(), (QStringList(2, "Do you really want to delete the selected record ?")));
        QCOMPARE(sqlValue("select count(*) from " + table + " where ID = ?", {id}), QVariant(0));
        QCOMPARE(t.rowCount(), 2);
    }

    void escapeLeavesTheLabel_data() { addTables(); }
    // Escape has to end the edit and nothing more: the stored rows stay equal, the row added for
    // the insertion goes away, and the dialog remains open although Escape normally rejects a
    // QDialog.
    void escapeLeavesTheLabel()
    {
        QFETCH(QString, table);
        auto d = makeLabelList(table);
        QVERIFY(showActive(*d));
        SqlArray& t = labels(*d);
        const QStringList before = sqlRows("select ID, LABEL from " + table + " order by ID");
        contextMenu(t, 1, "Edit record");
        labelEditor(t)->setText("changed");
        QTest::keyClick(labelEditor(t), Qt::Key_Escape);
        contextMenu(t, 1, "Insert record");
        QTest::keyClicks(labelEditor(t), "never stored");
        QTest::keyClick(labelEditor(t), Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(sqlRows("select ID, LABEL from " + table + " order by ID"), before);
        QCOMPARE(t.rowCount(), before.size());
    }

    void refusedStatementsShowTheirMessage_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("message");
        QTest::newRow("type insert") << "PCB_TYPE"
                                     << "insert"
                                     << "Can't insert record.\nrefused";
        QTest::newRow("type update") << "PCB_TYPE"
                                     << "update"
                                     << "Can't update record.\nrefused";
        QTest::newRow("type delete") << "PCB_TYPE"
                                     << "delete"
                                     << "Can't delete record.\nrefused";
        QTest::newRow("fault insert") << "PCB_FAULT"
                                      << "insert"
                                      << "Can't insert record.\nrefused";
        QTest::newRow("fault delete") << "PCB_FAULT"
                                      << "delete"
                                      << "Can't delete record.\nrefused";
    }
    void refusedStatementsShowTheirMessage()
    {
        QFETCH(QString, table);
        QFETCH(QString, when);
        QFETCH(QString, message);
        // SQLite runs the trigger before the statement and aborts it with the given text. Names of
        // tables can't be bound as values, hence arg; for the first row it reads before insert on
        // PCB_TYPE.
        QVERIFY(
            sqlExec(QString("create trigger REFUSE before %1 on %2 begin select raise(abort, 'refused'); end")
                        .arg(when, table)));
        const QStringList before = sqlRows("select ID, LABEL from " + table + " order by ID");
        auto d = makeLabelList(table);
        QVERIFY(showActive(*d));
        SqlArray& t = labels(*d);
        // A deletion has no editor and asks first, so its answer is queued; insert and update go
        // through the label editor.
        if (when == "delete") {
            Prompt::scriptAnswers({Prompt::Answer::Ok});
            contextMenu(t, 0, "Delete record");
        } else {
            contextMenu(t, 0, when == "insert" ? "Insert record" : "Edit record");
            labelEditor(t)->setText("Fully custom");
            QTest::keyClick(labelEditor(t), Qt::Key_Return);
            // After a refusal the editor stays open, so the typed label isn't lost.
            QVERIFY(t.isEditing());
        }
        QCOMPARE(shownWarnings(), QStringList{message});
        QCOMPARE(sqlRows("select ID, LABEL from " + table + " order by ID"), before);
    }

    // No Return is sent: the click on Close has to commit the open editor by itself before the
    // dialog ends with 999.
    void closingStoresTheLabelInEdit()
    {
        PcbTypeDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_pcbType, 0, "Insert record");
        QTest::keyClicks(labelEditor(*d.TAB_pcbType), "Reproduction");
        QTest::mouseClick(d.BTN_Close, Qt::LeftButton);
        QCOMPARE(d.result(), 999);
        QCOMPARE(sqlValue("select count(*) from PCB_TYPE where LABEL = 'Reproduction'"), QVariant(1));
    }

    // --- states and colours -----------------------------------------------------------

    void statesWindowShowsLabelsInTheirColours()
    {
        // Gives the state one colour of each empty kind, -1 and NULL, before the window reads the
        // table. Both must end as no colour in row 7, the last of eight.
        QVERIFY(sqlExec("update PCB_STATE set INK = -1, PAPER = NULL where LABEL = 'Untested'"));
        VESK main;
        int result = -1;
        pushModalHandler([&](QDialog& dlg) {
            auto* d = qobject_cast<PcbStateDlg*>(&dlg);
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QString("PCB State"));
            QTableWidget* t = d->TAB_pcbStateArray;
            QCOMPARE(t->rowCount(), 8);
            QCOMPARE(t->horizontalHeaderItem(PcbStateDlg::Label)->text(), QString("Label"));
            QCOMPARE(t->horizontalHeaderItem(PcbStateDlg::Paper)->text(), QString("Background"));
            QCOMPARE(t->horizontalHeaderItem(PcbStateDlg::Ink)->text(), QString("Text"));
            QVERIFY(t->isColumnHidden(PcbStateDlg::Key) && t->isColumnHidden(PcbStateDlg::PlainLabel));
            QCOMPARE(t->item(0, PcbStateDlg::Label)->text(), QString("Fully working"));
            QCOMPARE(t->item(0, PcbStateDlg::Label)->foreground().color(), QColor(Qt::white));
            QCOMPARE(t->item(0, PcbStateDlg::Label)->background().color(), QColor(0, 128, 0));
            QCOMPARE(t->item(0, PcbStateDlg::Paper)->data(Qt::DisplayRole).value<QColor>(),
                     QColor(0, 128, 0));
            QCOMPARE(d->picker(0, PcbStateDlg::Ink)->color(), QColor(Qt::white));
            // Both colour columns paint through the one shared display, which outlives the window.
            QCOMPARE(t->itemDelegateForColumn(PcbStateDlg::Paper), &CellDisplay::instance());
            QCOMPARE(t->itemDelegateForColumn(PcbStateDlg::Ink), &CellDisplay::instance());
            // No colour: the label in the table's normal colours.
            QCOMPARE(t->item(7, PcbStateDlg::Label)->foreground().style(), Qt::NoBrush);
            QCOMPARE(t->item(7, PcbStateDlg::Label)->background().style(), Qt::NoBrush);
            QVERIFY(!d->picker(7, PcbStateDlg::Paper)->color().isValid());
            QCOMPARE(contextMenu(*t, 2, ""), (QStringList{"Append", "Edit", "Delete state"}));
            QObject::connect(d, &QDialog::finished, [&](int r) { result = r; });
            QTest::mouseClick(d->BTN_Close, Qt::LeftButton);
        });
        main.menuAction("PCB States")->trigger();
        QCOMPARE(result, 999);
    }

    void colourChoicesAreStoredAtOnce_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("stored");
        // The stored text is INK|PAPER. Red is in the lowest byte and blue in the third: pure blue
        // is 255 * 65536 = 16711680 and pure red is 255. The state starts as 0|65535, black on
        // yellow (255 + 255 * 256), so these rows also show that the other colour is kept.
        QTest::newRow("pure blue background") << int(PcbStateDlg::Paper) << QColor(0, 0, 255) << "0|16711680";
        QTest::newRow("pure red text") << int(PcbStateDlg::Ink) << QColor(255, 0, 0) << "255|65535";
        QTest::newRow("cancelled") << int(PcbStateDlg::Paper) << QColor() << "0|65535";
    }
    void colourChoicesAreStoredAtOnce()
    {
        QFETCH(int, column);
        QFETCH(QColor, color);
        QFETCH(QString, stored);
        const int id = sqlValue("select ID from PCB_STATE where LABEL = 'Work in progress'").toInt();
        PcbStateDlg d;
        QVERIFY(showActive(d));
        const int row = rowOfState(d, id);
        nextColourDialog(color);
        QTest::mouseClick(d.picker(row, PcbStateDlg::Column(column)), Qt::LeftButton, {}, QPoint(4, 4));
        // Proves that the colour dialog did open; otherwise the cancelled row would pass even if
        // the click did nothing.
        QCOMPARE(pendingModalHandlers(), 0);
        QCOMPARE(sqlRows("select INK, PAPER from PCB_STATE where ID = ?", {id}), QStringList{stored});
        QCOMPARE(sqlValue("select LABEL from PCB_STATE where ID = ?", {id}), QVariant("Work in progress"));
        if (color.isValid()) {
            QTableWidgetItem* label = d.TAB_pcbStateArray->item(row, PcbStateDlg::Label);
            QCOMPARE(column == PcbStateDlg::Paper ? label->background().color() : label->foreground().color(),
                     color);
            QCOMPARE(d.TAB_pcbStateArray->item(row, column)->data(Qt::DisplayRole).value<QColor>(), color);
        }
    }

    // Goes through the picker's own action, so no modal handler is needed. Choosing no colour
    // stores -1 for both values, and the label then has no brush where green was before.
    void noColourIsStoredAsMinusOne()
    {
        PcbStateDlg d;
        QVERIFY(showActive(d));
        d.picker(0, PcbStateDlg::Paper)->noColorAction()->trigger();
        d.picker(0, PcbStateDlg::Ink)->noColorAction()->trigger();
        const QVariant id = d.TAB_pcbStateArray->item(0, PcbStateDlg::Key)->data(Qt::DisplayRole);
        QCOMPARE(sqlRows("select INK, PAPER from PCB_STATE where ID = ?", {id}), QStringList{"-1|-1"});
        QCOMPARE(d.TAB_pcbStateArray->item(0, PcbStateDlg::Label)->background().style(), Qt::NoBrush);
    }

    // A label exists three times: in the database, in the visible cell and in the hidden
    // PlainLabel cell. An edit has to reach all three and leave the colours 0|65535 alone.
    void labelEditsAreStoredIntact()
    {
        PcbStateDlg d;
        QVERIFY(showActive(d));
        QTableWidget* t = d.TAB_pcbStateArray;
        const QVariant id = t->item(3, PcbStateDlg::Key)->data(Qt::DisplayRole);
        doubleClickCell(*t, 3, PcbStateDlg::Label);
        QLineEdit* editor = stateEditor(d);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Waiting for a 68000; don't touch");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the table commits an in-place edit from its event loop
        QCOMPARE(sqlValue("select LABEL from PCB_STATE where ID = ?", {id}),
                 QVariant("Waiting for a 68000; don't touch"));
        QCOMPARE(t->item(3, PcbStateDlg::Label)->text(), QString("Waiting for a 68000; don't touch"));
        QCOMPARE(t->item(3, PcbStateDlg::PlainLabel)->text(), QString("Waiting for a 68000; don't touch"));
        QCOMPARE(sqlRows("select INK, PAPER from PCB_STATE where ID = ?", {id}), QStringList{"0|65535"});

        // Escape leaves the stored label as it was.
        contextMenu(*t, 3, "Edit");
        // The edit before closed its editor, so the old pointer must not be used again.
        editor = stateEditor(d);
        QVERIFY(editor);
        editor->setText("Gone");
        QTest::keyClick(editor, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(d.isVisible());
        QCOMPARE(sqlValue("select LABEL from PCB_STATE where ID = ?", {id}),
                 QVariant("Waiting for a 68000; don't touch"));
    }

    // "Append" stores a state only once its label is confirmed with a text; Escape or
    // an empty label leaves nothing behind, on screen or in the table.
    void appendStoresAStateOnceItHasALabel()
    {
        PcbStateDlg d;
        QVERIFY(showActive(d));
        QTableWidget* t = d.TAB_pcbStateArray;
        // Both ways to end without a label: Escape after some typing, and Return on an empty
        // editor.
        for (const bool escape : {true, false}) {
            contextMenu(*t, -1, "Append");
            QCOMPARE(t->rowCount(), 9);
            QCOMPARE(sqlValue("select count(*) from PCB_STATE"), QVariant(8));
            QLineEdit* editor = stateEditor(d);
            QVERIFY(editor);
            QCOMPARE(editor->text(), QString());
            if (escape) {
                QTest::keyClicks(editor, "Half typed");
                QTest::keyClick(editor, Qt::Key_Escape);
            } else {
                QTest::keyClick(editor, Qt::Key_Return);
            }
            QApplication::processEvents(); // the table commits an in-place edit from its event loop
            QCOMPARE(t->rowCount(), 8);
            QCOMPARE(sqlValue("select count(*) from PCB_STATE"), QVariant(8));
        }

        contextMenu(*t, -1, "Append");
        QLineEdit* editor = stateEditor(d);
        QVERIFY(editor);
        QTest::keyClicks(editor, "Sent for repair");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // The confirmed state has the highest ID, no colours (-1|-1), and its key in the new row,
        // index 8.
        const QVariant id = sqlValue("select max(ID) from PCB_STATE");
        QCOMPARE(sqlRows("select LABEL, INK, PAPER from PCB_STATE where ID = ?", {id}),
                 QStringList{"Sent for repair|-1|-1"});
        QCOMPARE(t->item(8, PcbStateDlg::Key)->data(Qt::DisplayRole), id);
        nextColourDialog(QColor(0, 0, 255));
        QTest::mouseClick(d.picker(8, PcbStateDlg::Paper), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(sqlRows("select LABEL, INK, PAPER from PCB_STATE where ID = ?", {id}),
                 QStringList{"Sent for repair|-1|16711680"});
        QCOMPARE(sqlValue("select count(*) from PCB_STATE"), QVariant(9));
    }

    // Showing the states writes nothing, however odd the stored values; a user's
    // change writes that state, and what the user left alone goes back as stored.
    void openingWritesNothing()
    {
        // IDs 1 to 4 get an empty label, a negative colour other than -1, a colour beyond 24 bits,
        // and NULLs. 33554431 is 0x1FFFFFF; its low 24 bits alone would be 16777215, so a value
        // rebuilt from three 8-bit channels would differ from the stored one.
        QVERIFY(sqlExec("update PCB_STATE set LABEL = '' where ID = 1"));
        QVERIFY(sqlExec("update PCB_STATE set INK = -7 where ID = 2"));
        QVERIFY(sqlExec("update PCB_STATE set PAPER = 33554431 where ID = 3"));
        QVERIFY(sqlExec("update PCB_STATE set LABEL = NULL, INK = NULL where ID = 4"));
        QVERIFY(sqlExec("create table WRITES (ID integer)"));
        // Logs the ID of an updated state. It is created after the updates above, which would
        // otherwise be in the log.
        QVERIFY(sqlExec("create trigger COUNT_WRITES after update on PCB_STATE "
                        "begin insert into WRITES values (new.ID); end"));
        // The quote function tells NULL, an empty text and a number apart: they read NULL, '' and
        // -7.
        const QString state = "select ID, quote(LABEL), quote(INK), quote(PAPER) from PCB_STATE order by ID";
        QStringList expected = sqlRows(state);
        PcbStateDlg d;
        QVERIFY(showActive(d));
        QApplication::processEvents();
        QCOMPARE(sqlRows("select ID from WRITES"), QStringList{});
        QCOMPARE(sqlRows(state), expected);

        nextColourDialog(QColor(0, 0, 255));
        QTest::mouseClick(d.picker(rowOfState(d, 2), PcbStateDlg::Paper), Qt::LeftButton, {}, QPoint(4, 4));
        QTableWidget* t = d.TAB_pcbStateArray;
        doubleClickCell(*t, rowOfState(d, 3), PcbStateDlg::Label);
        QLineEdit* editor = stateEditor(d);
        QVERIFY(editor);
        // End drops the selection that the view makes when it opens an editor; without it the
        // typed text would replace the old label.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, " (checked)");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        // The rowid follows the order of insertion, so this shows one write per change, state 2
        // first and then 3.
        QCOMPARE(sqlRows("select ID from WRITES order by rowid"), (QStringList{"2", "3"}));
        // The rows are sorted by ID from 1, so index 1 is state 2: only PAPER changes and INK
        // stays -7. For state 3 only the label changes and 33554431 survives.
        expected[1] = "2|'Working with things to be done'|-7|16711680";
        expected[2] = "3|'Incomplete (checked)'|16777215|33554431";
        QCOMPARE(sqlRows(state), expected);
    }

    // "Delete state" removes a state no board is in, after the usual question; a
    // state in use is refused.
    void deleteStateUnlessABoardIsInIt()
    {
        QVERIFY(sqlExec("insert into PCB (ID, PCB_STATE_ID) values (1, 2)"));
        PcbStateDlg d;
        QVERIFY(showActive(d));
        QTableWidget* t = d.TAB_pcbStateArray;
        contextMenu(*t, rowOfState(d, 2), "Delete state");
        QCOMPARE(Prompt::shownTexts(),
                 QStringList{"Entry can't be deleted, at least one record is using it."});
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::Information);
        QCOMPARE(t->rowCount(), 8);

        // Without this, history().first() below would still be the refusal and not the question.
        Prompt::clearHistory();
        Prompt::scriptAnswers({Prompt::Answer::Cancel});
        contextMenu(*t, rowOfState(d, 3), "Delete state");
        QCOMPARE(shownQuestions(), QStringList{"Do you really want to delete the selected record ?"});
        QCOMPARE(Prompt::history().first().buttons, Prompt::Buttons::OkCancel);
        QCOMPARE(sqlValue("select count(*) from PCB_STATE"), QVariant(8));

        Prompt::scriptAnswers({Prompt::Answer::Ok});
        contextMenu(*t, rowOfState(d, 3), "Delete state");
        QCOMPARE(sqlRows("select ID from PCB_STATE where ID in (2, 3)"), QStringList{"2"});
        QCOMPARE(t->rowCount(), 7);
        QCOMPARE(rowOfState(d, 3), -1);
        QCOMPARE(sqlValue("select PCB_STATE_ID from PCB"), QVariant(2));
    }

    // The in-place editors of the classification lists take labels of any length.
    void labelsOfAnyLength()
    {
        // 39995 + 5 gives 40000 characters, more than the 32767 a QLineEdit takes by default. The
        // distinct ending would be missing from a label cut at the end.
        const QString label = QString(39995, QChar('L')) + "12345";
        QGuiApplication::clipboard()->setText(label);
        for (const QString table : {"PCB_TYPE", "PCB_FAULT"}) {
            auto d = makeLabelList(table);
            QVERIFY(showActive(*d));
            contextMenu(labels(*d), 0, "Insert record");
            QTest::keyClick(labelEditor(labels(*d)), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(labelEditor(labels(*d)), Qt::Key_Return);
            QCOMPARE(sqlValue("select count(*) from " + table + " where LABEL = ?", {label}), QVariant(1));
        }
        PcbStateDlg d;
        QVERIFY(showActive(d));
        doubleClickCell(*d.TAB_pcbStateArray, 0, PcbStateDlg::Label);
        QLineEdit* editor = stateEditor(d);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(sqlValue("select LABEL from PCB_STATE where ID = 1").toString(), label);
    }

    // Calls paint directly on an image, without a view. Column 0 has blue and column 1 an invalid
    // colour, which has to leave the cell unpainted.
    void cellDisplayFillsTheCellWithItsColour()
    {
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), QColor(0, 0, 255));
        model.setData(model.index(0, 1), QColor());
        for (int column : {0, 1}) {
            QImage image(40, 20, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter p(&image);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 40, 20);
            CellDisplay::instance().paint(&p, option, model.index(0, column));
            p.end();
            const QColor expected = column == 0 ? QColor(0, 0, 255) : QColor(Qt::transparent);
            // Pixel (39, 19) is the last one of a 40 by 20 cell, so the colour has to reach the
            // far corner with no margin.
            QCOMPARE(image.pixelColor(1, 1), expected);
            QCOMPARE(image.pixelColor(39, 19), expected);
        }
    }

private:
    // Lives from init to cleanup; the dialogs of a test are locals, so they are gone before it is.
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestClassificationLists)
#include "test_classification_lists.moc"
