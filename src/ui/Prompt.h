#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box and file selector of the program goes through here, titled
// with the program's file title. Tests script the answers and read what was shown.
namespace Prompt {

enum class Kind { Question, Information, Warning, OpenFile, SaveFile };
enum class Buttons { YesNo, OkCancel, Ok };
enum class Answer { Yes, No, Ok, Cancel };

struct Shown {
    Kind kind;
    QString text;
    Buttons buttons;
};

// The title of every box: the program's file title ("VESK").
void setTitle(const QString& title);
QString title();

Answer question(const QString& text, Buttons buttons);
inline bool yesNo(const QString& text) { return question(text, Buttons::YesNo) == Answer::Yes; }
inline bool okCancel(const QString& text) { return question(text, Buttons::OkCancel) == Answer::Ok; }
void information(const QString& text);
void warning(const QString& text);

// The file selector; an empty result means the user cancelled.
QString openFileName(QWidget* parent, const QString& caption, const QString& filter);
// Where to write a file, starting from the proposed path; asks before replacing a file.
QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, const QString& proposed);

// --- test seam -------------------------------------------------------------
// In scripted mode no box is shown: questions take the next scripted answer (No
// or Cancel when none is left), file selectors the next scripted path (none: ""),
// and every box is recorded.
void setScripted(bool scripted);
void scriptAnswers(const QList<Answer>& answers);
void scriptFiles(const QStringList& paths);
const QList<Shown>& history();
QStringList shownTexts();
void clearHistory();

} // namespace Prompt
