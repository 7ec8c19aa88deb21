#include "app/Translations.h"
#include "screenshots/Shots.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Renders every window off-screen to PNG, each area with a realistic database.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The windows show their counts as the program does.
    Translations::install();
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("screenshots");
    QDir().mkpath(outDir);
    int failures = 0;
    for (const Shot& shot : shotRegistry()) {
        TestDatabase db;
        const QStringList files = shot.render(outDir);
        if (files.isEmpty()) {
            std::fprintf(stderr, "%s: nothing rendered\n", qPrintable(shot.name));
            ++failures;
        }
        for (const QString& f : files)
            std::printf("%s\n", qPrintable(f));
    }
    return failures == 0 ? 0 : 1;
}
