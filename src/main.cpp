#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    runStartup(QApplication::applicationFilePath());
    return 0;
}
