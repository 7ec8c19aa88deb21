#include "app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace Translations {

bool install()
{
    // Lives as long as the program: the application keeps only a pointer to it.
    static QTranslator* englishPlurals = nullptr;
    if (englishPlurals)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QString::fromLatin1(kEnglishPlurals)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    englishPlurals = translator;
    return true;
}

} // namespace Translations
