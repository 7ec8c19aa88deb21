/*
 * Pictures the catalogue import, the game search and the board editor's narrowed game list. One
 * import dialog goes through three states: empty, after a machine list, and after a DAT file read
 * on top of that. The editor's picture is put together in two steps, the popup being painted into
 * the PNG that grabWindow() has already written.
 */
#include "screenshots/Shots.h"

#include "catalogue/ImportGamesDlg.h"
#include "lists/GameDlg.h"
#include "pcb/PcbDlg.h"
#include "support/CatalogueFixtures.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/TypeToNarrow.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

void fillGames()
{
    // Ids are given so that the games below can name their maker by number.
    sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Namco'), (2, 'Midway'), (3, 'Taito'), "
            "(4, 'Nichibutsu'), (5, 'Namco (Midway license)')");
    sqlExec("insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Pac-Man'), (1, 'Super Pac-Man'), "
            "(2, 'Ms. Pac-Man'), (1, 'Galaxian'), (3, 'Élévator Action'), (4, 'Crazy Climber'), "
            "(5, 'Pac-Man (Midway)'), (1, 'Pac & Pal'), (1, 'Pac-Land'), (3, 'Bubble Bobble')");
}

// The editor with its narrowed game list drawn over it, as the screen shows a popup.
QString grabNarrowing(PcbDlg& d, const QString& out)
{
    // The popup is not in this picture, so the PNG is written first, then opened again and painted
    // on.
    const QString path = grabWindow(d, out, "catalogue_editor_narrowing");
    TypeToNarrow* n = TypeToNarrow::of(d.DL_Game);
    if (!n || !n->isOpen())
        return QString();
    QImage window(path);
    QPainter p(&window);
    // Goes through screen coordinates to find the popup's place within the dialog.
    const QPoint at = d.mapFromGlobal(n->popup()->mapToGlobal(QPoint(0, 0)));
    p.drawPixmap(at, n->popup()->grab());
    // Painting has to end before the image is saved over the first PNG.
    p.end();
    window.save(path);
    return path;
}

} // namespace

static RegisterShot catalogueShots("catalogue", [](const QString& out) {
    fillGames();
    QStringList files;
    QTemporaryDir dir;
    const QString list = CatalogueFixtures::write(dir.path(), "machines.xml", CatalogueFixtures::mameList());
    {
        ImportGamesDlg d;
        files << grabWindow(d, out, "catalogue_import_empty");
        d.surveyFile(list);
        files << grabWindow(d, out, "catalogue_import_surveyed");
        // A DAT file: nothing tells coin-operated machines apart, and the box says so.
        d.surveyFile(CatalogueFixtures::write(dir.path(), "arcade.dat", CatalogueFixtures::datFile(false)));
        files << grabWindow(d, out, "catalogue_import_dat");
    }
    {
        GameDlg d;
        d.show();
        QTest::keyClicks(d.ES_Search, "pac nam");
        files << grabWindow(d, out, "catalogue_games_search");
    }
    {
        PcbDlg d(0);
        d.show();
        // Keyboard focus takes effect only in the active window, so the dialog is activated before
        // the list gets the focus and the keys.
        QApplication::setActiveWindow(&d);
        d.DL_Game->setFocus();
        QTest::keyClicks(d.DL_Game, "pac");
        // Empty when no narrowed list was open; the plain PNG then stays on disk but is not
        // reported.
        const QString shot = grabNarrowing(d, out);
        if (!shot.isEmpty())
            files << shot;
    }
    return files;
});
