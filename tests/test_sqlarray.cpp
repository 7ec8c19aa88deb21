/*
 * Drives SqlArray, an editable list over one database table, with real mouse and key events as
 * well as direct calls, and then compares what the list shows with what SQL finds stored. A fresh
 * database and a shown table over four ORIGIN rows are built before each test and torn down after
 * it, so triggers and deletions never leak into the next one. Failures are provoked by triggers
 * that abort the statement, while confirmation boxes and context menus are answered by scripts
 * that must be in place before the action that opens them. The sorting and read-back tests build a
 * second table of their own with other settings.
 */
#include "db/Convert.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunMenu.h"
#include "ui/SqlArray.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

namespace {

// Factory handed to addColumn, which makes a column's editor through it. The editor belongs to the
// given parent, so no test deletes one.
QWidget* lineEditor(QWidget* parent)
{
    return new QLineEdit(parent);
}

// Shows names in upper case, to see that a column's conversion is used for display only.
class Upper : public Convert
{
public:
    QVariant format(const QVariant& v) const override
    {
        // NULL is handed back untouched, so it shows as empty text and sorts before the names;
        // other values become upper-case text.
        return v.isNull() ? v : QVariant(v.toString().toUpper());
    }
};

// One string per row, its shown texts joined by "|". The key is left out and a NULL shows as
// nothing, so the row with no name and origin "unknown" reads "|unknown".
QStringList shownRows(const SqlArray& t)
{
    QStringList rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList cols;
        for (int c = 0; c < t.columnCount(); ++c)
            cols << t.text(r, c);
        rows << cols.join("|");
    }
    return rows;
}

// Columns count from 0 without the hidden key, so 0 is NAME and 1 is ORIGIN. The cast gives null
// for an editor that is no line edit, and the callers use the result unchecked, so call this only
// while a row is in edit.
QLineEdit* edit(SqlArray& t, int column)
{
    return qobject_cast<QLineEdit*>(t.editor(column));
}

void clickRow(SqlArray& t, int row, int column = 0)
{
    // The model has the hidden key in front, so the caller's column is mapped to its view column
    // first. The rectangle is in viewport coordinates, which is why the click goes to the viewport
    // and not to the table.
    const QRect r = t.visualRect(t.model()->index(row, SqlArray::viewColumn(column)));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, r.center());
}

void rightClickRow(SqlArray& t, int row)
{
    // Model column 1 is the first visible one; column 0 is the hidden key and has no area to
    // click.
    const QPoint p = t.visualRect(t.model()->index(row, 1)).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, t.viewport()->mapToGlobal(p));
    // sendEvent returns only once the event is handled, so the menu has come and gone by then. A
    // test must push its menu handler before calling this.
    QApplication::sendEvent(t.viewport(), &e);
}

} // namespace

class TestSqlArray : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The database comes first: the inserts below and the table's query both need the open
        // connection.
        m_db = std::make_unique<TestDatabase>();
        clearMenuHandlers();
        QVERIFY(sqlExec(
            "insert into ORIGIN (ID, NAME, ORIGIN) values (1, 'Taito', 'Japan'), (2, 'Atari', 'USA'), "
            "(3, NULL, 'unknown'), (4, 'Irem', 'Japan')"));
        m_table = std::make_unique<SqlArray>();
        m_table->setTable("ORIGIN");
        m_table->addColumn("NAME", "Name", lineEditor);
        m_table->addColumn("ORIGIN", "Origin", lineEditor);
        // SQLite sorts NULL first, so the rows read as IDs 3, 2, 4, 1: row 0 has no name, row 1 is
        // Atari, row 2 Irem, row 3 Taito. The tests below rely on these positions.
        m_table->setOrderBy("NAME");
        m_table->setAppending(true);
        m_table->setRemoving(true);
        m_table->resize(400, 300);
        m_table->show();
        QApplication::setActiveWindow(m_table.get());
        // Focus is only given inside the active window; without this wait the check of the focused
        // editor after an insert could fail by timing.
        QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
        QVERIFY(m_table->query());
    }
    void cleanup()
    {
        // The table goes before the database, so it never outlives the connection it reads from.
        m_table.reset();
        clearMenuHandlers();
        m_db.reset();
    }

    void queryReadsInOrderWithTheFirstRowCurrent()
    {
        QCOMPARE(shownRows(*m_table), (QStringList{"|unknown", "Atari|USA", "Irem|Japan", "Taito|Japan"}));
        QCOMPARE(m_table->currentRow(), 0);
        QCOMPARE(m_table->key(1), QVariant(2));
        QVERIFY(m_table->isColumnHidden(0));
        QCOMPARE(m_table->model()->headerData(1, Qt::Horizontal).toString(), QString("Name"));
        // With no rows there is no current row: the cursor is -1, startEdit opens nothing and
        // remove returns false.
        QVERIFY(sqlExec("delete from ORIGIN"));
        QVERIFY(m_table->query());
        QCOMPARE(m_table->rowCount(), 0);
        QCOMPARE(m_table->currentRow(), -1);
        m_table->startEdit();
        QVERIFY(!m_table->isEditing());
        QVERIFY(!m_table->remove());
    }

    void insertStoresAllShownColumnsWithTheDatabaseKey()
    {
        m_table->startInsert();
        QVERIFY(m_table->isEditingNewRow());
        // The new row is appended after rows 0 to 3, whatever the sort order.
        QCOMPARE(m_table->currentRow(), 4);
        QCOMPARE(QApplication::focusWidget(), m_table->editor(0));
        // Quotes and a semicolon would break a statement that pasted the text in; they must arrive
        // in the database unchanged.
        QTest::keyClicks(edit(*m_table, 0), "O'Neil; \"Data East\"");
        QTest::keyClick(edit(*m_table, 0), Qt::Key_Return);
        QVERIFY(!m_table->isEditing());
        const QVariant id = sqlValue("select max(ID) from ORIGIN");
        // The stored row takes over the key the database gave it and stays at row 4. By name it
        // would belong at row 3, between Irem and Taito, so accepting an insert does not sort
        // again.
        QCOMPARE(m_table->key(4), id);
        QCOMPARE(sqlRows("select NAME, ORIGIN from ORIGIN where ID = ?", {id}),
                 QStringList{"O'Neil; \"Data East\"|<null>"});
        QCOMPARE(m_table->text(4, 0), QString("O'Neil; \"Data East\""));
    }

    // Leaving a new row takes it out of the list again, while leaving an existing one brings back
    // its old text. Neither writes anything.
    void escapeAbandonsTheEdit()
    {
        m_table->startInsert();
        QTest::keyClicks(edit(*m_table, 0), "Sega");
        QTest::keyClick(edit(*m_table, 0), Qt::Key_Escape);
        QVERIFY(!m_table->isEditing());
        QCOMPARE(m_table->rowCount(), 4);
        QCOMPARE(sqlValue("select count(*) from ORIGIN"), QVariant(4));

        m_table->setCurrentRow(1);
        m_table->startEdit();
        edit(*m_table, 0)->setText("Atari Games");
        QTest::keyClick(edit(*m_table, 0), Qt::Key_Escape);
        QCOMPARE(m_table->text(1, 0), QString("Atari"));
        QCOMPARE(sqlValue("select NAME from ORIGIN where ID = 2"), QVariant("Atari"));
    }

    // The update names only the changed columns: a trigger refusing any update of
    // ORIGIN lets a change of NAME through and shows the error box for ORIGIN.
    void updateWritesOnlyChangedColumns()
    {
        // SQLite fires an "update of" trigger when the column is named in the SET list, even if
        // its value stays the same. Writing back an unchanged ORIGIN would therefore fail already
        // at the change of NAME.
        QVERIFY(sqlExec("create trigger NO_ORIGIN before update of ORIGIN on ORIGIN "
                        "begin select raise(abort, 'origin is frozen'); end"));
        m_table->setCurrentRow(2);
        m_table->startEdit();
        edit(*m_table, 0)->setText("Irem Corp.\nKyoto");
        QTest::keyClick(edit(*m_table, 0), Qt::Key_Return);
        QVERIFY(shownWarnings().isEmpty());
        QCOMPARE(sqlValue("select NAME from ORIGIN where ID = 4"), QVariant("Irem Corp.\nKyoto"));
        QCOMPARE(m_table->text(2, 0), QString("Irem Corp.\nKyoto"));

        m_table->startEdit();
        edit(*m_table, 1)->setText("Italy");
        QTest::keyClick(edit(*m_table, 1), Qt::Key_Return);
        QCOMPARE(shownWarnings().size(), 1);
        QVERIFY(shownWarnings()[0].startsWith("Can't update record.\n"));
        QVERIFY(shownWarnings()[0].contains("origin is frozen"));
        // A refused update keeps the editors open with the user's text; only reject brings the
        // stored "Japan" back.
        QVERIFY(m_table->isEditing());
        QCOMPARE(sqlValue("select ORIGIN from ORIGIN where ID = 4"), QVariant("Japan"));
        m_table->reject();
        QCOMPARE(m_table->text(2, 1), QString("Japan"));
    }

    void nothingChangedWritesNothing()
    {
        // This trigger aborts every update of a row, so an accept that succeeds without a warning
        // shows that no statement was sent.
        QVERIFY(
            sqlExec("create trigger NO_UPDATE before update on ORIGIN begin select raise(abort, 'no'); end"));
        m_table->setCurrentRow(1);
        m_table->startEdit();
        QVERIFY(m_table->accept());
        QVERIFY(shownWarnings().isEmpty());
        QVERIFY(!m_table->isEditing());
        // With no row in edit, accept has nothing to do and reports success, so callers may call
        // it without asking first.
        QVERIFY(m_table->accept());
    }

    void refusedInsertKeepsTheRowInEdit()
    {
        QVERIFY(sqlExec(
            "create trigger NO_INSERT before insert on ORIGIN begin select raise(abort, 'full'); end"));
        m_table->startInsert();
        edit(*m_table, 0)->setText("Nichibutsu");
        QVERIFY(!m_table->accept());
        QCOMPARE(shownWarnings(), QStringList{"Can't insert record.\nfull"});
        QVERIFY(m_table->isEditingNewRow());
        // Moving away is refused as well: the cursor stays on the row in edit.
        clickRow(*m_table, 0);
        // The click tried to accept the row again and was refused again, hence the second warning;
        // the new row keeps the cursor at 4 until it is rejected.
        QCOMPARE(m_table->currentRow(), 4);
        QCOMPARE(shownWarnings().size(), 2);
        m_table->reject();
        QCOMPARE(m_table->rowCount(), 4);
        QCOMPARE(sqlValue("select count(*) from ORIGIN"), QVariant(4));
    }

    void movingTheCursorAcceptsFirst()
    {
        // Row 3 is ID 1, Taito. The click on row 1 must store its change before the cursor moves.
        m_table->setCurrentRow(3);
        m_table->startEdit();
        edit(*m_table, 1)->setText("Osaka");
        clickRow(*m_table, 1);
        QVERIFY(!m_table->isEditing());
        QCOMPARE(m_table->currentRow(), 1);
        QCOMPARE(sqlValue("select ORIGIN from ORIGIN where ID = 1"), QVariant("Osaka"));

        // "Insert" while a row is in edit commits that row first.
        m_table->startEdit();
        edit(*m_table, 1)->setText("Sunnyvale");
        m_table->startInsert();
        QCOMPARE(sqlValue("select ORIGIN from ORIGIN where ID = 2"), QVariant("Sunnyvale"));
        QVERIFY(m_table->isEditingNewRow());
    }

    void clickOnTheCurrentRowOpensTheEditors()
    {
        // The first click, coming from row 0, only moves the cursor. The second finds row 2
        // already current and opens the editors of both columns, not just the clicked one.
        clickRow(*m_table, 2, 1);
        QCOMPARE(m_table->currentRow(), 2);
        QVERIFY(!m_table->isEditing());
        clickRow(*m_table, 2, 1);
        QVERIFY(m_table->isEditing());
        QCOMPARE(edit(*m_table, 0)->text(), QString("Irem"));
        QCOMPARE(edit(*m_table, 1)->text(), QString("Japan"));
    }

    void removeAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        // Rows left after the answer: 3 when the deletion goes ahead, 4 when it is cancelled.
        QTest::addColumn<int>("left");
        QTest::newRow("OK") << int(Prompt::Answer::Ok) << 3;
        QTest::newRow("Cancel") << int(Prompt::Answer::Cancel) << 4;
    }
    void removeAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        m_table->setCurrentRow(1);
        // The answer is queued before remove, which asks its question during the call.
        Prompt::scriptAnswers({Prompt::Answer(answer)});
        m_table->remove();
        QCOMPARE(Prompt::shownTexts(), QStringList{"Do you really want to delete the selected record ?"});
        QCOMPARE(Prompt::history()[0].buttons, Prompt::Buttons::OkCancel);
        QCOMPARE(sqlValue("select count(*) from ORIGIN"), QVariant(left));
        QCOMPARE(m_table->rowCount(), left);
        // The count alone would not tell which row went: ID 2 is the one at row 1 and must be gone
        // exactly when 3 rows are left.
        QCOMPARE(sqlValue("select count(*) from ORIGIN where ID = 2"), QVariant(left == 4 ? 1 : 0));
    }

    void refusedDeleteShowsItsError()
    {
        QVERIFY(sqlExec(
            "create trigger NO_DELETE before delete on ORIGIN begin select raise(abort, 'kept'); end"));
        Prompt::scriptAnswers({Prompt::Answer::Ok});
        // Confirming is not enough: when the database refuses, remove returns false, shows the
        // database's text and leaves the row in the list.
        QVERIFY(!m_table->remove());
        QCOMPARE(shownWarnings(), QStringList{"Can't delete record.\nkept"});
        QCOMPARE(m_table->rowCount(), 4);
    }

    void standardMenuAndKeys()
    {
        QStringList entries;
        pushMenuHandler([&](QMenu& menu) {
            for (QAction* a : menu.actions())
                entries << a->text();
            // The returned entry is the one the menu acts on as if it had been chosen; returning
            // null, as further down, chooses nothing.
            return menuEntry(menu, "Edit record");
        });
        rightClickRow(*m_table, 3);
        QCOMPARE(entries, (QStringList{"Insert record", "Edit record", "Delete record"}));
        // The right click first makes the row under the pointer current, so the chosen entry acts
        // on Taito and not on the former row 0.
        QCOMPARE(m_table->currentRow(), 3);
        QVERIFY(m_table->isEditing());
        QCOMPARE(edit(*m_table, 0)->text(), QString("Taito"));
        m_table->reject();

        m_table->setFocus();
        QTest::keyClick(m_table.get(), Qt::Key_Insert);
        QVERIFY(m_table->isEditingNewRow());
        m_table->reject();
        m_table->setCurrentRow(0);
        Prompt::scriptAnswers({Prompt::Answer::Ok});
        QTest::keyClick(m_table.get(), Qt::Key_Delete);
        QCOMPARE(sqlValue("select count(*) from ORIGIN where ID = 3"), QVariant(0));

        // Without the switches there is neither an entry nor a key for them.
        m_table->setAppending(false);
        m_table->setRemoving(false);
        entries.clear();
        pushMenuHandler([&](QMenu& menu) {
            for (QAction* a : menu.actions())
                entries << a->text();
            return nullptr;
        });
        rightClickRow(*m_table, 0);
        QCOMPARE(entries, QStringList{"Edit record"});
        QTest::keyClick(m_table.get(), Qt::Key_Delete);
        // Still 3 rows: the earlier Delete key took ID 3, and this one is ignored once removing is
        // off.
        QCOMPARE(sqlValue("select count(*) from ORIGIN"), QVariant(3));
    }

    void reQueryKeepsTheCurrentRow()
    {
        m_table->setCurrentRow(2);
        QVERIFY(sqlExec("insert into ORIGIN (NAME) values ('Capcom'), ('Data East')"));
        m_table->reQuery();
        QCOMPARE(m_table->rowCount(), 6);
        // The cursor follows the key, not the position: Capcom and Data East sort before Irem, so
        // ID 4 moves from row 2 to row 4.
        QCOMPARE(m_table->currentKey(), QVariant(4));
        QVERIFY(sqlExec("delete from ORIGIN where ID = 4"));
        m_table->reQuery();
        // The current row itself has vanished here; the list must still read the remaining five.
        QCOMPARE(m_table->rowCount(), 5);
    }

    void reQueryKeepsTheScrollPosition()
    {
        for (int i = 0; i < 60; ++i)
            QVERIFY(sqlExec("insert into ORIGIN (NAME) values (?)",
                            {QString("Shop %1").arg(i, 2, 10, QChar('0'))}));
        m_table->query();
        m_table->verticalScrollBar()->setValue(20);
        m_table->setCurrentRow(30);
        // Read only after the cursor is set, since making row 30 current may scroll the view. It
        // must be above 0, or a jump back to the top would go unnoticed.
        const int scroll = m_table->verticalScrollBar()->value();
        QVERIFY(scroll > 0);
        m_table->reQuery();
        QCOMPARE(m_table->verticalScrollBar()->value(), scroll);
        QCOMPARE(m_table->currentRow(), 30);
    }

    void headingSortOnShownText()
    {
        // Declared before the table, so it is destroyed after it; addColumn is given only its
        // address.
        Upper upper;
        SqlArray t;
        t.setTable("ORIGIN");
        t.addColumn("NAME", "Name", lineEditor, &upper);
        t.addColumn("ORIGIN", "Origin", lineEditor);
        t.setHeadingSort(true);
        t.resize(400, 300);
        t.show();
        t.query();
        QCOMPARE(t.text(0, 0), QString("TAITO"));
        // The conversion changes the shown text alone; value still gives the stored "Taito".
        QCOMPARE(t.value(0, 0), QVariant("Taito"));
        auto clickHeading = [&](int column) {
            QHeaderView* h = t.horizontalHeader();
            const int x = h->sectionViewportPosition(SqlArray::viewColumn(column)) + 5;
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
        };
        clickHeading(1);
        // Letter case is ignored, or "USA" would come before "unknown". Taito and Irem share Japan
        // and keep the order they were read in.
        QCOMPARE(shownRows(t), (QStringList{"TAITO|Japan", "IREM|Japan", "|unknown", "ATARI|USA"}));
        QCOMPARE(t.currentKey(), QVariant(1));
        clickHeading(0);
        QCOMPARE(shownRows(t), (QStringList{"|unknown", "ATARI|USA", "IREM|Japan", "TAITO|Japan"}));
        // A second click on the same heading turns the direction round, while a click on another
        // heading starts ascending.
        clickHeading(0);
        QCOMPARE(shownRows(t), (QStringList{"TAITO|Japan", "IREM|Japan", "ATARI|USA", "|unknown"}));
        QCOMPARE(t.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QVERIFY(sqlExec("insert into ORIGIN (NAME) values ('Konami')"));
        // A new query keeps the chosen heading and direction: Konami lands second in the
        // descending list instead of at the end.
        t.query();
        QCOMPARE(t.text(0, 0), QString("TAITO"));
        QCOMPARE(t.text(1, 0), QString("KONAMI"));
        QCOMPARE(t.currentRow(), 0);
        // Without heading sort a click changes nothing.
        clickHeading(1);
        // The heading is made clickable by hand, so the unchanged rows come from heading sort
        // being off and not from a header that ignores clicks. Sorting by Origin would have put
        // Irem first.
        m_table->horizontalHeader()->setSectionsClickable(true);
        const QStringList before = shownRows(*m_table);
        const int x = m_table->horizontalHeader()->sectionViewportPosition(2) + 5;
        QTest::mouseClick(m_table->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        QCOMPARE(shownRows(*m_table), before);
    }

    // Names sharing long beginnings, letter case, accents and numbers sort as the
    // keys say, both ways; equal keys keep the order they were read in.
    void headingSortOnLongSharedNames()
    {
        QVERIFY(sqlExec("delete from ORIGIN where ID > 0"));
        // Accents and case do not count, so the three Petanque names are equal; a name that begins
        // another comes before it; and numbers compare by value, so "Zero 2" precedes "Zero 10".
        const QStringList sorted{"Ōzumō Street",
                                 "Ozumo Street 2",
                                 "Pétanque Masters Championship Deluxe",
                                 "PETANQUE MASTERS CHAMPIONSHIP DELUXE",
                                 "Petanque Masters Championship Deluxe",
                                 "Street Fighter II: Champion Edition",
                                 "street fighter ii: the world warrior",
                                 "Street Fighter II: The World Warrior (Japan 910214)",
                                 "Street Fighter II: The World Warrior (Japan 910522)",
                                 "Street Fighter II: The World Warrior (Japan 911210)",
                                 "Street Fighter Zero 2",
                                 "Street Fighter Zero 10"};
        // Read in an order of their own; the three equal names in this one.
        QStringList read;
        // Indices into the sorted list. The equal names 2, 3 and 4 are read in just that order,
        // which a stable sort must keep.
        for (int i : {7, 2, 9, 5, 3, 11, 8, 4, 10, 6, 0, 1})
            read << sorted[i];
        // ORIGIN records the reading position as text, so the last check can tell whether whole
        // rows moved or only names.
        for (int i = 0; i < read.size(); ++i)
            QVERIFY(sqlExec("insert into ORIGIN (ID, NAME, ORIGIN) values (?, ?, ?)",
                            {i + 1, read[i], QString::number(i)}));
        SqlArray t;
        t.setTable("ORIGIN");
        t.addColumn("NAME", "Name", lineEditor);
        t.addColumn("ORIGIN", "Origin", lineEditor);
        t.setOrderBy("ID");
        t.query();
        t.sortBy(0, Qt::AscendingOrder);
        auto names = [&t] {
            QStringList shown;
            for (int r = 0; r < t.rowCount(); ++r)
                shown << t.text(r, 0);
            return shown;
        };
        QCOMPARE(names(), sorted);
        t.sortBy(0, Qt::DescendingOrder);
        // Reversing puts the equal names 4, 3, 2 at rows 7, 8, 9. Swapping the outer two gives 2,
        // 3, 4 again, the order they were read in.
        QStringList reversed = sorted;
        std::reverse(reversed.begin(), reversed.end());
        // Equal names keep their order either way.
        std::swap(reversed[7], reversed[9]);
        QCOMPARE(names(), reversed);
        // "Street Fighter Zero 10" is now on top. It was read at position 5, so its ORIGIN must be
        // "5".
        QCOMPARE(t.value(0, 1), QVariant(QString::number(read.indexOf(sorted[11]))));
    }

    // Each value reads back as Qt's driver gives it: NULL with its column's type,
    // empty text, numbers of either kind, long texts, bytes, texts beyond ASCII and
    // stored texts that are no plain UTF-8, many rows filling several blocks, and
    // what an edit stored.
    void valuesReadBackAsTheyWereRead()
    {
        QVERIFY(sqlExec("delete from ORIGIN where ID > 0"));
        const QString longText(40000, QLatin1Char('x'));
        // Fewer characters than a block holds, more bytes.
        const QString longAccented(20000, QChar(0xE9));
        QVERIFY(sqlExec(
            "insert into ORIGIN (ID, NAME, ORIGIN) values (1, '', NULL), (2, ?, 2.5), (3, 'Taito', 7), "
            "(4, ?, x'00ff41'), (5, 'Ōzumō Street 😀', ?), "
            // Not UTF-8; a leading byte order mark; a stored U+FFFD and U+FFFE.
            "(6, cast(x'4142ff43' as text), cast(x'efbbbf41' as text)), "
            "(7, cast(x'41efbfbd' as text), cast(x'efbfbe41' as text)), "
            // A lone surrogate; a sequence cut short at the end.
            "(8, cast(x'41eda080' as text), cast(x'41e282' as text))",
            {longText, longAccented, QString("東亜プラン")}));
        // Adds IDs 9 to 3000, which with the eight rows above makes 3000, so row r holds ID r + 1.
        QVERIFY(sqlExec("with recursive n(i) as (select 9 union all select i + 1 from n where i < 3000) "
                        "insert into ORIGIN (ID, NAME, ORIGIN) select i, 'Pétanque ' || i, i || 'é' from n"));
        SqlArray t;
        t.setTable("ORIGIN");
        t.addColumn("NAME", "Name", lineEditor);
        t.addColumn("ORIGIN", "Origin", lineEditor);
        t.setOrderBy("ID");
        QVERIFY(t.query());
        QCOMPARE(t.rowCount(), 3000);
        QSqlQuery q("select ID, NAME, ORIGIN from ORIGIN order by ID");
        for (int r = 0; r < 3000; ++r) {
            QVERIFY(q.next());
            for (int c = 0; c < 3; ++c) {
                const QVariant expected = q.value(c);
                // Column 0 of the query is the key, which the table gives through key; its other
                // columns count from 0 without it.
                const QVariant got = c == 0 ? t.key(r) : t.value(r, c - 1);
                // Type and null state are checked apart from the value, because comparing variants
                // may convert between number types and treats a null text and an empty one as
                // equal.
                QCOMPARE(got.typeId(), expected.typeId());
                QCOMPARE(got.isNull(), expected.isNull());
                QCOMPARE(got, expected);
            }
        }
        QCOMPARE(t.value(4, 0), QVariant("Ōzumō Street 😀"));
        QCOMPARE(t.text(3, 0), longAccented);
        // A null QString equals an empty one, so this alone tells that the stored '' did not come
        // back as a null text.
        QVERIFY(!t.value(0, 0).toString().isNull());
        QCOMPARE(t.text(1, 0).size(), longText.size());
        // An edit stores what the editor holds; the list shows it in place.
        t.setCurrentRow(2);
        t.startEdit();
        edit(t, 0)->setText("Irem");
        QVERIFY(t.accept());
        QCOMPARE(t.value(2, 0), QVariant("Irem"));
        // Accepting the edited NAME must leave the neighbouring value of the same row readable as
        // before.
        QCOMPARE(t.value(2, 1).toString(), QString("7"));
        QCOMPARE(shownRows(t)[2], QString("Irem|7"));
    }

private:
    // Members are destroyed in reverse order, so the table goes before the database even where
    // cleanup has not run; keep this one first.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<SqlArray> m_table;
};

// Supplies main with an application object, which the widgets need. The include after it brings in
// the generated code for the Q_OBJECT class defined in this source.
QTEST_MAIN(TestSqlArray)
#include "test_sqlarray.moc"
