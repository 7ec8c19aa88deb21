#pragma once

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QTest>
#include <vector>

// Qt Linguist translation files (.ts) as the tests read them.
namespace TsFiles {

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QString translation;
    QStringList forms; // a count's forms
    // The translation's texts: its forms for a count, else the one text.
    QStringList texts() const { return numerus ? forms : QStringList{translation}; }
};

struct File
{
    QString language;
    std::vector<Message> messages;
};

// Reads a .ts file; `error` says why when it can't be read or is no .ts file.
File read(const QString& path, QString* error);

// The placeholders of a text in order of appearance, with the locale marker dropped
// ("%L1" counts as "%1", "%Ln" as "%n"), sorted.
QStringList placeholders(const QString& text);

// The accelerators marked in a text: each "&" before a character that is not "&" or a
// space ("&&" is a literal "&").
int accelerators(const QString& text);

// The languages VESK is translated into; VESK_TEST_LANGUAGES ("de fr") checks only those.
QStringList testedLanguages();
// translations/vesk_<language>.ts in the sources.
QString tsPath(const QString& language);

// lupdate and lrelease of the Qt this was built with, and the project's sources.
QString lupdate();
QString lrelease();
QString sourceDir();

// Runs lupdate on the sources into `tsPath` (a new file for `language`, or one to update)
// without line numbers; false with the reason, lupdate's warnings among it, when it fails
// or warns.
bool update(const QString& tsPath, const QString& language, QString* error);

// A translation of every text of the sources into a made-up language: each text, and
// each form of a count, shown as "‹text›", with German's two plural forms. Built into
// `dir`; returns the .qm file, empty with `error` set when it can't be made.
QString pseudoTranslation(const QString& dir, QString* error);

// Whether a language's faults fail its checks: the languages VESK_REQUIRED_LANGUAGES names
// ("de fr"), every language when it is not set. ctest sets it from tests/CMakeLists.txt.
bool required(const QString& language);

// What pseudoTranslation() puts around every text.
inline constexpr char16_t kPseudoOpen = u'‹';
inline constexpr char16_t kPseudoClose = u'›';

} // namespace TsFiles

// Ends a check of `language` that found `faults` (a QStringList): each is printed, and the
// test fails when the language is required, else it is skipped, saying so.
#define TS_REPORT(language, faults, what)                                                                    \
    do {                                                                                                     \
        if (!(faults).isEmpty()) {                                                                           \
            qInfo().noquote() << (faults).join("\n");                                                        \
            const QString summary = QString("%1: %2 %3").arg(language).arg((faults).size()).arg(what);       \
            if (TsFiles::required(language))                                                                 \
                QFAIL(qPrintable(summary));                                                                  \
            QSKIP(qPrintable(summary + ", not required yet (VESK_REQUIRED_LANGUAGES)"));                     \
        }                                                                                                    \
    } while (false)
