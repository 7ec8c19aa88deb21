#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Every message box and file selector of the program goes through here, titled
// with the program's file title. Tests script the answers and read what was shown.
namespace Prompt {

enum class Kind { Question, Information, Warning, OpenFile, SaveFile };
enum class Buttons { YesNo, OkCancel, Ok };
enum class Answer { Yes, No, Ok, Cancel };

struct Shown
{
    Kind kind;
    QString text;
    Buttons buttons;
    QString proposed = {}; // a file selector's starting name or path
};

// The title of every box: the program's file title ("VESK").
void setTitle(const QString& title);
QString title();

Answer question(const QString& text, Buttons buttons);
inline bool yesNo(const QString& text)
{
    return question(text, Buttons::YesNo) == Answer::Yes;
}
inline bool okCancel(const QString& text)
{
    return question(text, Buttons::OkCancel) == Answer::Ok;
}
void information(const QString& text);
void warning(const QString& text);

// Runs before every warning is shown; the application sets it. A warning that
// tells the user a change failed covers the failures the session guard still
// holds, so the same failure is not announced twice.
void setBeforeWarning(std::function<void()> hook);

// The file selector; an empty result means the user cancelled.
QString openFileName(QWidget* parent, const QString& caption, const QString& filter);
// The selector for a file to write, starting at `proposed` (a name or a path); it asks
// before an existing file is replaced. A name typed without a suffix gets the one of
// the chosen filter.
QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);

// --- test seam -------------------------------------------------------------
// Unscripted, a box runs through runModal, so a test's modal handler receives the
// real QMessageBox.
// In scripted mode no box is shown: questions take the next scripted answer (No
// or Cancel when none is left), file selectors the next scripted path (none: ""),
// and every box is recorded.
void setScripted(bool scripted);
void scriptAnswers(const QList<Answer>& answers);
void scriptFiles(const QStringList& paths);
const QList<Shown>& history();
QStringList shownTexts();
void clearHistory();

// Several files at once (a scripted answer holds them separated by line breaks), and
// a folder; empty when the user cancelled. Recorded as OpenFile.
QStringList openFileNames(QWidget* parent, const QString& caption, const QString& filter);
QString existingDirectory(QWidget* parent, const QString& caption);

} // namespace Prompt
