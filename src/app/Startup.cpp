#include "app/Startup.h"

#include "app/VESK.h"
#include "app/core/Bootstrap.h"
#include "app/core/SessionGuard.h"
#include "find/core/FindIndex.h"
#include "backup/core/AutoBackup.h"
#include "db/Defaults.h"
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
    const QString dataDir = Bootstrap::dataDirectory(programPath);
    Prompt::setTitle(QFileInfo(programPath).completeBaseName());
    Bootstrap::OpenFailure failure;
    if (!Bootstrap::openDatabase(dataDir, &failure)) {
        reportStartupFailure(failure, QGuiApplication::platformName());
        return 0;
    }
    Bootstrap::prepareSchema(dataDir);
    FindIndex::makeInStep();
    AutoBackup::watchChanges(dataDir);
    {
        VESK window;
        QObject::connect(
            &SessionGuard::instance(), &SessionGuard::problem, &window,
            [](SessionGuard::Problem problem) { Prompt::warning(SessionGuard::message(problem)); });
        Prompt::setBeforeWarning([] { SessionGuard::instance().discardPending(); });
        window.setWindowIcon(QIcon(QPixmap::fromImage(MyImages::smallIcon())));
        window.show();
        if (runWindow) {
            runWindow(window);
        } else {
            QEventLoop loop;
            QObject::connect(&window, &VESK::closed, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    // Before compaction, whose rewrite is no change of the collection.
    AutoBackup::copyAtExit(dataDir);
    Bootstrap::compactDatabase();
    // After compaction, so that the stamp the next start compares is of the file as
    // it is left; compaction keeps every row and key, so the index stays right.
    FindIndex::finish();
    Bootstrap::closeDatabase();
    return 0;
}

bool reopenDatabase(const QString& dataDir)
{
    if (!Bootstrap::openDatabase(dataDir))
        return false;
    Bootstrap::prepareSchema(dataDir);
    AutoBackup::watchChanges(dataDir);
    seedDefaults();
    // The search index kept beside the collection checks itself against the new one.
    FindIndex::makeInStep();
    return true;
}
