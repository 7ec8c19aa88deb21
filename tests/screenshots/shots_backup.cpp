/*
 * Pictures the restore dialog after two copies taken at different collection sizes, the copy's
 * progress window, the Tools menu and the program icons. The last two are saved here directly, not
 * through grabWindow(), so the window observer doesn't see them.
 */
#include "screenshots/Shots.h"

#include "app/VESK.h"
#include "backup/RestoreDlg.h"
#include "backup/core/AutoBackup.h"
#include "images/MyImages.h"
#include "support/BackupFixtures.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlQuery>

static RegisterShot backupShots("backup", [](const QString& out) {
    QStringList files;
    // Taken from the open connection, so the copies belong to this area's own database.
    const QString dataDir = QFileInfo(QSqlDatabase::database().databaseName()).absolutePath();
    BackupFixture::fill("board", 120, 4);
    AutoBackup::takeCopy(dataDir);
    BackupFixture::fill("more", 1380, 20);
    AutoBackup::takeCopy(dataDir);
    RestoreDlg restore(AutoBackup::copies(AutoBackup::directory(dataDir)));
    files << grabWindow(restore, out, "restore");

    // The texts of the copy's own progress window.
    QProgressDialog progress(QCoreApplication::translate("BackupActions", "Copying the collection..."),
                             QCoreApplication::translate("ProgressRun", "Cancel"), 0, 1000);
    progress.setWindowTitle("VESK");
    // 420 of 1000, so the bar stands at 42%.
    progress.setValue(420);
    files << grabWindow(progress, out, "backup_progress");

    // The Tools menu as it opens over the main window.
    VESK main;
    main.show();
    QApplication::processEvents();
    if (auto* tools = main.findChild<QMenu*>("toolsMenu")) {
        // popup() returns at once, where exec() would block here until the menu closed.
        tools->popup(main.mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        const QString menuShot = out + "/tools_menu.png";
        files << (tools->grab().save(menuShot) ? menuShot : QString());
        tools->hide();
    }

    // The desktop icons side by side, at the sizes the install renders.
    QImage sheet(16 + 32 + 48 + 128 + 256 + 60, 256 + 20, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        int x = 10;
        // The width is used up exactly: 480 pixels of icons, five gaps of 10 and the first margin
        // of 10 make 540.
        for (int size : {16, 32, 48, 128, 256}) {
            // Lines up the bottoms: the 16 pixel icon starts at 250 and the 256 one at 10, both
            // ending at 266.
            p.drawImage(x, 10 + 256 - size, MyImages::programIcon(size));
            x += size + 10;
        }
    }
    const QString icons = out + "/desktop_icons.png";
    files << (sheet.save(icons) ? icons : QString());
    files.removeAll(QString());
    return files;
});
