/*
 * Shows a context menu, or lets the next queued handler choose from it instead; handlers are used
 * up in the order they were pushed.
 */
#include "ui/RunMenu.h"

#include <QList>
#include <QMenu>

namespace {

QList<MenuHandler> g_menuHandlers;

} // namespace

QAction* runMenu(QMenu& menu, const QPoint& globalPos)
{
    if (g_menuHandlers.isEmpty())
        return menu.exec(globalPos);
    const MenuHandler handler = g_menuHandlers.takeFirst();
    QAction* chosen = handler(menu);
    // QMenu::exec triggers the chosen action itself; here it must be done by hand, and a disabled
    // entry stays without effect.
    if (chosen && chosen->isEnabled())
        chosen->trigger();
    return chosen;
}

void pushMenuHandler(MenuHandler handler)
{
    g_menuHandlers.append(std::move(handler));
}
void clearMenuHandlers()
{
    g_menuHandlers.clear();
}

QAction* menuEntry(QMenu& menu, const QString& text)
{
    const QList<QAction*> actions = menu.actions();
    for (QAction* a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}
