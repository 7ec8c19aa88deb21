/*
 * Checks label printing and label scanning from the user's side: windows are opened, filled in and
 * clicked, and the results are read back from the saved PDF, the recorded prompts or the database.
 * The printing tests create boards in a TestDatabase, save a PDF into a temporary folder, then
 * decode its codes and locate its words in millimetres. The scanning tests go the other way,
 * typing or pasting "VESK:<id>" into a window and noting which board's editor opens. Modal windows
 * block their caller, so file names, answers and modal handlers have to be set up before the click
 * or key that needs them.
 */
#include "app/Translations.h"
#include "app/VESK.h"
#include "find/FindDlg.h"
#include "labels/LabelsDlg.h"
#include "labels/core/LabelPrint.h"
#include "labels/core/LabelSheet.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "support/BoardFixtures.h"
#include "support/DiskFull.h"
#include "support/PdfReading.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/ColumnMap.h"
#include "ui/DropList.h"
#include "ui/IntField.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/ScanCatcher.h"
#include "ui/ScanCode.h"
#include "ui/TextField.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace PdfReading;

// Board i gets the game "Game 00i", the tag "Ti" and a shared location, and the ids come back in
// creation order. Padding to three digits keeps text order equal to creation order, since "Game
// 002" sorts before "Game 010"; that holds for up to 1000 boards.
std::vector<qint64> makeBoards(int count, const QString& makerName = "Capcom")
{
    const qint64 maker = Fixture::maker(makerName);
    const qint64 location = Fixture::location("Shelf A");
    std::vector<qint64> ids;
    for (int i = 0; i < count; ++i) {
        const qint64 game = Fixture::game(maker, QString("Game %1").arg(i, 3, 10, QChar('0')));
        ids.push_back(Fixture::board(game, 1, 1, QString("T%1").arg(i), {}, {}, location));
    }
    return ids;
}

// Runs the dialog on those boards with `configure`, saves through "OK" into `pdf`.
bool saveThroughDialog(const std::vector<qint64>& ids, const QString& pdf,
                       const std::function<void(LabelsDlg&)>& configure)
{
    // The dialog is shown, not executed, so the click on "OK" runs the whole save and returns here
    // with the result set. The file name is scripted first because the click asks for it.
    LabelsDlg dlg(ids);
    configure(dlg);
    Prompt::scriptFiles({pdf});
    dlg.show();
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    return dlg.result() == QDialog::Accepted && QFile::exists(pdf);
}

// The categories a fault-set text marks present, sorted.
QStringList presentFaults(const QString& faultSet)
{
    QStringList present;
    // "1:1;2:0;" splits into "1:1" and "2:0", the empty piece after the last semicolon being
    // skipped. Only "1:1" ends in ":1", so the result is {"1"}.
    for (const QString& entry : faultSet.split(';', Qt::SkipEmptyParts))
        if (entry.endsWith(":1"))
            present << entry.section(':', 0, 0);
    // The order is that of text, so "10" comes before "2"; expected lists have to be written the
    // same way.
    present.sort();
    return present;
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which Qt Test runs once per
// row.
class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    // Qt Test calls this before each test function and again before each data row. The exact
    // counts of warnings and prompts checked below rely on starting from none.
    void init() { resetSeams(); }

    void sheetsHoldTheirLabels_data()
    {
        // An index into LabelSheets::standard(), which is also the value the tests give DL_Sheet.
        // Reordering the standard sheets breaks these rows and those of the decoding test.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<QSizeF>("label");
        QTest::newRow("A4 3x8") << 0 << QSizeF(210, 297) << 24 << QSizeF(70, 37);
        QTest::newRow("A4 2x7") << 1 << QSizeF(210, 297) << 14 << QSizeF(99.1, 38.1);
        QTest::newRow("Letter 3x10") << 2 << QSizeF(215.9, 279.4) << 30 << QSizeF(66.7, 25.4);
    }
    void sheetsHoldTheirLabels()
    {
        QFETCH(int, sheet);
        QFETCH(QSizeF, page);
        QFETCH(int, perPage);
        QFETCH(QSizeF, label);
        const LabelSheet& s = LabelSheets::standard().at(size_t(sheet));
        QCOMPARE(s.page, page);
        QCOMPARE(s.labelsPerPage(), perPage);
        const QRectF paper(QPointF(0, 0), page);
        // Each label is compared with the ones before it, which covers every pair once.
        for (int i = 0; i < perPage; ++i) {
            const QRectF r = s.labelRect(i);
            QCOMPARE(r.size(), label);
            QVERIFY2(paper.contains(r), qPrintable(QString("label %1 leaves the page").arg(i)));
            // Neighbours may share an edge: three labels of 70 mm fill the 210 mm of an A4 page
            // exactly. Rounding can then leave a sliver of overlap, so an area below 1e-9 passes.
            for (int j = 0; j < i; ++j)
                QVERIFY(r.intersected(s.labelRect(j)).isEmpty() ||
                        r.intersected(s.labelRect(j)).width() * r.intersected(s.labelRect(j)).height() <
                            1e-9);
        }
        // The labels lie symmetrically on the page, as on the printed sheets.
        const QRectF last = s.labelRect(perPage - 1);
        // The margin left of the first label has to equal the one right of the last, and likewise
        // above and below. On the A4 3x8 sheet, eight rows of 37 mm take 296 of the 297 mm, so a
        // shift of even 1 mm would push a row off the page.
        QVERIFY(qAbs(s.first.x() - (page.width() - last.right())) < 0.01);
        QVERIFY(qAbs(s.first.y() - (page.height() - last.bottom())) < 0.01);

        // A custom size makes the page itself the label, so there is exactly one place on it.
        const LabelSheet custom = LabelSheets::custom({62, 29});
        QCOMPARE(custom.labelsPerPage(), 1);
        QCOMPARE(custom.page, QSizeF(62, 29));
        // Sizes out of range are brought to the nearest limit: a width of 1 becomes 15 and a
        // height of 9999 becomes 300.
        QCOMPARE(LabelSheets::custom({1, 9999}).page, QSizeF(15, 300));
    }

    // Every board's code is read back by a real decoder from the label where the sheet
    // puts it, beginning at the chosen free label and going on to a second sheet.
    void codesDecodeWhereTheSheetPutsThem_data()
    {
        QTest::addColumn<int>("sheet");
        // Counted from 1, as the user enters it; the slots in the test count from 0.
        QTest::addColumn<int>("firstFree");
        QTest::newRow("A4 3x8 from the top") << 0 << 1;
        QTest::newRow("A4 2x7 partly used") << 1 << 10;
        QTest::newRow("Letter 3x10 partly used") << 2 << 27;
    }
    void codesDecodeWhereTheSheetPutsThem()
    {
        QFETCH(int, sheet);
        QFETCH(int, firstFree);
        TestDatabase db;
        QTemporaryDir out;
        const LabelSheet& s = LabelSheets::standard().at(size_t(sheet));
        // For "A4 2x7 partly used", label 10 is slot 9, so 14 - 9 = 5 places are free on the first
        // sheet. Three more boards make a count of 8, and those three must land on the second
        // sheet.
        const int first = firstFree - 1;
        const int count = s.labelsPerPage() - first + 3; // spills onto a second sheet
        const std::vector<qint64> ids = makeBoards(count);
        const QString pdf = out.filePath("labels.pdf");
        QVERIFY(saveThroughDialog(ids, pdf, [&](LabelsDlg& dlg) {
            // The sheet is set before the first free label because the highest place depends on
            // it: 27 exists on the Letter sheet with 30 labels, but not on the default sheet with
            // 24.
            dlg.DL_Sheet->setValue(sheet);
            dlg.E_First->setValue(firstFree);
        }));

        const QList<QImage> pages = pdfPages(pdf, out.path());
        QCOMPARE(pages.size(), 2);
        QStringList files, expected;
        for (int page = 0; page < 2; ++page) {
            for (int slot = 0; slot < s.labelsPerPage(); ++slot) {
                // The board expected in this slot. On the A4 2x7 sheet starting at slot 9, page 0
                // slot 9 gives 0 and page 1 slot 0 gives 14 + 0 - 9 = 5.
                const int index = page * s.labelsPerPage() + slot - first;
                const QString file = out.filePath(QString("label-%1-%2.png").arg(page).arg(slot));
                QVERIFY(labelPicture(pages[page], s, slot).save(file));
                files << file;
                // An index below 0 is a label already used up, one from count on is a label left
                // over. Both are expected to decode to nothing, so a code printed in a wrong place
                // fails the test as well as a missing one.
                expected << (index >= 0 && index < count ? QString("VESK:%1").arg(ids[size_t(index)])
                                                         : QString());
            }
        }
        QCOMPARE(decodeEach(files), expected);

        // Each label's texts lie inside its own label, on the page it belongs to.
        const QList<Word> words = pdfWords(pdf);
        for (int index = 0; index < count; ++index) {
            // The same sum the other way round: board 5 on the A4 2x7 sheet is (9 + 5) % 14 = slot
            // 0 and (9 + 5) / 14 + 1 = page 2. The words number their pages from 1, unlike the
            // page images above.
            const int slot = (first + index) % s.labelsPerPage();
            const int page = (first + index) / s.labelsPerPage() + 1;
            const QString tag = QString("T%1").arg(index);
            const auto it =
                std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == tag; });
            // Must come before the iterator is used below, as a tag that was not printed leaves it
            // at the end. Whole words are compared, so "T1" is not mistaken for "T10".
            QVERIFY2(it != words.end(), qPrintable(tag));
            QCOMPARE(it->page, page);
            const QRectF r = s.labelRect(slot).adjusted(-kTolMm, -kTolMm, kTolMm, kTolMm);
            QVERIFY2(r.contains(it->mm), qPrintable(tag));
        }
    }

    // A name far too long for a label is cut with an ellipsis inside the label; the lines
    // stay apart and clear of the code.
    void longTextsAreCutWithoutOverlap()
    {
        TestDatabase db;
        QTemporaryDir out;
        const QString longName = QString("Very Long Maker Name Incorporated ").repeated(6);
        const qint64 game = Fixture::game(Fixture::maker(longName), QString("Endless Title ").repeated(10));
        const qint64 location = Fixture::location(QString("Basement rack ").repeated(8));
        // The tag is 84 letters without a space, so it cannot be broken between words and has to
        // be cut inside one.
        const qint64 id = Fixture::board(game, 1, 1, QString("TAGWORD").repeated(12), {}, {}, location);
        const QString pdf = out.filePath("long.pdf");
        // The Letter 3x10 sheet has the lowest labels of the three, 25.4 mm, and so leaves the
        // least room for lines of text.
        QVERIFY(saveThroughDialog({id}, pdf, [](LabelsDlg& dlg) { dlg.DL_Sheet->setValue(2); }));

        const LabelSheet& s = LabelSheets::standard().at(2);
        const QRectF label = s.labelRect(0);
        const QList<Word> words = pdfWords(pdf);
        QVERIFY(words.size() >= 3);
        int ellipses = 0;
        QList<QRectF> lines;
        // Gathers the words into printed lines: words whose tops lie within 0.1 mm of each other
        // belong together, and their boxes are united into one box per line.
        for (const Word& w : words) {
            // Only the right and bottom edges get the tolerance; a word may not begin left of or
            // above the label at all.
            QVERIFY2(label.adjusted(0, 0, kTolMm, kTolMm).contains(w.mm), qPrintable(w.text));
            ellipses += w.text.endsWith(QChar(0x2026));
            bool merged = false;
            for (QRectF& line : lines)
                if (qAbs(line.top() - w.mm.top()) < 0.1) {
                    line = line.united(w.mm);
                    merged = true;
                }
            if (!merged)
                lines << w.mm;
        }
        // "Maker - Game" takes two lines before it is cut; the tag and the location one each.
        QCOMPARE(ellipses, 3);
        // Two lines for maker and game, one for the tag and one for the location make four. The
        // two lines of the first text share a single ellipsis, hence three of those.
        QCOMPARE(lines.size(), 4);
        for (int i = 0; i < lines.size(); ++i)
            for (int j = 0; j < i; ++j)
                QVERIFY(!lines[i].intersects(lines[j]));
        // The code still reads.
        QList<QImage> pages = pdfPages(pdf, out.path());
        QCOMPARE(pages.size(), 1);
        const QString file = out.filePath("one.png");
        // Text printed across the code would spoil it for the decoder, so a good reading also
        // shows that the long lines stay clear of it.
        QVERIFY(labelPicture(pages[0], s, 0).save(file));
        QCOMPARE(decodeEach({file}), QStringList{QString("VESK:%1").arg(id)});
    }

    // A label printer's own size: one label per page of that size.
    void customLabelSize()
    {
        TestDatabase db;
        QTemporaryDir out;
        const std::vector<qint64> ids = makeBoards(2);
        const QString pdf = out.filePath("roll.pdf");
        QVERIFY(saveThroughDialog(ids, pdf, [](LabelsDlg& dlg) {
            // The custom size is the last entry of the list, after the standard sheets.
            dlg.DL_Sheet->setCurrentIndex(dlg.DL_Sheet->count() - 1);
            QVERIFY(dlg.E_Width->isEnabled());
            // With one label per page there is no partly used sheet, so a first free label has no
            // meaning. A QVERIFY that fails here leaves only the lambda, but the test still counts
            // as failed.
            QVERIFY(!dlg.E_First->isEnabled());
            dlg.E_Width->setValue(50);
            dlg.E_Height->setValue(25);
        }));
        const QList<QImage> pages = pdfPages(pdf, out.path());
        QCOMPARE(pages.size(), 2);
        // 50 x 25 mm at 300 dpi.
        QVERIFY(qAbs(pages[0].width() - 591) <= 2 && qAbs(pages[0].height() - 295) <= 2);
        QStringList files;
        for (int i = 0; i < 2; ++i) {
            files << out.filePath(QString("roll-%1.png").arg(i));
            // The page is the label here, so the whole image goes to the decoder without cutting
            // out a slot.
            QVERIFY(pages[i].save(files.last()));
        }
        QCOMPARE(decodeEach(files),
                 (QStringList{QString("VESK:%1").arg(ids[0]), QString("VESK:%1").arg(ids[1])}));
    }

    // The chosen texts only; the preview shows the sheet being filled.
    void choicesAndPreview()
    {
        TestDatabase db;
        QTemporaryDir out;
        const std::vector<qint64> ids = makeBoards(1, "Konami");
        LabelsDlg dlg(ids);
        dlg.show();
        // The limit comes from the default sheet, A4 3x8.
        QCOMPARE(dlg.E_First->maximum(), 24);
        QCOMPARE(dlg.L_Count->text(), QString("1 label, 1 page"));
        {
            // 24 labels fill the first sheet and 5 go onto the second. The other maker keeps these
            // games apart from the board above.
            LabelsDlg many(makeBoards(29, "Sega"));
            many.show();
            QCOMPARE(many.L_Count->text(), QString("29 labels, 2 pages"));
        }
        const QImage before = dlg.previewImage();
        QVERIFY(!before.isNull());
        dlg.E_First->setValue(5);
        QVERIFY(dlg.previewImage() != before);
        // Places run along the rows: label 5 is slot 4, and with three columns 4 / 3 = 1 and 4 % 3
        // = 1, which count as row 2, column 2.
        QCOMPARE(dlg.L_FirstPlace->text(), QString("row 2, column 2"));

        // With the game and the location switched off, the tag is the only text left. The code is
        // drawn, not written, so it adds no word to the PDF.
        dlg.O_Game->setChecked(false);
        dlg.O_Location->setChecked(false);
        const QString pdf = out.filePath("tag-only.pdf");
        Prompt::scriptFiles({pdf});
        QVERIFY(dlg.SavePdf());
        QStringList texts;
        for (const Word& w : pdfWords(pdf))
            texts << w.text;
        QCOMPARE(texts, QStringList{"T0"});
        QVERIFY(shownInformation().join("\n").contains(pdf));
    }

    // A PDF that can't be written leaves no file and says so; the dialog stays open.
    void failedWriteLeavesNothing()
    {
        TestDatabase db;
        QTemporaryDir out;
        const std::vector<qint64> ids = makeBoards(3);
        // The folder does not exist, so the file cannot even be created.
        const QString pdf = out.filePath("missing-folder/labels.pdf");
        LabelsDlg dlg(ids);
        dlg.show();
        Prompt::scriptFiles({pdf});
        QTest::mouseClick(dlg.ok, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(shownWarnings().size(), 1);
        QVERIFY(shownWarnings().first().contains(pdf));

        // The disk fills up while the PDF is written: nothing of it is left.
        const QString full = out.filePath("full.pdf");
        {
            FileSizeLimit limit(2000);
            // Checked first, so that a limit that could not be set is not mistaken for a fault in
            // saving.
            QVERIFY(limit.active());
            QString error;
            QVERIFY(!LabelPrint::save(full, LabelPrint::contents(ids), dlg.options(), &error));
            QVERIFY(!error.isEmpty());
        }
        // Hidden files are listed too, so a temporary file left behind by either attempt would
        // show up. It also proves that the missing folder was not created.
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The sheets are drawn under the program's progress window, which counts the
    // labels; Cancel pressed there writes no file, says nothing and keeps the dialog.
    void progressWindowCountsAndCancels()
    {
        TestDatabase db;
        QTemporaryDir out;
        const std::vector<qint64> ids = makeBoards(250);
        const QString pdf = out.filePath("labels.pdf");
        QStringList seen;
        int cancelAt = 100;
        // The observer captures cancelAt by reference, so the second run below can switch the
        // cancelling off without setting a new observer.
        ProgressRun::setObserver([&](QProgressDialog& progress) {
            seen << QString("%1 %2 %3/%4")
                        .arg(progress.windowTitle(), progress.labelText())
                        .arg(progress.value())
                        .arg(progress.maximum());
            if (progress.value() == cancelAt)
                QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        });
        LabelsDlg dlg(ids);
        dlg.show();
        Prompt::scriptFiles({pdf});
        QTest::mouseClick(dlg.ok, Qt::LeftButton);
        // The first entry is the window before the work starts, the next two are the reports at
        // labels 0 and 100. Nothing follows 100/250, which shows that the drawing really stopped
        // at Cancel.
        QCOMPARE(seen, (QStringList{"VESK Drawing the labels… 0/250", "VESK Drawing the labels… 0/250",
                                    "VESK Drawing the labels… 100/250"}));
        QVERIFY(dlg.isVisible());
        QCOMPARE(Prompt::history().size(), 1); // the file selector only
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());

        seen.clear();
        // No reported value is -1, so this run goes through to the end.
        cancelAt = -1;
        Prompt::scriptFiles({pdf});
        QTest::mouseClick(dlg.ok, Qt::LeftButton);
        // Taken off while the local variables it refers to still exist; called later, it would
        // write into variables that are gone.
        ProgressRun::setObserver({});
        QCOMPARE(seen.size(), 4); // before the work, then at labels 0, 100 and 200
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!pdfWords(pdf).empty());
    }

    // Both menus offer labels: the board list for the boards it shows, Tools for all.
    void menusOfferLabels()
    {
        TestDatabase db;
        const std::vector<qint64> ids = makeBoards(3);
        // Gives the middle board another state, so that the filter on state 1 hides it and the
        // list shows boards 0 and 2 only.
        sqlExec("update PCB set PCB_STATE_ID = 2 where ID = ?", {ids[1]});
        PcbsDlg list;
        showActive(list);
        list.DL_State->setValue(1);
        std::vector<qint64> labelled;
        // The handler has to be in place before the menu entry is chosen, because the labels
        // dialog blocks until something closes it. It reads the dialog's labels and then rejects
        // it, so nothing is printed.
        pushModalHandler([&](QDialog& d) {
            for (const LabelContent& c : static_cast<LabelsDlg&>(d).labels())
                labelled.push_back(c.id);
            d.reject();
        });
        const QStringList entries = contextMenu(*list.TAB_pcbs, 0, "Print labels…");
        // Everything after "Generate report" is compared, so a changed order fails, and so does an
        // extra entry at the end.
        QCOMPARE(entries.mid(entries.indexOf("Generate report") + 1),
                 (QStringList{"Printable report…", "Export shown boards…", "Print labels…", "Duplicate"}));
        QCOMPARE(labelled, (std::vector<qint64>{ids[0], ids[2]}));

        VESK main;
        labelled.clear();
        pushModalHandler([&](QDialog& d) {
            for (const LabelContent& c : static_cast<LabelsDlg&>(d).labels())
                labelled.push_back(c.id);
            d.reject();
        });
        // The main window's entry takes all boards, including the one the still open list is
        // hiding.
        main.menuAction("Print labels…")->trigger();
        QCOMPARE(labelled, ids);
    }

    void scanCodes_data()
    {
        QTest::addColumn<QString>("text");
        // An id of 0 stands for a text that is not a board's code.
        QTest::addColumn<qint64>("id");
        QTest::newRow("code") << "VESK:42" << qint64(42);
        QTest::newRow("scanner's newline") << "VESK:7\n" << qint64(7);
        QTest::newRow("lower case") << "vesk:9" << qint64(9);
        QTest::newRow("no number") << "VESK:" << qint64(0);
        // One wrong character refuses the whole text; the leading 12 is not used.
        QTest::newRow("letters") << "VESK:12a" << qint64(0);
        QTest::newRow("other text") << "Street Fighter" << qint64(0);
        // These 19 digits would still fit a qint64, so the text is refused for its length and not
        // because the number overflows.
        QTest::newRow("too long") << "VESK:1234567890123456789" << qint64(0);
    }
    void scanCodes()
    {
        QFETCH(QString, text);
        QFETCH(qint64, id);
        QCOMPARE(ScanCode::boardId(text), id);
    }

    // A scanner types the code and Enter into the board list; a pasted code does the same.
    void scanningOpensTheBoard()
    {
        TestDatabase db;
        const std::vector<qint64> ids = makeBoards(3);
        PcbsDlg list;
        QVERIFY(showActive(list));
        list.TAB_pcbs->setFocus();
        QList<int> opened;
        auto record = [&](QDialog& d) {
            // The id is read from the editor's own field, so it shows which board was really
            // loaded, not just that some window opened.
            opened << ColumnMap::value(static_cast<PcbDlg&>(d).E_PcbId).toInt();
            d.reject();
        };
        pushModalHandler(record);
        QTest::keyClicks(list.TAB_pcbs, QString("VESK:%1").arg(ids[2]));
        QTest::keyClick(list.TAB_pcbs, Qt::Key_Return);
        QCOMPARE(opened, QList<int>{int(ids[2])});
        QVERIFY(list.isVisible());

        // Stray keys before the code don't spoil it.
        pushModalHandler(record);
        QTest::keyClicks(list.TAB_pcbs, QString("xyVESK:%1").arg(ids[0]));
        // The Enter key of the number pad has its own key code, different from Return, and has to
        // end a code as well.
        QTest::keyClick(list.TAB_pcbs, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(opened, (QList<int>{int(ids[2]), int(ids[0])}));

        pushModalHandler(record);
        QApplication::clipboard()->setText(QString("VESK:%1").arg(ids[1]));
        // A paste delivers the complete code at once, so no Enter follows.
        QTest::keyClick(list.TAB_pcbs, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened.last(), int(ids[1]));

        // A board removed since its label was printed.
        QTest::keyClicks(list.TAB_pcbs, "VESK:999999");
        // The code itself is well formed, so the warning speaks of a missing board and not of an
        // unreadable code. No handler is pushed, as no editor is expected.
        QTest::keyClick(list.TAB_pcbs, Qt::Key_Return);
        QCOMPARE(opened.size(), 3);
        QCOMPARE(shownWarnings(), QStringList{"The PCB of this label (ID 999999) no longer exists."});
    }

    // A scanner typing a text that starts as a code but names no board, into the list
    // with a row chosen: the keys never reach the list's type-ahead (which would move
    // the cursor to the first board whose name starts with "V"), and Enter opens nothing.
    void scannedTextNamingNoBoard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative") << "VESK:-1"
                                  << "VESK:-1";
        // Twenty nines are more than a qint64 can hold, whose largest value has 19 digits.
        QTest::newRow("too many digits") << "VESK:99999999999999999999"
                                         << "VESK:99999999999999999999";
        QTest::newRow("sql") << "VESK:1 or 1=1"
                             << "VESK:1 or 1=1";
        QTest::newRow("zero") << "vesk:0"
                              << "vesk:0";
        QTest::newRow("nothing after") << "VESK:"
                                       << "VESK:";
        const QString longText = "VESK:" + QString(100, QChar('7'));
        // The warning quotes only the first kMaxTyped characters and an ellipsis, which keeps the
        // message short however much was typed.
        QTest::newRow("very long") << longText << longText.left(ScanCatcher::kMaxTyped) + "…";
    }
    void scannedTextNamingNoBoard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestDatabase db;
        const qint64 chosen = Fixture::board(Fixture::game(Fixture::maker("Taito"), "Arkanoid"), 1, 1, "A-1");
        // The bait: if the "V" of the code reached the type-ahead, the cursor would jump from the
        // chosen board to one with a maker in "V".
        Fixture::board(Fixture::game(Fixture::maker("Valadon Automation"), "Bagman"), 1, 1, "B-1");
        const qint64 video =
            Fixture::board(Fixture::game(Fixture::maker("Video System"), "Aero Fighters"), 1, 1, "V-1");
        Fixture::board(Fixture::game(Fixture::maker("Atari"), "Gauntlet"), 1, 1, "G-1");
        PcbsDlg list;
        QVERIFY(showActive(list));
        list.TAB_pcbs->setFocus();
        list.setCursorKey(chosen);
        QList<qint64> opened;
        // Not used by the refused code, which must open nothing; it waits for the board opened by
        // "Vid" at the end.
        pushModalHandler([&](QDialog& d) {
            opened << ColumnMap::value(static_cast<PcbDlg&>(d).E_PcbId).toLongLong();
            d.reject();
        });
        QTest::keyClicks(list.TAB_pcbs, typed);
        // Checked before Enter as well, so that a cursor that moves while the code is being typed
        // is noticed.
        QCOMPARE(list.cursorKey(), chosen);
        QTest::keyClick(list.TAB_pcbs, Qt::Key_Return);
        QCOMPARE(opened, QList<qint64>{});
        QCOMPARE(list.cursorKey(), chosen);
        QCOMPARE(shownWarnings(), QStringList{QString("The scanned code “%1” names no board.").arg(shown)});

        // Other text still goes to the type-ahead, and its Enter opens the row it found,
        // though it started as a code would.
        Prompt::clearHistory();
        // "V" could begin a code and "i" settles that it does not. The type-ahead then needs all
        // three letters: "V" alone also fits Valadon Automation, while "Vid" fits only Video
        // System.
        QTest::keyClicks(list.TAB_pcbs, "Vid");
        QCOMPARE(list.cursorKey(), video);
        QTest::keyClick(list.TAB_pcbs, Qt::Key_Return);
        QCOMPARE(opened, QList<qint64>{video});
        QCOMPARE(shownWarnings(), QStringList{});
    }

    // The Find window takes a scanned code too: typed and ended by Enter, or pasted.
    void scanningInFind()
    {
        TestDatabase db;
        const std::vector<qint64> ids = makeBoards(3);
        FindDlg find;
        QVERIFY(showActive(find));
        QList<int> opened;
        auto record = [&](QDialog& d) {
            opened << ColumnMap::value(static_cast<PcbDlg&>(d).E_PcbId).toInt();
            d.reject();
        };
        pushModalHandler(record);
        QTest::keyClicks(find.ES_Find, QString("VESK:%1").arg(ids[1]));
        QVERIFY(opened.isEmpty()); // "VESK:1" of a longer code is no board yet
        QTest::keyClick(find.ES_Find, Qt::Key_Return);
        QCOMPARE(opened, QList<int>{int(ids[1])});
        QVERIFY(find.isVisible());

        // The next scan replaces the code; pasted, it opens at once.
        pushModalHandler(record);
        QApplication::clipboard()->setText(QString("VESK:%1").arg(ids[2]));
        // The field still holds the first code; the paste has to take its place, as two codes in a
        // row would name no board.
        QTest::keyClick(find.ES_Find, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(opened, (QList<int>{int(ids[1]), int(ids[2])}));

        find.ES_Find->clear();
        QTest::keyClicks(find.ES_Find, "VESK:424242");
        QTest::keyClick(find.ES_Find, Qt::Key_Return);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(shownWarnings(), QStringList{"The PCB of this label (ID 424242) no longer exists."});

        // A typed code that names no board opens none of the boards found either.
        find.ES_Find->clear();
        // The text contains the id of an existing board, so opening by the leading number alone
        // would show up as a third opened board.
        QTest::keyClicks(find.ES_Find, QString("VESK:%1 or 1=1").arg(ids[0]));
        QTest::keyClick(find.ES_Find, Qt::Key_Return);
        QCOMPARE(opened.size(), 2);
        // The warning about ID 424242 is still in the record, hence the last one is read.
        QCOMPARE(shownWarnings().last(),
                 QString("The scanned code “VESK:%1 or 1=1” names no board.").arg(ids[0]));
        QCOMPARE(find.ES_Find->text(), QString("VESK:%1 or 1=1").arg(ids[0]));
    }

    // Duplicate fills a new board's editor with the board's fields and a marked tag; OK
    // stores it as "Create" does, without the log or the pictures.
    void duplicateCopiesTheFields()
    {
        TestDatabase db;
        const qint64 game = Fixture::game(Fixture::maker("Sega"), "Out Run");
        const qint64 location = Fixture::location("Box 3");
        const qint64 origin = Fixture::origin("Flea market");
        const qint64 pinout = Fixture::pinout("JAMMA", "56");
        // The two fault sets differ on purpose, category 1 in the first and 2 in the second, so
        // that a copy that swaps them is caught.
        const qint64 source = Fixture::board(game, 2, 3, "OR-1", "1:1;2:0;", "1:0;2:1;", location);
        sqlExec("update PCB set ORIGIN_ID = ?, PINOUT_ID = ?, LAST_TEST_DATE = '2024-05-17', ROM_NAME = "
                "'EPR-10380', "
                "SECTION = 'CPU', CRC_32 = '1A2B3C4D', FLUKE_SIG = '93D0' where ID = ?",
                {origin, pinout, source});
        // The log entry and the picture are there so that the two zero counts at the end prove
        // they were left behind.
        Fixture::entry(source, 0, "2024-05-17 10:00:00", "No sound", "0", 0);
        Fixture::picture(source, "Front");
        // The fields that must be equal in the copy. The tag and the fault sets are missing
        // because they are compared separately.
        const QString columns = "GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, ORIGIN_ID, PINOUT_ID, "
                                "LAST_TEST_DATE, ROM_NAME, SECTION, CRC_32, "
                                "FLUKE_SIG";

        PcbsDlg list;
        QVERIFY(showActive(list));
        clickCell(*list.TAB_pcbs, 0, 1);
        QString title;
        pushModalHandler([&](QDialog& d) {
            title = d.windowTitle();
            // The first time the editor is cancelled: the copy exists only in the window until OK,
            // so the table must still hold one board.
            d.reject();
        });
        contextMenu(*list.TAB_pcbs, 0, "Duplicate");
        QCOMPARE(title, QString("New PCB"));
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 1);

        pushModalHandler([&](QDialog& d) { d.accept(); });
        // Accepting a new board asks about an initial analysis. The answer No keeps the log of the
        // copy empty, which the count of PCB_ACTION rows below depends on.
        Prompt::scriptAnswers({Prompt::Answer::No});
        contextMenu(*list.TAB_pcbs, 0, "Duplicate");
        QCOMPARE(shownQuestions(), QStringList{"Do you want to create an initial analysis ?"});
        const qint64 copy = sqlValue("select max(ID) from PCB").toLongLong();
        // If nothing had been stored, the highest id would be the source's and the comparisons
        // below would match the board with itself.
        QVERIFY(copy != source);
        QCOMPARE(sqlRows("select " + columns + " from PCB where ID = ?", {copy}),
                 sqlRows("select " + columns + " from PCB where ID = ?", {source}));
        QCOMPARE(sqlValue("select TAG from PCB where ID = ?", {copy}).toString(), QString("OR-1 (copy)"));
        // The editor writes every category into the fault sets; the ticks are the board's.
        QCOMPARE(presentFaults(sqlValue("select PCB_FAULT_OPTION from PCB where ID = ?", {copy}).toString()),
                 QStringList{"1"});
        QCOMPARE(presentFaults(
                     sqlValue("select PCB_ORIGIN_FAULT_OPTION from PCB where ID = ?", {copy}).toString()),
                 QStringList{"2"});
        QCOMPARE(sqlValue("select count(*) from PCB_ACTION where PCB_ID = ?", {copy}).toInt(), 0);
        QCOMPARE(sqlValue("select count(*) from PICTURE where PCB_ID = ?", {copy}).toInt(), 0);
        // The list moves its cursor to the new board, so the user sees the copy and not the
        // source.
        QCOMPARE(list.cursorKey(), copy);
    }
};

// Creates the QApplication that the windows need and runs the slots. The moc file is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestLabels)
#include "test_labels.moc"
