// "Read dump…" on the editor's Miscellaneous page and the "ROM dumps…" window,
// driven as a user does, against catalogues the test imports.
#include "app/Translations.h"
#include "app/VESK.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "rom/MemberChoiceDlg.h"
#include "rom/RomDumpsDlg.h"
#include "rom/RomDumpsModel.h"
#include "rom/core/DumpSums.h"
#include "support/BoardFixtures.h"
#include "support/DiskFull.h"
#include "support/RomFixtures.h"
#include "support/TestSupport.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

using namespace RomFixture;

namespace {

// The expected strings list the columns in this order, with bars between them. A null reads
// "<null>" and an empty text reads as nothing, so "ic1.bin||" has an empty section and not a null
// one.
const char* kSignature = "select ROM_NAME, SECTION, CRC_32, FLUKE_SIG from PCB where ID = ?";
// The tester's published reading of the two bytes FF 00.
const QByteArray kFF00("\xFF\x00", 2);

// Runs the editor as the board list does, on its Miscellaneous page; `work` before "OK".
void editBoard(qint64 id, std::function<void(PcbDlg&)> work)
{
    PcbsDlg list;
    // The handler must be in place before EditPcb is called, since that call doesn't return until
    // the dialog is closed, and the handler is what closes it. The count checked at the end shows
    // that the dialog really opened and used it up; without that check, `work` might not have run
    // at all.
    pushModalHandler([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto& e = static_cast<PcbDlg&>(d);
        e.TC_Tab->setCurrentIndex(2);
        work(e);
        QTest::mouseClick(e.ok, Qt::LeftButton);
    });
    list.EditPcb(id);
    QCOMPARE(pendingModalHandlers(), 0);
}

void readDump(PcbDlg& d, const QString& path)
{
    // The answer for the file selector is queued before the click, because the click opens the
    // selector and waits for it. An empty path stands for a selector that was cancelled.
    Prompt::scriptFiles({path});
    QTest::mouseClick(d.tabMisc.BTN_ReadDump, Qt::LeftButton);
}

QString sha1Of(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex());
}

QStringList modelLines(const RomDumpsModel& m)
{
    // Empty cells stay as two bars in a row, so each line has the same number of bars and a text
    // in the wrong column makes the comparison fail. A file that was read gives "path||4096|…",
    // with the member left empty.
    QStringList lines;
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m.columnCount(); ++c)
            cells << m.index(r, c).data().toString();
        lines << cells.join("|");
    }
    return lines;
}

} // namespace

// The tests reach the program the way a user does, by clicks, keys and drops. Dialogs and file
// selectors block, so their answers are queued beforehand with pushModalHandler and
// Prompt::scriptFiles. Reading in the dumps window goes on in the background, and the tests wait
// for its idle signal before they look at the table.
class TestRomWindows : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_files = std::make_unique<QTemporaryDir>();
        // This is just the path; no file is there yet. A test that doesn't call writeCatalogue
        // therefore gets "No catalogue imported yet".
        m_catalogue = m_db->dataDir() + "/catalogue.db";
    }
    void cleanup()
    {
        m_files.reset();
        m_db.reset();
    }

    void readDumpFillsTheFieldsAndStoresOnlyOnOk()
    {
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        // The name has 25 characters and the field is expected to hold the first 20,
        // "rygar-main-program-5". Shorter names are taken whole, extension included.
        const QString path = m_files->filePath("rygar-main-program-5p.bin");
        QVERIFY(writeFile(path, kFF00));
        QStringList before;
        editBoard(id, [&](PcbDlg& d) {
            readDump(d, path);
            QCOMPARE(d.tabMisc.ES_FlukeCrc32->text(), crc32Of(kFF00));
            QCOMPARE(d.tabMisc.ES_FlukeSig->text(), QString("93D0"));
            QCOMPARE(d.tabMisc.ES_FlukeRomName->text(), QString("rygar-main-program-5"));
            QCOMPARE(d.tabMisc.L_DumpIdentity->text(), QString("No catalogue imported yet"));
            // This is read while the dialog is still open. The fields are filled by now but the
            // row must be as it was, as storing is left to "OK".
            before = sqlRows(kSignature, {id});
        });
        QCOMPARE(before, QStringList{"<null>|<null>|<null>|<null>"});
        // The section, untouched, stays as stored.
        QCOMPARE(sqlRows(kSignature, {id}),
                 QStringList{"rygar-main-program-5|<null>|" + crc32Of(kFF00) + "|93D0"});
    }

    void aNameAlreadyThereIsLeftAlone()
    {
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        QVERIFY(
            sqlExec("update PCB set ROM_NAME = 'IC 5P', SECTION = 'Main', CRC_32 = 'OLD', FLUKE_SIG = 'OLD' "
                    "where ID = ?",
                    {id}));
        // Zeros have the signature 0000 whatever their number, which tells a freshly computed
        // value from the old one in the row. CRC-32 and signature are replaced; the name and the
        // section already there are not.
        const QByteArray zeros(4096, '\0');
        QVERIFY(writeFile(m_files->filePath("zeros.bin"), zeros));
        editBoard(id, [&](PcbDlg& d) {
            readDump(d, m_files->filePath("zeros.bin"));
            // What looks wrong follows what the dump is.
            QCOMPARE(d.tabMisc.L_DumpIdentity->text(),
                     QString("No catalogue imported yet\nEmpty (every byte 00)"));
        });
        QCOMPARE(sqlRows(kSignature, {id}), QStringList{"IC 5P|Main|" + crc32Of(zeros) + "|0000"});
    }

    void cancelledOrUnreadableChangesNothing()
    {
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        QVERIFY(sqlExec("update PCB set CRC_32 = 'KEPT' where ID = ?", {id}));
        QString warning;
        editBoard(id, [&](PcbDlg& d) {
            // editBoard presses "OK" after both failed readings. The row compared at the end
            // therefore shows that the fields themselves were left alone, not merely that nothing
            // was stored.
            readDump(d, QString()); // the file selector cancelled
            readDump(d, m_files->filePath("missing.bin"));
            warning = Prompt::history().last().text;
            QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
            QCOMPARE(d.tabMisc.L_DumpIdentity->text(), QString());
        });
        QCOMPARE(warning, m_files->filePath("missing.bin") + "\nCan't be read: No such file or directory");
        QCOMPARE(sqlRows(kSignature, {id}), QStringList{"<null>|<null>|KEPT|<null>"});
    }

    // "Read dump…" reads under the program's progress window: Cancel pressed there
    // changes nothing, a reading left alone fills the fields.
    void readDumpRunsUnderTheProgressWindow()
    {
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        QVERIFY(sqlExec("update PCB set CRC_32 = 'KEPT' where ID = ?", {id}));
        const QByteArray dump = noise(64 * 1024, 70);
        const QString path = m_files->filePath("ic5.bin");
        QVERIFY(writeFile(path, dump));
        QStringList seen;
        bool cancel = true;
        // The observer is called while a reading runs and can press Cancel from there. It refers
        // to local variables of this test, so it has to be taken off again before they go out of
        // scope.
        ProgressRun::setObserver([&](QProgressDialog& progress) {
            seen << progress.windowTitle() + " " + progress.labelText();
            if (cancel)
                QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        });
        editBoard(id, [&](PcbDlg& d) {
            readDump(d, path);
            QCOMPARE(d.tabMisc.ES_FlukeCrc32->text(), QString("KEPT"));
            QCOMPARE(d.tabMisc.ES_FlukeSig->text(), QString());
            QCOMPARE(seen.size(), 3); // before the work, at its start and at its end: it stopped at once
            // The same file is read again in the same dialog, this time to its end: a cancelled
            // reading must not stand in the way of the next one.
            cancel = false;
            seen.clear();
            readDump(d, path);
            QCOMPARE(d.tabMisc.ES_FlukeCrc32->text(), crc32Of(dump));
        });
        ProgressRun::setObserver({});
        QCOMPARE(seen.size(), 3); // before the work, at its start and at its end
        QCOMPARE(seen.front(), "VESK Reading " + path + "…");
        QCOMPARE(seen.back(), seen.front());
        QCOMPARE(sqlRows("select CRC_32 from PCB where ID = ?", {id}), QStringList{crc32Of(dump)});
    }

    // A file's name is shown as it is: neither read as markup nor as a placeholder
    // for the count.
    void theProgressWindowShowsTheNameAsItIs()
    {
        const qint64 id = Fixture::board({}, {}, {}, "Rygar");
        // Shown as rich text, the tags would vanish and "&amp;" would turn into "&". A name put
        // into the sentence before its placeholders are filled would lose %1 or %2.
        const QString path = m_files->filePath("<b>%1 &amp; %2 <i>x.bin");
        QVERIFY(writeFile(path, kFF00));
        QStringList seen;
        ProgressRun::setObserver([&](QProgressDialog& progress) {
            const QLabel* label = progress.findChild<QLabel*>();
            seen << QString::number(label->textFormat()) + " " + label->text();
        });
        editBoard(id, [&](PcbDlg& d) { readDump(d, path); });
        ProgressRun::setObserver({});
        QVERIFY(!seen.isEmpty());
        for (const QString& s : seen)
            QCOMPARE(s, QString::number(Qt::PlainText) + " Reading " + path + "…");
    }

    void aNewBoardGetsWhatWasRead()
    {
        QVERIFY(writeFile(m_files->filePath("ic1.bin"), kFF00));
        // Unlike editBoard, this goes through CreatePcb, so there is no row for the board until
        // the dialog is accepted. In a database made for this test alone, the highest ID
        // afterwards is the new board's.
        PcbsDlg list;
        pushModalHandler([&](QDialog& d) {
            auto& e = static_cast<PcbDlg&>(d);
            e.TC_Tab->setCurrentIndex(2);
            readDump(e, m_files->filePath("ic1.bin"));
            d.accept();
        });
        list.CreatePcb();
        const qint64 id = sqlValue("select max(ID) from PCB").toLongLong();
        QCOMPARE(sqlRows(kSignature, {id}), QStringList{"ic1.bin||" + crc32Of(kFF00) + "|93D0"});
    }

    void theIdentificationLine_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<QString>("line");
        QTest::newRow("no catalogue") << -1 << "No catalogue imported yet";
        QTest::newRow("none") << 0 << "No match in the catalogue";
        QTest::newRow("one") << 1 << "Matches 1.bin of Set 1, with a comma (Maker 1, 1981)";
        QTest::newRow("several") << 3
                                 << "Matches 3 sets: 1.bin of Set 1, with a comma (Maker 1, 1981); "
                                    "2.bin of Set 2 (Maker 2, 1982); 3.bin of Set 3 (Maker 3, 1983)";
    }
    void theIdentificationLine()
    {
        QFETCH(int, sets);
        QFETCH(QString, line);
        const QByteArray dump = noise(2048, 31);
        // -1 leaves the catalogue file unwritten, while 0 writes one with a ROM of the same size
        // and another CRC-32. "No catalogue" and "no match" are thus told apart, and the size
        // alone is shown not to be enough.
        if (sets >= 0) {
            std::vector<Machine> machines{{"other", "Other", "Someone", "1990"}};
            std::vector<Rom> roms{{0, "other.bin", 2048, crc32Of(noise(2048, 32)), QVariant(), ""}};
            // The set "other" takes place 0 in the list, so set i stands at place i and its ROM
            // can refer to it by i. The first title holds a comma, which shows why the sets are
            // parted by semicolons.
            for (int i = 1; i <= sets; ++i) {
                machines.push_back({QString("set%1").arg(i),
                                    QString("Set %1%2").arg(i).arg(i == 1 ? ", with a comma" : ""),
                                    QString("Maker %1").arg(i), QString::number(1980 + i)});
                roms.push_back({i, QString("%1.bin").arg(i), 2048, crc32Of(dump), sha1Of(dump), ""});
            }
            QVERIFY(writeCatalogue(m_catalogue, machines, roms));
        }
        QVERIFY(writeFile(m_files->filePath("dump.bin"), dump));
        // This dialog is neither shown nor run, so no modal handler is needed and nothing is
        // stored.
        PcbDlg d(1);
        d.TC_Tab->setCurrentIndex(2);
        readDump(d, m_files->filePath("dump.bin"));
        QCOMPARE(d.tabMisc.L_DumpIdentity->text(), line);
        QVERIFY(d.tabMisc.L_DumpIdentity->isVisible() || !d.isVisible());
    }

    // A dump with the size and CRC-32 of a catalogue ROM but another SHA-1 is not that
    // ROM: the table, its clipboard text, its CSV and "Read dump…" all say what agrees
    // and what differs, in the first column that tells what a dump is, with the set
    // named one way; what else looks wrong stays where it was.
    void aCrcOnlyLookAlikeIsNoMatchAnywhere()
    {
        QByteArray dump = noise(4096, 61);
        // Clearing bit 7 in each byte gives the dump a fault of its own. That puts a text in both
        // of the last columns and shows that the look-alike doesn't push the other finding out.
        for (char& c : dump)
            c = char(c & 0x7F);
        // The row pairs the dump's own CRC-32 with the SHA-1 of other noise. A real collision is
        // not needed, as what is stored is all that gets compared.
        QVERIFY(writeCatalogue(m_catalogue, {{"other", "Other Game", "Test", {}}},
                               {{0, "other4k.bin", 4096, crc32Of(dump), sha1Of(noise(4096, 62)), ""}}));
        const QString path = m_files->filePath("ic7.bin");
        QVERIFY(writeFile(path, dump));
        const QString identity =
            "SHA-1 differs from other4k.bin of Other Game (Test), though size and CRC-32 agree";
        const QString problem = "Data bit 7 never changes (always 0): a stuck data line or a wrong chip?";

        RomDumpsDlg dlg;
        dlg.show();
        QCOMPARE(dlg.L_Catalogue->text(), QString("Catalogue: 1 ROM of 1 set"));
        // The spy is made before the paths are added, or a quick reading could finish unnoticed
        // and the wait would run into its limit.
        QSignalSpy idle(&dlg, &RomDumpsDlg::idle);
        dlg.addPaths({path});
        QVERIFY(idle.wait(30000));
        QCOMPARE(modelLines(*dlg.model()),
                 QStringList{path + "||4096|" + crc32Of(dump) + "|" + sha1Of(dump) + "|" +
                             sumsOf(dump).signatureText() + "|" + identity + "|" + problem});
        QCOMPARE(dlg.L_Progress->text(), QString("1 dump"));

        dlg.TAB_Dumps->setFocus();
        // The clipboard is emptied first so that text left from earlier can't satisfy the check.
        // No line is chosen by the test here, and the dump's line is expected in the copy all the
        // same.
        QApplication::clipboard()->clear();
        QTest::keyClick(dlg.TAB_Dumps, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains('\t' + identity + '\t' + problem + '\n'), qPrintable(copied));

        const QString csvPath = m_files->filePath("dumps.csv");
        Prompt::scriptFiles({csvPath});
        QTest::mouseClick(dlg.BTN_Export, Qt::LeftButton);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString csvText = QString::fromUtf8(csv.readAll());
        // The identity holds a comma and so stands in quotes in the CSV; the problem has none and
        // stands bare. Lines end with CR and LF.
        QVERIFY2(csvText.contains(",\"" + identity + "\"," + problem + "\r\n"), qPrintable(csvText));

        PcbDlg d(1);
        d.TC_Tab->setCurrentIndex(2);
        readDump(d, path);
        QCOMPARE(d.tabMisc.L_DumpIdentity->text(), identity + "\n" + problem);
        for (const QString& text : {copied, csvText, d.tabMisc.L_DumpIdentity->text()})
            QVERIFY2(!text.contains("Matches"), qPrintable(text));
    }

    // "Read dump…" on an archive reads its members, not the archive's own bytes: one
    // member gives its sums, several ask which one.
    void readDumpOpensAnArchive()
    {
        const QByteArray one = noise(2048, 71), two = noise(1024, 72), three = noise(4096, 73);
        const QString single = m_files->filePath("board.zip"), several = m_files->filePath("set.7z"),
                      empty = m_files->filePath("empty.zip");
        // The folder entry doesn't count as a member. One file is left, so it is read without
        // asking, and the name field gets "ic12.bin" without the folder in front.
        QVERIFY(writeArchive(single, "zip", {{"roms/", {}}, {"roms/ic12.bin", one}}));
        QVERIFY(
            writeArchive(several, "7zip", {{"a.bin", one}, {"b/", {}}, {"b/c.bin", two}, {"d.bin", three}}));
        QVERIFY(writeArchive(empty, "zip", {{"nothing/", {}}}));
        PcbDlg d(1);
        d.TC_Tab->setCurrentIndex(2);
        auto fields = [&] {
            return QStringList{d.tabMisc.ES_FlukeRomName->text(), d.tabMisc.ES_FlukeCrc32->text(),
                               d.tabMisc.ES_FlukeSig->text()};
        };

        readDump(d, single);
        QCOMPARE(pendingModalHandlers(), 0);
        QCOMPARE(fields(), (QStringList{"ic12.bin", crc32Of(one), sumsOf(one).signatureText()}));

        // A name already in the field is left alone, so the one from the first archive has to go;
        // otherwise "c.bin" could not appear below.
        d.tabMisc.ES_FlukeRomName->clear();
        QStringList offered;
        // Row 1 is "b/c.bin", because the folder "b/" is left out of the choice. Taking a row
        // other than the first shows that the choice is followed and not just the start of the
        // archive.
        pushModalHandler([&](QDialog& dlg) {
            auto& choice = static_cast<MemberChoiceDlg&>(dlg);
            for (int i = 0; i < choice.TAB_Members->count(); ++i)
                offered << choice.TAB_Members->item(i)->text();
            choice.TAB_Members->setCurrentRow(1);
            QTest::mouseClick(choice.BTN_Ok, Qt::LeftButton);
        });
        readDump(d, several);
        QCOMPARE(offered, (QStringList{"a.bin", "b/c.bin", "d.bin"}));
        QCOMPARE(fields(), (QStringList{"c.bin", crc32Of(two), sumsOf(two).signatureText()}));

        // Cancelling the choice changes nothing.
        pushModalHandler([](QDialog& dlg) { dlg.reject(); });
        readDump(d, several);
        QCOMPARE(pendingModalHandlers(), 0);
        QCOMPARE(fields(), (QStringList{"c.bin", crc32Of(two), sumsOf(two).signatureText()}));

        // Earlier prompts are dropped so that the count below covers this reading alone.
        Prompt::clearHistory();
        readDump(d, empty);
        QCOMPARE(Prompt::history().size(), 2); // the file selector, then why
        QCOMPARE(Prompt::history().last().text, empty + "\nNo file in the archive");
        QCOMPARE(fields(), (QStringList{"c.bin", crc32Of(two), sumsOf(two).signatureText()}));
    }

    void toolsMenuOpensTheRomDumpsWindow()
    {
        VESK w;
        QString title;
        // Triggering the action opens the window modally and doesn't return until it is closed, so
        // the handler is queued first. The title is copied out because the window may be gone by
        // the time it is compared.
        pushModalHandler([&](QDialog& d) {
            title = d.windowTitle();
            QVERIFY(qobject_cast<RomDumpsDlg*>(&d));
            d.reject();
        });
        QAction* action = w.menuAction("ROM dumps…");
        QVERIFY(action);
        QCOMPARE(action->parent() ? action->parent()->objectName() : QString(), QString("toolsMenu"));
        action->trigger();
        QCOMPARE(title, QString("ROM dumps"));
    }

    void manyDumpsAtOnce()
    {
        const QByteArray good = noise(4096, 41), blank(1024, char(0xFF)), member = noise(2048, 42);
        QVERIFY(writeCatalogue(m_catalogue,
                               {{"galaga", "Galaga", "Namco", "1981"}, {"proto", "Proto", {}, {}}},
                               {{0, "gg1_1b.3p", 4096, crc32Of(good), sha1Of(good), ""},
                                {1, "proto.zip.bin", 2048, crc32Of(member), QVariant(), "baddump"}}));
        const QString dir = m_files->path();
        QVERIFY(writeFile(dir + "/good.bin", good));
        QVERIFY(writeFile(dir + "/blank.bin", blank));
        QVERIFY(QDir().mkpath(dir + "/folder/inner"));
        QVERIFY(writeArchive(dir + "/folder/inner/set.7z", "7zip", {{"m.bin", member}}));
        QVERIFY(writeFile(dir + "/folder/noise.zip", "not a zip"));

        RomDumpsDlg dlg;
        dlg.show();
        QCOMPARE(dlg.L_Catalogue->text(), QString("Catalogue: 2 ROMs of 2 sets"));
        QSignalSpy idle(&dlg, &RomDumpsDlg::idle);
        // Two answers are queued, one for each button. The first names two files with a line break
        // between them, as when several are chosen at once; the second is the folder.
        Prompt::scriptFiles({dir + "/good.bin\n" + dir + "/blank.bin", dir + "/folder"});
        QTest::mouseClick(dlg.BTN_AddFiles, Qt::LeftButton);
        QTest::mouseClick(dlg.BTN_AddFolder, Qt::LeftButton);
        // The folder is added while the files may still be being read, so one idle signal may come
        // before all is done. The loop ends when there has been a signal and nothing is being read
        // any more.
        while (idle.count() == 0 || dlg.isReading())
            QVERIFY(idle.wait(30000));
        // A drop adds more after what is there.
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(dir + "/missing.bin")});
        // A drop starts with the drag entering the window, and a window that doesn't accept this
        // gets no drop. Both events are sent by hand, in that order.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &drop);
        QVERIFY(idle.wait(30000));

        // Lines stand in the order in which the paths were added, and those of a folder in the
        // order of its walk, where "inner" comes before "noise.zip". A file that could not be read
        // has no size and no sums, reads "Not read", and gives the reason in the last column.
        QCOMPARE(modelLines(*dlg.model()),
                 (QStringList{
                     dir + "/good.bin||4096|" + crc32Of(good) + "|" + sha1Of(good) + "|" +
                         sumsOf(good).signatureText() + "|Matches gg1_1b.3p of Galaga (Namco, 1981)|",
                     dir + "/blank.bin||1024|" + crc32Of(blank) + "|" + sha1Of(blank) + "|" +
                         sumsOf(blank).signatureText() + "|No match in the catalogue|Blank (every byte FF)",
                     dir + "/folder/inner/set.7z|m.bin|2048|" + crc32Of(member) + "|" + sha1Of(member) + "|" +
                         sumsOf(member).signatureText() +
                         "|Matches proto.zip.bin of Proto, listed in the catalogue as a bad dump|",
                     dir + "/folder/noise.zip||||||Not read|Damaged archive, or not an archive: Unrecognized "
                           "archive format",
                     dir + "/missing.bin||||||Not read|Can't be read: No such file or directory",
                 }));
        QCOMPARE(dlg.L_Progress->text(), QString("5 dumps"));

        // Ctrl+C on two chosen lines: the header and those lines, tab-separated.
        dlg.TAB_Dumps->setFocus();
        // selectRow replaces the selection, so the second line has to be added to it through the
        // selection model. Three lines are then expected of the five in the table: the header and
        // the two chosen.
        dlg.TAB_Dumps->selectRow(0);
        dlg.TAB_Dumps->selectionModel()->select(dlg.model()->index(1, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QApplication::clipboard()->clear();
        QTest::keyClick(dlg.TAB_Dumps, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 3);
        QCOMPARE(copied[0],
                 QString("File\tMember\tSize\tCRC-32\tSHA-1\tSignature\tWhat it is\tWhat looks wrong"));
        QCOMPARE(copied[1], modelLines(*dlg.model())[0].replace('|', '\t'));
        QCOMPARE(copied[2], modelLines(*dlg.model())[1].replace('|', '\t'));

        // "Export…" writes every line as CSV.
        const QString csvPath = m_files->filePath("dumps.csv");
        Prompt::scriptFiles({csvPath});
        QTest::mouseClick(dlg.BTN_Export, Qt::LeftButton);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
        // One header and five dumps: the export takes the whole table, although two lines are
        // still selected from the copy above.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QString("File,Member,Size,CRC-32,SHA-1,Signature,What it is,What looks wrong"));
        // The last comma has nothing after it, as nothing looks wrong with this dump. The column
        // is kept empty, so each line has its eight columns.
        QCOMPARE(lines[1], dir + "/good.bin,,4096," + crc32Of(good) + "," + sha1Of(good) + "," +
                               sumsOf(good).signatureText() +
                               ",\"Matches gg1_1b.3p of Galaga (Namco, 1981)\",");
        QCOMPARE(lines[4], dir + "/folder/noise.zip,,,,,,Not read,"
                                 "\"Damaged archive, or not an archive: Unrecognized archive format\"");
        // A file that cannot be written is said so.
        Prompt::scriptFiles({m_files->filePath("no/such/folder/dumps.csv")});
        QTest::mouseClick(dlg.BTN_Export, Qt::LeftButton);
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
    }

    // A disk that fills up under "Export…": a warning, no half file, and a file of
    // that name from before kept whole.
    void exportOnAFullDiskLeavesNoHalfFile()
    {
        QStringList paths;
        // Eight lines are enough to pass the limit of 500 bytes set below. The SHA-1 takes 40
        // characters, the CRC-32 8 and the file name 29, which is 77 for each line and 616 in all
        // before folders and sentences are counted.
        for (int i = 0; i < 8; ++i) {
            paths << m_files->filePath(QString("a-rather-long-dump-name-%1.bin").arg(i));
            QVERIFY(writeFile(paths.last(), noise(256, 60 + i)));
        }
        RomDumpsDlg dlg;
        dlg.show();
        QSignalSpy idle(&dlg, &RomDumpsDlg::idle);
        dlg.addPaths(paths);
        while (idle.count() == 0 || dlg.isReading())
            QVERIFY(idle.wait(30000));
        QCOMPARE(dlg.model()->rowCount(), 8);

        const QString out = m_files->filePath("out");
        QVERIFY(QDir().mkpath(out));
        const QString csvPath = out + "/dumps.csv";
        QVERIFY(writeFile(csvPath, "earlier export"));
        Prompt::clearHistory();
        Prompt::scriptFiles({csvPath});
        {
            // The limit holds for the export alone: it ends with the block, before the file is
            // read back. active() is checked first, since without a limit the export would succeed
            // and the test would tell nothing about a full disk.
            FileSizeLimit limit(500);
            QVERIFY(limit.active());
            QTest::mouseClick(dlg.BTN_Export, Qt::LeftButton);
        }
        QCOMPARE(Prompt::history().size(), 2); // the file selector and the warning
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::Warning);
        QVERIFY2(Prompt::history().last().text.startsWith("Can't write " + csvPath),
                 qPrintable(Prompt::history().last().text));
        QFile kept(csvPath);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier export"));
        // Hidden entries are listed as well, so a temporary file left over from the failed writing
        // would show up here.
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"dumps.csv"});
    }

    void cancelStopsAReadingAndTheWindowStaysLive()
    {
        // A gigabyte of zeros (sparse on disk): long enough to cancel in the middle.
        QFile big(m_files->filePath("big.bin"));
        // Exactly 1 GiB is still allowed, as only larger files are refused. One byte more and
        // there would be no long reading to cancel.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(1) << 30));
        big.close();
        QVERIFY(writeFile(m_files->filePath("small.bin"), noise(1024, 51)));
        RomDumpsDlg dlg;
        dlg.show();
        QSignalSpy idle(&dlg, &RomDumpsDlg::idle);
        dlg.addPaths({big.fileName(), m_files->filePath("small.bin")});
        // This is asked before events are processed: the reading counts as begun as soon as
        // addPaths returns, and Cancel can be pressed from then on.
        QVERIFY(dlg.isReading());
        QVERIFY(dlg.BTN_Cancel->isEnabled());
        // The window answers while the thread reads.
        QTest::qWait(50);
        QVERIFY(dlg.L_Progress->text().contains("files read") || dlg.L_Progress->text().contains("Looking"));
        QTest::mouseClick(dlg.BTN_Cancel, Qt::LeftButton);
        QVERIFY(idle.wait(30000));
        // The big file comes first and is stopped partway, so neither file counts as read and the
        // table stays empty.
        QVERIFY2(dlg.L_Progress->text().startsWith("Cancelled: 0 of 2 files read"),
                 qPrintable(dlg.L_Progress->text()));
        QCOMPARE(dlg.model()->rowCount(), 0);
        QVERIFY(!dlg.BTN_Cancel->isEnabled());

        // "Clear" in the middle of a reading stops it and leaves the table empty; what is
        // added right after is read.
        dlg.addPaths({m_files->filePath("small.bin"), big.fileName()});
        QTest::qWait(20);
        QTest::mouseClick(dlg.BTN_Clear, Qt::LeftButton);
        dlg.addPaths({m_files->filePath("small.bin")});
        // The first idle signal came from the cancelled reading above, so a second one is waited
        // for here, along with the end of whatever is still being read.
        while (dlg.isReading() || idle.count() < 2)
            QVERIFY(idle.wait(30000));
        QCOMPARE(dlg.model()->rowCount(), 1);
        QCOMPARE(dlg.model()->row(0).file, m_files->filePath("small.bin"));
        QCOMPARE(dlg.L_Progress->text(), QString("1 dump"));

        // Closing the window in the middle of a reading ends it too.
        auto closing = std::make_unique<RomDumpsDlg>();
        closing->addPaths({big.fileName()});
        QVERIFY(closing->isReading());
        closing.reset();
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_files;
    QString m_catalogue;
};

// Windows, the clipboard and clicks need a QApplication, which QTEST_MAIN sets up when widgets are
// in use; QTEST_GUILESS_MAIN would give no more than a QCoreApplication.
QTEST_MAIN(TestRomWindows)
#include "test_rom_windows.moc"
