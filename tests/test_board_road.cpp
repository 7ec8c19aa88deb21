/*
 * Drives one board through the windows as a user does, from the list through the editor and its
 * log to the text report, then checks what the database and the report file hold. Modal windows
 * open one inside the other, so their work is prepared beforehand: handlers are queued in the
 * order in which the windows will open, and the questions get scripted answers. One menu click
 * then starts the whole road and comes back when the list closes. The handlers share newId, set
 * once both editors are done, which the database checks at the end need.
 */
#include "app/VESK.h"
#include "pcb/ActionDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "pcb/PcbsModel.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

// Triggers an entry of the tree's context menu without showing the menu. TreeMenu fills it afresh
// for the node clicked last, so click the node first. A disabled entry counts as missing. QFAIL
// leaves just this helper; the calling handler goes on.
void menuEntry(PcbDlg& dlg, const QString& text)
{
    QMenu menu;
    dlg.TreeMenu(menu);
    for (QAction* a : menu.actions())
        if (a->text() == text && a->isEnabled()) {
            a->trigger();
            return;
        }
    QFAIL(qPrintable("menu entry not available: " + text));
}

void writeAction(QDialog& d, const QString& comment, bool finished = false)
{
    auto& a = static_cast<ActionDlg&>(d);
    // Typing must replace what is there: for "Edit" the field already holds "Replace the LM324",
    // and without the selection both texts would end up in the entry.
    a.DE_Comment->selectAll();
    QTest::keyClicks(a.DE_Comment, comment);
    if (finished)
        Fixture::tick(a.O_Finished);
    QTest::mouseClick(a.ok, Qt::LeftButton);
}

} // namespace

class TestBoardRoad : public QObject
{
    Q_OBJECT
private slots:
    void oneBoardFromListToReport()
    {
        TestDatabase db;
        WorkingDirectory work;
        const qint64 gradius = Fixture::game(Fixture::maker("Konami"), "Gradius");
        // A second board makes the list start with one row, so selecting the new row is a real
        // choice.
        Fixture::board(Fixture::game(Fixture::maker("Atari"), "Asteroids"), 1, 1, "A-01");
        qint64 newId = 0;

        // 1. The list window, opened from the main menu.
        pushModalHandler([&](QDialog& d) {
            auto& list = static_cast<PcbsDlg&>(d);
            QCOMPARE(list.model()->rowCount(), 1);
            list.actCreate->trigger();
            // The trigger above returns after the nested editors and the analysis have closed. The
            // new board was inserted last, so it has the highest ID.
            newId = sqlValue("select max(ID) from PCB").toLongLong();
            // The new board's row is selected, drawn in its state's colours.
            QCOMPARE(list.cursorKey(), newId);
            const QModelIndex game = list.TAB_pcbs->currentIndex().siblingAtColumn(0);
            QCOMPARE(game.data().toString(), QString("Konami - Gradius"));
            QCOMPARE(qvariant_cast<QBrush>(game.data(Qt::BackgroundRole)).color(), QColor(255, 255, 0));
            list.actReport->trigger();
            QTest::mouseClick(list.BTN_Close, Qt::LeftButton);
        });
        // 2. The editor for the new board.
        pushModalHandler([&](QDialog& d) {
            auto& p = static_cast<PcbDlg&>(d);
            QCOMPARE(p.windowTitle(), QString("New PCB"));
            p.DL_Game->setCurrentIndex(p.DL_Game->findKey(gradius));
            p.DL_Type->setCurrentIndex(p.DL_Type->findText("Original"));
            p.DL_State->setCurrentIndex(p.DL_State->findText("Work in progress"));
            QTest::keyClicks(p.ES_Tag, "GR-7");
            Fixture::tick(p.findChild<QCheckBox*>("fault_6")); // Sound
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        // 3. The initial analysis.
        pushModalHandler([](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Analysis"));
            writeAction(d, "No sound at all");
        });
        // 4. The editor again, on the new board.
        pushModalHandler([&](QDialog& d) {
            auto& p = static_cast<PcbDlg&>(d);
            QCOMPARE(p.windowTitle(), QString("Edit PCB"));
            QCOMPARE(p.ES_Tag->text(), QString("GR-7"));
            QTreeView* tree = p.TC_AnalysisAction;
            QCOMPARE(Fixture::treeOutline(tree), QString("Analysis & Actions\n  No sound at all\n"));
            Fixture::clickNode(tree, p.treeNode(1));
            menuEntry(p, "Link an action"); // 5
            QCOMPARE(Fixture::treeOutline(tree),
                     QString("Analysis & Actions\n  No sound at all\n    Replace the LM324\n"));
            Fixture::clickNode(tree, p.treeNode(2));
            menuEntry(p, "Edit");         // 6
            menuEntry(p, "Add analysis"); // 7
            QCOMPARE(tree->model()->rowCount(p.treeNode(0)), 2);
            // Node 0 is the heading, 1 the analysis, 2 its action, so the analysis just added is
            // 3.
            Fixture::clickNode(tree, p.treeNode(3));
            menuEntry(p, "Remove");
            QCOMPARE(Fixture::treeOutline(tree),
                     QString("Analysis & Actions\n  No sound at all\n    Replaced the LM324 (tested)\n"));
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        pushModalHandler([](QDialog& d) { writeAction(d, "Replace the LM324"); });
        pushModalHandler([](QDialog& d) { writeAction(d, "Replaced the LM324 (tested)", true); });
        pushModalHandler([](QDialog& d) { writeAction(d, "Typo, to be removed"); });
        // The first Yes creates the initial analysis, the second confirms the removal; the
        // report's message needs no answer.
        Prompt::scriptAnswers({Prompt::Answer::Yes, Prompt::Answer::Yes});

        VESK main;
        main.menuAction("PCB list")->trigger();

        // A handler left over would mean that an expected window never opened.
        QCOMPARE(pendingModalHandlers(), 0);
        QCOMPARE(Prompt::shownTexts(),
                 (QStringList{"Do you want to create an initial analysis ?", "Delete entry ?",
                              "'Konami Gradius.txt' was generated."}));
        // Just the ticked fault 6 is stored as 1. A new board's origin faults equal its current
        // ones, so the same text appears twice.
        QCOMPARE(
            sqlRows("select GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, PINOUT_ID, PCB_FAULT_OPTION, "
                    "PCB_ORIGIN_FAULT_OPTION from PCB where ID = ?",
                    {newId}),
            QStringList{
                QString("%1|1|4|GR-7|0|2:0;5:0;3:0;4:0;1:0;6:1;|2:0;5:0;3:0;4:0;1:0;6:1;").arg(gradius)});
        // The action's PARENT_ID 1 is the ID of the analysis. The removed entry leaves no row.
        QCOMPARE(
            sqlRows("select PARENT_ID, COMMENTARY, FINISHED, ACTION_TYPE from PCB_ACTION where PCB_ID = ? "
                    "order by ID",
                    {newId}),
            (QStringList{"0|No sound at all|0|0", "1|Replaced the LM324 (tested)|1|1"}));
        QFile report("Konami Gradius.txt");
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll(), QByteArray("Konami Gradius\r\n"
                                              "Original fault(s): Sound \r\n"
                                              "Analysis `& actions :\r\n"
                                              "- Analysis : No sound at all\r\n"
                                              "     - Action : Replaced the LM324 (tested)\r\n"));
    }
};

QTEST_MAIN(TestBoardRoad)
#include "test_board_road.moc"
