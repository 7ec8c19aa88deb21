// Renders the program's icon, as the program draws it, into the hicolor sizes
// of the desktop: <outDir>/<N>x<N>/apps/vesk.png.
#include "images/MyImages.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32, 48, 128, 256}) {
        const QString dir = QString("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(dir) || !MyImages::programIcon(size).save(dir + "/vesk.png", "PNG")) {
            std::fprintf(stderr, "cannot write %s/vesk.png\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
