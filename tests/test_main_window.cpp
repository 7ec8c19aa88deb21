/*
 * Checks the main window from outside: its menu tree, the ways it closes, the reset of initial
 * fault data, the date settings it leaves behind and the About box. Each test builds its own
 * TestDatabase before the window, and most then work through menuAction(). Dialogs and questions
 * are answered by the test itself, so a modal handler or a scripted answer has to be in place
 * before the entry is triggered. Results are read afterwards from locals, Prompt::history() or the
 * database.
 */
#include "app/AboutDlg.h"
#include "app/VESK.h"
#include "db/DateConventions.h"
#include "support/TestSupport.h"
#include "ui/Layout.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using Prompt::Answer;

namespace {

// The titles of a menu's entries, "-" for a separator, submenus as "Title>".
QStringList entries(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? QString("-") : a->menu() ? a->text() + ">" : a->text());
    return out;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test slot and does not run it as a test of its own.
    void init() { resetSeams(); }

    void windowAndMenus()
    {
        TestDatabase db;
        VESK w;
        w.show();
        QCOMPARE(w.windowTitle(), QString("VESK 1.1"));
        QCOMPARE(w.centralWidget()->size(), Layout::px(QSize(320, 200)));
        // Equal minimum and maximum sizes mean that the user can't resize the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.centralWidget()->findChildren<QWidget*>().isEmpty());

        const QList<QAction*> top = w.menuBar()->actions();
        // "?" carries no ">" because it is a plain action without a submenu, which is why
        // aboutBox() can trigger it directly.
        QCOMPARE(entries(top), QStringList({"File>", "PCB>", "Options>", "Tools>", "?"}));
        QCOMPARE(entries(top[0]->menu()->actions()),
                 QStringList({"Manufacturers", "Games", "Locations", "Origins", "Pinouts", "-", "Exit"}));
        QCOMPARE(entries(top[1]->menu()->actions()), QStringList({"PCB list"}));
        QCOMPARE(entries(top[2]->menu()->actions()),
                 QStringList({"Default values>", "Reset initial faults"}));
        QCOMPARE(entries(top[2]->menu()->actions()[0]->menu()->actions()),
                 QStringList({"PCB Faults", "PCB States", "PCB Types"}));
        QCOMPARE(entries(top[3]->menu()->actions()),
                 QStringList({"Import games…", "Import boards…", "ROM dumps…", "-", "Find boards…",
                              "Export boards…", "Statistics", "Print labels…", "-", "Back up now…",
                              "Restore from backup…"}));
        // The search is recursive, so it also reaches actions owned by objects further down in the
        // window.
        for (QAction* a : w.findChildren<QAction*>()) {
            QVERIFY(a->isEnabled());
            QVERIFY(a->shortcut().isEmpty());
            QVERIFY(a->icon().isNull());
        }
    }

    // No list window has a default button: Return in a list never closes it.
    void listWindowsHaveNoDefaultButton()
    {
        TestDatabase db;
        VESK w;
        for (const char* entry : {"Manufacturers", "Games", "Locations", "Origins", "Pinouts", "PCB list",
                                  "PCB Faults", "PCB States", "PCB Types"}) {
            // The checks live in the handler and would be skipped silently if the entry opened no
            // dialog; this flag proves that it ran.
            bool ran = false;
            pushModalHandler([&](QDialog& d) {
                ran = true;
                d.show();
                QApplication::setActiveWindow(&d);
                // Both properties matter: Qt lets an auto-default button take over as default in a
                // dialog when it gets the focus, and Return would then press it.
                for (QPushButton* b : d.findChildren<QPushButton*>())
                    QVERIFY2(!b->isDefault() && !b->autoDefault(),
                             qPrintable(QString(entry) + " " + b->text()));
                QTest::keyClick(&d, Qt::Key_Return);
                // A result of 0 alone proves little, since it is also the code of a rejected
                // dialog. Only together with visibility does it show that Return left the window
                // open.
                QVERIFY2(d.isVisible() && d.result() == 0, entry);
                d.done(999);
            });
            w.menuAction(entry)->trigger();
            QVERIFY2(ran, entry);
        }
    }

    void exitAsksFirst()
    {
        TestDatabase db;
        VESK w;
        w.show();
        QSignalSpy closed(&w, &VESK::closed);
        // Taken before the first Exit so that a cancelled exit can be shown to leave the row count
        // of PCB_STATE unchanged.
        const int boards = sqlValue("select count(*) from PCB_STATE").toInt();

        Prompt::scriptAnswers({Answer::Cancel});
        w.menuAction("Exit")->trigger();
        QCOMPARE(Prompt::history().last().text, QString("Exit VESK ?"));
        QCOMPARE(Prompt::history().last().buttons, Prompt::Buttons::OkCancel);
        QVERIFY(w.isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(sqlValue("select count(*) from PCB_STATE").toInt(), boards);

        Prompt::scriptAnswers({Answer::Ok});
        w.menuAction("Exit")->trigger();
        QVERIFY(!w.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void windowManagerCloseEndsAtOnce()
    {
        TestDatabase db;
        VESK w;
        w.show();
        QSignalSpy closed(&w, &VESK::closed);
        // Closing the window directly skips the question that the Exit entry asks, yet closed must
        // still be emitted exactly once.
        w.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(Prompt::history().isEmpty());
    }

    void resetInitialFaults()
    {
        TestDatabase db;
        VESK w;
        // With no boards, Yes still reports success.
        Prompt::scriptAnswers({Answer::Yes});
        w.menuAction("Reset initial faults")->trigger();
        QCOMPARE(Prompt::shownTexts(),
                 QStringList(
                     {"Do you want to replace initial fault data for each pcb by its current fault value ?",
                      "Done."}));
        QCOMPARE(Prompt::history()[0].buttons, Prompt::Buttons::YesNo);
        QCOMPARE(Prompt::history()[1].kind, Prompt::Kind::Information);

        // The current and initial values differ on purpose, so a copy is visible: after No the
        // initial value is still '1:0;2:1;', after Yes it is '1:1;2:0;'.
        QVERIFY(sqlExec(
            "insert into PCB (PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION) values ('1:1;2:0;', '1:0;2:1;')"));
        // A board without current faults: Yes must overwrite its '1:1;' with NULL rather than skip
        // the row.
        QVERIFY(sqlExec("insert into PCB (PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION) values (NULL, '1:1;')"));

        Prompt::clearHistory();
        Prompt::scriptAnswers({Answer::No});
        w.menuAction("Reset initial faults")->trigger();
        QCOMPARE(Prompt::shownTexts().last(), QString("Operation cancelled"));
        QCOMPARE(sqlRows("select PCB_ORIGIN_FAULT_OPTION from PCB order by ID"),
                 QStringList({"1:0;2:1;", "1:1;"}));

        Prompt::scriptAnswers({Answer::Yes});
        w.menuAction("Reset initial faults")->trigger();
        QCOMPARE(Prompt::shownTexts().last(), QString("Done."));
        QCOMPARE(sqlRows("select PCB_ORIGIN_FAULT_OPTION from PCB order by ID"),
                 QStringList({"1:1;2:0;", "<null>"}));
    }

    void constructionSetsTheDateConventions()
    {
        TestDatabase db;
        // Sets conventions that differ from the expected ones, year first in both directions, so
        // the checks below pass only if the window's constructor replaced them.
        DateConventions::setDisplayFormat("%1:4d-%2:02d-%3:02d");
        DateConventions::setInputOrder("ymd");
        {
            VESK w;
        }
        // The settings outlive the window.
        QCOMPARE(DateConventions::format(QDate(2012, 3, 7)), QString("07/03/2012"));
        // Day-first order is what makes this 7 March; read month first, the same text would be 3
        // July.
        QCOMPARE(DateConventions::scan("7/3/2012"), QDate(2012, 3, 7));
    }

    void tabDoesNotMoveTheFocus()
    {
        TestDatabase db;
        VESK w;
        w.show();
        // Compared as a pointer, so the test also holds when nothing has the focus and both values
        // are null.
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(&w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void aboutBox()
    {
        TestDatabase db;
        VESK w;
        QString seenTitle;
        QStringList paragraphs;
        QString anchor;
        bool bold = false;
        double pointSize = 0;
        // The handler only copies what it sees into locals and closes the dialog; the comparisons
        // follow once the trigger has returned.
        pushModalHandler([&](QDialog& d) {
            auto* about = qobject_cast<AboutDlg*>(&d);
            QVERIFY(about);
            seenTitle = d.windowTitle();
            QTextDocument* doc = about->RTC_About->document();
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                paragraphs << b.text();
            QTextCursor c(doc->begin());
            // charFormat() describes the character before the cursor, so one step to the right
            // reads the first letter of the title.
            c.movePosition(QTextCursor::NextCharacter);
            bold = c.charFormat().fontWeight() == QFont::Bold;
            pointSize = c.charFormat().fontPointSize();
            // The same step in the last paragraph, "Homepage", reads the link's target from its
            // first letter.
            QTextCursor link(doc->lastBlock());
            link.movePosition(QTextCursor::NextCharacter);
            anchor = link.charFormat().anchorHref();
            d.reject();
        });
        w.menuAction("?")->trigger();
        QCOMPARE(seenTitle, QString("About"));
        QCOMPARE(paragraphs, QStringList({"VESK 1.1", "Created by Orvant", "Homepage"}));
        QVERIFY(bold);
        QCOMPARE(pointSize, 24.0);
        QCOMPARE(anchor, QString(kHomepage));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
