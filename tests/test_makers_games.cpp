/*
 * Drives the manufacturer and game list windows as a user would, with context menus, clicks and
 * keys, then compares the table on screen with the rows in the database. init() gives each test a
 * fresh database, an empty name cache and a clock that reads m_now, so cache ageing can be tested
 * without waiting; cleanup() undoes this. Messages are checked through the prompt records, and
 * answers to questions are scripted before the action that asks. Commits by Enter, by moving to
 * another row and by closing the window are tested apart because they leave the table in different
 * states.
 */
#include "app/VESK.h"
#include "db/LookupMAKERIDMAKER_NAME.h"
#include "lists/GameDlg.h"
#include "lists/MakerDlg.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"
#include "ui/RunModal.h"
#include "ui/SqlArray.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

const QString kExists = "Entry can't be added as it already exists in the database.";
const QString kInUse = "Entry can't be deleted, at least one record is using it.";
const QString kConfirm = "Do you really want to delete the selected record ?";

// Returns the displayed texts in row order, so one comparison with an expected list checks
// contents and sorting together.
QStringList column(const SqlArray& t, int c)
{
    QStringList texts;
    for (int r = 0; r < t.rowCount(); ++r)
        texts << t.text(r, c);
    return texts;
}

// Works for both windows because the name is the last column: column 0 for manufacturers, column 1
// for games, where column 0 holds the manufacturer. The result is null when that column has no
// open line edit.
QLineEdit* nameEditor(SqlArray& t)
{
    return qobject_cast<QLineEdit*>(t.editor(t.columnCount() - 1));
}

// Pastes a text into the open name editor (Ctrl+V) and presses Enter.
void pasteName(SqlArray& t, const QString& name)
{
    QLineEdit* e = nameEditor(t);
    // QVERIFY returns from the function it stands in, so a failure here ends only this helper and
    // the calling test runs on.
    QVERIFY(e);
    // Going through the clipboard exercises the editor's own paste, which setText() would bypass;
    // namesOfAnyLength() depends on that.
    QGuiApplication::clipboard()->setText(name);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Return);
}

// Types a name into the open name editor and presses Enter.
void typeName(SqlArray& t, const QString& name)
{
    QLineEdit* e = nameEditor(t);
    QVERIFY(e);
    // The text goes in at the cursor and does not replace what is there, so callers that rename
    // clear the editor first.
    QTest::keyClicks(e, name);
    QTest::keyClick(e, Qt::Key_Return);
}

// Row -1 stands for no row, so this also works on an empty list. An empty name types nothing and
// just presses Enter.
void addMaker(MakerDlg& d, const QString& name)
{
    contextMenu(*d.TAB_maker, -1, "Add");
    typeName(*d.TAB_maker, name);
}

// Runs the window from its main-menu entry; `work` drives it like a user. Returns the run's result.
template <class Dlg> int runFromMenu(const QString& entry, std::function<void(Dlg&)> work)
{
    VESK main;
    // Tells the outcomes apart: -1 if the dialog never finished, -2 if the menu has no such entry,
    // otherwise the code the dialog finished with, such as 999 from the close button.
    int result = -1;
    pushModalHandler([&](QDialog& d) {
        auto* dlg = qobject_cast<Dlg*>(&d);
        QVERIFY(dlg);
        QVERIFY(showActive(*dlg));
        // Connected before the work starts, because the work itself closes the dialog and the
        // signal would otherwise be missed.
        QObject::connect(dlg, &QDialog::finished, [&](int r) { result = r; });
        work(*dlg);
    });
    QAction* action = main.menuAction(entry);
    if (!action)
        return -2;
    action->trigger();
    return result;
}

} // namespace

class TestMakersGames : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The database comes first, since the dialogs and the lookup read from it. cleanup() has
        // already released the previous one, so two never exist side by side.
        m_db = std::make_unique<TestDatabase>();
        clearMenuHandlers();
        // The cache is shared by all tests in the process; without the reset, names and read
        // counts from an earlier test could show up in the next.
        LookupMAKERIDMAKER_NAME::resetCache();
        m_now = QDateTime(QDate(2012, 3, 7), QTime(20, 0));
        // The lambda reads m_now at each call, so a test moves time forward just by assigning to
        // m_now.
        LookupMAKERIDMAKER_NAME::setClock([this] { return m_now; });
    }
    void cleanup()
    {
        // The installed clock captures this, so it is replaced before the test object can go away.
        LookupMAKERIDMAKER_NAME::setClock({});
        LookupMAKERIDMAKER_NAME::resetCache();
        m_db.reset();
    }

    // --- manufacturers -----------------------------------------------------------

    void makersWindowFromTheMenu()
    {
        // Inserted out of alphabetical order, so the list check below proves sorting by name and
        // the final query by ID proves that nothing was rewritten.
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Konami'), ('Capcom'), ('Irem')"));
        const int result = runFromMenu<MakerDlg>("Manufacturers", [](MakerDlg& d) {
            QCOMPARE(d.windowTitle(), QString("Manufacturers list"));
            // Header sections count one higher than SqlArray columns: section 1 here is the same
            // column that column() reads as 0.
            QCOMPARE(d.TAB_maker->model()->headerData(1, Qt::Horizontal).toString(), QString("NAME"));
            QCOMPARE(column(*d.TAB_maker, 0), (QStringList{"Capcom", "Irem", "Konami"}));
            QCOMPARE(d.TAB_maker->currentRow(), 0);
            // With an empty entry name the menu is only listed, not used, but opening it on row 1
            // still makes that row current.
            QCOMPARE(contextMenu(*d.TAB_maker, 1, ""), (QStringList{"Add", "Edit", "Remove"}));
            QCOMPARE(d.TAB_maker->currentRow(), 1);
            // The close button abandons an open edit.
            contextMenu(*d.TAB_maker, 1, "Edit");
            nameEditor(*d.TAB_maker)->setText("Irem Corp.");
            QTest::mouseClick(d.BTN_Close, Qt::LeftButton);
        });
        QCOMPARE(result, 999);
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER order by ID"),
                 (QStringList{"Konami", "Capcom", "Irem"}));
    }

    void emptyListAddsAndRefusesExactDuplicates()
    {
        MakerDlg d;
        QVERIFY(showActive(d));
        QCOMPARE(d.TAB_maker->rowCount(), 0);
        // Without a row to act on, Edit opens no editor and Remove asks nothing.
        contextMenu(*d.TAB_maker, -1, "Edit");
        QVERIFY(!d.TAB_maker->isEditing());
        contextMenu(*d.TAB_maker, -1, "Remove");
        QVERIFY(Prompt::history().isEmpty());

        addMaker(d, "SNK");
        addMaker(d, "Data East");
        addMaker(d, "Taito's; \"Qix\"");
        QCOMPARE(column(*d.TAB_maker, 0), (QStringList{"Data East", "SNK", "Taito's; \"Qix\""}));
        // Each Enter reads the list again and leaves the first row current, not the one just
        // added.
        QCOMPARE(d.TAB_maker->currentRow(), 0);
        addMaker(d, "SNK");
        QCOMPARE(shownInformation(), QStringList{kExists});
        QCOMPARE(d.TAB_maker->rowCount(), 3);
        // Letter case makes a different name.
        addMaker(d, "snk");
        // The order is by character code, so the lower-case "snk" comes after "Taito", whose first
        // letter is a capital.
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER order by MAKER_NAME"),
                 (QStringList{"Data East", "SNK", "Taito's; \"Qix\"", "snk"}));
        QCOMPARE(shownInformation().size(), 1);
    }

    // An empty name is stored as NULL, and two of them may stand side by side without the
    // duplicate message. NULLs sort before any text, so both appear above "Atari".
    void emptyNamesAreNullAndNeverDuplicates()
    {
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Atari')"));
        MakerDlg d;
        QVERIFY(showActive(d));
        addMaker(d, "");
        addMaker(d, "");
        QVERIFY(shownInformation().isEmpty());
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER order by MAKER_NAME"),
                 (QStringList{"<null>", "<null>", "Atari"}));
        QCOMPARE(column(*d.TAB_maker, 0), (QStringList{"", "", "Atari"}));
    }

    void enterOnAnUnchangedRowFindsItself()
    {
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Sega'), ('Namco')"));
        MakerDlg d;
        QVERIFY(showActive(d));
        // The first click makes the row current and the second opens its editor. Column 1 is the
        // view's number for the name column.
        clickCell(*d.TAB_maker, 1, 1);
        clickCell(*d.TAB_maker, 1, 1);
        QVERIFY(d.TAB_maker->isEditing());
        QTest::keyClick(nameEditor(*d.TAB_maker), Qt::Key_Return);
        // The duplicate check does not leave out the row being edited, so pressing Enter on an
        // unchanged "Sega" finds "Sega" itself and reports it.
        QCOMPARE(shownInformation(), QStringList{kExists});
        QCOMPARE(column(*d.TAB_maker, 0), (QStringList{"Namco", "Sega"}));

        // A rename moves the row to its place in name order; the first row is current.
        contextMenu(*d.TAB_maker, 1, "Edit");
        // Without this, "Irem" would be typed into the existing "Sega" instead of replacing it.
        nameEditor(*d.TAB_maker)->clear();
        typeName(*d.TAB_maker, "Irem");
        QCOMPARE(column(*d.TAB_maker, 0), (QStringList{"Irem", "Namco"}));
        QCOMPARE(d.TAB_maker->currentRow(), 0);
        QCOMPARE(sqlValue("select count(*) from MAKER where MAKER_NAME = 'Sega'"), QVariant(0));
    }

    // Moving away from the row stores it, and runs the same duplicate check.
    void movingAwayChecksDuplicatesToo()
    {
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Capcom'), ('Konami')"));
        MakerDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_maker, -1, "Add");
        QTest::keyClicks(nameEditor(*d.TAB_maker), "Konami");
        // No Enter is pressed; the click on another row is what commits. The refused new row
        // disappears, leaving two rows with the clicked one current.
        clickCell(*d.TAB_maker, 0, 1);
        QCOMPARE(shownInformation(), QStringList{kExists});
        QCOMPARE(d.TAB_maker->rowCount(), 2);
        QCOMPARE(d.TAB_maker->currentRow(), 0);

        // The same check on an existing row: renaming "Capcom" to "Konami" is refused with a
        // second message, and the database keeps both old names.
        contextMenu(*d.TAB_maker, 0, "Edit");
        nameEditor(*d.TAB_maker)->setText("Konami");
        clickCell(*d.TAB_maker, 1, 1);
        QCOMPARE(shownInformation().size(), 2);
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER order by ID"), (QStringList{"Capcom", "Konami"}));

        contextMenu(*d.TAB_maker, 0, "Add");
        QTest::keyClicks(nameEditor(*d.TAB_maker), "Jaleco");
        // This name is free, so the move stores it silently and the message count stays at two.
        clickCell(*d.TAB_maker, 1, 1);
        QCOMPARE(shownInformation().size(), 2);
        QCOMPARE(sqlValue("select count(*) from MAKER where MAKER_NAME = 'Jaleco'"), QVariant(1));
        // Moving the cursor does not read the list again.
        QCOMPARE(column(*d.TAB_maker, 0), (QStringList{"Capcom", "Konami", "Jaleco"}));
    }

    void closingFromTheTitleBarCommitsFirst()
    {
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Capcom')"));
        {
            MakerDlg d;
            QVERIFY(showActive(d));
            contextMenu(*d.TAB_maker, 0, "Add");
            QTest::keyClicks(nameEditor(*d.TAB_maker), "Cave");
            // Unlike the close button, which drops an open edit, closing from the title bar stores
            // the new name and finishes with result 1.
            QVERIFY(d.close());
            QCOMPARE(d.result(), 1);
            QCOMPARE(sqlValue("select count(*) from MAKER where MAKER_NAME = 'Cave'"), QVariant(1));
        }
        // The trigger makes each insert fail with a known text, which must appear below the
        // dialog's own first line in the warning.
        QVERIFY(sqlExec(
            "create trigger NO_MAKER before insert on MAKER begin select raise(abort, 'disk full'); end"));
        MakerDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_maker, 0, "Add");
        QTest::keyClicks(nameEditor(*d.TAB_maker), "Toaplan");
        // A failed commit vetoes the close: the window stays open and the new row stays in edit,
        // so the typed name is not lost.
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        QCOMPARE(shownWarnings(), QStringList{"Can't insert record.\ndisk full"});
        QVERIFY(d.TAB_maker->isEditingNewRow());
    }

    void refusedInsertAfterEnterShowsTheErrorAndRereads()
    {
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Capcom')"));
        QVERIFY(sqlExec(
            "create trigger NO_MAKER before insert on MAKER begin select raise(abort, 'read only'); end"));
        MakerDlg d;
        QVERIFY(showActive(d));
        addMaker(d, "Midway");
        QCOMPARE(shownWarnings(), QStringList{"Can't insert record.\nread only"});
        // After Enter a failed insert ends the edit and the reread drops the new row, in contrast
        // to a failed close, which keeps it open.
        QVERIFY(!d.TAB_maker->isEditing());
        QCOMPARE(column(*d.TAB_maker, 0), QStringList{"Capcom"});
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER"), QStringList{"Capcom"});
    }

    // Supplies the rows for the test of the same name. The second column is how many of the two
    // manufacturers remain: 1 after OK, 2 after Cancel.
    void removalIsRefusedWhileAGameUsesTheMaker_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("OK") << int(Prompt::Answer::Ok) << 1;
        QTest::newRow("Cancel") << int(Prompt::Answer::Cancel) << 2;
    }
    void removalIsRefusedWhileAGameUsesTheMaker()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Capcom'), (2, 'Konami')"));
        // The game refers to maker 2, "Konami", which is row 1 in name order and therefore the row
        // removed below.
        QVERIFY(sqlExec("insert into GAME (ID, MAKER_ID, GAME_NAME) values (10, 2, 'Gradius')"));
        MakerDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_maker, 1, "Remove");
        // The refusal is the only text shown, so the use check runs before any confirmation is
        // asked.
        QCOMPARE(Prompt::shownTexts(), QStringList{kInUse});
        QCOMPARE(sqlValue("select count(*) from MAKER"), QVariant(2));
        QCOMPARE(sqlValue("select count(*) from GAME"), QVariant(1));

        QVERIFY(sqlExec("delete from GAME"));
        // Drops the refusal from the record, so the next check sees only the confirmation.
        Prompt::clearHistory();
        Prompt::scriptAnswers({Prompt::Answer(answer)});
        contextMenu(*d.TAB_maker, 1, "Remove");
        QCOMPARE(shownQuestions(), QStringList{kConfirm});
        QCOMPARE(sqlValue("select count(*) from MAKER"), QVariant(left));
        QCOMPARE(d.TAB_maker->rowCount(), left);
    }

    void quotesSemicolonsAndLineBreaksStayIntact()
    {
        // The name is bound as a parameter, so its semicolon and line break never become part of
        // the SQL text.
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values (?)", {"Nihon Bussan;\nNichibutsu"}));
        MakerDlg d;
        QVERIFY(showActive(d));
        QCOMPARE(column(*d.TAB_maker, 0), QStringList{"Nihon Bussan;\nNichibutsu"});
        contextMenu(*d.TAB_maker, 0, "Add");
        // setText() puts in the quotes and the line break as they are, so that Enter is the only
        // key pressed and serves purely as the commit.
        nameEditor(*d.TAB_maker)->setText("Williams' \"Electronics\";\nChicago");
        QTest::keyClick(nameEditor(*d.TAB_maker), Qt::Key_Return);
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER order by ID"),
                 (QStringList{"Nihon Bussan;\nNichibutsu", "Williams' \"Electronics\";\nChicago"}));
        QCOMPARE(column(*d.TAB_maker, 0),
                 (QStringList{"Nihon Bussan;\nNichibutsu", "Williams' \"Electronics\";\nChicago"}));
    }

    void escapeAbandonsTheName()
    {
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Capcom')"));
        MakerDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_maker, 0, "Edit");
        nameEditor(*d.TAB_maker)->setText("Kapkom");
        QTest::keyClick(nameEditor(*d.TAB_maker), Qt::Key_Escape);
        // Escape normally rejects a QDialog; while a name is being edited it must end only the
        // edit and leave the window open.
        QVERIFY(d.isVisible());
        QVERIFY(!d.TAB_maker->isEditing());
        QCOMPARE(column(*d.TAB_maker, 0), QStringList{"Capcom"});
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER"), QStringList{"Capcom"});
    }

    // --- games -------------------------------------------------------------------

    void gamesWindowShowsMakerNamesSortedByGame()
    {
        QVERIFY(
            sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Konami'), (2, 'Capcom'), (3, 'Irem')"));
        // Capcom has two games and the last game has no manufacturer, which the cache count and
        // the empty cell below rely on. The doubled quote is SQL's way of writing one apostrophe.
        QVERIFY(sqlExec(
            "insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Gradius'), (2, '1942'), (3, 'R-Type'), "
            "(2, 'Ghosts''n Goblins'), (NULL, 'Unknown; bootleg\nset')"));
        const int result = runFromMenu<GameDlg>("Games", [](GameDlg& d) {
            SqlArray& t = *d.TAB_game;
            QCOMPARE(d.windowTitle(), QString("Games list"));
            QCOMPARE(t.model()->headerData(1, Qt::Horizontal).toString(), QString("Manufacturer"));
            QCOMPARE(t.model()->headerData(2, Qt::Horizontal).toString(), QString("Game name"));
            QCOMPARE(column(t, 1),
                     (QStringList{"1942", "Ghosts'n Goblins", "Gradius", "R-Type", "Unknown; bootleg\nset"}));
            // Row for row with the names above: the order follows the game name, so the
            // manufacturers come out unsorted.
            QCOMPARE(column(t, 0), (QStringList{"Capcom", "Capcom", "Konami", "Irem", ""}));
            // The cell looks empty in either case; this shows that the missing manufacturer is a
            // real NULL and not an empty text.
            QVERIFY(t.value(4, 0).isNull());
            // The same column under two numberings: SqlArray column 1 is header section 2.
            QCOMPARE(t.sortColumn(), 1);
            QCOMPARE(t.horizontalHeader()->sortIndicatorSection(), 2);
            QCOMPARE(t.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
            // One query per manufacturer, none for the game without one.
            QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), 3);
            QCOMPARE(d.makers().size(), size_t(3));
            // The choices are sorted by name, so "Capcom" with ID 2 comes before "Konami" with ID
            // 1.
            QCOMPARE(d.makers()[0].second, QString("Capcom"));
            QCOMPARE(contextMenu(t, 0, ""), (QStringList{"Add", "Edit", "Remove"}));
            QTest::mouseClick(d.BTN_Close, Qt::LeftButton);
        });
        QCOMPARE(result, 999);
    }

    void addingGamesWithTheDuplicateCheck()
    {
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Konami'), (2, 'Capcom')"));
        GameDlg d;
        QVERIFY(showActive(d));
        SqlArray& t = *d.TAB_game;
        // The index is a position in the name-sorted list, not a database ID: 0 is Capcom (ID 2),
        // 1 is Konami (ID 1) and -1 leaves the manufacturer NULL.
        auto add = [&](int makerIndex, const QString& name) {
            contextMenu(t, -1, "Add");
            auto* makers = qobject_cast<QComboBox*>(t.editor(0));
            QVERIFY(makers);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(makers));
            // A new row starts with no manufacturer chosen, so -1 below really means untouched.
            QCOMPARE(makers->currentIndex(), -1);
            QCOMPARE(makers->count(), 2);
            makers->setCurrentIndex(makerIndex);
            typeName(t, name);
        };
        add(1, "Gradius");
        add(0, "Gradius");
        QVERIFY(shownInformation().isEmpty());
        // Only the full pair counts as a duplicate. "Gradius" under Capcom was accepted, but the
        // second one under Konami is refused.
        add(1, "Gradius");
        QCOMPARE(shownInformation(), QStringList{kExists});
        add(1, "gradius");
        // A NULL in either half exempts the pair from the check, so "Frogger" without a
        // manufacturer and Konami without a name can both be added twice. Of the nine adds, eight
        // are stored.
        add(-1, "Frogger");
        add(-1, "Frogger");
        add(-1, "");
        add(1, "");
        add(1, "");
        QCOMPARE(shownInformation().size(), 1);
        QCOMPARE(sqlRows("select MAKER_ID, GAME_NAME from GAME order by ID"),
                 (QStringList{"1|Gradius", "2|Gradius", "1|gradius", "<null>|Frogger", "<null>|Frogger",
                              "<null>|<null>", "1|<null>", "1|<null>"}));
        QCOMPARE(t.rowCount(), 8);
    }

    void enterInTheMakerListCommitsWithTheCheck()
    {
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Konami'), (2, 'Capcom')"));
        QVERIFY(
            sqlExec("insert into GAME (ID, MAKER_ID, GAME_NAME) values (5, 1, 'Contra'), (6, 2, 'Contra')"));
        GameDlg d;
        QVERIFY(showActive(d));
        SqlArray& t = *d.TAB_game;
        // Selected by key because both rows are named "Contra" and their order would be a guess.
        QVERIFY(t.setCurrentKey(5));
        contextMenu(t, t.currentRow(), "Edit");
        auto* makers = qobject_cast<QComboBox*>(t.editor(0));
        QCOMPARE(makers->currentText(), QString("Konami"));
        QCOMPARE(nameEditor(t)->text(), QString("Contra"));
        // The pair would become (2, 'Contra'), which game 6 already holds, so Enter is refused and
        // game 5 keeps manufacturer 1.
        makers->setCurrentIndex(0); // Capcom already has a Contra.
        QTest::keyClick(makers, Qt::Key_Return);
        QCOMPARE(shownInformation(), QStringList{kExists});
        QCOMPARE(sqlValue("select MAKER_ID from GAME where ID = 5"), QVariant(1));

        contextMenu(t, t.currentRow(), "Edit");
        // Enter is pressed in the manufacturer list although only the name was changed; it must
        // commit the whole row, not just its own column.
        nameEditor(t)->setText("Super Contra");
        QTest::keyClick(qobject_cast<QComboBox*>(t.editor(0)), Qt::Key_Return);
        QVERIFY(!t.isEditing());
        QCOMPARE(sqlValue("select GAME_NAME from GAME where ID = 5"), QVariant("Super Contra"));
        QCOMPARE(shownInformation().size(), 1);
    }

    void headingSortSurvivesTheRereadAfterEnter()
    {
        QVERIFY(
            sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Konami'), (2, 'Capcom'), (3, 'SNK')"));
        QVERIFY(sqlExec(
            "insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Gradius'), (2, '1942'), (3, 'Ikari')"));
        GameDlg d;
        QVERIFY(showActive(d));
        SqlArray& t = *d.TAB_game;
        // Sorting goes by the displayed name and not by the stored key: ascending gives Capcom
        // (2), Konami (1), SNK (3). A second click on the same heading reverses it.
        clickHeading(t, SqlArray::viewColumn(0));
        QCOMPARE(column(t, 0), (QStringList{"Capcom", "Konami", "SNK"}));
        clickHeading(t, SqlArray::viewColumn(0));
        QCOMPARE(column(t, 0), (QStringList{"SNK", "Konami", "Capcom"}));
        QCOMPARE(t.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        contextMenu(t, -1, "Add");
        qobject_cast<QComboBox*>(t.editor(0))->setCurrentIndex(1); // Konami
        typeName(t, "Contra");
        // Enter rereads the table, and the new Konami row lands next to the old one in the
        // descending order still in force.
        QCOMPARE(column(t, 0), (QStringList{"SNK", "Konami", "Konami", "Capcom"}));
        QCOMPARE(t.currentRow(), 0);
        // A game without a manufacturer sorts first when ascending.
        clickHeading(t, SqlArray::viewColumn(0));
        contextMenu(t, -1, "Add");
        typeName(t, "Pong");
        QCOMPARE(column(t, 0), (QStringList{"", "Capcom", "Konami", "Konami", "SNK"}));
    }

    void makerNamesComeFromTheCache()
    {
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Konami')"));
        // Maker 9 does not exist, so "Lost" shows an empty manufacturer. By game name the rows are
        // Contra, Gradius, Lost.
        QVERIFY(sqlExec(
            "insert into GAME (MAKER_ID, GAME_NAME) values (1, 'Gradius'), (1, 'Contra'), (9, 'Lost')"));
        GameDlg d;
        SqlArray& t = *d.TAB_game;
        QCOMPARE(column(t, 0), (QStringList{"Konami", "Konami", ""}));
        const int reads = LookupMAKERIDMAKER_NAME::databaseReads();
        QCOMPARE(column(t, 0), (QStringList{"Konami", "Konami", ""}));
        // The key without a manufacturer is looked up again at every format; Konami is not.
        QCOMPARE(LookupMAKERIDMAKER_NAME::databaseReads(), reads + 1);
        // Changed behind the cache's back: a new query still shows the old name, because the game
        // rows are reread but the manufacturer's name is not.
        QVERIFY(sqlExec("update MAKER set MAKER_NAME = 'Konami Industry' where ID = 1"));
        t.query();
        QCOMPARE(t.text(0, 0), QString("Konami"));
        // Moves the clock beyond the age the cache accepts, so the next query fetches the new
        // name.
        m_now = m_now.addSecs(601);
        t.query();
        QCOMPARE(t.text(0, 0), QString("Konami Industry"));
    }

    // The name editors take texts of any length: nothing is cut at a line edit's 32767,
    // neither a pasted name nor one added to an existing long name.
    void namesOfAnyLength()
    {
        // 39990 letters plus ten digits make 40000 characters, well over 32767. The digits at the
        // end reveal any cut.
        const QString name = QString(39990, QChar('N')) + "0123456789";
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Konami')"));
        {
            MakerDlg d;
            QVERIFY(showActive(d));
            contextMenu(*d.TAB_maker, -1, "Add");
            pasteName(*d.TAB_maker, name);
            QCOMPARE(sqlValue("select MAKER_NAME from MAKER where ID = 2").toString(), name);
            // "Konami" sorts before the run of N, so the new name is in row 1.
            QCOMPARE(d.TAB_maker->text(1, 0), name);
            // Appending to the stored name: the editor holds it whole and takes more.
            contextMenu(*d.TAB_maker, 1, "Edit");
            QLineEdit* e = nameEditor(*d.TAB_maker);
            QCOMPARE(e->text(), name);
            // Moves to the end and clears any selection, so the next key appends instead of
            // replacing the name.
            QTest::keyClick(e, Qt::Key_End);
            QTest::keyClicks(e, "!");
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(sqlValue("select MAKER_NAME from MAKER where ID = 2").toString(), name + "!");
        }
        GameDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_game, -1, "Add");
        qobject_cast<QComboBox*>(d.TAB_game->editor(0))->setCurrentIndex(0);
        pasteName(*d.TAB_game, name);
        // Length and last ten characters together show that nothing was cut, without printing
        // 40000 characters on failure.
        QCOMPARE(sqlRows("select MAKER_ID, length(GAME_NAME), substr(GAME_NAME, -10) from GAME"),
                 QStringList{"1|40000|0123456789"});
    }

    void removalIsRefusedWhileABoardUsesTheGame()
    {
        QVERIFY(sqlExec("insert into MAKER (ID, MAKER_NAME) values (1, 'Irem')"));
        QVERIFY(sqlExec(
            "insert into GAME (ID, MAKER_ID, GAME_NAME) values (3, 1, 'R-Type'), (4, 1, 'Kung-Fu Master')"));
        // The board uses game 3, "R-Type", so removing that game must be refused before any
        // question is asked.
        QVERIFY(sqlExec("insert into PCB (ID, GAME_ID) values (100, 3)"));
        GameDlg d;
        QVERIFY(showActive(d));
        SqlArray& t = *d.TAB_game;
        QVERIFY(t.setCurrentKey(3));
        contextMenu(t, t.currentRow(), "Remove");
        QCOMPARE(Prompt::shownTexts(), QStringList{kInUse});
        QCOMPARE(sqlValue("select count(*) from GAME"), QVariant(2));

        QVERIFY(sqlExec("delete from PCB"));
        Prompt::clearHistory();
        // The answers are used in order: the first Remove is cancelled and keeps both games, the
        // second is confirmed and deletes "R-Type".
        Prompt::scriptAnswers({Prompt::Answer::Cancel, Prompt::Answer::Ok});
        contextMenu(t, t.currentRow(), "Remove");
        QCOMPARE(sqlValue("select count(*) from GAME"), QVariant(2));
        contextMenu(t, t.currentRow(), "Remove");
        QCOMPARE(shownQuestions(), (QStringList{kConfirm, kConfirm}));
        QCOMPARE(sqlRows("select GAME_NAME from GAME"), QStringList{"Kung-Fu Master"});
        QCOMPARE(t.rowCount(), 1);
    }

    void refusedGameUpdateKeepsTheTable()
    {
        QVERIFY(sqlExec("insert into GAME (ID, GAME_NAME) values (1, 'Galaxian')"));
        // Blocks only updates, so the row can still be read and edited until Enter tries to store
        // it.
        QVERIFY(
            sqlExec("create trigger NO_GAME before update on GAME begin select raise(abort, 'locked'); end"));
        GameDlg d;
        QVERIFY(showActive(d));
        contextMenu(*d.TAB_game, 0, "Edit");
        nameEditor(*d.TAB_game)->setText("Galaga");
        QTest::keyClick(nameEditor(*d.TAB_game), Qt::Key_Return);
        QCOMPARE(shownWarnings(), QStringList{"Can't update record.\nlocked"});
        QCOMPARE(sqlRows("select GAME_NAME from GAME"), QStringList{"Galaxian"});
        // The table goes back to the stored name after the refusal, so the rejected "Galaga" does
        // not linger on screen.
        QCOMPARE(column(*d.TAB_game, 1), QStringList{"Galaxian"});
    }

private:
    // Held by pointer so that init() and cleanup() can create and destroy it around each test,
    // while the test object itself lives through all of them.
    std::unique_ptr<TestDatabase> m_db;
    // The time the lookup cache sees. It stands still unless a test changes it, so names do not
    // age during a test by accident.
    QDateTime m_now;
};

QTEST_MAIN(TestMakersGames)
#include "test_makers_games.moc"
