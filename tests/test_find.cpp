/*
 * Exercises the search from the typed text to the rows of the window, on a small collection of two
 * boards that init builds anew for each test. FindQuery cuts the text into words,
 * FindIndex::search turns them into board IDs, and FindIndex::found reads the boards and the
 * places that matched; FindDlg and FindModel show the same in a table. The index is a file of its
 * own, find.db, beside the database, and many tests watch rebuildCount to tell an index kept in
 * step from one made anew. Tests that act as a restart call FindIndex::finish, close the database,
 * change a file, open the database again and bring the index in step.
 */
#include "app/Startup.h"
#include "app/Translations.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "find/FindDlg.h"
#include "find/FindModel.h"
#include "find/core/FindIndex.h"
#include "find/core/FindQuery.h"
#include "pcb/PcbDlg.h"
#include "pcb/core/BoardList.h"
#include "support/BoardFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/ColumnMap.h"
#include "ui/IntField.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sqlite3.h>

namespace {

// The tags of the boards found for `typed`, as the window's search finds them.
QStringList found(const QString& typed, QString* error = nullptr)
{
    QString why;
    const QStringList words = FindQuery::words(typed);
    const std::vector<qint64> ids = FindIndex::search(words, &why);
    // The caller's text is replaced on every call, so a message left by an earlier search can't be
    // taken for this one's.
    if (error)
        *error = why;
    QStringList tags;
    for (const FindIndex::Found& f : FindIndex::found(ids, words))
        tags << f.board.tag;
    // Sorted, so that callers can compare the tags without depending on the order of the results.
    tags.sort();
    return tags;
}

// Asks for the one board by its ID without running the search first, and gives an empty list when
// that board is not returned.
std::vector<FindIndex::Match> matches(qint64 id, const QString& typed)
{
    const std::vector<FindIndex::Found> f = FindIndex::found({id}, FindQuery::words(typed));
    return f.empty() ? std::vector<FindIndex::Match>() : f.front().matches;
}

// The names come in the order of the matches, one for each match, so a comparison with a whole
// list also shows that no further place matched.
QStringList places(qint64 id, const QString& typed)
{
    QStringList out;
    for (const FindIndex::Match& m : matches(id, typed))
        out << FindIndex::placeName(m.place);
    return out;
}

// Runs statements on VESK.db through a connection of the sqlite3 library of its
// own, as another program would.
bool behindTheBack(const QString& path, const QStringList& statements)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        // SQLite may hand out a connection even when opening fails, so it is closed on this path
        // too.
        sqlite3_close(db);
        return false;
    }
    bool ok = true;
    // One text may hold several statements, as sqlite3_exec runs them one after another. After the
    // first failure the remaining texts are skipped, but what was already carried out is not taken
    // back.
    for (const QString& s : statements)
        ok = ok && sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QStringList shownRow(FindDlg& dlg, int row)
{
    QStringList cells;
    for (int c = 0; c < FindModel::ColumnCount; ++c)
        cells << dlg.model()->index(row, c).data().toString();
    return cells;
}

} // namespace

// The tests share no data: init and cleanup run around each of them, and around each row of a
// data-driven one, so a test may rename, delete or damage whatever it likes.
class TestFind : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        // The labels get the category numbers 1, 2 and 3 that the fault sets below use:
        // "1:1;2:0;3:0;" marks Sound alone.
        Fixture::faults({"Sound", "Graphics", "Controls"});
        QVERIFY(sqlExec("insert into PCB_TYPE (ID, LABEL) values (10, 'Prototype'), (11, 'Bootleg')"));
        // The colours are numbers with red in the lowest byte: 255 is red ink, and 65535
        // (0x00FFFF) is yellow paper, red and green without blue. Two tests below compare the
        // rows' colours with these.
        QVERIFY(sqlExec(
            "insert into PCB_STATE (ID, LABEL, INK, PAPER) values (10, 'Awaiting parts', 255, 65535), "
            "(11, 'Dead', -1, -1)"));
        const qint64 nichi = Fixture::maker("Nichibutsu");
        const qint64 namco = Fixture::maker("Namco");
        const qint64 terra = Fixture::game(nichi, "Terra Cresta");
        const qint64 galaga = Fixture::game(namco, "Galaga");
        const qint64 attic = Fixture::location("Attic shelf");
        const qint64 kaneko = Fixture::pinout("Kaneko", "56");
        const qint64 yahoo = Fixture::origin("Yahoo auction");
        // The origin now has two different texts, its label and its name, so that a search can
        // show both of them are indexed.
        QVERIFY(sqlExec("update ORIGIN set NAME = 'Japan' where ID = ?", {yahoo}));
        // The first fault set holds the faults now and the second those on arrival. They mark
        // different categories, Sound and Graphics, so a mix-up of the two would show.
        m_terra = Fixture::board(terra, 10, 10, "TC-7731", "1:1;2:0;3:0;", "1:0;2:1;3:0;", attic);
        QVERIFY(sqlExec(
            "update PCB set ORIGIN_ID = ?, PINOUT_ID = ?, ROM_NAME = 'cresta01', SECTION = 'program', "
            "CRC_32 = '8c2f1a3d', FLUKE_SIG = 'F00D' where ID = ?",
            {yahoo, kaneko, m_terra}));
        Fixture::entry(m_terra, 0, "2012-03-07 10:00:00", "Replaced the Z80 CPU");
        Fixture::entry(m_terra, 1, "2012-03-08 10:00:00", "Réglé le défaut de l'écran", "1");
        Fixture::picture(m_terra, "Solder side");
        m_galaga = Fixture::board(galaga, 11, 11, "GA-01", "1:0;2:0;3:1;", "1:0;2:0;3:1;");
        QVERIFY(FindIndex::makeInStep());
        // Taken after the index was first made, so that a test can compare with it and count just
        // the rebuilds it caused itself.
        m_rebuilds = FindIndex::rebuildCount();
    }

    void cleanup()
    {
        // The index is closed before the database's folder goes, since find.db lies in that
        // folder.
        FindIndex::close();
        m_db.reset();
    }

    void eachKindOfTextIsFound()
    {
        // Each word occurs in the Terra Cresta board alone, and a few are typed in another case
        // than they are stored in, so a hit names both the right board and the right place.
        const std::pair<const char*, const char*> cases[] = {
            {"Nichibutsu", "Maker"},  {"Cresta", "Game"},      {"Prototype", "Type"},
            {"awaiting", "State"},    {"TC-7731", "Tag"},      {"Attic", "Location"},
            {"Yahoo", "Origin"},      {"Japan", "Origin"},     {"Kaneko", "Pinout"},
            {"cresta01", "ROM name"}, {"program", "Section"},  {"8C2F1A3D", "CRC-32"},
            {"f00d", "Signature"},    {"Sound", "Faults now"}, {"Graphics", "Faults on arrival"},
            {"Z80", "Log"},           {"Solder", "Picture"},
        };
        for (const auto& [word, place] : cases) {
            QVERIFY2(found(word) == QStringList{"TC-7731"}, word);
            // The place need not be the only one: "Cresta" matches the game and also begins the
            // ROM name "cresta01".
            QVERIFY2(places(m_terra, word).contains(place), qPrintable(places(m_terra, word).join(",")));
            // The word is shown with text around it.
            const std::vector<FindIndex::Match> m = matches(m_terra, word);
            QVERIFY2(!m.empty() && m.front().text.contains(FindIndex::kMatchStart), word);
        }
    }

    void everyWordIsRequired()
    {
        // The three words come from three different texts, the game's name, a fault and the log: a
        // board has to hold all of them, but not in one place.
        QCOMPARE(found("terra sound z80"), QStringList{"TC-7731"});
        QCOMPARE(found("terra galaga"), QStringList{});
        QCOMPARE(found("controls"), QStringList{"GA-01"});
        // Category names come from the fault set: Galaga's current set marks only Controls.
        QCOMPARE(found("galaga sound"), QStringList{});
        // Words begin words: a start of a word is enough, a middle is not.
        QCOMPARE(found("cres"), QStringList{"TC-7731"});
        QCOMPARE(found("resta"), QStringList{});
        QCOMPARE(found(""), QStringList{});
        QCOMPARE(found("   "), QStringList{});
        // Put into the storage of an earlier search's boards, only this one's are given.
        const std::vector<qint64> galaga = FindIndex::search({"galaga"});
        QCOMPARE(galaga.size(), size_t(1));
        // The last argument hands over a list that still holds three IDs, 99 among them. For
        // "galaga" just that board may remain, and for a query that finds nothing, or has no
        // words, the list must come back empty.
        for (const auto& [typed, boards] : {std::pair{"galaga", galaga}, {"terra galaga", {}}, {"", {}}})
            QVERIFY2(FindIndex::search(FindQuery::words(typed), nullptr, nullptr, 0,
                                       {m_terra, galaga[0], 99}) == boards,
                     typed);
    }

    void caseAndAccentsDoNotMatter()
    {
        // Case and accents are dropped on both sides: "REGLE" finds the stored "Réglé", and
        // "Téřrá" finds "Terra". "ecran" is found within "l'écran" because the apostrophe ends a
        // word, so the search for word starts reaches it.
        for (const char* typed : {"REGLE DEFAUT", "réglé", "ÉCRAN", "ecran", "nIcHiBuTsU", "Téřrá"})
            QVERIFY2(found(QString::fromUtf8(typed)) == QStringList{"TC-7731"}, typed);
    }

    void ownWritesAreFoundAtOnce()
    {
        // A log entry written while the index is open, as the editor's tree writes it.
        Fixture::entry(m_galaga, 0, "2013-01-01 10:00:00", "Starfield flickers, swapped the 2114 RAM");
        QCOMPARE(found("starfield"), QStringList{"GA-01"});
        // The number stands in the log entry alone, so Log must be the only place given.
        QCOMPARE(places(m_galaga, "2114"), QStringList{"Log"});

        struct Change
        {
            const char* statement;
            const char* gone;
            const char* word;
            QStringList tags;
        };
        // The order matters, as the statements build on each other: GA-01 is the expected tag
        // until the row that renames it, and the last row looks for the "component" that the
        // picture was relabelled to before.
        const Change changes[] = {
            {"update GAME set GAME_NAME = 'Galaxian' where GAME_NAME = 'Galaga'",
             "galaga",
             "galaxian",
             {"GA-01"}},
            {"update MAKER set MAKER_NAME = 'Nihon Bussan' where MAKER_NAME = 'Nichibutsu'",
             "nichibutsu",
             "bussan",
             {"TC-7731"}},
            {"update PCB_FAULT set LABEL = 'Audio' where LABEL = 'Sound'", "sound", "audio", {"TC-7731"}},
            {"update PCB_STATE set LABEL = 'Repaired' where ID = 10", "awaiting", "repaired", {"TC-7731"}},
            {"update LOCATION set LABEL = 'Garage' where LABEL = 'Attic shelf'",
             "attic",
             "garage",
             {"TC-7731"}},
            {"update PICTURE set LABEL = 'Component side'", "solder", "component", {"TC-7731"}},
            {"update PCB set TAG = 'NEW-TAG' where TAG = 'GA-01'", "GA-01", "new-tag", {"NEW-TAG"}},
            // Without a condition SQLite would empty the table without a word to anyone.
            {"delete from PCB_ACTION", "z80", "cresta", {"TC-7731"}},
            {"delete from PICTURE", "component", "cresta", {"TC-7731"}},
        };
        for (const Change& c : changes) {
            QVERIFY2(sqlExec(c.statement), c.statement);
            // Both sides are checked: the old text must be gone from the index, and the new one,
            // or for the deletions another text of the same board, must find the right tags.
            QVERIFY2(found(c.gone).isEmpty(), c.statement);
            QVERIFY2(found(c.word) == c.tags, c.statement);
        }
        QString error;
        QVERIFY(BoardList::removeBoard(m_terra, &error));
        QCOMPARE(found("cresta"), QStringList{});
        // The changes went into the index one by one; had it been made anew instead, the searches
        // above would pass as well and only this count would tell.
        QCOMPARE(FindIndex::rebuildCount(), m_rebuilds);
    }

    void boardOpenedFromTheResults()
    {
        FindDlg dlg;
        dlg.show();
        // The rows are checked straight after the typing, without waiting, so the search has to be
        // done by the time the key events return.
        QTest::keyClicks(dlg.ES_Find, "attic cresta");
        QCOMPARE(dlg.model()->rowCount(), 1);
        const QStringList row = shownRow(dlg, 0);
        QCOMPARE(row.mid(0, 4),
                 QStringList({"Nichibutsu - Terra Cresta", "Prototype", "TC-7731", "Attic shelf"}));
        // "cresta" begins the ROM name "cresta01" too.
        QCOMPARE(row[FindModel::PlacesColumn], QString("Game, Location, ROM name"));
        QVERIFY(row[FindModel::TextColumn].contains("Attic shelf"));
        // Coloured by its state, as the board list colours it.
        QCOMPARE(dlg.model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 255, 0));
        QCOMPARE(dlg.model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(255, 0, 0));

        // Enter opens the editor on that board; its new tag is stored and the results read again.
        qint64 edited = 0;
        // The handler is put in place before the key is sent: the editor runs modally, so the
        // click below returns only when the handler has closed it.
        pushModalHandler([&edited](QDialog& d) {
            auto& editor = dynamic_cast<PcbDlg&>(d);
            // Read before the editor is accepted, as the proof that it was opened on the board of
            // the current row.
            edited = ColumnMap::value(editor.E_PcbId).toLongLong();
            editor.ES_Tag->setText("TC-RENAMED");
            editor.accept();
        });
        QTest::keyClick(dlg.ES_Find, Qt::Key_Return);
        QCOMPARE(edited, m_terra);
        QCOMPARE(sqlValue("select TAG from PCB where ID = ?", {m_terra}).toString(), QString("TC-RENAMED"));
        // The board still matches "attic cresta" under its new tag, so the row stays and shows the
        // tag as stored.
        QCOMPARE(dlg.model()->rowCount(), 1);
        QCOMPARE(shownRow(dlg, 0)[FindModel::TagColumn], QString("TC-RENAMED"));

        // A double-click opens it too; Cancel stores nothing.
        QTest::keyClicks(dlg.ES_Find, " renamed");
        QCOMPARE(dlg.model()->rowCount(), 1);
        bool opened = false;
        pushModalHandler([&opened](QDialog& d) {
            opened = true;
            d.reject();
        });
        QTableView* view = dlg.TAB_Results;
        // visualRect gives a place within the viewport, so the mouse events go to the viewport and
        // not to the view itself.
        const QPoint at = view->visualRect(dlg.model()->index(0, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(opened);
        // After Cancel the cursor has to be on the same board still.
        QCOMPARE(dlg.cursorKey(), m_terra);
        QCOMPARE(sqlValue("select TAG from PCB where ID = ?", {m_terra}).toString(), QString("TC-RENAMED"));
    }

    // The window may be made larger, and its narrow columns show their texts whole
    // (a tag "BB-0412" was cut to "BB-0…" in a column of fixed share).
    void theWindowGrowsAndItsColumnsFitTheirTexts()
    {
        const qint64 game = sqlValue("select ID from GAME where GAME_NAME = 'Galaga'").toLongLong();
        const qint64 shelf = Fixture::location("Shelf A, box 12");
        Fixture::board(game, 10, 11, "BB-0412", {}, {}, shelf);
        Fixture::board(game, 11, 11, "BB-0413", {}, {}, Fixture::location("Cellar, left rack"));
        FindDlg dlg;
        QVERIFY(showActive(dlg));
        QTableView* view = dlg.TAB_Results;
        // The room an item view leaves free on either side of a cell's text, which is why it is
        // taken off twice below.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        // Lists the cells whose text does not fit their column. The game and text columns are left
        // out: these four are the ones that have to show their texts whole.
        auto cutTexts = [&] {
            QStringList cut;
            for (int row = 0; row < dlg.model()->rowCount(); ++row)
                for (int c : {FindModel::TypeColumn, FindModel::TagColumn, FindModel::LocationColumn,
                              FindModel::PlacesColumn}) {
                    const QString text = dlg.model()->index(row, c).data().toString();
                    const int room = view->columnWidth(c) - 2 * margin;
                    // elidedText gives the text back unchanged when it fits, so a difference means
                    // that the cell shows dots.
                    if (view->fontMetrics().elidedText(text, Qt::ElideRight, room) != text)
                        cut << QString("%1 in %2 px").arg(text).arg(view->columnWidth(c));
                }
            return cut;
        };
        QTest::keyClicks(dlg.ES_Find, "galaga");
        QCOMPARE(dlg.model()->rowCount(), 3);
        QCOMPARE(dlg.model()->index(1, FindModel::TagColumn).data().toString(), QString("BB-0412"));
        QCOMPARE(cutTexts(), QStringList{});

        const QSize before = dlg.size();
        // The size it opens with is also the smallest, so the window can grow from here but not
        // shrink.
        QCOMPARE(dlg.minimumSize(), before);
        QVERIFY(dlg.maximumWidth() > before.width() && dlg.maximumHeight() > before.height());
        const int gameWidth = view->columnWidth(FindModel::GameColumn);
        const QRect table = view->geometry();
        // The button's distance from the window's right edge, which has to stay the same when the
        // window grows: the button moves along with the edge.
        const int closeGap = dlg.width() - dlg.BTN_Close->geometry().right();
        dlg.resize(before + QSize(300, 200));
        // Layout units round to whole pixels.
        QVERIFY(qAbs(view->width() - table.width() - 300) <= 1);
        QVERIFY(qAbs(view->height() - table.height() - 200) <= 1);
        QVERIFY(qAbs(dlg.width() - dlg.BTN_Close->geometry().right() - closeGap) <= 1);
        // Part of the new width has to go to the game column, while the narrow ones must still
        // show their texts whole.
        QVERIFY(view->columnWidth(FindModel::GameColumn) > gameWidth);
        QCOMPARE(cutTexts(), QStringList{});
    }

    void manyResultsAreShownRowByRow()
    {
        const qint64 game = sqlValue("select ID from GAME where GAME_NAME = 'Galaga'").toLongLong();
        // The tags in the order the boards are made, which is the order the results are expected
        // in.
        QStringList tags{"GA-01"};
        for (int i = 0; i < 70; ++i) {
            // Two digits with a leading zero keep one number from beginning another: as MANY-1, a
            // tag would also be found by the start of MANY-10 to MANY-19, and the search for
            // MANY-07 below could not count on one board.
            tags << QString("MANY-%1").arg(i, 2, 10, QLatin1Char('0'));
            Fixture::board(game, 11, 10, tags.back());
        }
        FindDlg dlg;
        dlg.ES_Find->setText("MANY-07");
        QCOMPARE(dlg.model()->rowCount(), 1);
        QCOMPARE(dlg.L_Count->text(), QString("1 board found"));
        dlg.ES_Find->setText("galaga");
        // The 70 boards made here and GA-01 from init.
        QCOMPARE(dlg.model()->rowCount(), 71);
        // Past the rows the search brought along, rows are read when shown, in board order.
        QStringList shown;
        // The rows are read from the last to the first, so the ones the search did not bring along
        // are asked for before the others; prepend puts the tags back in order.
        for (int r = dlg.model()->rowCount() - 1; r >= 0; --r)
            shown.prepend(dlg.model()->index(r, FindModel::TagColumn).data().toString());
        QCOMPARE(shown, tags);
        QCOMPARE(dlg.model()->index(70, FindModel::PlacesColumn).data().toString(), QString("Game"));
        QCOMPARE(dlg.model()->index(70, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(255, 255, 0));
        QCOMPARE(dlg.L_Count->text(), QString("71 boards found"));
        // Read straight from the index: more boards than one statement takes, in the
        // order asked for, one that is not there left out.
        std::vector<qint64> ids;
        for (int r = 0; r < dlg.model()->rowCount(); ++r)
            ids.push_back(dlg.model()->keyAt(r));
        // Reversed, so that the order asked for differs from the board order and can't come out
        // right by chance.
        std::reverse(ids.begin(), ids.end());
        // Now the front is the board made last, and an ID 1000 above it belongs to no board. It
        // goes into the middle, where boards follow it that must still be read.
        ids.insert(ids.begin() + 40, ids.front() + 1000);
        QStringList read;
        for (const FindIndex::Found& f : FindIndex::found(ids, FindQuery::words("galaga"))) {
            read << f.board.tag;
            QCOMPARE(places(f.board.id, "galaga"), QStringList{"Game"});
        }
        std::reverse(tags.begin(), tags.end());
        QCOMPARE(read, tags);
    }

    void rebuiltAfterAnotherProgramChangedTheFile()
    {
        const QString path = m_db->databasePath();
        // An exit and a start with nothing changed between them: the index is in step, no rebuild.
        int rebuilds = FindIndex::rebuildCount();
        // The index is finished before the database is closed, as at the program's exit, so that
        // the next start can tell that the file has not changed since.
        FindIndex::finish();
        Bootstrap::closeDatabase();
        QVERIFY(Bootstrap::openDatabase(m_db->dataDir()));
        QVERIFY(FindIndex::makeInStep());
        QCOMPARE(FindIndex::rebuildCount(), rebuilds);
        QCOMPARE(found("z80"), QStringList{"TC-7731"});

        // Another program changes a comment, a tag and adds a board while VESK is closed.
        FindIndex::finish();
        Bootstrap::closeDatabase();
        QVERIFY(behindTheBack(path,
                              {"update PCB_ACTION set COMMENTARY = 'Flux capacitor replaced' "
                               "where COMMENTARY like 'Replaced the Z80%'",
                               "insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG) values (1, 10, 10, "
                               "'SIDE-DOOR')"}));
        QVERIFY(Bootstrap::openDatabase(m_db->dataDir()));
        QVERIFY(FindIndex::makeInStep());
        // The changes of both statements are taken up by a single rebuild.
        QCOMPARE(FindIndex::rebuildCount(), rebuilds + 1);
        QCOMPARE(found("z80"), QStringList{});
        QCOMPARE(found("flux"), QStringList{"TC-7731"});
        QCOMPARE(found("side-door"), QStringList{"SIDE-DOOR"});

        // The same while VESK runs: the next search sees it.
        rebuilds = FindIndex::rebuildCount();
        QVERIFY(behindTheBack(path, {"update PCB set TAG = 'BEHIND' where TAG = 'GA-01'"}));
        // No makeInStep here: the search itself has to notice the foreign write. The one rebuild
        // counted below also shows that the second search did not make the index again.
        QCOMPARE(found("behind"), QStringList{"BEHIND"});
        QCOMPARE(found("GA-01"), QStringList{});
        QCOMPARE(FindIndex::rebuildCount(), rebuilds + 1);

        // A new row, with the file's time put back afterwards.
        FindIndex::finish();
        Bootstrap::closeDatabase();
        // Kept from before the write and put back after it, so the change can't be noticed by the
        // file's time alone.
        const QDateTime time = QFileInfo(path).lastModified();
        QVERIFY(behindTheBack(path, {"insert into PICTURE (LABEL, PCB_ID) values ('Sprites sheet', " +
                                     QString::number(m_terra) + ")"}));
        QFile file(path);
        // ReadWrite leaves the content as it is, and setFileTime needs the file to be open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.setFileTime(time, QFileDevice::FileModificationTime);
        file.close();
        QVERIFY(Bootstrap::openDatabase(m_db->dataDir()));
        QVERIFY(FindIndex::makeInStep());
        QCOMPARE(found("sprites"), QStringList{"TC-7731"});
    }

    void startUpChecksAndExitRecordsTheStamp()
    {
        // The program's own start and exit, three times over the fixtures' database.
        FindIndex::finish();
        Bootstrap::closeDatabase();
        // The rebuild runs in the background: each run waits for it before it exits.
        const auto start = [] {
            // Runs the program's start on the test's data. The window is handed to the function,
            // which closes it when the rebuild is over, and that ends the run.
            runStartup("/opt/vesk/VESK", [](VESK& window) {
                QTRY_VERIFY(!FindIndex::rebuilding());
                window.close();
            });
        };
        const int before = FindIndex::rebuildCount();
        start();
        // The index was finished before this start, so nothing has to be made. The second start
        // shows the same for what the first run left at its exit.
        QCOMPARE(FindIndex::rebuildCount(), before);
        start();
        QCOMPARE(FindIndex::rebuildCount(), before);
        // Written between two runs, so the third start has to find the index out of step and
        // rebuild it once.
        QVERIFY(behindTheBack(m_db->databasePath(), {"update LOCATION set LABEL = 'Cellar'"}));
        start();
        QCOMPARE(FindIndex::rebuildCount(), before + 1);
        QVERIFY(Bootstrap::openDatabase(m_db->dataDir()));
        QCOMPARE(found("cellar"), QStringList{"TC-7731"});
        // The search after the last run adds no rebuild of its own.
        QCOMPARE(FindIndex::rebuildCount(), before + 1);
    }

    void aDamagedIndexIsMadeAnew()
    {
        // The index must be let go before its file is overwritten, or an open connection would go
        // on with what it had read.
        FindIndex::close();
        QFile index(m_db->dataDir() + "/find.db");
        QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 8192 bytes of "x" are no SQLite file, not even by their header, so the whole file has to
        // be replaced and not just its tables.
        index.write(QByteArray(8192, 'x'));
        index.close();
        QVERIFY(FindIndex::makeInStep());
        QCOMPARE(found("z80"), QStringList{"TC-7731"});
    }

    // find.db is only a cache of VESK.db: one holding anything but the index, or an
    // index SQLite can't use, is deleted and made anew at the next start or search.
    void aFindIndexThatIsNotOnlyTheIndexIsMadeAnew_data()
    {
        // Each row is SQL that is run on find.db while the program is closed, and some rows hold
        // several statements in one text.
        QTest::addColumn<QByteArray>("sql");
        QTest::newRow("a trigger fired by the stamp")
            << QByteArray("create table spy (x); create trigger watch after insert on meta begin insert into "
                          "spy values (1); end");
        QTest::newRow("a view") << QByteArray("create view v as select 1");
        QTest::newRow("the index's version changed")
            << QByteArray("update board_text_config set v = 99 where k = 'version'");
        QTest::newRow("the index's data gone") << QByteArray("drop table board_text_data");
        QTest::newRow("a part of the index a view")
            << QByteArray("drop table board_text_docsize; create view board_text_docsize as select 1 as id, "
                          "x'' as sz");
        // The blocks keep their length and the rows with low IDs stay as they are, so the tables
        // look whole and the damage is in the content alone.
        QTest::newRow("the index's segments overwritten")
            << QByteArray("update board_text_data set block = randomblob(length(block)) where id > 10");
    }
    void aFindIndexThatIsNotOnlyTheIndexIsMadeAnew()
    {
        QFETCH(QByteArray, sql);
        FindIndex::finish();
        Bootstrap::closeDatabase();
        const QString index = m_db->dataDir() + "/find.db";
        QVERIFY(behindTheBack(index, {QString::fromUtf8(sql)}));
        const int before = FindIndex::rebuildCount();
        bool reached = false;
        runStartup("/opt/vesk/VESK", [&reached](VESK& window) {
            // Shows that the window comes up in spite of the bad index. It is checked after the
            // run, because a start that gave up early would not call this function at all.
            reached = window.isVisible();
            QTRY_VERIFY(!FindIndex::rebuilding());
            window.close();
        });
        QVERIFY(reached);
        QVERIFY(Bootstrap::openDatabase(m_db->dataDir()));
        QString error;
        QCOMPARE(found("z80", &error), QStringList{"TC-7731"});
        // The rebuild has to be silent: the search that follows gives its boards and no message.
        QCOMPARE(error, QString());
        QCOMPARE(found("galaga", &error), QStringList{"GA-01"});
        // One more rebuild is enough; the test does not fix how many a start and a search take
        // together.
        QVERIFY(FindIndex::rebuildCount() > before);
        FindIndex::close();
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(index).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* q = nullptr;
        // Looks into the new file through a connection of its own. Triggers, views and the table
        // "spy" must be gone, which shows that the file was replaced and not repaired around them.
        sqlite3_prepare_v2(db,
                           "select count(*) from sqlite_master where type in ('trigger', 'view') or name = "
                           "'spy'",
                           -1, &q, nullptr);
        QCOMPARE(sqlite3_step(q), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(q, 0), 0);
        sqlite3_finalize(q);
        sqlite3_close(db);
    }

    // Only when find.db can't be made anew does the window say so, naming that file.
    void anIndexThatCantBeMadeIsNamed()
    {
        FindIndex::close();
        const QString index = m_db->dataDir() + "/find.db";
        QVERIFY(QFile::remove(index));
        // A folder now has the index's name, with another folder in it: it can't be opened as a
        // database, and as it is not empty it can't be removed like a file or an empty folder
        // either.
        QVERIFY(QDir().mkpath(index + "/kept"));
        FindDlg dlg;
        dlg.ES_Find->setText("z80");
        const QString text = dlg.L_Count->text();
        // The reason between the two fixed parts is left open, but the check below keeps out words
        // that would make the user fear for the collection.
        QVERIFY2(text.startsWith("The search index " + index + " can't be made: "), qPrintable(text));
        QVERIFY2(text.endsWith(". The collection itself is not affected."), qPrintable(text));
        QVERIFY(!text.contains("damaged") && !text.contains("malformed"));
        // rmpath removes "kept" and then the folder named find.db, now empty, and stops at the
        // first parent that still holds something.
        QVERIFY(QDir().rmpath(index + "/kept"));
        // A line edit reports a change only when its text differs, so setting "z80" over "z80"
        // would not search again; "z8" comes between.
        dlg.ES_Find->setText("z8");
        dlg.ES_Find->setText("z80");
        QCOMPARE(dlg.L_Count->text(), QString("1 board found"));
    }

    void hostileSearchTexts()
    {
        const QStringList terra{"TC-7731"}, none;
        // Signs part words and have no meaning of their own, and operators are words like the
        // others. So "Galaga OR Terra" needs a board with all three, and "maker:Nichibutsu" one
        // with "maker" in it. The quotes make "ter" and "ra" of one word, and no text here has a
        // word that begins with "ra". A text of signs alone has no words and finds nothing.
        const std::pair<QString, QStringList> cases[] = {
            {"\"terra", terra},
            {"\"terra cresta\"", terra},
            {"ter\"\"ra", none},
            {"'); drop table PCB; --", none},
            {"Galaga OR Terra", none},
            {"Terra NOT Galaga", none},
            {"NEAR(terra cresta)", none},
            {"maker:Nichibutsu", none},
            {"{maker game}: terra", none},
            {"terra*", terra},
            {"^terra", terra},
            {"terra + cresta", terra},
            {"* ( ) \" ^ : + -", none},
            {QString("terra") + QChar(0) + "cresta", terra},
            {QString("\x01\x02terra\x03\t\r\n"), terra},
            {QString::fromUtf8("terra \xF0\x9F\x98\x80"), terra},
            {QString(20000, QLatin1Char('x')), none},
            {QString("terra ").repeated(300), terra},
        };
        for (const auto& [typed, tags] : cases) {
            // Cut short, so that the text of 20000 letters does not fill the failure message.
            const QString label = typed.left(40);
            QString error;
            QVERIFY2(found(typed, &error) == tags, qPrintable(label));
            // An empty result must mean that nothing matched and not that SQLite refused the
            // query.
            QVERIFY2(error.isEmpty(), qPrintable(label + ": " + error));
            // Both boards are still there, whatever SQL the text held.
            QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 2);
            // The window takes the same text as typed.
            FindDlg dlg;
            dlg.ES_Find->setText(typed);
            QVERIFY2(dlg.model()->rowCount() == int(tags.size()), qPrintable(label));
            // A row without a place would mean that the search and the reading of the matches
            // disagree about the words.
            for (int r = 0; r < dlg.model()->rowCount(); ++r)
                QVERIFY(!dlg.model()->index(r, FindModel::PlacesColumn).data().toString().isEmpty());
        }
    }

    void nothingOfTheIndexInsideTheDatabase()
    {
        // The database has no triggers or views, so the index can't depend on any being there when
        // another program writes to it.
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type not in ('table', 'index')").toInt(),
                 0);
        // The count is the whole schema; a table added to the database has to be added here too.
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type = 'table'").toInt(), 11);
        QCOMPARE(sqlValue("select count(*) from sqlite_master where sql like '%fts5%'").toInt(), 0);
        // The index has a connection of its own: its file must not be attached to the one the
        // program uses for the database.
        for (const QString& attached : sqlRows("PRAGMA database_list"))
            QVERIFY2(!attached.contains("find.db") && !attached.contains("|vesk|"), qPrintable(attached));
        QVERIFY(QFileInfo::exists(m_db->dataDir() + "/find.db"));
        // Another program whose SQLite has no FTS5 writes the file as always.
        QVERIFY(behindTheBack(m_db->databasePath(),
                              {"insert into PCB_ACTION (PCB_ID, COMMENTARY) values (1, 'x')"}));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    // The IDs of the two boards, set by init for each test.
    qint64 m_terra = 0, m_galaga = 0;
    // The number of rebuilds when init was done.
    int m_rebuilds = 0;
};

// The tests open real windows and send them keys and clicks, so they need the full application
// object.
QTEST_MAIN(TestFind)
#include "test_find.moc"
