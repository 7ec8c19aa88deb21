#include "app/Startup.h"

#include "app/VESK.h"
#include "app/core/Bootstrap.h"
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
    if (!Bootstrap::openDatabase(dataDir)) {
        std::fputs(Bootstrap::kOpenFailure, stdout);
        std::fflush(stdout);
        return 0;
    }
    Prompt::setTitle(QFileInfo(programPath).completeBaseName());
    Bootstrap::prepareSchema(dataDir);
    {
        VESK window;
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
    Bootstrap::compactDatabase();
    Bootstrap::closeDatabase();
    return 0;
}
