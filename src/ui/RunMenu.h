#pragma once

#include <QPoint>
#include <functional>

class QAction;
class QMenu;

// Every context menu of the program pops up through runMenu. Without a handler it
// is QMenu::exec(); a test queues handlers that pick the entry a user would click
// (or none) from the filled menu.
using MenuHandler = std::function<QAction*(QMenu&)>;

// Shows the menu at a global position and triggers the chosen entry; returns it.
QAction* runMenu(QMenu& menu, const QPoint& globalPos);

void pushMenuHandler(MenuHandler handler);
void clearMenuHandlers();
// The entry with that text, for handlers; nullptr when the menu has none.
QAction* menuEntry(QMenu& menu, const QString& text);
