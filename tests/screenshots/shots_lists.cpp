/*
 * Pictures the dialogs for makers, games, locations, origins, pinouts, board types, faults and
 * states over one small set of rows. Each dialog lives in a block of its own, so it is destroyed
 * before the next is made. The single-record forms get their text by hand just before the grab.
 * The state block comes last and changes a stored row first, so no earlier picture shows that
 * change.
 */
#include "screenshots/Shots.h"

#include "lists/GameDlg.h"
#include "lists/LocationDlg.h"
#include "lists/LocationsDlg.h"
#include "lists/MakerDlg.h"
#include "lists/OriginDlg.h"
#include "lists/OriginsDlg.h"
#include "lists/PcbFaultDlg.h"
#include "lists/PcbStateDlg.h"
#include "lists/PcbTypeDlg.h"
#include "lists/PinoutDlg.h"
#include "lists/PinoutsDlg.h"
#include "support/TestSupport.h"
#include "ui/SqlArray.h"

#include <QPlainTextEdit>

static void fillLists()
{
    // Makers get fixed ids because the games below name them by number: maker 6 on 'Bad Dudes vs.
    // Dragonninja' is Data East.
    sqlExec(
        "insert into MAKER (ID, MAKER_NAME) values (1, 'Capcom'), (2, 'Konami'), (3, 'Irem'), (4, 'SNK'), "
        "(5, 'Taito'), (6, 'Data East'), (7, 'Sega'), (8, 'Namco')");
    sqlExec(
        "insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Street Fighter II'), (1, '1943: The Battle of "
        "Midway'), (2, 'Gradius'), (2, 'Contra'), (3, 'R-Type'), (3, 'Kung-Fu Master'), (4, 'Metal Slug'), "
        "(5, 'Bubble Bobble'), (6, 'Bad Dudes vs. Dragonninja'), (7, 'Out Run'), (8, 'Galaga')");
    sqlExec("insert into LOCATION (LABEL) values ('Garage shelf A'), ('Attic, box 3'), ('Workbench'), "
            "('Cabinet: Astro City')");
    sqlExec("insert into ORIGIN (NAME, ORIGIN, COMMENTARY) values ('Mr. Tanaka', 'Yahoo! Auctions Japan', "
            "'Shipped with two Irem boards'), ('Local arcade', 'Operator clear-out', 'Dusty but complete'), "
            "('Marc', 'Swap meet', '')");
    sqlExec(
        "insert into PINOUT (LABEL, PIN_SIZE, DETAIL) values ('JAMMA', '56', 'Standard harness'), "
        "('Konami 18-way', '36', 'Older Konami boards'), ('Neo-Geo MVS', '56', 'JAMMA with extra buttons')");
}

static RegisterShot listShots("lists", [](const QString& out) {
    fillLists();
    QStringList files;
    {
        MakerDlg d;
        files << grabWindow(d, out, "makers");
    }
    {
        GameDlg d;
        files << grabWindow(d, out, "games");
        // Row 2 is the third game in the list. It is made current first, as edit() isn't told
        // which row to work on.
        d.TAB_game->setCurrentRow(2);
        d.edit();
        files << grabWindow(d, out, "games_editing");
    }
    {
        LocationsDlg d;
        files << grabWindow(d, out, "locations");
    }
    {
        OriginsDlg d;
        files << grabWindow(d, out, "origins");
    }
    {
        PinoutsDlg d;
        files << grabWindow(d, out, "pinouts");
    }
    {
        LocationDlg d(1);
        // The same label as the first location inserted above, put in by hand.
        d.LE_Label->setPlainText("Garage shelf A");
        files << grabWindow(d, out, "location");
    }
    {
        // Opened with 0, where the location and pinout forms get 1; the three fields are then
        // filled by hand.
        OriginDlg d(0);
        d.LE_Name->setPlainText("Mr. Tanaka");
        d.LE_Origin->setPlainText("Yahoo! Auctions Japan");
        // Longer than the comment stored for Mr. Tanaka, so the field has more to show.
        d.DE_Comment->setPlainText(
            "Shipped with two Irem boards, both with their original boxes and manuals; "
            "one of them needs a new battery.");
        files << grabWindow(d, out, "origin");
    }
    {
        PinoutDlg d(1);
        d.LE_Label->setPlainText("JAMMA");
        d.LE_Size->setPlainText("56");
        d.DE_Detail->setPlainText("Standard harness: +5V, +12V, two players, three buttons each.");
        files << grabWindow(d, out, "pinout");
    }
    {
        PcbTypeDlg d;
        files << grabWindow(d, out, "pcb_types");
    }
    {
        PcbFaultDlg d;
        files << grabWindow(d, out, "pcb_faults");
    }
    {
        // Runs before the dialog is made, so both of its pictures are taken with the changed row
        // in place.
        sqlExec("update PCB_STATE set INK = -1, PAPER = -1 where LABEL = 'Untested'");
        PcbStateDlg d;
        files << grabWindow(d, out, "pcb_states");
        // Acts on the dialog already pictured, so the second picture shows it after the append.
        d.appendState();
        files << grabWindow(d, out, "pcb_states_append");
    }
    // grabWindow() returns an empty string when the PNG can't be saved. With those dropped, the
    // list is empty if every grab failed, and the caller then counts the area as having rendered
    // nothing.
    files.removeAll(QString());
    return files;
});
