/*
 * Pictures the board list, the board editor and the log entry dialog, over nine boards and a tenth
 * with a long log. Stored boards are opened in a fixed order: the record is loaded into the
 * editor, then the fault options are made, then the log tree is read. The list is pictured before
 * the tenth board is added, so that board is not in it. The editor for a new board skips the
 * record and the tree.
 */
#include "screenshots/Shots.h"

#include "pcb/ActionDlg.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "pcb/PicturesPage.h"
#include "support/BoardFixtures.h"
#include "ui/IntField.h"

#include <QCheckBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

static RegisterShot pcbShots("pcb", [](const QString& out) {
    using namespace Fixture;
    const qint64 namco = maker("Namco"), capcom = maker("Capcom"), sega = maker("Sega"),
                 konami = maker("Konami"), taito = maker("Taito"), williams = maker("Williams");
    const qint64 galaga = game(namco, "Galaga"), pacman = game(namco, "Pac-Man");
    const qint64 sf2 = game(capcom, "Street Fighter II: The World Warrior"),
                 ghosts = game(capcom, "Ghosts'n Goblins");
    const qint64 outrun = game(sega, "Out Run"), gradius = game(konami, "Gradius"),
                 tmnt = game(konami, "TMNT");
    const qint64 bubble = game(taito, "Bubble Bobble"), defender = game(williams, "Defender");
    const qint64 shelf = location("Shelf A"), cabinet = location("Cabinet 2"), garage = location("Garage");
    pinout("JAMMA", "56");
    pinout("Williams", "36");
    origin("Flea market");
    // Categories: 1 Other, 2 Controls, 3 Graphics, 4 Logical, 5 Doesn't boot, 6 Sound.
    const qint64 g1 = board(galaga, 1, 1, "GA-01", "2:0;5:0;3:0;4:0;1:0;6:0;", "3:1;", shelf);
    board(pacman, 2, 2, "PM-BL", "2:1;5:0;3:0;4:0;1:0;6:0;", "", cabinet);
    const qint64 s = board(sf2, 1, 4, "SF2-A", "2:0;5:0;3:1;4:0;1:0;6:1;", "3:1;6:1;", garage);
    QSqlQuery dated;
    // The board() call above isn't given a test date, so it is set afterwards, on this one board.
    dated.prepare("update PCB set LAST_TEST_DATE = '2012-03-07' where ID = ?");
    dated.addBindValue(s);
    dated.exec();
    board(ghosts, 3, 3, "GNG", "2:0;5:1;3:0;4:0;1:0;6:0;", "", shelf);
    board(outrun, 1, 5, "OR-DX", "2:0;5:0;3:0;4:1;1:0;6:0;", "", garage);
    board(gradius, 2, 6, "GR-1", "2:0;5:1;3:0;4:0;1:0;6:0;", "");
    board(tmnt, 1, 7, "TMNT-4P", "", "", cabinet);
    board(bubble, 2, 8, "BB", "", "", shelf);
    board(defender, 1, 1, "DEF-R", "", "", garage);
    // Entries name their parent by number, 0 for none: 2 is under 1, 3 under 2 and 5 under 4.
    // Calling these in another order would change the tree.
    entry(s, 0, "2012-03-01 10:00:00", "Graphics garbled on the title screen");
    entry(s, 1, "2012-03-02 14:30:00", "Reseated the B board connector", "1");
    entry(s, 2, "2012-03-03 16:00:00", "Replaced the 74LS244 at 8F", "0");
    entry(s, 0, "2012-03-05 09:15:00", "No sound from the YM2151");
    entry(s, 4, "2012-03-06 11:45:00", "Changed the sound amplifier", "1");
    picture(s, "Top side");
    picture(s, "B board");
    Q_UNUSED(g1);

    QStringList files;
    {
        PcbsDlg list;
        // setChecked() emits toggled but not clicked; click() below acts as a user would and emits
        // both.
        list.findChild<QCheckBox*>("fault_6")->setChecked(false);
        files << grabWindow(list, out, "pcb_list");
        list.findChild<QCheckBox*>("fault_3")->click();
        files << grabWindow(list, out, "pcb_list_filtered");
    }
    {
        PcbDlg editor(1);
        editor.columnMap().load("PCB", s);
        editor.CreateFaultOptions();
        editor.LoadTree(int(s));
        files << grabWindow(editor, out, "pcb_editor_tree");
        // The rows are put in by hand, with the labels of the two pictures stored above. The table
        // takes ownership of the items.
        editor.picturesPage().TAB_Pictures->setRowCount(2);
        editor.picturesPage().TAB_Pictures->setItem(0, 0, new QTableWidgetItem("Top side"));
        editor.picturesPage().TAB_Pictures->setItem(1, 0, new QTableWidgetItem("B board"));
        // Tab 1 holds the pictures and tab 2 the remaining fields, as the file names say.
        editor.TC_Tab->setCurrentIndex(1);
        files << grabWindow(editor, out, "pcb_editor_pictures");
        editor.TC_Tab->setCurrentIndex(2);
        files << grabWindow(editor, out, "pcb_editor_misc");
    }
    {
        // A long log as a collector keeps one: comments wider than the tree (cut with an
        // ellipsis), one of two lines, a row chosen; and a long list of pictures.
        const qint64 worn = board(bubble, 1, 2, "BB-2", "", "", shelf);
        for (int i = 1; i <= 40; ++i) {
            // Entries 1, 6, 11 and so on are analyses, and the four after each are actions.
            const bool analysis = (i - 1) % 5 == 0;
            const QString comment =
                analysis
                    ? QString("Analysis %1: no picture, sync checked on the scope, video RAM at 4E "
                              "suspected")
                          .arg(i)
                    : QString("Action %1: replaced the 74LS245 at 5F and reflowed the edge connector").arg(i);
            // An action's parent is the analysis that opened its group: for entry 9, 8 % 5 = 3, so
            // the parent is 9 - 3 = 6. The minutes run from 01 to 40, which keeps the entries in
            // time order.
            entry(worn, analysis ? 0 : i - (i - 1) % 5,
                  QString("2013-04-01 10:%1:00").arg(i, 2, 10, QChar('0')),
                  i == 4 ? "Checked the sound amp\nfirst line only shows" : comment, i % 3 == 0 ? "0" : "1");
        }
        for (int i = 1; i <= 30; ++i)
            picture(worn, QString("Picture %1").arg(i));
        PcbDlg editor(1);
        editor.columnMap().load("PCB", worn);
        editor.CreateFaultOptions();
        editor.LoadTree(int(worn));
        // Shown first, so the focus and the chosen row are set on a window that is already
        // visible.
        editor.show();
        editor.TC_AnalysisAction->setFocus();
        editor.TC_AnalysisAction->setCurrentIndex(editor.treeNode(3));
        files << grabWindow(editor, out, "pcb_editor_long_log");
        editor.TC_Tab->setCurrentIndex(1);
        editor.picturesPage().TAB_Pictures->setFocus();
        // Row 2 is the third picture of the thirty.
        editor.picturesPage().TAB_Pictures->selectRow(2);
        files << grabWindow(editor, out, "pcb_editor_many_pictures");
    }
    {
        PcbDlg editor(0);
        // Opened with 0 and no record, as for a board not yet stored, so there is no log to read
        // either.
        editor.CreateFaultOptions();
        files << grabWindow(editor, out, "pcb_editor_new");
    }
    {
        ActionDlg action(int(s), 1, 1);
        files << grabWindow(action, out, "action_dialog");
    }
    files.removeAll(QString());
    return files;
});
