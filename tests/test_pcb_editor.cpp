/*
 * Drives the board editor as a user does, with clicks and typed keys, then reads the database to
 * see what was saved. Tests that save or cancel open the editor through PcbsDlg, and a function
 * queued with pushModalHandler acts inside the window. Each modal window takes the next function
 * in the queue, so these must be queued before the call that opens the window and, for windows
 * opened from the editor, in the order they will open. Message texts are recorded by Prompt and
 * compared afterwards. Every test starts on a new database with the few rows init adds.
 */
#include "lists/LocationDlg.h"
#include "lists/PinoutDlg.h"
#include "pcb/ActionDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/DateField.h"
#include "ui/DropList.h"
#include "ui/IntField.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace {

// The cast is unchecked: a handler may use this only when the window it is queued for is the board
// editor, otherwise the behaviour is undefined.
PcbDlg& editor(QDialog& d)
{
    return static_cast<PcbDlg&>(d);
}

// Gives each entry as key=label in list order, so that one comparison covers keys, texts and
// sorting. An entry with key 0 comes out as "0=Not selected".
QStringList entries(DropList* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << QString("%1=%2").arg(list->keyAt(i).toString(), list->itemText(i));
    return out;
}

// Runs label, ID and tick together in the order the boxes are held: category 3, labelled Inputs,
// becomes "Inputs3-" while unticked and "Inputs3+" once ticked.
QStringList faultLabels(const PcbDlg::FaultOptions& options)
{
    QStringList out;
    for (const auto& [id, box] : options)
        out << QString("%1%2%3").arg(box->text()).arg(id).arg(box->isChecked() ? "+" : "-");
    return out;
}

// sqlRows gives one string for each row, with a bar between columns and <null> for NULL, which
// keeps a NULL apart from an empty tag. The order by ID lets rows read before and after an edit be
// compared as they stand.
const char* kBoardColumns =
    "select GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PINOUT_ID, LOCATION_ID, ORIGIN_ID, TAG, "
    "LAST_TEST_DATE, PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION from PCB order by ID";

} // namespace

class TestPcbEditor : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The game IDs are kept in members, but the expected
    // lists below name ID 1 outright for the pinout, the location and the origin, so these must
    // stay the first rows of their tables.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_galaga = Fixture::game(Fixture::maker("Namco"), "Galaga");
        m_ddragon = Fixture::game(Fixture::maker("Technos"), "Double Dragon");
        Fixture::pinout("JAMMA", "56");
        Fixture::location("Shelf 1");
        Fixture::origin("Flea market");
    }
    // Dropped here rather than by the next init, where make_unique would build the second database
    // before the assignment destroyed the first.
    void cleanup() { m_db.reset(); }

    void titlesByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("treeEnabled");
        QTest::newRow("new") << 0 << "New PCB" << false;
        QTest::newRow("existing") << 1 << "Edit PCB" << true;
        // A number that is neither 0 nor 1 gets the plain title and, like an existing board, an
        // enabled log tree.
        QTest::newRow("other") << 7 << "Pcb" << true;
    }
    void titlesByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(bool, treeEnabled);
        PcbDlg dlg(mode);
        // isVisible() is false for every child of a window not yet shown, so without this the
        // check of the three hidden fields would pass whatever the editor does.
        dlg.show();
        QCOMPARE(dlg.windowTitle(), title);
        QCOMPARE(dlg.TC_AnalysisAction->isEnabled(), treeEnabled);
        QVERIFY(!dlg.E_PcbId->isVisible() && !dlg.ES_Faults->isVisible() &&
                !dlg.ES_FaultsOrigin->isVisible());
        QCOMPARE(dlg.TC_Tab->count(), 3);
        QCOMPARE(dlg.TC_Tab->tabText(0), QString("Analysis && Action")); // shown as "Analysis & Action"
        QCOMPARE(dlg.TC_Tab->tabText(1), QString("Pictures"));
        QCOMPARE(dlg.TC_Tab->tabText(2), QString("Miscellaneous"));
        QCOMPARE(dlg.TC_Tab->currentIndex(), 0);
        QVERIFY(!dlg.BTN_NewPinout->icon().isNull());
    }

    void dropListsAndColumnMap()
    {
        PcbDlg dlg(0);
        QCOMPARE(entries(dlg.DL_Game), (QStringList{QString("%1=Namco - Galaga").arg(m_galaga),
                                                    QString("%1=Technos - Double Dragon").arg(m_ddragon)}));
        // Index -1 is no choice at all and is saved as NULL, as newBoardSavedUntouched shows.
        // Pinout, location and origin start on "Not selected" instead, whose key 0 is a real value
        // and so meets their not-null rule.
        QCOMPARE(dlg.DL_Game->currentIndex(), -1);
        QCOMPARE(dlg.DL_State->currentIndex(), -1);
        QCOMPARE(entries(dlg.DL_Pinout), (QStringList{"0=Not selected", "1=JAMMA (56)"}));
        QCOMPARE(entries(dlg.DL_Location), (QStringList{"0=Not selected", "1=Shelf 1"}));
        QCOMPARE(entries(dlg.DL_Origin), (QStringList{"0=Not selected", "1=Flea market"}));
        QCOMPARE(dlg.DL_Pinout->currentIndex(), 0);
        QVERIFY(dlg.DL_Pinout->isNotNull() && dlg.DL_Location->isNotNull() && dlg.DL_Origin->isNotNull());
        QVERIFY(!dlg.DL_Game->isNotNull());
        QCOMPARE(dlg.DL_State->count(), 8);
        // "Fully working": white on dark green.
        QCOMPARE(qvariant_cast<QBrush>(dlg.DL_State->itemData(0, Qt::ForegroundRole)).color(),
                 QColor(Qt::white));
        QCOMPARE(qvariant_cast<QBrush>(dlg.DL_State->itemData(0, Qt::BackgroundRole)).color(),
                 QColor(0, 128, 0));

        // The names are compared in the order the map holds them, so a column moved, added or
        // dropped there has to be matched here.
        QStringList columns;
        for (const auto& pair : dlg.columnMap().pairs())
            columns << pair.first;
        QCOMPARE(columns,
                 (QStringList{"ID", "PCB_STATE_ID", "ORIGIN_ID", "LOCATION_ID", "PINOUT_ID", "PCB_TYPE_ID",
                              "GAME_ID", "LAST_TEST_DATE", "TAG", "PCB_FAULT_OPTION",
                              "PCB_ORIGIN_FAULT_OPTION", "ROM_NAME", "SECTION", "CRC_32", "FLUKE_SIG"}));
    }

    void newBoardSavedUntouched()
    {
        PcbsDlg list;
        // CreatePcb comes back only after the editor has closed, so the click on OK and the answer
        // to the question must both be in place beforehand.
        pushModalHandler([](QDialog& d) { QTest::mouseClick(editor(d).ok, Qt::LeftButton); });
        Prompt::scriptAnswers({Prompt::Answer::No});
        list.CreatePcb();
        // Categories in label order: Controls 2, Doesn't boot 5, Graphics 3, Logical 4, Other 1, Sound 6.
        QCOMPARE(sqlRows(kBoardColumns),
                 QStringList{
                     "<null>|<null>|<null>|0|0|0||<null>|2:0;5:0;3:0;4:0;1:0;6:0;|2:0;5:0;3:0;4:0;1:0;6:0;"});
        QCOMPARE(Prompt::shownTexts(), QStringList{"Do you want to create an initial analysis ?"});
    }

    void faultSetsWrittenInLabelOrder()
    {
        Fixture::faults({"Sound", "Video", "Inputs"});
        PcbsDlg list;
        pushModalHandler([this](QDialog& d) {
            PcbDlg& p = editor(d);
            // A check that fails inside a handler returns from the handler alone: the test is
            // marked as failed, but the code after CreatePcb still runs.
            QCOMPARE(faultLabels(p.faultOptions), (QStringList{"Inputs3-", "Sound1-", "Video2-"}));
            p.DL_Game->setCurrentIndex(p.DL_Game->findKey(m_galaga));
            QTest::keyClicks(p.ES_Tag, "G-01");
            Fixture::tick(p.findChild<QCheckBox*>("fault_2"));
            p.TC_Tab->setCurrentIndex(2);
            // On a new board this tick shows but is not kept. The original faults are saved as a
            // copy of the current ones, so both columns below hold 1:0 and 2:1.
            Fixture::tick(p.findChild<QCheckBox*>("originFault_1"));
            QVERIFY(p.findChild<QCheckBox*>("originFault_1")->isChecked());
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        list.CreatePcb();
        QCOMPARE(sqlRows("select TAG, PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION from PCB"),
                 QStringList{"G-01|3:0;1:0;2:1;|3:0;1:0;2:1;"});

        // A category added later shows unticked in its label place and is written next time.
        QVERIFY(sqlExec("insert into PCB_FAULT (ID, LABEL) values (4, 'Power')"));
        const qint64 id = sqlValue("select ID from PCB").toLongLong();
        pushModalHandler([](QDialog& d) {
            PcbDlg& p = editor(d);
            QCOMPARE(faultLabels(p.faultOptions), (QStringList{"Inputs3-", "Power4-", "Sound1-", "Video2+"}));
            QCOMPARE(faultLabels(p.originFaultOptions),
                     (QStringList{"Inputs3-", "Power4-", "Sound1-", "Video2+"}));
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        list.EditPcb(id);
        // The stored text had no entry for category 4. Saving rebuilds it from the boxes, so 4:0
        // now stands second, between Inputs (3) and Sound (1).
        QCOMPARE(sqlRows("select PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION from PCB"),
                 QStringList{"3:0;4:0;1:0;2:1;|3:0;4:0;1:0;2:1;"});
    }

    void faultBoxesPlacedInTheirGroupBoxes()
    {
        PcbDlg dlg(0);
        dlg.CreateFaultOptions();
        // A wrong count ends the test here, before the loop indexes six entries.
        QCOMPARE(int(dlg.faultOptions.size()), 6);
        const QRect box = dlg.L_Faults->geometry();
        // The boxes are stacked one step apart, starting 20 pixels below the top of the group box.
        // With a font height of 16 the step is 20, and box 2 starts at top + 20 + 40.
        const int step = dlg.fontMetrics().height() + 4;
        for (int i = 0; i < 6; ++i) {
            const QRect r = dlg.faultOptions[i].second->geometry();
            QCOMPARE(r, QRect(box.left() + 10, box.top() + 20 + i * step, 150, step));
            QCOMPARE(dlg.originFaultOptions[i].second->parentWidget(), dlg.tabMisc.page);
        }
    }

    // A NULL pinout differs from 0: the editor refuses to save it and moves the focus to the list.
    // OK is pressed twice to show that the refusal repeats and leaves the window open.
    void nullPinoutRefusedUntilChosen()
    {
        const qint64 id = Fixture::board(m_galaga, 1, 1, "G2");
        QVERIFY(sqlExec("update PCB set PINOUT_ID = NULL where ID = ?", {id}));
        PcbsDlg list;
        pushModalHandler([](QDialog& d) {
            PcbDlg& p = editor(d);
            QTest::mouseClick(p.ok, Qt::LeftButton);
            QTest::mouseClick(p.ok, Qt::LeftButton);
            QVERIFY(p.isVisible());
            QCOMPARE(Prompt::shownTexts(),
                     (QStringList{"Null value not allowed.", "Null value not allowed."}));
            QCOMPARE(Prompt::history().first().kind, Prompt::Kind::Warning);
            QCOMPARE(QApplication::focusWidget(), p.DL_Pinout);
            // Entry 0 is "Not selected". Picking it counts as a choice, so its key 0 is saved in
            // place of the NULL.
            p.DL_Pinout->setCurrentIndex(0);
            QTest::mouseClick(p.ok, Qt::LeftButton);
            QVERIFY(!p.isVisible());
        });
        list.EditPcb(id);
        QCOMPARE(sqlValue("select PINOUT_ID from PCB").toString(), QString("0"));
    }

    // The changed tag and the tick live only in the editor's fields and go with Cancel. The
    // location and the log entry are written when their own windows are confirmed, so they stay.
    // The first handler is still running while the second and third are used.
    void cancelKeepsTheRowButNotWhatWasAddedInside()
    {
        const qint64 id = Fixture::board(m_galaga, 1, 2, "G3", "2:1;", "2:1;");
        const QStringList before = sqlRows(kBoardColumns);
        PcbsDlg list;
        pushModalHandler([](QDialog& d) {
            PcbDlg& p = editor(d);
            QTest::keyClicks(p.ES_Tag, " changed");
            Fixture::tick(p.findChild<QCheckBox*>("fault_5"));
            QTest::mouseClick(p.BTN_NewLocation, Qt::LeftButton);
            QCOMPARE(p.DL_Location->currentText(), QString("Arcade cabinet"));
            QCOMPARE(p.DL_Location->itemText(0), QString("Not selected"));
            QMenu menu;
            p.TreeMenu(menu);
            menu.actions().first()->trigger();
            QTest::mouseClick(p.cancel, Qt::LeftButton);
        });
        pushModalHandler([](QDialog& d) {
            auto& location = static_cast<LocationDlg&>(d);
            QTest::keyClicks(location.LE_Label, "Arcade cabinet");
            QTest::mouseClick(location.ok, Qt::LeftButton);
        });
        pushModalHandler([](QDialog& d) {
            auto& a = static_cast<ActionDlg&>(d);
            QTest::keyClicks(a.DE_Comment, "Screen stays black");
            QTest::mouseClick(a.ok, Qt::LeftButton);
        });
        list.EditPcb(id);
        QCOMPARE(sqlRows(kBoardColumns), before);
        QCOMPARE(sqlRows("select LABEL from LOCATION order by ID"),
                 (QStringList{"Shelf 1", "Arcade cabinet"}));
        QCOMPARE(sqlRows("select PCB_ID, COMMENTARY, ACTION_TYPE from PCB_ACTION"),
                 QStringList{QString("%1|Screen stays black|0").arg(id)});
        // A window that did not open would leave its handler queued and the checks in it unrun,
        // which only this count reveals.
        QCOMPARE(pendingModalHandlers(), 0);
    }

    void addPinoutConfirmedOrCancelled()
    {
        Fixture::pinout("Neo Geo MVS", "138");
        PcbDlg dlg(0);
        dlg.show();
        // Entry 2 is the Neo Geo pinout. With it chosen first, the test can see that a cancelled
        // window leaves the choice alone.
        dlg.DL_Pinout->setCurrentIndex(2);
        pushModalHandler([](QDialog& d) {
            auto& pinout = static_cast<PinoutDlg&>(d);
            QTest::keyClicks(pinout.LE_Label, "JAMMA+");
            QTest::mouseClick(pinout.cancel, Qt::LeftButton);
        });
        QTest::mouseClick(dlg.BTN_NewPinout, Qt::LeftButton);
        QCOMPARE(dlg.DL_Pinout->currentText(), QString("Neo Geo MVS (138)"));
        QCOMPARE(sqlValue("select count(*) from PINOUT").toInt(), 2);

        pushModalHandler([](QDialog& d) {
            auto& pinout = static_cast<PinoutDlg&>(d);
            QTest::keyClicks(pinout.LE_Label, "CPS2");
            QTest::keyClicks(pinout.LE_Size, "68");
            QTest::mouseClick(pinout.ok, Qt::LeftButton);
        });
        QTest::mouseClick(dlg.BTN_NewPinout, Qt::LeftButton);
        // After a confirmed addition the list still begins with "Not selected" and stands on the
        // new row, by key as well as by text.
        QCOMPARE(dlg.DL_Pinout->itemText(0), QString("Not selected"));
        QCOMPARE(dlg.DL_Pinout->currentText(), QString("CPS2 (68)"));
        QCOMPARE(dlg.DL_Pinout->value(), sqlValue("select ID from PINOUT where LABEL = 'CPS2'"));
    }

    // No location has ID 99. The list keeps that key although it has no text to show for it, so
    // saving a new date does not lose the reference.
    void staleReferenceWrittenBackUnchanged()
    {
        const qint64 id = Fixture::board(m_galaga, 1, 1, "G4");
        QVERIFY(sqlExec("update PCB set LOCATION_ID = 99, LAST_TEST_DATE = '2012-03-07' where ID = ?", {id}));
        PcbsDlg list;
        pushModalHandler([](QDialog& d) {
            PcbDlg& p = editor(d);
            QCOMPARE(p.DL_Location->value().toInt(), 99);
            QCOMPARE(p.DL_Location->currentText(), QString());
            QCOMPARE(p.D_LastTestDate->lineEdit()->text(), QString("07/03/2012"));
            p.D_LastTestDate->lineEdit()->clear();
            // Dates are read day first, and single digits and a two-digit year are accepted:
            // 8/3/12 is stored as 2012-03-08.
            QTest::keyClicks(p.D_LastTestDate->lineEdit(), "8/3/12");
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        list.EditPcb(id);
        QCOMPARE(sqlRows("select LOCATION_ID, LAST_TEST_DATE from PCB"), QStringList{"99|2012-03-08"});
    }

    // 31/02/2012 has the right form but names no day, so OK is refused and the window stays open.
    // An emptied field is accepted and stored as NULL.
    void unreadableDateRefused()
    {
        const qint64 id = Fixture::board(m_galaga, 1, 1, "G5");
        PcbsDlg list;
        pushModalHandler([](QDialog& d) {
            PcbDlg& p = editor(d);
            QTest::keyClicks(p.D_LastTestDate->lineEdit(), "31/02/2012");
            QTest::mouseClick(p.ok, Qt::LeftButton);
            QVERIFY(p.isVisible());
            QCOMPARE(Prompt::shownTexts(), QStringList{"Invalid date."});
            p.D_LastTestDate->lineEdit()->clear();
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        list.EditPcb(id);
        QCOMPARE(sqlValue("select LAST_TEST_DATE is null from PCB").toInt(), 1);
    }

    // The handler is there to fail the test if a window opens for an ID without a row. Finding it
    // still queued shows that none did.
    void missingBoardIsNotShown()
    {
        PcbsDlg list;
        pushModalHandler([](QDialog&) { QFAIL("the editor must not open"); });
        list.EditPcb(4242);
        QCOMPARE(pendingModalHandlers(), 1);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    qint64 m_galaga = 0;
    qint64 m_ddragon = 0;
};

QTEST_MAIN(TestPcbEditor)
#include "test_pcb_editor.moc"
