/*
 * Sends mouse and menu events to table views and reads back the texts of message boxes. Positions
 * come from the view's own geometry and events go to the viewport, so the view must be laid out
 * and the cell in sight. The shown functions filter Prompt::history by kind.
 */
#include "support/TableDriving.h"

#include "ui/Prompt.h"
#include "ui/RunMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTest>

void clickCell(QTableView& view, int row, int column)
{
    const QRect r = view.visualRect(view.model()->index(row, column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, r.center());
}

void doubleClickCell(QTableView& view, int row, int column)
{
    const QPoint p = view.visualRect(view.model()->index(row, column)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, p);
}

QStringList contextMenu(QTableView& view, int row, const QString& choose)
{
    QStringList entries;
    // The handler has to be in place before the event, which is delivered at once. It holds
    // references to locals, so it must not outlive this call, even if no menu appeared.
    pushMenuHandler([&](QMenu& menu) -> QAction* {
        for (QAction* a : menu.actions())
            if (!a->isSeparator())
                entries << a->text();
        return choose.isEmpty() ? nullptr : menuEntry(menu, choose);
    });
    QPoint p;
    if (row >= 0) {
        p = view.visualRect(view.model()->index(row, 1)).center();
    } else {
        const int rows = view.model()->rowCount();
        const QRect last = rows > 0 ? view.visualRect(view.model()->index(rows - 1, 1)) : QRect();
        // 10 pixels below the last row, or near the top left corner of an empty table; the spot
        // must still lie inside the viewport.
        p = QPoint(10, rows > 0 ? last.bottom() + 10 : 10);
    }
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, view.viewport()->mapToGlobal(p));
    QApplication::sendEvent(view.viewport(), &e);
    clearMenuHandlers();
    return entries;
}

void clickHeading(QTableView& view, int column)
{
    QHeaderView* h = view.horizontalHeader();
    // The column is the model's, wherever its section has been moved; the middle of the section
    // keeps clear of the resize handles at its edges.
    const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}

bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

static QStringList shownOf(Prompt::Kind kind)
{
    QStringList texts;
    for (const Prompt::Shown& s : Prompt::history())
        if (s.kind == kind)
            texts << s.text;
    return texts;
}

QStringList shownInformation()
{
    return shownOf(Prompt::Kind::Information);
}
QStringList shownWarnings()
{
    return shownOf(Prompt::Kind::Warning);
}
QStringList shownQuestions()
{
    return shownOf(Prompt::Kind::Question);
}
