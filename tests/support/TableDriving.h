#pragma once

#include <QString>
#include <QStringList>

class QTableView;
class QWidget;

// Driving list windows the way a user does.

// A left click on the cell of that row and model column.
void clickCell(QTableView& view, int row, int column);
void doubleClickCell(QTableView& view, int row, int column);
// A right click on the row (or below the last row with row -1) that picks the
// context-menu entry with that text (none when empty); returns the entries offered.
QStringList contextMenu(QTableView& view, int row, const QString& choose);
// A click on the heading of that model column.
void clickHeading(QTableView& view, int column);
// Shows a window and makes it the active one, so keyboard focus works off-screen.
bool showActive(QWidget& window);

// The texts of the boxes shown so far, by kind.
QStringList shownInformation();
QStringList shownWarnings();
QStringList shownQuestions();
