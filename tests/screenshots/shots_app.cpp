/*
 * Renders the main window and the about box, which is given that window's version; grabs that
 * failed are dropped.
 */
#include "screenshots/Shots.h"

#include "app/AboutDlg.h"
#include "app/VESK.h"

#include <QMenu>
#include <QMenuBar>

static RegisterShot appShots("app", [](const QString& out) {
    QStringList files;
    VESK main;
    files << grabWindow(main, out, "main_window");
    AboutDlg about(main.version);
    files << grabWindow(about, out, "about");
    files.removeAll(QString());
    return files;
});
