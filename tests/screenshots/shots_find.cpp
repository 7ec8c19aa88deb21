/*
 * Pictures the search window in two situations: over a finished index, with two queries and a
 * larger size, and while the index is being rebuilt. For the second, the index file is deleted and
 * the rebuild is stopped inside a hook, so the picture is taken at a known moment. The hook has to
 * be set before the rebuild can start and is cleared only after the rebuild has been ended.
 */
#include "screenshots/Shots.h"

#include "db/DataFolder.h"
#include "find/FindDlg.h"
#include "find/FindRebuild.h"
#include "find/core/FindIndex.h"
#include "support/BoardFixtures.h"
#include "ui/TextField.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QThread>
#include <atomic>

static RegisterShot findShots("find", [](const QString& out) {
    using namespace Fixture;
    const qint64 capcom = maker("Capcom"), sega = maker("Sega"), namco = maker("Namco"),
                 konami = maker("Konami");
    const qint64 sf2 = game(capcom, "Street Fighter II: The World Warrior"),
                 ghosts = game(capcom, "Ghosts'n Goblins");
    const qint64 outrun = game(sega, "Out Run"), galaga = game(namco, "Galaga"),
                 gradius = game(konami, "Gradius");
    const qint64 shelf = location("Shelf A"), garage = location("Garage");
    // Categories: 1 Other, 2 Controls, 3 Graphics, 4 Logical, 5 Doesn't boot, 6 Sound.
    const qint64 s = board(sf2, 1, 4, "SF2-A", "2:0;5:0;3:1;4:0;1:0;6:1;", "3:1;6:1;", garage);
    // Each pair in a fault string is category:set, so this board has Doesn't boot and Sound.
    const qint64 g = board(ghosts, 3, 3, "GNG", "2:0;5:1;3:0;4:0;1:0;6:1;", "6:1;", shelf);
    const qint64 o = board(outrun, 1, 5, "OR-DX", "2:0;5:0;3:0;4:1;1:0;6:0;", "", garage);
    board(galaga, 1, 1, "GA-01", "", "", shelf);
    const qint64 k = board(gradius, 2, 6, "GR-1", "2:0;5:1;3:0;4:0;1:0;6:0;", "");
    entry(s, 0, "2012-03-05 09:15:00", "No sound from the YM2151, the amplifier stays cold");
    entry(s, 1, "2012-03-06 11:45:00", "Changed the sound amplifier", "1");
    entry(g, 0, "2013-05-01 10:00:00", "Sound drops out after the first stage");
    entry(o, 0, "2014-02-11 18:00:00", "Engine sound missing on the sound board");
    entry(k, 0, "2015-07-20 20:00:00", "Music plays but no sound effects");
    picture(s, "Sound board");

    QStringList files;
    FindIndex::makeInStep();
    {
        FindDlg dlg;
        dlg.ES_Find->setText("sound");
        // Row 1 is the second result; choosing it needs the results of the search text set just
        // before.
        dlg.TAB_Results->setCurrentIndex(dlg.TAB_Results->model()->index(1, 0));
        files << grabWindow(dlg, out, "find");
        dlg.ES_Find->setText("capcom sound amp");
        files << grabWindow(dlg, out, "find_words");
        // Made larger, the columns share the new width.
        dlg.ES_Find->setText("sound");
        dlg.resize(dlg.size() + QSize(320, 120));
        files << grabWindow(dlg, out, "find_larger");
    }
    // Closes the index before its file is removed below.
    FindIndex::close();

    // find.db lost: the window while the index is made anew in the background, the
    // rebuild held at its first piece until it is cancelled.
    std::atomic<bool> held{false};
    // Runs on a thread other than this one: on this one, the endless wait in the hook would keep
    // the code below from ever reaching the point that cancels it.
    FindIndex::setRebuildHook([&held](qint64, const std::atomic<bool>& cancelled) {
        held = true;
        while (!cancelled)
            QThread::msleep(2);
    });
    FindRebuild::install();
    FindRebuild::startAfterShown(nullptr);
    QFile::remove(DataFolder::searchIndex(DataFolder::current()));
    FindIndex::makeInStep();
    // Waits until the rebuild is inside the hook, handling events meanwhile in slices of up to 5
    // ms.
    while (!held)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    {
        FindDlg dlg;
        dlg.ES_Find->setText("sound");
        files << grabWindow(dlg, out, "find_rebuilding");
    }
    // Must come before the hook is cleared and before held goes out of scope: the rebuild sits in
    // the hook, which refers to held, until it is cancelled.
    FindRebuild::uninstall();
    FindIndex::setRebuildHook({});
    FindIndex::close();
    return files;
});
