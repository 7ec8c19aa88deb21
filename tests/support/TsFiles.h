#pragma once

#include <QString>
#include <QStringList>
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

// lupdate and lrelease of the Qt this was built with.
QString lupdate();
QString lrelease();

} // namespace TsFiles
