#include "app/Startup.h"

#include "app/Translations.h"
#include "app/VESK.h"
#include "backup/IdleBackup.h"
#include "backup/core/AutoBackup.h"
#include "db/Bootstrap.h"
#include "db/DataFolder.h"
#include "db/Session.h"
#include "db/SessionGuard.h"
#include "find/FindRebuild.h"
#include "find/core/FindIndex.h"
#include "images/MyImages.h"
#include "ui/Prompt.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

bool showsStartupFailure(const QString& platformName)
{
    return platformName == QLatin1String("xcb") || platformName == QLatin1String("wayland") ||
           platformName.startsWith(QLatin1String("wayland-"));
}

void reportStartupFailure(const Bootstrap::OpenFailure& failure, const QString& platformName)
{
    std::fputs(failure.printed().toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    // Someone who started VESK from a desktop menu sees no standard output.
    if (showsStartupFailure(platformName))
        Prompt::warning(failure.shown());
}

int runStartup(const QString& programPath, const std::function<void(VESK&)>& runWindow)
{
    // Before any window or box: every count they show reads as English.
    Translations::install();
    const QString dataDir = DataFolder::forProgram(programPath);
    Prompt::setTitle(QFileInfo(programPath).completeBaseName());
    // The search index and the automatic copies follow every collection opened,
    // this one and one a restore puts in its place.
    FindIndex::followSession();
    AutoBackup::followSession();
    // An index out of step is rebuilt in the background: the main window opens at once.
    FindRebuild::install();
    Bootstrap::OpenFailure failure;
    if (!Session::open(dataDir, &failure)) {
        FindRebuild::uninstall();
        reportStartupFailure(failure, QGuiApplication::platformName());
        return 0;
    }
    {
        VESK window;
        QObject::connect(
            &SessionGuard::instance(), &SessionGuard::problem, &window,
            [](SessionGuard::Problem problem) { Prompt::warning(SessionGuard::message(problem)); });
        Prompt::setBeforeWarning([] { SessionGuard::instance().discardPending(); });
        window.setWindowIcon(QIcon(QPixmap::fromImage(MyImages::smallIcon())));
        window.show();
        FindRebuild::startAfterShown(&window);
        // The automatic copy is taken while the program is idle; exit finishes it.
        IdleBackup::start(dataDir);
        if (runWindow) {
            runWindow(window);
        } else {
            QEventLoop loop;
            QObject::connect(&window, &VESK::closed, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    // A rebuild still under way is cut off (the next start makes it anew): it reads
    // the collection, which the copy and the compaction want to themselves.
    FindRebuild::uninstall();
    IdleBackup::stop();
    // Before compaction, whose rewrite is no change of the collection.
    AutoBackup::copyAtExit(dataDir);
    const bool copied = !AutoBackup::changedSinceLastCopy(dataDir);
    Bootstrap::compactDatabase();
    // After compaction, so that the stamp the next start compares is of the file as
    // it is left; compaction keeps every row and key, so the index stays right.
    FindIndex::finish();
    // Compaction and the log moved into the file rewrite it without changing the
    // collection: the copy just taken (or the last one) still holds all of it.
    if (copied)
        AutoBackup::rewritten(dataDir);
    Session::close();
    return 0;
}
