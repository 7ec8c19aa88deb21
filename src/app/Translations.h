#pragma once

// The translations the program loads at start. VESK's texts are written in English;
// a count's text is written once with "%n" and "(s)" ("%n dump(s)"), and the English
// translation, built into the program, gives its singular and plural forms ("1 dump",
// "2 dumps"). It is loaded whatever the locale, so that a count reads right everywhere.
namespace Translations {

// Where the English plural forms are built into the program.
inline constexpr const char* kEnglishPlurals = ":/translations/vesk_en.qm";

// Installs the English plural forms on the application, once; later calls do nothing.
// Returns false when they can't be loaded (a build without them): texts are then
// shown as written.
bool install();

} // namespace Translations
