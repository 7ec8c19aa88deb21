// "Tools" > "Import games...", driven as a user does: the file chosen, what it holds
// shown, the choices, the import and its summary, a refused file and Cancel.
#include "app/VESK.h"
#include "catalogue/ImportGamesDlg.h"
#include "catalogue/core/CatalogueFile.h"
#include "support/BoardFixtures.h"
#include "support/CatalogueFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace CatalogueFixtures;

namespace {

// Runs "Import games..." from the main window; `work` drives the dialog.
int runImport(const std::function<void(ImportGamesDlg&)>& work)
{
    // The import dialog is modal, so the handler runs inside trigger() and `result` is set before
    // that returns. It stays -1 if the dialog never finishes; -2 means that the menu entry was not
    // found.
    VESK main;
    int result = -1;
    pushModalHandler([&](QDialog& d) {
        auto* dlg = qobject_cast<ImportGamesDlg*>(&d);
        QVERIFY(dlg);
        QVERIFY(showActive(*dlg));
        // Connected before `work` runs, because the clicks in `work` are what closes the dialog.
        QObject::connect(dlg, &QDialog::finished, [&](int r) { result = r; });
        work(*dlg);
    });
    QAction* action = main.menuAction("Import games…");
    if (!action)
        return -2;
    action->trigger();
    return result;
}

QStringList games()
{
    return sqlRows("select coalesce(MAKER_NAME, '<none>'), GAME_NAME from GAME left join MAKER on MAKER.ID = "
                   "GAME.MAKER_ID order by GAME_NAME");
}

} // namespace

class TestCatalogueDialog : public QObject
{
    Q_OBJECT
private slots:
    // The observer outlives a test, and the one set by the cancel test refers to that test's local
    // variables. It has to go before another import shows its progress.
    void cleanup() { ProgressRun::setObserver({}); }

    void toolsMenuStartsWithTheImport()
    {
        TestDatabase db;
        VESK main;
        auto* tools = main.findChild<QMenu*>("toolsMenu");
        QVERIFY(tools);
        QVERIFY(!tools->actions().isEmpty());
        QCOMPARE(tools->actions().first()->text(), QString("Import games…"));
    }

    void showsWhatTheFileHoldsThenImports()
    {
        TestDatabase db;
        // The list holds eight machines, five of them games. Four of these take coins, and one of
        // the four, pacman, is a clone. The counts below follow from that.
        const QString path = write(db.home(), "machines.xml", mameList());
        // Queues the answer of the next file prompt, so no real file window opens when "Choose" is
        // clicked.
        Prompt::scriptFiles({path});
        const int result = runImport([&](ImportGamesDlg& d) {
            QCOMPARE(d.windowTitle(), QString("Import games"));
            QVERIFY(!d.ok->isEnabled());
            QVERIFY(d.O_CoinOnly->isChecked());
            QVERIFY(!d.O_NoClones->isChecked());
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QCOMPARE(Prompt::history().last().kind, Prompt::Kind::OpenFile);
            QCOMPARE(d.ES_File->text(), path);
            QCOMPARE(d.L_Kind->text(), QString("Kind: MAME machine list (-listxml)"));
            QCOMPARE(d.L_Machines->text(), QString("Machines found: 8, of which games: 5"));
            QCOMPARE(d.L_Games->text(), QString("Games to import: 4"));
            QVERIFY(d.O_CoinOnly->isEnabled());
            // Without the clone pacman, 4 becomes 3. Dropping the coin condition next lets the
            // flipper table in, which makes 4 again.
            Fixture::tick(d.O_NoClones);
            QCOMPARE(d.L_Games->text(), QString("Games to import: 3"));
            Fixture::tick(d.O_CoinOnly);
            QCOMPARE(d.L_Games->text(), QString("Games to import: 4"));
            // Ticking a ticked box unticks it and the other way round, so this third click
            // restores the coin condition. The import then runs with coin games and no clones,
            // which gives 3.
            Fixture::tick(d.O_CoinOnly);
            // Nothing is written before "Import".
            QCOMPARE(games(), QStringList());
            QVERIFY(d.ok->isEnabled());
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // One maker for three games: two are Namco's and "Mystery Board" names none. Pac-Man's
        // maker is not added, since its game was left out.
        QCOMPARE(shownInformation(),
                 QStringList{"Makers added: 1, already there: 0.\nGames added: 3, already there: 0."});
        QCOMPARE(games(), (QStringList{"Namco|Galaxian (Namco set 1) & more", "<none>|Mystery Board",
                                       "Namco|Puck Man (Japan set 1)"}));
        // The ROM catalogue follows the same choices as the games: neither pacman nor flipper is
        // in it.
        QCOMPARE(rowsOf(Catalogue::filePath(), "select NAME from MACHINE order by NAME"),
                 (QStringList{"galaxian", "mystery", "puckman"}));
    }

    // The survey's reading is the import's: the file is read once, and what the survey
    // staged goes with the dialog, imported or not. A second file chosen replaces the first.
    void theFileIsReadOnce()
    {
        TestDatabase db;
        const QString dat = write(db.home(), "arcade.dat", datFile(false));
        const QString path = write(db.home(), "machines.xml", mameList());
        const QString staged = Catalogue::filePath() + ".new";
        // The cancelled round comes first, so that it can be checked against a database still
        // without games.
        for (const bool importIt : {false, true}) {
            Prompt::scriptFiles({dat, path});
            // The counter runs on across imports, so the difference is what counts: one reading
            // for each of the two files chosen, and none added by "Import" itself.
            const qint64 readings = Catalogue::readingsBegun();
            const int result = runImport([&](ImportGamesDlg& d) {
                QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
                QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
                QCOMPARE(d.L_Games->text(), QString("Games to import: 4"));
                QVERIFY(QFile::exists(staged));
                QTest::mouseClick(importIt ? d.ok : d.cancel, Qt::LeftButton);
            });
            QCOMPARE(result, int(importIt ? QDialog::Accepted : QDialog::Rejected));
            QCOMPARE(Catalogue::readingsBegun() - readings, qint64(2));
            QVERIFY(!QFile::exists(staged));
            QCOMPARE(games().size(), importIt ? 4 : 0);
        }
        // The machines of the DAT file chosen first are missing here: just the file chosen last
        // was imported.
        QCOMPARE(rowsOf(Catalogue::filePath(), "select NAME from MACHINE order by NAME"),
                 (QStringList{"galaxian", "mystery", "pacman", "puckman"}));
    }

    void aDatFileWithoutInputsHasNoCoinChoice()
    {
        TestDatabase db;
        // With Capcom present beforehand, the import must use this maker. Both games belong to it,
        // yet the summary counts it once.
        QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Capcom')"));
        const QString path = write(db.home(), "arcade.dat", datFile(false));
        Prompt::scriptFiles({path});
        runImport([&](ImportGamesDlg& d) {
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QCOMPARE(d.L_Kind->text(), QString("Kind: DAT file"));
            QVERIFY(!d.O_CoinOnly->isEnabled());
            // It cannot apply, so it does not show as ticked.
            QVERIFY(!d.O_CoinOnly->isChecked());
            QCOMPARE(d.L_Games->text(), QString("Games to import: 2"));
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        QCOMPARE(shownInformation(),
                 QStringList{"Makers added: 0, already there: 1.\nGames added: 2, already there: 0."});
        QCOMPARE(games(), (QStringList{"Capcom|1942 (Revision A)", "Capcom|1942 (Revision B)"}));
    }

    // The coin choice shows unticked for a file without inputs and comes back as the user
    // left it for the next file that has them.
    void theCoinChoiceOutlivesAFileWithoutInputs()
    {
        TestDatabase db;
        const QString dat = write(db.home(), "arcade.dat", datFile(false));
        const QString xml = write(db.home(), "machines.xml", mameList());
        // One dialog serves all steps, without the main window, because the remembered coin choice
        // lives as long as the dialog.
        ImportGamesDlg d;
        QVERIFY(showActive(d));
        struct Step
        {
            QString file;
            bool untick; // the user unticks the box after the file is read
            bool enabled, checked;
        };
        // The box starts ticked. The DAT file hides that, the machine list brings it back, and the
        // user then unticks it. After another DAT file the machine list must show it unticked, not
        // at its default.
        const Step steps[] = {
            {dat, false, false, false}, {xml, false, true, true},  {xml, true, true, false},
            {dat, false, false, false}, {xml, false, true, false},
        };
        for (const Step& step : steps) {
            Prompt::scriptFiles({step.file});
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QCOMPARE(d.ES_File->text(), step.file);
            if (step.untick)
                Fixture::tick(d.O_CoinOnly);
            QCOMPARE(d.O_CoinOnly->isEnabled(), step.enabled);
            QCOMPARE(d.O_CoinOnly->isChecked(), step.checked);
            // The options follow what the box shows, not the remembered choice: after a DAT file
            // coinOnly is false even where a tick is waiting to come back.
            QCOMPARE(d.options().coinOnly, step.checked);
        }
    }

    void aRefusedFileIsNamedAndNothingIsStored()
    {
        TestDatabase db;
        // The first 700 bytes begin as a proper machine list and break off before its end.
        const QString path = write(db.home(), "cut.xml", mameList().left(700));
        Prompt::scriptFiles({path});
        const int result = runImport([&](ImportGamesDlg& d) {
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QVERIFY(!d.ok->isEnabled());
            QVERIFY(d.ES_File->text().isEmpty());
            // "Import" is disabled, so this click must do nothing and the dialog must stay open.
            QTest::mouseClick(d.ok, Qt::LeftButton);
            QVERIFY(d.isVisible());
            QTest::mouseClick(d.cancel, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(
            shownWarnings(),
            QStringList{QString("The file %1 ends before its catalogue is complete; it may have been cut "
                                "short.")
                            .arg(path)});
        QCOMPARE(games(), QStringList());
        QVERIFY(!QFile::exists(Catalogue::filePath()));
    }

    void cancelInTheProgressDialogStoresNothing()
    {
        // A first import gives both databases some content, so that the comparison at the end
        // would notice a replaced or emptied file.
        TestDatabase db;
        const QString first = write(db.home(), "arcade.dat", datFile(true));
        const QString path = write(db.home(), "machines.xml", mameList());
        Prompt::scriptFiles({first, path});
        runImport([&](ImportGamesDlg& d) {
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            QTest::mouseClick(d.ok, Qt::LeftButton);
        });
        // Moves what the write-ahead log holds into the database file. Without this, and again
        // before the second comparison, a committed change could sit in the log and the bytes of
        // the main file would not show it.
        QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        const QByteArray database = bytes(db.databasePath()), catalogue = bytes(Catalogue::filePath());
        // Drops the first import's summary, so that the cancel message is the single information
        // checked below.
        Prompt::clearHistory();
        Prompt::scriptFiles({path});
        bool pressed = false;
        const int result = runImport([&](ImportGamesDlg& d) {
            QTest::mouseClick(d.BTN_Choose, Qt::LeftButton);
            // Set after the file is chosen, so it is the import's progress that gets cancelled and
            // not the survey's.
            ProgressRun::setObserver([&](QProgressDialog& progress) {
                QCOMPARE(progress.windowTitle(), QString("VESK"));
                auto* button = progress.findChild<QPushButton*>();
                QVERIFY(button);
                QCOMPARE(button->text(), QString("Cancel"));
                QTest::mouseClick(button, Qt::LeftButton);
                pressed = true;
            });
            QTest::mouseClick(d.ok, Qt::LeftButton);
            // The dialog stays, for another try.
            QVERIFY(d.isVisible());
            QTest::mouseClick(d.cancel, Qt::LeftButton);
        });
        // Shows that the progress dialog did appear and was cancelled through its button.
        QVERIFY(pressed);
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(shownInformation(), QStringList{"The import was cancelled; nothing was stored."});
        QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        QVERIFY(bytes(db.databasePath()) == database);
        QVERIFY(bytes(Catalogue::filePath()) == catalogue);
        QVERIFY(!QFile::exists(Catalogue::filePath() + ".new"));
    }
};

// The tests click real widgets and so need a full QApplication, which this macro creates.
QTEST_MAIN(TestCatalogueDialog)
#include "test_catalogue_dialog.moc"
