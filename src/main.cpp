#include "app/Startup.h"

#include <QApplication>

int main(int, char* argv[])
{
    // VESK reads no command-line argument, and neither shall Qt: only the program's
    // name is handed on. Qt's environment variables still apply.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    runStartup(QApplication::applicationFilePath());
    return 0;
}
