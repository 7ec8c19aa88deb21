#include "app/Startup.h"

#include "app/VESK.h"
#include "app/core/Bootstrap.h"
#include "app/core/SessionGuard.h"
#include "backup/core/AutoBackup.h"
#include "db/Defaults.h"
#include "images/MyImages.h"
#include "ui/Prompt.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int runStartup(const QString& programPath, const std::function<void(VESK&)>& runWindow)
{
    const QString dataDir = Bootstrap::dataDirectory(programPath);
    Prompt::setTitle(QFileInfo(programPath).completeBaseName());
    QString failure;
    if (!Bootstrap::openDatabase(dataDir, &failure)) {
        std::fputs(failure.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        // Someone who started VESK from the desktop sees no standard output; the
        // plain open failure stays without a window, as it always was.
        if (failure != QLatin1String(Bootstrap::kOpenFailure))
            Prompt::warning(failure.trimmed());
        return 0;
    }
    Bootstrap::prepareSchema(dataDir);
    AutoBackup::watchChanges(dataDir);
    {
        VESK window;
        QObject::connect(
            &SessionGuard::instance(), &SessionGuard::problem, &window,
            [](SessionGuard::Problem problem) { Prompt::warning(SessionGuard::message(problem)); });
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
    // Files kept beside the collection (the Find window's search index) check
    // themselves against the reopened one here.
    return true;
}
