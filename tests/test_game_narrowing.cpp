// Typing narrows the board editor's game choice and the Games window's rows, and
// the editor's shared game list follows the games wherever they were written.
#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/Importer.h"
#include "lists/GameDlg.h"
#include "lists/MakerDlg.h"
#include "lists/core/GameChoices.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "support/BoardFixtures.h"
#include "support/CatalogueFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"
#include "ui/TypeToNarrow.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// Row IDs of the GAME table, kept so that a test can compare a chosen or stored game by ID as well
// as by its text.
struct Games
{
    // someGames() fills these by position, so their order must stay the order of its initialiser.
    qint64 pacman, superPacman, msPacman, galaxian, elevator, climber;
};

// Fills the database with six games of four makers, so a TestDatabase must exist before the call.
// Three of the names share a word and one has accented letters, which the searches rely on; the
// counts of 6, 7 and 10 in the tests start from here.
Games someGames()
{
    // Makers come first because each game row is given its maker's ID.
    const qint64 namco = Fixture::maker("Namco"), midway = Fixture::maker("Midway"),
                 taito = Fixture::maker("Taito"), nichibutsu = Fixture::maker("Nichibutsu");
    return {Fixture::game(namco, "Pac-Man"),         Fixture::game(namco, "Super Pac-Man"),
            Fixture::game(midway, "Ms. Pac-Man"),    Fixture::game(namco, "Galaxian"),
            Fixture::game(taito, "Élévator Action"), Fixture::game(nichibutsu, "Crazy Climber")};
}

// Texts of the narrowed list from top to bottom. The row number counts only the rows still shown,
// so a comparison checks order as well as content.
QStringList shown(const TypeToNarrow& n)
{
    QStringList texts;
    for (int r = 0; r < n.shownCount(); ++r)
        texts << n.shownText(r);
    return texts;
}

// Texts of one column, counted from 0, over the rows the table has now; while a search is active
// these are only the rows that match.
QStringList column(const SqlArray& t, int c)
{
    QStringList texts;
    for (int r = 0; r < t.rowCount(); ++r)
        texts << t.text(r, c);
    return texts;
}

int countGames(PcbDlg& dlg)
{
    return dlg.DL_Game->count();
}

} // namespace

// Each test creates its own TestDatabase before it adds games or opens a window, so no rows carry
// over. The count of GameChoices::reads() is compared only with a value taken earlier in the same
// test, never with a fixed number.
class TestGameNarrowing : public QObject
{
    Q_OBJECT
private slots:
    void typingNarrowsTheEditorsGameChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // The expected rows are ordered by the whole text, maker first, and not by the order in
        // which the games were added.
        QTest::newRow("one word, any case")
            << "PAC" << QStringList{"Midway - Ms. Pac-Man", "Namco - Pac-Man", "Namco - Super Pac-Man"};
        // Every word must be found, but in either part of the text: "namco" matches the maker and
        // "pac" the name, so the row of the other maker drops out.
        QTest::newRow("words in any order")
            << "pac namco" << QStringList{"Namco - Pac-Man", "Namco - Super Pac-Man"};
        QTest::newRow("accents aside") << "elevator" << QStringList{"Taito - Élévator Action"};
        QTest::newRow("accents typed") << "ÉLÉV act" << QStringList{"Taito - Élévator Action"};
        // Finding nothing must leave the list open and empty, since the test checks isOpen() for
        // this row too.
        QTest::newRow("no match") << "donkey" << QStringList{};
    }
    void typingNarrowsTheEditorsGameChoice()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        TestDatabase db;
        someGames();
        PcbDlg dlg(0);
        QVERIFY(showActive(dlg));
        dlg.DL_Game->setFocus();
        // The keys go to the closed choice itself; typing is what opens the narrowed list.
        QTest::keyClicks(dlg.DL_Game, typed);
        TypeToNarrow* n = TypeToNarrow::of(dlg.DL_Game);
        QVERIFY(n);
        QVERIFY(n->isOpen());
        // The typed text is kept as entered, with its capitals and accents; ignoring them is a
        // matter of matching only.
        QCOMPARE(n->typed(), typed);
        QCOMPARE(shown(*n), expected);
        // Taking letters back widens the list again.
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClick(n->editor(), Qt::Key_Backspace);
        // One Backspace for each character typed leaves an empty search, which matches all six
        // games.
        QCOMPARE(n->shownCount(), 6);
        QTest::keyClick(n->editor(), Qt::Key_Escape);
        QVERIFY(!n->isOpen());
        // Escape closes the list without choosing, so the editor still has no game.
        QVERIFY(dlg.DL_Game->value().isNull());
    }

    // Two windows are nested here: the first handler drives the list of boards, and its Create
    // action opens the editor that the second handler drives. The static_casts are unchecked, so
    // the handlers must be pushed in the order in which the windows open.
    void arrowsAndEnterChooseAndOkStoresTheGame()
    {
        TestDatabase db;
        const Games g = someGames();
        // Zero is no game's ID, so the final comparison fails if no board gets stored.
        qint64 stored = 0;
        pushModalHandler([&](QDialog& d) {
            auto& list = static_cast<PcbsDlg&>(d);
            list.actCreate->trigger();
            // Runs once the editor has closed; the highest ID belongs to the board just created.
            stored = sqlValue("select GAME_ID from PCB order by ID desc limit 1").toLongLong();
        });
        pushModalHandler([&](QDialog& d) {
            auto& p = static_cast<PcbDlg&>(d);
            // A failing check inside a handler returns from the handler only, not from the test.
            QVERIFY(showActive(p));
            p.DL_Game->setFocus();
            QTest::keyClicks(p.DL_Game, "man pac");
            TypeToNarrow* n = TypeToNarrow::of(p.DL_Game);
            QVERIFY(n && n->isOpen());
            QCOMPARE(n->currentShownRow(), 0);
            // Three rows match. From row 0 the presses of Down give 1, 2 and 2 again, as the last
            // row is not passed, and Up then gives 1. Wrapping round would not end on row 1.
            QTest::keyClick(p.DL_Game, Qt::Key_Down);
            QTest::keyClick(p.DL_Game, Qt::Key_Down);
            QTest::keyClick(p.DL_Game, Qt::Key_Down);
            QTest::keyClick(p.DL_Game, Qt::Key_Up);
            QCOMPARE(n->currentShownRow(), 1);
            // Return is taken by the open list: it chooses the row and leaves the editor window
            // open for the steps below.
            QTest::keyClick(p.DL_Game, Qt::Key_Return);
            QVERIFY(!n->isOpen());
            QCOMPARE(p.DL_Game->value().toLongLong(), g.pacman);
            QCOMPARE(p.DL_Game->currentText(), QString("Namco - Pac-Man"));
            // A click on an entry chooses it too.
            QTest::keyClicks(p.DL_Game, "super");
            // Typing after a choice starts a new search, so "super" alone decides what is shown.
            QCOMPARE(shown(*n), QStringList{"Namco - Super Pac-Man"});
            // An item view receives its clicks through its viewport, and visualRect() is in the
            // viewport's coordinates.
            QTest::mouseClick(n->view()->viewport(), Qt::LeftButton, {},
                              n->view()->visualRect(n->view()->model()->index(0, 0)).center());
            QCOMPARE(p.DL_Game->value().toLongLong(), g.superPacman);
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        // The answer and both handlers have to be in place before runModal(), which returns only
        // when the window is closed.
        Prompt::scriptAnswers({Prompt::Answer::No});
        PcbsDlg list;
        runModal(list);
        QCOMPARE(stored, g.superPacman);
    }

    void gamesWindowSearchNarrowsTheRows()
    {
        TestDatabase db;
        someGames();
        // Maker 0 gives a game without a maker, whose first column is empty.
        Fixture::game(0, "Pac-Land bootleg");
        GameDlg d;
        QVERIFY(showActive(d));
        SqlArray& t = *d.TAB_game;
        QCOMPARE(t.rowCount(), 7);
        QVERIFY(d.ES_Search->geometry().bottom() < t.geometry().top());
        // "nam" occurs only in a maker's name, so the search has to cover both columns.
        QTest::keyClicks(d.ES_Search, "PAC nam");
        QCOMPARE(column(t, 1), (QStringList{"Pac-Man", "Super Pac-Man"}));
        // Three presses turn "PAC nam" into "PAC " with its trailing space, which must not narrow
        // further. The game without a maker comes back.
        QTest::keyClick(d.ES_Search, Qt::Key_Backspace);
        QTest::keyClick(d.ES_Search, Qt::Key_Backspace);
        QTest::keyClick(d.ES_Search, Qt::Key_Backspace);
        QCOMPARE(column(t, 1), (QStringList{"Ms. Pac-Man", "Pac-Land bootleg", "Pac-Man", "Super Pac-Man"}));
        // The heading sort acts on the rows shown.
        clickHeading(t, 1);
        QCOMPARE(column(t, 0), (QStringList{"", "Midway", "Namco", "Namco"}));
        // clickHeading() and clickCell() count columns from 1, column() and editor() from 0, so
        // heading 2 is the name. The second click reverses the order.
        clickHeading(t, 2);
        clickHeading(t, 2);
        QCOMPARE(column(t, 1), (QStringList{"Super Pac-Man", "Pac-Man", "Pac-Land bootleg", "Ms. Pac-Man"}));
        // Editing works on a shown row: rename it, and it is stored.
        clickCell(t, 0, 2);
        // Row 0 is the first row as searched and sorted, so the edit must reach the game behind it
        // and not the table's first game.
        clickCell(t, 0, 2);
        auto* name = qobject_cast<QLineEdit*>(t.editor(1));
        QVERIFY(name);
        name->selectAll();
        QTest::keyClicks(name, "Super Pac-Man (rev. 2)");
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(sqlValue("select count(*) from GAME where GAME_NAME = 'Super Pac-Man (rev. 2)'").toInt(), 1);
        d.ES_Search->clear();
        QCOMPARE(t.rowCount(), 7);
        QCOMPARE(t.filteredOutCount(), 0);
    }

    void sharedListFollowsTheGamesWhereverWritten()
    {
        TestDatabase db;
        someGames();
        // The count runs on across tests, hence a starting value to compare with.
        const int readsBefore = GameChoices::reads();
        {
            PcbDlg a(0);
            QCOMPARE(countGames(a), 6);
        }
        {
            PcbDlg b(0);
            QCOMPARE(countGames(b), 6);
        }
        // Read once, shared by both openings.
        QCOMPARE(GameChoices::reads(), readsBefore + 1);

        // A game added in the Games window.
        {
            GameDlg games;
            QVERIFY(showActive(games));
            // Row -1 asks for the menu away from any row.
            contextMenu(*games.TAB_game, -1, "Add");
            auto* makers = qobject_cast<QComboBox*>(games.TAB_game->editor(0));
            QVERIFY(makers);
            makers->setCurrentIndex(makers->findText("Taito"));
            auto* name = qobject_cast<QLineEdit*>(games.TAB_game->editor(1));
            QTest::keyClicks(name, "Bubble Bobble");
            // Return in the name field stores the new row; the next editor must then count seven
            // games.
            QTest::keyClick(name, Qt::Key_Return);
        }
        {
            PcbDlg c(0);
            QCOMPARE(countGames(c), 7);
            QVERIFY(c.DL_Game->findText("Taito - Bubble Bobble") >= 0);
        }

        // Games an import added, through its own connection.
        {
            const QString path =
                CatalogueFixtures::write(db.home(), "machines.xml", CatalogueFixtures::mameList());
            const Catalogue::ImportResult r =
                Catalogue::importFile(path, {}, true, db.databasePath(), Catalogue::filePath());
            QVERIFY2(r.ok, qPrintable(r.error));
            PcbDlg d(0);
            QVERIFY(d.DL_Game->findText("Namco - Galaxian (Namco set 1) & more") >= 0);
            // The seven games so far and three that the import added.
            QCOMPARE(countGames(d), 10);
        }

        // Another program writing the file.
        {
            {
                QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
                other.setDatabaseName(db.databasePath());
                QVERIFY(other.open());
                QSqlQuery q(other);
                QVERIFY(q.exec("update GAME set GAME_NAME = 'Pac-Man (Namco)' where GAME_NAME = 'Pac-Man'"));
            }
            // The inner block has ended by now, so the query and the connection object are gone;
            // Qt warns that a connection is still in use if it is removed earlier.
            QSqlDatabase::removeDatabase("other program");
            PcbDlg e(0);
            QVERIFY(e.DL_Game->findText("Namco - Pac-Man (Namco)") >= 0);
            // findText() compares whole texts by default, so the renamed entry does not count as a
            // match for the old one.
            QCOMPARE(e.DL_Game->findText("Namco - Pac-Man"), -1);
        }
        const int reads = GameChoices::reads();
        {
            PcbDlg f(0);
            QCOMPARE(countGames(f), 10);
        }
        QCOMPARE(GameChoices::reads(), reads);
    }

    // Only a window that wrote makes the editor read the games again: the Games and the
    // Manufacturers windows opened, searched in, an edit begun and abandoned, and closed,
    // leave the shared list as it was read.
    void lookingAtTheListsKeepsTheSharedList()
    {
        TestDatabase db;
        someGames();
        {
            PcbDlg a(0);
            QCOMPARE(countGames(a), 6);
        }
        // Taken after the first opening, whose own reading is not what this test measures.
        const int reads = GameChoices::reads();
        {
            GameDlg games;
            QVERIFY(showActive(games));
            QTest::keyClicks(games.ES_Search, "pac");
            QCOMPARE(games.TAB_game->rowCount(), 3);
            QTest::mouseClick(games.BTN_Close, Qt::LeftButton);
        }
        {
            MakerDlg makers;
            QVERIFY(showActive(makers));
            contextMenu(*makers.TAB_maker, 0, "Edit");
            auto* name = qobject_cast<QLineEdit*>(makers.TAB_maker->editor(0));
            QVERIFY(name);
            // The text is changed but Return is never pressed, so closing the window abandons the
            // edit.
            name->setText("Midway Games");
            QTest::mouseClick(makers.BTN_Close, Qt::LeftButton);
        }
        {
            PcbDlg b(0);
            QCOMPARE(countGames(b), 6);
            QVERIFY(b.DL_Game->findText("Midway - Ms. Pac-Man") >= 0);
        }
        QCOMPARE(GameChoices::reads(), reads);

        // A maker renamed there is in the editor's choices at its next opening.
        {
            MakerDlg makers;
            QVERIFY(showActive(makers));
            // The row is looked up by its text, so the test does not depend on how the makers are
            // sorted.
            const int taito = int(column(*makers.TAB_maker, 0).indexOf("Taito"));
            QVERIFY(taito >= 0);
            contextMenu(*makers.TAB_maker, taito, "Edit");
            auto* name = qobject_cast<QLineEdit*>(makers.TAB_maker->editor(0));
            QVERIFY(name);
            name->selectAll();
            QTest::keyClicks(name, "Taito Corporation");
            QTest::keyClick(name, Qt::Key_Return);
            QTest::mouseClick(makers.BTN_Close, Qt::LeftButton);
        }
        {
            PcbDlg c(0);
            QVERIFY(c.DL_Game->findText("Taito Corporation - Élévator Action") >= 0);
            QCOMPARE(c.DL_Game->findText("Taito - Élévator Action"), -1);
        }
        // The maker's name is part of each choice's text, so the rename costs exactly one new
        // reading.
        QCOMPARE(GameChoices::reads(), reads + 1);
    }

    // The counterpart of the editors opened with 0 above: a board that has a game must open with
    // that game's ID and text already chosen.
    void editorOfABoardShowsItsStoredGame()
    {
        TestDatabase db;
        const Games g = someGames();
        const qint64 board = Fixture::board(g.climber, 1, 1, "CC-1");
        std::unique_ptr<PcbDlg> dlg = Fixture::openEditor(board);
        QVERIFY(dlg);
        QCOMPARE(dlg->DL_Game->value().toLongLong(), g.climber);
        QCOMPARE(dlg->DL_Game->currentText(), QString("Nichibutsu - Crazy Climber"));
    }
};

QTEST_MAIN(TestGameNarrowing)
#include "test_game_narrowing.moc"
