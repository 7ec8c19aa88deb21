#include "app/Startup.h"

#include "app/VESK.h"
#include "app/core/Bootstrap.h"
#include "app/core/SessionGuard.h"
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
    const QString dataDir = Bootstrap::dataDirectory(programPath);
    Prompt::setTitle(QFileInfo(programPath).completeBaseName());
    Bootstrap::OpenFailure failure;
    if (!Bootstrap::openDatabase(dataDir, &failure)) {
        reportStartupFailure(failure, QGuiApplication::platformName());
        return 0;
    }
    Bootstrap::prepareSchema(dataDir);
    FindIndex::makeInStep();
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
    FindIndex::finish();
    Bootstrap::compactDatabase();
    Bootstrap::closeDatabase();
    return 0;
}
