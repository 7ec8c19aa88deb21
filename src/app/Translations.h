#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The translations the program loads at start. VESK's texts are written in English;
// a count's text is written once with "%n" and "(s)" ("%n dump(s)"), and the English
// translation, built into the program, gives its singular and plural forms ("1 dump",
// "2 dumps"). It is loaded whatever the locale, so that a count reads right everywhere.
// On top of it comes the user's language, when VESK has a translation into it
// (translations/vesk_<language>.ts, built in as well), with Qt's own translation of its
// standard texts (buttons, the file dialog) from the system's Qt translations.
namespace Translations {

// Where the English plural forms are built into the program.
inline constexpr const char* kEnglishPlurals = ":/translations/vesk_en.qm";

// The languages the user asks for, the most wanted first ("de_AT", "de", "fr" ...), read as
// the C library reads them for messages: the colon-separated LANGUAGE, then the locale of
// LC_ALL, else LC_MESSAGES, else LANG, without its encoding and modifier. Under the "C" or
// "POSIX" locale (or none) LANGUAGE is not read and the list is {"C"}: English.
QStringList wantedLanguages(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// The languages VESK is translated into, as built into the program ("de", "fr" ...),
// English not among them.
QStringList availableLanguages();

// The first of `wanted` that VESK has (exactly, or by its language alone: "de_AT" takes
// "de"); empty for English, which a wanted English or C chooses before any after it.
QString chooseLanguage(const QStringList& wanted, const QStringList& available);

// Installs the English plural forms on the application, once, and the language the
// environment asks for. Returns false when the English forms can't be loaded (a build
// without them): texts are then shown as written.
bool install();

// Shows VESK in `language` (one of availableLanguages(); empty: English) from now on,
// replacing the language installed before; texts already shown keep theirs. False when
// that language can't be loaded: English then.
bool use(const QString& language);

// The language in use: empty for English.
QString language();

} // namespace Translations
