// "Tools" > "Import boards...", driven as a user does: the file chosen, what it holds and
// what each row will do shown before anything is written, the mapping changed by hand and
// remembered, the separator and encoding changed, the import and its one closing box, a
// refused file and Cancel.
#include "app/Translations.h"
#include "app/VESK.h"
#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "import/ImportBoardsDlg.h"
#include "import/core/Mapping.h"
#include "pcb/core/PictureCodec.h"
#include "support/BoardFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using namespace BoardImport;

namespace {

using TestFiles::bytesOf;
using TestFiles::write;

// Runs "Import boards..." from the main window; `work` drives the dialog.
int runImport(const std::function<void(ImportBoardsDlg&)>& work)
{
    VESK main;
    // Stays -1 if the dialog never finishes. Together with -2 for a missing menu action, this
    // keeps both failures apart from Rejected and Accepted, which are 0 and 1.
    int result = -1;
    // The handler has to be in place before the action is triggered, since trigger() does not
    // return until the modal dialog is done. A QVERIFY that fails in here, or in the lambda passed
    // as work, leaves only that lambda; the test is marked as failed but its function goes on.
    pushModalHandler([&](QDialog& d) {
        auto* dlg = qobject_cast<ImportBoardsDlg*>(&d);
        QVERIFY(dlg);
        QVERIFY(showActive(*dlg));
        // Connected before work runs, because work usually clicks OK or Cancel and the result
        // would otherwise be missed.
        QObject::connect(dlg, &QDialog::finished, [&](int r) { result = r; });
        work(*dlg);
    });
    QAction* action = main.menuAction("Import boards…");
    if (!action)
        return -2;
    action->trigger();
    return result;
}

// A cell without an item gives an empty string, so the list has one entry for each row and
// positions can be compared directly.
QStringList column(QTableWidget* table, int c)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return texts;
}

// Chooses an entry of a drop list as a user does, by its text.
void choose(DropList* list, const QString& text)
{
    // A text that isn't in the list gives -1 and fails here, naming the text. The check returns
    // from choose alone, so the caller continues with the old selection.
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
}

// Three rows, each with a purpose: a note with a line break inside quotes, a plain board, and one
// without a game that has to be skipped. 03/04/2021 and 04/03/2021 are both valid either way
// round, which keeps the date order open.
const QByteArray kSheet = "Manufacturer;Title;Condition;Label;Tested;Notes\r\n"
                          "Capcom;1942;Untested;C-1;03/04/2021;\"Bought at a fair;\nworks\"\r\n"
                          "Sega;Out Run;Dead;S-1;04/03/2021;\r\n"
                          "Taito;;Untested;T-1;;\r\n";

} // namespace

// Tests that use a database create their own TestDatabase before the main window, so what one of
// them imports does not reach the next.
class TestBoardImportDialog : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    // Qt Test calls cleanup even after a failed test. An observer set by a test may hold
    // references to its local variables, so it must not outlive that test.
    void cleanup() { ProgressRun::setObserver({}); }

    void theToolsMenuHasItAfterImportGames()
    {
        TestDatabase db;
        VESK main;
        auto* tools = main.findChild<QMenu*>("toolsMenu");
        QVERIFY(tools);
        QCOMPARE(tools->actions().at(0)->text(), QString("Import games…"));
        QCOMPARE(tools->actions().at(1)->text(), QString("Import boards…"));
    }

    // Follows one import from start to end: choosing the file, checking what is shown, changing
    // the mapping and options, importing, and then opening a second file to see what was
    // remembered.
    void showsTheFileAndTheVerdictsThenImports()
    {
        TestDatabase db;
        const QString path = write(db.home(), "boards.csv", kSheet);
        // Queues the answer for the file chooser, which the click on the Choose button then uses
        // up.
        Prompt::scriptFiles({path});
        const int result = runImport([&](ImportBoardsDlg& d) {
            QCOMPARE(d.windowTitle(), QString("Import boards"));
            QVERIFY(!d.ok->isEnabled());
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            const Prompt::Shown chooser = Prompt::history().last();
            QCOMPARE(chooser.kind, Prompt::Kind::OpenFile);
            QCOMPARE(d.ES_File->text(), path);
            QCOMPARE(d.L_Kind->text(), QString("Kind: CSV"));
            // The heading line is not counted, and the line break inside the quoted note does not
            // make a fourth row.
            QCOMPARE(d.L_Rows->text(), QString("Rows: 3"));
            QCOMPARE(d.DL_Encoding->currentText(), QString("UTF-8"));
            QCOMPARE(d.DL_Separator->currentText(), QString("Semicolon"));
            QCOMPARE(d.AR_FirstRows->rowCount(), 3);
            QCOMPARE(d.AR_FirstRows->horizontalHeaderItem(1)->text(), QString("Title"));
            // The table shows the line break as a blank to keep the cell on one line. The stored
            // note keeps the real break, as the query on PCB_ACTION shows later.
            QCOMPARE(d.AR_FirstRows->item(0, 5)->text(), QString("Bought at a fair; works"));
            // Mapped by the headings' names.
            QCOMPARE(d.DL_Field[Game]->currentText(), QString("Title"));
            QCOMPARE(d.DL_Field[Maker]->currentText(), QString("Manufacturer"));
            QCOMPARE(d.DL_Field[State]->currentText(), QString("Condition"));
            QCOMPARE(d.DL_Field[Comment]->currentText(), QString("Notes"));
            QCOMPARE(d.DL_Field[Type]->currentText(), QString("Not imported"));
            // Both dates read either way: the choice is shown.
            QVERIFY(d.DL_DateOrder->isVisible());
            QVERIFY(!d.O_Update->isEnabled()); // no ID column
            QCOMPARE(column(d.AR_Preview, 1), (QStringList{"New board", "New board", "Skipped: no game"}));
            // The skipped row is left out of what will be created: Taito is a new maker too, but
            // only Capcom and Sega are counted.
            QCOMPARE(
                d.L_Totals->text(),
                QString("New boards: 2, updates: 0, unchanged: 0, skipped: 1. To be created: 2 makers, 2 "
                        "games. Importing the same file again adds its boards again."));
            // The tag left out by hand, the dates read month first.
            choose(d.DL_Field[Tag], "Not imported");
            // Month first makes 03/04/2021 the 4th of March and 04/03/2021 the 3rd of April, which
            // the query after the import confirms.
            choose(d.DL_DateOrder, "month/day/year");
            // The first tick switches the creation of makers off. Both usable rows then fail for
            // want of their maker, nothing is left to import, and OK is disabled. The second tick
            // below brings them back.
            Fixture::tick(d.O_Makers);
            QCOMPARE(column(d.AR_Preview, 1),
                     (QStringList{"Skipped: the maker \"Capcom\" does not exist",
                                  "Skipped: the maker \"Sega\" does not exist", "Skipped: no game"}));
            QVERIFY(!d.ok->isEnabled());
            Fixture::tick(d.O_Makers);
            // All the changes so far have only redone the preview; no board may be stored until OK
            // is clicked.
            QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 0);
            QVERIFY(d.ok->isEnabled());
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // Just one log entry, because only the Capcom row has a note.
        QCOMPARE(shownInformation(), QStringList{"Boards added: 2, updated: 0, unchanged: 0, skipped: 1.\n"
                                                 "Created: 2 makers, 2 games.\n"
                                                 "Log entries added: 1, pictures added: 0."});
        // ifnull would print <null> for a tag stored as NULL, so the empty middle column proves
        // that a tag left out is stored as an empty text.
        QCOMPARE(sqlRows("select GAME.GAME_NAME, ifnull(PCB.TAG, '<null>'), PCB.LAST_TEST_DATE from PCB "
                         "join GAME on GAME.ID = PCB.GAME_ID order by PCB.ID"),
                 (QStringList{"1942||2021-03-04", "Out Run||2021-04-03"}));
        QCOMPARE(sqlRows("select COMMENTARY from PCB_ACTION"), QStringList{"Bought at a fair;\nworks"});

        // The next file with these headings is mapped as the user left it.
        const QString next = write(db.home(), "more.csv", kSheet);
        // Empties the record of prompts, so that those of the first import don't mix with what
        // follows.
        Prompt::clearHistory();
        // runImport makes a new main window and dialog, so the choice for the tag can only come
        // from what the first import saved.
        runImport([&](ImportBoardsDlg& d) {
            // Reads the file directly, without the chooser, so nothing needs to be queued for it.
            QVERIFY(d.readFile(next));
            QCOMPARE(d.DL_Field[Tag]->currentText(), QString("Not imported"));
            QCOMPARE(d.DL_Field[Game]->currentText(), QString("Title"));
            QTest::mouseClick(d.cancel, Qt::LeftButton);
        });
        // Still the two boards of the first import: the second dialog was closed with Cancel.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 2);
    }

    // One of a kind reads "1 maker", as the totals and the closing box count them.
    void countsOneAndMany()
    {
        TestDatabase db;
        // Two boards of the same maker: Sega is new once and its games are two, which gives a
        // singular and a plural in one sentence.
        const QString path = write(db.home(), "one.csv", "Maker,Game\nSega,Out Run\nSega,Hang-On\n");
        Prompt::scriptFiles({path});
        runImport([&](ImportBoardsDlg& d) {
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            // Only the start is compared, because a remark about importing the same file again can
            // follow the counts.
            QVERIFY2(
                d.L_Totals->text().startsWith("New boards: 2, updates: 0, unchanged: 0, skipped: 0. To be "
                                              "created: 1 maker, 2 games."),
                qPrintable(d.L_Totals->text()));
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        // With no notes and no pictures, the box has no third line about log entries.
        QCOMPARE(shownInformation(), QStringList{"Boards added: 2, updated: 0, unchanged: 0, skipped: 0.\n"
                                                 "Created: 1 maker, 2 games."});
    }

    void theSeparatorAndEncodingCanBeChanged()
    {
        TestDatabase db;
        // Windows-1252: "Étagère" and the euro sign are not UTF-8.
        const QString path =
            write(db.home(), "boards.csv", "Maker,Game,Location\nSega,Out Run,\xC9tag\xE8re 80\x80\n");
        // The byte C9 is followed by a plain t, which can't happen in UTF-8, so the detection
        // settles on Windows-1252. In that encoding the byte 80 is the euro sign.
        runImport([&](ImportBoardsDlg& d) {
            QVERIFY(d.readFile(path));
            QCOMPARE(d.DL_Encoding->currentText(), QString("Windows-1252"));
            QCOMPARE(d.AR_FirstRows->item(0, 2)->text(), QString("Étagère 80€"));
            QVERIFY(!d.DL_DateOrder->isVisible()); // no dates to choose for
            // With the wrong separator the heading line becomes a single cell that matches no
            // field. The game is then unmapped and the row is skipped for it.
            choose(d.DL_Separator, "Semicolon");
            QCOMPARE(d.AR_FirstRows->columnCount(), 1);
            QCOMPARE(d.DL_Field[Game]->currentText(), QString("Not imported"));
            QCOMPARE(column(d.AR_Preview, 1), QStringList{"Skipped: no game"});
            // Going back to the comma maps the headings afresh, so the fields don't stay at "Not
            // imported" from the step before.
            choose(d.DL_Separator, "Comma");
            QCOMPARE(d.DL_Field[Game]->currentText(), QString("Game"));
            choose(d.DL_Encoding, "UTF-8");
            // Refused: its bytes are not UTF-8; nothing can be imported.
            QVERIFY(!d.ok->isEnabled());
            QTest::mouseClick(d.cancel, Qt::LeftButton);
        });
        QCOMPARE(
            shownWarnings(),
            QStringList{QString("The file %1 can't be imported: its text is not UTF-8 (line 2).").arg(path)});
    }

    void anUpdateIsOfferedForVesksOwnExport()
    {
        TestDatabase db;
        const qint64 id = Fixture::board(Fixture::game(Fixture::maker("Sega"), "Out Run"), 1, 1, "S-1");
        // The full heading row of the export, with its byte order mark, is what lets the dialog
        // recognise the file as VESK's own and not as some other CSV with an ID column.
        const QString path =
            write(db.home(), "export.csv",
                  "\xEF\xBB\xBFID,Maker,Game,Type,State,Tag,Location,Origin,Pinout,Current faults,"
                  "Faults on arrival,Last test,ROM name,Section,CRC-32,Signature,Log entries,"
                  "Open analyses,Pictures\r\n" +
                      QByteArray::number(id) + ",Sega,Out Run,Original,Dead,S-1,,,,,,,,,,,0,0,0\r\n");
        runImport([&](ImportBoardsDlg& d) {
            QVERIFY(d.readFile(path));
            QCOMPARE(d.L_Kind->text(), QString("Kind: VESK's CSV export"));
            QVERIFY(d.O_Update->isEnabled());
            // Updating is offered but not preselected: until the box is ticked, the same row
            // counts as a new board even though its ID exists.
            QVERIFY(!d.O_Update->isChecked());
            QCOMPARE(column(d.AR_Preview, 1), QStringList{"New board"});
            Fixture::tick(d.O_Update);
            QCOMPARE(column(d.AR_Preview, 1), QStringList{QString("Update of board %1").arg(id)});
            // The remark about adding boards again disappears, since a repeated import would now
            // find the board by its ID and update it.
            QVERIFY(!d.L_Totals->text().contains("adds its boards again"));
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        // One board before and one after, so the row went into the existing board.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 1);
        QCOMPARE(sqlValue("select PCB_STATE.LABEL from PCB join PCB_STATE on PCB_STATE.ID = PCB.PCB_STATE_ID")
                     .toString(),
                 QString("Dead"));
    }

    // A CSV exported while VESK spoke another language is still recognised as VESK's own
    // export under English.
    void vesksExportInAnotherLanguageIsStillItsOwn_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "ja"})
            QTest::newRow(language) << QString(language);
    }
    void vesksExportInAnotherLanguageIsStillItsOwn()
    {
        QFETCH(QString, language);
        TestDatabase db;
        Fixture::board(Fixture::game(Fixture::maker("Sega"), "Out Run"), 1, 1, "S-1");
        const QString path = db.home() + "/export.csv";
        // Both the export and the heading kept for comparison have to be made while this language
        // is active.
        QVERIFY(Translations::use(language));
        QString error;
        const bool written = CsvExport::write(path, std::nullopt, nullptr, &error);
        const QString makerHeading = CsvExport::header().at(1);
        // Switched back before the result of the export is checked. A failed check returns at once
        // and would leave the other language on for the tests that follow.
        QVERIFY(Translations::use(QString()));
        QVERIFY2(written, qPrintable(error));
        // Makes sure the headings really were translated; if they had stayed English, recognising
        // the file would prove nothing.
        QVERIFY(makerHeading != QString("Maker"));
        runImport([&](ImportBoardsDlg& d) {
            QVERIFY(d.readFile(path));
            QCOMPARE(d.L_Kind->text(), QString("Kind: VESK's CSV export"));
            QVERIFY(d.O_Update->isEnabled());
            QTest::mouseClick(d.cancel, Qt::LeftButton);
        });
    }

    void vesksJsonExportComesWithItsLogAndPictures()
    {
        TestDatabase db;
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Sega"), "Out Run"), 1, 1, "S-1");
        // The first entry is left open and the second is marked finished, so the copies can be
        // told apart by more than their text.
        Fixture::entry(board, 0, "2012-03-01 10:00:00", "No sound");
        Fixture::entry(board, 1, "2012-03-02 10:00:00", "Replaced the amplifier", "1");
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The picture is stored as JPEG data and tied to the board, so the export has one to carry
        // along.
        QVERIFY(sqlExec("insert into PICTURE (LABEL, DATA, PCB_ID) values ('front', ?, ?)",
                        {Picture::encodeJpeg(image), board}));
        const QString path = db.home() + "/boards.json";
        QVERIFY(JsonExport::write(path));
        runImport([&](ImportBoardsDlg& d) {
            QVERIFY(d.readFile(path));
            QCOMPARE(d.L_Kind->text(), QString("Kind: VESK's JSON export"));
            QCOMPARE(d.L_Rows->text(), QString("Boards: 1, pictures: 1"));
            // A JSON export names its own fields, so encoding, mapping and update don't apply and
            // their controls are disabled.
            QVERIFY(!d.DL_Encoding->isEnabled());
            QVERIFY(!d.DL_Field[Game]->isEnabled());
            QVERIFY(!d.O_Update->isEnabled());
            QCOMPARE(d.AR_FirstRows->item(0, 1)->text(), QString("Out Run"));
            QCOMPARE(column(d.AR_Preview, 1), QStringList{"New board"});
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        // Maker and game exist already because the file came from this same database, so nothing
        // new goes into the lists.
        QCOMPARE(shownInformation(), QStringList{"Boards added: 1, updated: 0, unchanged: 0, skipped: 0.\n"
                                                 "Nothing was created in the lists.\n"
                                                 "Log entries added: 2, pictures added: 1."});
        const QStringList log{QString("%1|0|No sound|0").arg(board),
                              QString("%1|1|Replaced the amplifier|1").arg(board),
                              QString("%1|0|No sound|0").arg(board + 1),
                              QString("%1|1|Replaced the amplifier|1").arg(board + 1)};
        // The log now holds both entries twice, the second time under board + 1. This counts on
        // the new board getting the next free ID.
        QCOMPARE(sqlRows("select PCB_ID, PARENT_ID, COMMENTARY, FINISHED from PCB_ACTION order by ID"), log);
        QCOMPARE(sqlValue("select count(*) from PICTURE where PCB_ID = ?", {board + 1}).toInt(), 1);
    }

    // Covers the two ways an import ends without storing: a file refused when it is read, and one
    // cancelled while it is being stored.
    void aRefusedFileIsNamedAndCancelStoresNothing()
    {
        TestDatabase db;
        const QString bad = write(db.home(), "bad.csv", "Maker,Game\nSega,\"Out Run\n");
        const QString good = write(db.home(), "good.csv", kSheet);
        // The answers are used in order, one for each click: the broken file first, the good one
        // second.
        Prompt::scriptFiles({bad, good});
        // Recent changes can still sit in SQLite's write-ahead log. The checkpoint moves them into
        // the main file, so the bytes read next are the whole database.
        QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        const QByteArray before = bytesOf(db.databasePath());
        bool pressed = false;
        const int result = runImport([&](ImportBoardsDlg& d) {
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QVERIFY(!d.ok->isEnabled());
            // A refused file leaves no trace in the dialog: its path is not shown and OK stays
            // disabled, but another file can be chosen.
            QVERIFY(d.ES_File->text().isEmpty());
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QVERIFY(d.ok->isEnabled());
            // Set before OK is clicked, because the progress dialog exists only while that click
            // is being handled. Its button is the one that cancels the run.
            ProgressRun::setObserver([&](QProgressDialog& progress) {
                auto* button = progress.findChild<QPushButton*>();
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
                pressed = true;
            });
            QTest::mouseClick(d.ok, Qt::LeftButton);
            QVERIFY(d.isVisible()); // for another try
            QTest::mouseClick(d.cancel, Qt::LeftButton);
        });
        // Without this the test could pass with an import that never showed its progress and so
        // was never cancelled.
        QVERIFY(pressed);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(shownWarnings(),
                 QStringList{
                     QString("The file %1 can't be imported: a quote is never closed (line 2).").arg(bad)});
        QCOMPARE(shownInformation(), QStringList{"The import was cancelled; nothing was stored."});
        // Repeated before the second reading: data stored by the import would otherwise wait in
        // the log and the main file would look unchanged.
        QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        QVERIFY(bytesOf(db.databasePath()) == before);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestBoardImportDialog)
#include "test_board_import_dialog.moc"
