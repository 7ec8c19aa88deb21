#include "app/Translations.h"
#include "screenshots/Shots.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Renders every area into `outDir`; the number of areas that rendered nothing.
int renderAll(const QString& outDir)
{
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
    return failures;
}

} // namespace

// Renders every window off-screen to PNG, each area with a realistic database: in English
// into the folder given, then in each language VESK is translated into, into
// <folder>/<language>. VESK_SCREENSHOT_LANGUAGES ("de ja") chooses the languages; set
// empty, English only.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The windows show their counts as the program does.
    Translations::install();
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("screenshots");
    QStringList languages = Translations::availableLanguages();
    if (qEnvironmentVariableIsSet("VESK_SCREENSHOT_LANGUAGES"))
        languages = qEnvironmentVariable("VESK_SCREENSHOT_LANGUAGES")
                        .split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    Translations::use(QString());
    int failures = renderAll(outDir);
    for (const QString& language : languages) {
        if (!Translations::use(language)) {
            std::fprintf(stderr, "%s: VESK has no such translation\n", qPrintable(language));
            ++failures;
            continue;
        }
        failures += renderAll(outDir + "/" + language);
    }
    Translations::use(QString());
    return failures == 0 ? 0 : 1;
}
