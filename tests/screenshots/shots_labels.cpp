/*
 * Pictures the labels dialog and the printed sheets for five boards with a game and one without.
 * One dialog serves throughout: the sheets are rendered from its current labels and options, so a
 * field changed here carries over into the pictures that follow.
 */
#include "screenshots/Shots.h"

#include "labels/LabelsDlg.h"
#include "support/BoardFixtures.h"
#include "ui/DropList.h"

#include <QDir>
#include <QSpinBox>

static RegisterShot labelShots("labels", [](const QString& out) {
    const qint64 capcom = Fixture::maker("Capcom");
    const qint64 sega = Fixture::maker("Sega");
    const qint64 shelf = Fixture::location("Shelf A, box 3");
    const qint64 rack = Fixture::location("Workbench");
    const struct
    {
        qint64 maker;
        const char* game;
        const char* tag;
        qint64 location;
    } boards[] = {{capcom, "Street Fighter II: The World Warrior", "SF2-CPS1", shelf},
                  {capcom, "Ghouls'n Ghosts", "GNG-01", shelf},
                  {sega, "Out Run (deluxe sitdown, rev. B)", "OR-DLX", rack},
                  {sega, "Space Harrier", "SH-2", rack},
                  {capcom, "1943: The Battle of Midway", "1943-A", shelf}};
    std::vector<qint64> ids;
    for (const auto& b : boards)
        ids.push_back(Fixture::board(Fixture::game(b.maker, b.game), 1, 1, b.tag, {}, {}, b.location));
    // A board not yet identified: no game, so no "Maker - Game" line.
    ids.push_back(Fixture::board(QVariant(), 1, 1, "UNKNOWN-7", {}, {}, rack));

    QStringList files;
    LabelsDlg dlg(ids);
    // Set before the previews as well, since they read the same dialog.
    dlg.E_First->setValue(4);
    files << grabWindow(dlg, out, "labels_dialog");
    // Each sheet as it prints, at 8 pixels to the millimetre.
    const char* sheetNames[] = {"labels_sheet", "labels_sheet_2x7", "labels_sheet_letter"};
    // The same index picks the choice in DL_Sheet and the file name, so the names must stand in
    // the order of the choices.
    for (int i = 0; i < 3; ++i) {
        dlg.DL_Sheet->setValue(i);
        const QString sheet = QDir(out).filePath(QString("%1.png").arg(sheetNames[i]));
        if (LabelPrint::preview(dlg.labels(), dlg.options(), 8).save(sheet))
            files << sheet;
    }
    // Index 2 is the letter sheet, going by the names above.
    dlg.DL_Sheet->setValue(2);
    files << grabWindow(dlg, out, "labels_dialog_letter");
    files.removeAll(QString());
    return files;
});
