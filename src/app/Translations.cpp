/*
 * Chooses the interface language from the environment and installs its translators. install()
 * loads the English plural forms once, then passes the wanted and the embedded languages to
 * chooseLanguage() and the result to use(), which can also switch later. Qt searches the
 * translator installed last first, so the English forms lie beneath the others and answer when
 * those have no text.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {

// Each lives as long as the program or until the next language: the application keeps
// only a pointer to it.
QTranslator* g_englishPlurals = nullptr;
// Both are null while English is in use; g_qt may also be null beside a loaded g_vesk.
QTranslator* g_vesk = nullptr;
QTranslator* g_qt = nullptr;
QString g_language;

// Needs the application object, which becomes the parent. Returns null if the file cannot be
// loaded or installed.
QTranslator* load(const QString& path)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void remove(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// "de_DE.UTF-8@euro" -> "de_DE".
QString withoutEncoding(QString name)
{
    name = name.section(u'@', 0, 0).section(u'.', 0, 0);
    return name.trimmed();
}

bool isEnglish(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX") || name == QLatin1String("en") ||
           name.startsWith(QLatin1String("en_"));
}

} // namespace

// Most wanted first, without duplicates: LANG=de_DE.UTF-8 with LANGUAGE=fr:de gives fr, de, de_DE.
// A plain C or POSIX locale makes LANGUAGE irrelevant.
QStringList wantedLanguages(const QProcessEnvironment& env)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
    QStringList wanted;
    for (const QString& entry : env.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
        const QString name = withoutEncoding(entry);
        if (!name.isEmpty() && !wanted.contains(name))
            wanted << name;
    }
    const QString name = withoutEncoding(locale);
    if (!name.isEmpty() && !wanted.contains(name))
        wanted << name;
    return wanted;
}

QStringList availableLanguages()
{
    QStringList languages;
    const QDir dir(QStringLiteral(":/translations"));
    for (const QString& file : dir.entryList({QStringLiteral("vesk_*.qm")}, QDir::Files, QDir::Name)) {
        // Cuts five characters in front and three behind: vesk_de.qm gives de.
        const QString language = file.mid(5, file.size() - 8);
        if (language != QLatin1String("en"))
            languages << language;
    }
    return languages;
}

QString chooseLanguage(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        // English ends the search even if later entries are available, and the empty result means
        // no translation.
        if (isEnglish(name))
            return {};
        if (available.contains(name))
            return name;
        // The full name is tried before the bare language, so de_AT can settle for de.
        const QString language = name.section(u'_', 0, 0);
        if (available.contains(language))
            return language;
    }
    return {};
}

bool use(const QString& language)
{
    remove(g_vesk);
    remove(g_qt);
    g_language.clear();
    if (language.isEmpty())
        return true;
    // Qt's texts first, so that VESK's own are looked up before them.
    g_qt = load(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                    .filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
    g_vesk = load(QStringLiteral(":/translations/vesk_%1.qm").arg(language));
    if (!g_vesk) {
        // Without VESK's own texts Qt's are dropped too, so that the two never show different
        // languages.
        remove(g_qt);
        return false;
    }
    g_language = language;
    return true;
}

QString language()
{
    return g_language;
}

bool install()
{
    // The pointer doubles as the mark of a finished installation: a repeated call keeps the
    // current language, while a failed load is tried again.
    if (!g_englishPlurals) {
        g_englishPlurals = load(QString::fromLatin1(kEnglishPlurals));
        if (!g_englishPlurals)
            return false;
        use(chooseLanguage(wantedLanguages(), availableLanguages()));
    }
    return true;
}

} // namespace Translations
