/*
 * Opens the board list on three known boards and checks what it shows and stores after filtering,
 * sorting, editing and removing. The boards come from init, and their opening order, by maker and
 * game, is fifteen, both, only5; the expected lists follow from it. Small helpers read the rows
 * back, either through the table's model or from the rows behind it, and send clicks to the table,
 * for which the tests show the window first. Editors and questions are dealt with by handlers and
 * scripted answers, which must be queued before the action that opens them.
 */
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "pcb/PcbsModel.h"
#include "pcb/core/BoardList.h"
#include "support/BoardFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/IntField.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// The list's rows as "game|type|tag|location".
QStringList shown(PcbsDlg& dlg)
{
    QStringList out;
    QAbstractItemModel* m = dlg.TAB_pcbs->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        // An absent game, type or location gives an empty cell, but the bars stay: a board with
        // only a tag reads "||no game|".
        for (int c = 0; c < 4; ++c)
            cells << m->index(r, c).data().toString();
        out << cells.join("|");
    }
    return out;
}

// Takes the tags straight from the rows in their present order, which is the short way to state
// which boards are listed and how they are sorted.
QStringList tags(PcbsDlg& dlg)
{
    QStringList out;
    const BoardList::Rows& rows = dlg.model()->rows();
    for (const BoardList::Row& r : rows)
        out << rows.tag(r).toString();
    return out;
}

// The click lands five pixels inside the section, since a press right on its edge can start a
// resize instead of a sort. The position is relative to the viewport, so the click must go there
// and not to the header itself.
void clickHeader(PcbsDlg& dlg, int column)
{
    QHeaderView* h = dlg.TAB_pcbs->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, 5));
}

// Clicks the middle of the type cell, which makes that row the current one. visualRect gives
// viewport coordinates, hence the viewport as target.
void clickRow(PcbsDlg& dlg, int row)
{
    QTableView* v = dlg.TAB_pcbs;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(row, 1)).center());
}

// Finds a filter box by the category ID in its object name. The result is null when there is no
// such category, and the callers use it without a check.
QCheckBox* faultBox(PcbsDlg& dlg, int id)
{
    return dlg.findChild<QCheckBox*>(QString("fault_%1").arg(id));
}

} // namespace

class TestPcbList : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        Fixture::faults({"Sound", "Video", "Inputs", "Power", "Controls", "Graphics", "Logic"});
        // Brings the categories to 15, so that ID 15 exists beside 5: a search for "5:1" anywhere
        // in a stored text would also hit "15:1".
        for (int id = 8; id <= 15; ++id)
            QVERIFY(sqlExec("insert into PCB_FAULT (ID, LABEL) values (?, ?)",
                            {id, QString("Fault %1").arg(id)}));
        const qint64 capcom = Fixture::maker("Capcom");
        const qint64 sega = Fixture::maker("Sega");
        m_sf2 = Fixture::game(capcom, "Street Fighter II");
        m_outrun = Fixture::game(sega, "Out Run");
        m_commando = Fixture::game(capcom, "Commando");
        const qint64 shelf = Fixture::location("Shelf 2");
        // Both 5 and 7 are ticked on the first board, 5 alone on the second, 7 and 15 on the
        // third. The third also stores 5:0, so it must not turn up when 5 is asked for. Only the
        // first has a location, and it is in state 1 while the others are in state 5.
        m_b1 = Fixture::board(m_sf2, 1, 1, "both", "5:1;7:1;", "", shelf);
        m_b2 = Fixture::board(m_outrun, 2, 5, "only5", "5:1;7:0;");
        m_b3 = Fixture::board(m_commando, 3, 5, "fifteen", "15:1;7:1;5:0;");
    }
    void cleanup() { m_db.reset(); }

    void listsEveryBoardColoured()
    {
        PcbsDlg dlg;
        QCOMPARE(dlg.windowTitle(), QString("Pcbs list"));
        QCOMPARE(shown(dlg), (QStringList{"Capcom - Commando|Conversion|fifteen|",
                                          "Capcom - Street Fighter II|Original|both|Shelf 2",
                                          "Sega - Out Run|Bootleg|only5|"}));
        QAbstractItemModel* m = dlg.TAB_pcbs->model();
        // State 1 "Fully working" is white on dark green; 5 "Difficulties" white on dark red.
        QCOMPARE(qvariant_cast<QBrush>(m->index(1, 0).data(Qt::BackgroundRole)).color(), QColor(0, 128, 0));
        QCOMPARE(qvariant_cast<QBrush>(m->index(1, 0).data(Qt::ForegroundRole)).color(), QColor(Qt::white));
        QCOMPARE(qvariant_cast<QBrush>(m->index(0, 0).data(Qt::BackgroundRole)).color(), QColor(128, 0, 0));
        // The state colours the game cell; the type cell beside it has no background of its own.
        QVERIFY(!m->index(1, 1).data(Qt::BackgroundRole).isValid());
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("Game"));
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QString("Location"));
        QCOMPARE(dlg.DL_State->itemText(0), QString("All"));
        // "All" and the eight states.
        QCOMPARE(dlg.DL_State->count(), 9);
        QVERIFY(!dlg.TAB_pcbs->currentIndex().isValid());
        QCOMPARE(int(dlg.faultOptions.size()), 15);
        // The filter boxes stand in label order, not by ID: Controls has ID 5.
        QCOMPARE(dlg.faultOptions.front().second->text(), QString("Controls"));
    }

    void boardsWithMissingRowsStayReachable()
    {
        // One board has NULL for game, type and state, the other has numbers that match no row.
        // Both must still be listed, with empty texts that sort ahead of the named games.
        const qint64 orphan = Fixture::board(QVariant(), QVariant(), QVariant(), "no game");
        const qint64 gone = Fixture::board(777, 9, 99, "deleted game");
        PcbsDlg dlg;
        QCOMPARE(shown(dlg).mid(0, 2), (QStringList{"||no game|", "||deleted game|"}));
        QCOMPARE(dlg.model()->keyAt(0), orphan);
        // It can be edited like any other board.
        pushModalHandler([this](QDialog& d) {
            auto& p = static_cast<PcbDlg&>(d);
            p.DL_Game->setCurrentIndex(p.DL_Game->findKey(m_outrun));
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        dlg.EditPcb(orphan);
        QCOMPARE(sqlValue("select GAME_ID from PCB where ID = ?", {orphan}).toLongLong(), m_outrun);
        QVERIFY(shown(dlg).contains("Sega - Out Run||no game|"));
        dlg.show();
        // The edited board now sorts under Out Run, which leaves the one with the deleted game in
        // row 0.
        clickRow(dlg, 0);
        QCOMPARE(dlg.cursorKey(), gone);
        Prompt::scriptAnswers({Prompt::Answer::Yes});
        dlg.actRemove->trigger();
        QCOMPARE(sqlValue("select count(*) from PCB where ID = ?", {gone}).toInt(), 0);
        QVERIFY(!tags(dlg).contains("deleted game"));
    }

    void stateFilter()
    {
        PcbsDlg dlg;
        dlg.DL_State->setCurrentIndex(dlg.DL_State->findKey(5));
        QCOMPARE(dlg.stateFilter, 5);
        QCOMPARE(tags(dlg), (QStringList{"fifteen", "only5"}));
        // Entry 0 is "All"; it sets the filter to 0, which lets every state through.
        dlg.DL_State->setCurrentIndex(0);
        QCOMPARE(dlg.stateFilter, 0);
        QCOMPARE(tags(dlg).size(), 3);
    }

    // Several ticks narrow the list: a board must have all of them, so 5 and 7 leave only "both".
    // Ticking 1 finds nothing, although the digit 1 occurs in each stored text as the mark of a
    // tick.
    void faultFilterMatchesWholeEntries_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("5 and 7") << QList<int>{5, 7} << QStringList{"both"};
        QTest::newRow("5") << QList<int>{5} << QStringList{"both", "only5"};
        QTest::newRow("7") << QList<int>{7} << QStringList{"fifteen", "both"};
        QTest::newRow("15") << QList<int>{15} << QStringList{"fifteen"};
        QTest::newRow("1") << QList<int>{1} << QStringList{};
    }
    void faultFilterMatchesWholeEntries()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, expected);
        PcbsDlg dlg;
        dlg.show();
        for (int id : ticked)
            Fixture::tick(faultBox(dlg, id));
        QCOMPARE(tags(dlg), expected);
        // Together with the state filter.
        dlg.DL_State->setCurrentIndex(dlg.DL_State->findKey(5));
        // "both" is in state 1, so it has to leave any result once state 5 is chosen: ticking 5
        // gives both and only5, then only5 alone.
        QStringList inState5 = expected;
        inState5.removeAll("both");
        QCOMPARE(tags(dlg), inState5);
    }

    void gameHeaderFlipsTheOrder()
    {
        PcbsDlg dlg;
        dlg.show();
        QCOMPARE(tags(dlg), (QStringList{"fifteen", "both", "only5"}));
        // The list opens sorted ascending by game, so the first click on this header already turns
        // it round.
        clickHeader(dlg, 0);
        QVERIFY(!dlg.ascending);
        QCOMPARE(tags(dlg), (QStringList{"only5", "both", "fifteen"}));
        QCOMPARE(dlg.TAB_pcbs->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        clickHeader(dlg, 0);
        QVERIFY(dlg.ascending);
        QCOMPARE(tags(dlg), (QStringList{"fifteen", "both", "only5"}));
    }

    void otherHeadersSortInMemory()
    {
        PcbsDlg dlg;
        dlg.show();
        clickRow(dlg, 1);
        QCOMPARE(dlg.cursorKey(), m_b1);
        // The board is deleted behind the window's back. That it is still listed after each click
        // shows that sorting works on the rows already in memory.
        QVERIFY(sqlExec("delete from PCB where ID = ?", {m_b3})); // not read again by a sort
        clickHeader(dlg, 2);
        QCOMPARE(tags(dlg), (QStringList{"both", "fifteen", "only5"}));
        // The cursor follows the board and not the row number: "both" has moved from row 1 to row
        // 0.
        QCOMPARE(dlg.cursorKey(), m_b1);
        clickHeader(dlg, 2);
        QCOMPARE(tags(dlg), (QStringList{"only5", "fifteen", "both"}));
        clickHeader(dlg, 1);
        QCOMPARE(tags(dlg), (QStringList{"only5", "fifteen", "both"})); // Bootleg, Conversion, Original
        // The order expected after the click on Type equals the one before it, so the indicator is
        // what shows that the sort column has changed. It also shows that a new column starts
        // ascending, though the last one was descending.
        QCOMPARE(dlg.TAB_pcbs->horizontalHeader()->sortIndicatorSection(), 1);
    }

    void repeatedTextsAreHeldOnceAndSortAsShown()
    {
        // Tags differing only in letter case, boards of one game, type and location.
        const qint64 shelf = Fixture::location("Shelf 9");
        for (const char* tag : {"b", "A", "B", "a", "A"})
            Fixture::board(m_outrun, 2, 3, tag, "", "", shelf);
        PcbsDlg dlg;
        dlg.show();
        const BoardList::Rows& rows = dlg.model()->rows();
        // The three boards from init and the five added here.
        QCOMPARE(rows.size(), size_t(8));
        // One row is a few numbers: its texts live in tables of the list, once each.
        QVERIFY(sizeof(BoardList::Row) <= 32);
        // These pointers refer to the list's own rows, so they are used up before the first header
        // click below reorders them.
        std::vector<const BoardList::Row*> outRun;
        for (const BoardList::Row& r : rows)
            if (rows.location(r) == "Shelf 9")
                outRun.push_back(&r);
        QCOMPARE(int(outRun.size()), 5);
        for (const BoardList::Row* r : outRun) {
            QCOMPARE(rows.game(*r), QString("Sega - Out Run"));
            // Compares the addresses of the character data, not the texts: equal copies would pass
            // a text comparison, but only one shared string gives the same address.
            QCOMPARE(rows.game(*r).constData(), rows.game(*outRun.front()).constData());
            QCOMPARE(rows.type(*r).constData(), rows.type(*outRun.front()).constData());
            QCOMPARE(rows.location(*r).constData(), rows.location(*outRun.front()).constData());
        }
        // Ignoring case first, then by case; equal texts keep their order (by ID here).
        clickHeader(dlg, 2);
        QCOMPARE(tags(dlg), (QStringList{"A", "A", "a", "B", "b", "both", "fifteen", "only5"}));
        clickHeader(dlg, 2);
        QCOMPARE(tags(dlg), (QStringList{"only5", "fifteen", "both", "b", "B", "a", "A", "A"}));
        QCOMPARE(shown(dlg).mid(3, 1), QStringList{"Sega - Out Run|Bootleg|b|Shelf 9"});
        clickHeader(dlg, 3);
        // The sort is stable. The two boards without a location come first and keep the order left
        // by the descending sort on tags, only5 before fifteen; likewise the Shelf 9 boards keep
        // b, B, a, A, A, so an A is last.
        QCOMPARE(shown(dlg).mid(0, 2),
                 (QStringList{"Sega - Out Run|Bootleg|only5|", "Capcom - Commando|Conversion|fifteen|"}));
        QCOMPARE(shown(dlg).last(), QString("Sega - Out Run|Bootleg|A|Shelf 9"));
    }

    void removeTakesEntriesAndPicturesInOneGo()
    {
        Fixture::entry(m_b1, 0, "2012-03-01 10:00:00", "A");
        Fixture::entry(m_b1, 1, "2012-03-02 10:00:00", "X");
        Fixture::picture(m_b1, "front");
        Fixture::entry(m_b2, 0, "2012-03-01 10:00:00", "other board");
        PcbsDlg dlg;
        dlg.show();
        clickHeader(dlg, 0);
        // Row 1 is the middle one of three, so it holds "both" in either direction.
        clickRow(dlg, 1);
        QCOMPARE(dlg.cursorKey(), m_b1);
        Prompt::scriptAnswers({Prompt::Answer::No});
        dlg.actRemove->trigger();
        // Answering No must leave all three boards in place; the same action is then answered with
        // Yes.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 3);
        Prompt::scriptAnswers({Prompt::Answer::Yes});
        dlg.actRemove->trigger();
        QCOMPARE(Prompt::shownTexts(), (QStringList{"Delete PCB ?", "Delete PCB ?"}));
        QCOMPARE(sqlValue("select count(*) from PCB_ACTION where PCB_ID = ?", {m_b1}).toInt(), 0);
        QCOMPARE(sqlValue("select count(*) from PICTURE where PCB_ID = ?", {m_b1}).toInt(), 0);
        // The entry left is the one of the other board, so the removal went by board and did not
        // empty the table.
        QCOMPARE(sqlValue("select count(*) from PCB_ACTION").toInt(), 1);
        QCOMPARE(tags(dlg), (QStringList{"fifteen", "only5"})); // ascending again
        QVERIFY(!dlg.ascending);
    }

    void failedRemoveChangesNothing()
    {
        Fixture::entry(m_b1, 0, "2012-03-01 10:00:00", "A");
        Fixture::picture(m_b1, "front");
        // The trigger blocks only the delete from PCB. The entries and pictures must still be
        // there afterwards, so a removal takes effect as a whole or not at all.
        QVERIFY(sqlExec(
            "create trigger keep before delete on PCB begin select raise(abort, 'board locked'); end"));
        QString error;
        QVERIFY(!BoardList::removeBoard(m_b1, &error));
        QVERIFY(error.contains("board locked"));
        QCOMPARE(sqlValue("select count(*) from PCB_ACTION").toInt(), 1);
        QCOMPARE(sqlValue("select count(*) from PICTURE").toInt(), 1);

        // The same failure through the window: after the Yes it must end in a warning that the
        // user sees. The cursor is set by key, so the window need not be shown.
        PcbsDlg dlg;
        dlg.setCursorKey(m_b1);
        Prompt::scriptAnswers({Prompt::Answer::Yes});
        dlg.actRemove->trigger();
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
        QCOMPARE(sqlValue("select count(*) from PCB_ACTION").toInt(), 1);
    }

    // With no row chosen, editing and removing must stop before asking anything; an empty prompt
    // history shows that no question came up.
    void noCursorRowDoesNothing()
    {
        PcbsDlg dlg;
        dlg.actEdit->trigger();
        dlg.actRemove->trigger();
        QVERIFY(Prompt::history().isEmpty());
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 3);
    }

    void doubleClickOpensTheEditor()
    {
        PcbsDlg dlg;
        dlg.show();
        QString title;
        // The handler runs while the editor is open, before mouseDClick returns, so the captured
        // title is already filled in when it is compared.
        pushModalHandler([&title](QDialog& d) { title = d.windowTitle(); });
        QTableView* v = dlg.TAB_pcbs;
        const QPoint at = v->visualRect(v->model()->index(2, 0)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(title, QString("Edit PCB"));
    }

    // A fault set of thousands of categories passes 32767 characters; it is stored
    // whole, its last tick included, and the filter finds it.
    void faultSetOfThousandsOfCategoriesKeepsItsLastTick()
    {
        QVERIFY(sqlExec("delete from PCB_FAULT"));
        // Makes IDs 1 to 5000. The labels are padded to four digits so that label order equals ID
        // order; unpadded, "Fault 10" would sort before "Fault 2" and the stored text would not
        // run in number order. This comes before the window is made, since its constructor creates
        // the filter boxes.
        QVERIFY(sqlExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
                        "insert into PCB_FAULT (ID, LABEL) select i, printf('Fault %04d', i) from n"));
        PcbsDlg dlg;
        pushModalHandler([this](QDialog& d) {
            auto& p = static_cast<PcbDlg&>(d);
            p.DL_Game->setCurrentIndex(p.DL_Game->findKey(m_outrun));
            // click() needs no position on the screen, so the box can be ticked wherever it lies
            // among the thousands.
            p.findChild<QCheckBox*>("fault_5000")->click();
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        dlg.actCreate->trigger();
        const qint64 board = sqlValue("select max(ID) from PCB").toLongLong();
        const QString faults = sqlValue("select PCB_FAULT_OPTION from PCB where ID = ?", {board}).toString();
        // Each entry is its number plus three characters. The numbers take 9 + 180 + 2700 + 16004
        // = 18893 digits and the rest 15000, in all 33893 characters.
        QVERIFY2(faults.size() > 32767, qPrintable(QString::number(faults.size())));
        QVERIFY(faults.startsWith("1:0;2:0;"));
        QVERIFY(faults.endsWith(";4999:0;5000:1;"));
        QCOMPARE(faults.count(';'), 5000);
        // A new board starts with its original faults equal to its current ones.
        QCOMPARE(sqlValue("select PCB_ORIGIN_FAULT_OPTION from PCB where ID = ?", {board}).toString(),
                 faults);

        // Opened again and confirmed, the set stays whole; the original faults take a tick too.
        pushModalHandler([](QDialog& d) {
            auto& p = static_cast<PcbDlg&>(d);
            p.findChild<QCheckBox*>("originFault_4999")->click();
            QTest::mouseClick(p.ok, Qt::LeftButton);
        });
        dlg.EditPcb(board);
        QCOMPARE(sqlValue("select PCB_FAULT_OPTION from PCB where ID = ?", {board}).toString(), faults);
        QCOMPARE(sqlValue("select PCB_ORIGIN_FAULT_OPTION from PCB where ID = ?", {board}).toString(),
                 QString(faults).replace(";4999:0;", ";4999:1;"));
        faultBox(dlg, 5000)->click();
        // The board was created without a tag, so the result is one row with an empty text, not an
        // empty list.
        QCOMPARE(tags(dlg), QStringList{""});
    }

    // Return on a row opens that board as a double click does; it never closes the
    // window, which has no default button at all.
    void returnOpensTheBoardUnderTheCursor()
    {
        PcbsDlg dlg;
        QVERIFY(showActive(dlg));
        QList<qint64> opened;
        // Notes which board the editor holds, from its ID field, and rejects the window so that
        // nothing is saved. Both queued copies add to the same list, which therefore also gives
        // the order of opening.
        auto record = [&opened](QDialog& d) {
            opened << static_cast<PcbDlg&>(d).E_PcbId->value().toLongLong();
            d.reject();
        };
        // No row yet: nothing opens, nothing closes.
        QTest::keyClick(dlg.TAB_pcbs, Qt::Key_Return);
        clickRow(dlg, 1);
        pushModalHandler(record);
        QTest::keyClick(dlg.TAB_pcbs, Qt::Key_Return);
        // Moves the cursor from "both" to "only5", so the keypad's Enter has to open a different
        // board than Return did.
        QTest::keyClick(dlg.TAB_pcbs, Qt::Key_Down);
        pushModalHandler(record);
        QTest::keyClick(dlg.TAB_pcbs, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(opened, (QList<qint64>{m_b1, m_b2}));
        QCOMPARE(pendingModalHandlers(), 0);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
        // A push button in a dialog has autoDefault on unless it is turned off, and Return could
        // then press it. Every button of the window is checked, so a new one has to turn it off as
        // well.
        for (QPushButton* b : dlg.findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
    }

    // An apostrophe in the maker and double quotes in the game must come through storing and
    // listing unchanged.
    void quotesInNamesAreListed()
    {
        Fixture::board(Fixture::game(Fixture::maker("D'Arcy's"), "Joe's \"Garage\""), 1, 3, "q");
        PcbsDlg dlg;
        QVERIFY(shown(dlg).contains("D'Arcy's - Joe's \"Garage\"|Original|q|"));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    // Games of two makers: Street Fighter II and Commando are by Capcom, Out Run by Sega.
    qint64 m_sf2 = 0, m_outrun = 0, m_commando = 0;
    // IDs of "both", "only5" and "fifteen", in that order. The list opens with m_b3 in row 0, m_b1
    // in row 1 and m_b2 in row 2.
    qint64 m_b1 = 0, m_b2 = 0, m_b3 = 0;
};

QTEST_MAIN(TestPcbList)
#include "test_pcb_list.moc"
