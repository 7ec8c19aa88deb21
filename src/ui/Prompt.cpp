#include "ui/Prompt.h"

#include "app/core/SessionGuard.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString g_title = "VESK";
bool g_scripted = false;
QList<Prompt::Answer> g_answers;
QStringList g_files;
QList<Prompt::Shown> g_history;

QWidget* parentWindow()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace

namespace Prompt {

void setTitle(const QString& title) { g_title = title; }
QString title() { return g_title; }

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
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::Ok: return Answer::Ok;
    default: return no;
    }
}

static void notice(Kind kind, const QString& text)
{
    g_history.append({kind, text, Buttons::Ok});
    if (g_scripted)
        return;
    QMessageBox box(kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information, g_title, text,
                    QMessageBox::Ok, parentWindow());
    box.exec();
}

void information(const QString& text) { notice(Kind::Information, text); }
void warning(const QString& text)
{
    SessionGuard::instance().discardPending();
    notice(Kind::Warning, text);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& filter, const QString& proposed)
{
    g_history.append({Kind::SaveFile, caption, Buttons::OkCancel});
    if (g_scripted)
        return g_files.isEmpty() ? QString() : g_files.takeFirst();
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString openFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    g_history.append({Kind::OpenFile, caption, Buttons::OkCancel});
    if (g_scripted)
        return g_files.isEmpty() ? QString() : g_files.takeFirst();
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

void setScripted(bool scripted) { g_scripted = scripted; }
void scriptAnswers(const QList<Answer>& answers) { g_answers = answers; }
void scriptFiles(const QStringList& paths) { g_files = paths; }
const QList<Shown>& history() { return g_history; }

QStringList shownTexts()
{
    QStringList texts;
    for (const Shown& s : g_history)
        texts << s.text;
    return texts;
}

void clearHistory()
{
    g_history.clear();
    g_answers.clear();
    g_files.clear();
}

} // namespace Prompt
