/*
 * Shows the program's message boxes and file selectors and keeps a record of each. A call first
 * appends to g_history, then either takes a scripted result or opens the real box over the window
 * now in front. The state is global to the process: g_answers and g_files are queues emptied from
 * the front, read while g_scripted is set, and the three file selectors that open existing items
 * and the one that saves all draw on the same g_files. Message boxes run through runModal, while
 * file selectors call QFileDialog directly, so a queued modal handler does not reach them.
 */
#include "ui/Prompt.h"

#include "ui/RunModal.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

QString g_title = "VESK";
bool g_scripted = false;
QList<Prompt::Answer> g_answers;
QStringList g_files;
QList<Prompt::Shown> g_history;
std::function<void()> g_beforeWarning;

// An open modal dialog comes first, so that a box raised from it stands over that dialog and not
// behind it.
QWidget* parentWindow()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// A box shows its text as it is: a file name or a catalogue's machine name that
// looks like markup is never rendered, and nothing in it is a link to follow.
void showAsText(QMessageBox& box)
{
    // Without this QMessageBox guesses the format from the text, and a name holding tags would be
    // rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setOpenExternalLinks(false);
}

} // namespace

namespace Prompt {

void setTitle(const QString& title)
{
    g_title = title;
}
QString title()
{
    return g_title;
}

// With scripting on, an empty queue gives the declining answer, so a question the script did not
// foresee never confirms anything. Buttons::Ok takes the same path as OkCancel.
Answer question(const QString& text, Buttons buttons)
{
    g_history.append({Kind::Question, text, buttons});
    const Answer no = buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    if (g_scripted)
        return g_answers.isEmpty() ? no : g_answers.takeFirst();
    QMessageBox box(QMessageBox::Question, g_title, text, QMessageBox::NoButton, parentWindow());
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    }
    showAsText(box);
    switch (runModal(box)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Escape, the title bar's close button and a rejected modal run end here, as do No and Cancel
    // themselves.
    default:
        return no;
    }
}

static void notice(Kind kind, const QString& text)
{
    g_history.append({kind, text, Buttons::Ok});
    if (g_scripted)
        return;
    QMessageBox box(kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information, g_title, text,
                    QMessageBox::Ok, parentWindow());
    showAsText(box);
    runModal(box);
}

void information(const QString& text)
{
    notice(Kind::Information, text);
}
void setBeforeWarning(std::function<void()> hook)
{
    g_beforeWarning = std::move(hook);
}

void warning(const QString& text)
{
    // The hook runs before the warning is recorded and also in scripted mode, so a warning the
    // hook raises itself stands earlier in the history.
    if (g_beforeWarning)
        g_beforeWarning();
    notice(Kind::Warning, text);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    g_history.append({Kind::OpenFile, caption, Buttons::OkCancel});
    if (g_scripted)
        return g_files.isEmpty() ? QString() : g_files.takeFirst();
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)
{
    g_history.append({Kind::SaveFile, caption, Buttons::OkCancel, proposed});
    if (g_scripted)
        return g_files.isEmpty() ? QString() : g_files.takeFirst();
    QString selected;
    QString path = QFileDialog::getSaveFileName(parent, caption, proposed, filter, &selected,
                                                QFileDialog::DontUseNativeDialog);
    // The suffix comes from the first pattern of the filter the user chose: with "Tables (*.csv
    // *.txt)" the typed name "list" becomes "list.csv", while "list.txt" is left as it is. A
    // cancelled selector gives an empty path, which must stay empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        static const QRegularExpression firstPattern("\\*(\\.[^ ;)]+)");
        const QRegularExpressionMatch m = firstPattern.match(selected);
        if (m.hasMatch())
            path += m.captured(1);
    }
    return path;
}

void setScripted(bool scripted)
{
    g_scripted = scripted;
}
void scriptAnswers(const QList<Answer>& answers)
{
    g_answers = answers;
}
void scriptFiles(const QStringList& paths)
{
    g_files = paths;
}
const QList<Shown>& history()
{
    return g_history;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const Shown& s : g_history)
        texts << s.text;
    return texts;
}

// Drops the answers and paths not yet used as well, but leaves the scripted mode, the title and
// the warning hook as they are.
void clearHistory()
{
    g_history.clear();
    g_answers.clear();
    g_files.clear();
}

QStringList openFileNames(QWidget* parent, const QString& caption, const QString& filter)
{
    g_history.append({Kind::OpenFile, caption, Buttons::OkCancel});
    // One scripted entry stands for one whole selection: "a.db\nb.db" gives two paths and uses up
    // a single entry of g_files.
    if (g_scripted)
        return g_files.isEmpty() ? QStringList() : g_files.takeFirst().split('\n', Qt::SkipEmptyParts);
    return QFileDialog::getOpenFileNames(parent, caption, QString(), filter, nullptr,
                                         QFileDialog::DontUseNativeDialog);
}

QString existingDirectory(QWidget* parent, const QString& caption)
{
    g_history.append({Kind::OpenFile, caption, Buttons::OkCancel});
    if (g_scripted)
        return g_files.isEmpty() ? QString() : g_files.takeFirst();
    return QFileDialog::getExistingDirectory(parent, caption, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace Prompt
