/*
 * Pictures the board import dialog before and after it reads a CSV whose rows cover the awkward
 * cases: makers not yet listed, a row with no game and a quoted note over two lines.
 */
#include "screenshots/Shots.h"

#include "import/ImportBoardsDlg.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

static RegisterShot importShots("import", [](const QString& out) {
    sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Capcom'), (2, 'Sega')");
    sqlExec("insert into GAME (MAKER_ID, GAME_NAME) values (1, '1942'), (2, 'Out Run')");
    QStringList files;
    QTemporaryDir dir;
    const QString path = dir.filePath("boards.csv");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // Day and month could be swapped in both dates, 03/04 and 04/03, so neither settles the order.
    f.write("Manufacturer;Title;Condition;Storage;Label;Tested;Notes\r\n"
            "Capcom;1942;Untested;Shelf A;C-001;03/04/2021;Bought at a fair\r\n"
            "Sega;Out Run;Dead;Shelf A;S-001;04/03/2021;\"No sound,\nwatchdog resets\"\r\n"
            "Konami;Gradius;Fully working;Shelf B;K-001;;\r\n"
            "Taito;;Untested;Shelf B;T-001;;no game named\r\n"
            "Irem;R-Type;Sleeping;Shelf C;I-001;;\r\n");
    // Closing flushes the text to disk before the dialog reads it.
    f.close();
    {
        ImportBoardsDlg d;
        files << grabWindow(d, out, "import_boards_empty");
        d.readFile(path);
        files << grabWindow(d, out, "import_boards_preview");
    }
    return files;
});
