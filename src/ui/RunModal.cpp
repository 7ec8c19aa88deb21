/*
 * Runs a dialog modally, or shows it without blocking and hands it to the next queued handler.
 */
#include "ui/RunModal.h"

#include <QApplication>
#include <QList>

namespace {

QList<ModalHandler> g_handlers;
bool g_scripted = false;

} // namespace

int runModal(QDialog& dialog)
{
    if (!g_scripted && g_handlers.isEmpty())
        return dialog.exec();

    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QApplication::processEvents();
    if (!g_handlers.isEmpty()) {
        // Taken off the queue before it runs, so a dialog opened from inside the handler gets the
        // handler after it.
        ModalHandler handler = g_handlers.takeFirst();
        handler(dialog);
    }
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

void pushModalHandler(ModalHandler handler)
{
    g_handlers.append(std::move(handler));
}
void clearModalHandlers()
{
    g_handlers.clear();
}
void setModalScripted(bool scripted)
{
    g_scripted = scripted;
}
int pendingModalHandlers()
{
    return int(g_handlers.size());
}
