/*
 * Tests the ways pictures reach a board in the editor: dropped files, the file chooser and the
 * clipboard. Each dialog test sets up its own database and dialog, acts as a user would with
 * events, clicks or keys, and then looks at the PICTURE table and, where it matters, at the
 * recorded warnings. The database object is declared before the dialog, so the dialog is destroyed
 * first. The making of labels is also tested by itself, without a database or dialog.
 */
#include "pcb/PcbDlg.h"
#include "pcb/PicturesPage.h"
#include "pcb/core/PictureBatch.h"
#include "pcb/core/PictureCodec.h"
#include "support/BoardFixtures.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Left half blue, right half red: a reduction that loses colour shows at once.
QImage twoColours(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 2, size.height(), QColor(20, 40, 220));
    // The right part is the width less the halved width, so an odd width leaves no column
    // unfilled: 5 gives 2 blue and 3 red. QImage starts with uninitialised pixels, so the two
    // fills together must cover it.
    p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), QColor(220, 30, 20));
    return image;
}

// The name alone picks the format: .png gives PNG, anything else JPEG. The file goes when dir
// does, so dir has to outlive its use.
QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    const QString path = dir.filePath(name);
    twoColours(size).save(path, name.endsWith(".png") ? "PNG" : "JPEG");
    return path;
}

// The text has no picture signature, so under a .jpg name only its content tells it from a photo.
QString writeText(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("not a picture at all\n");
    return path;
}

// Files dragged from a file manager and dropped onto the widget.
void dropFiles(QWidget* target, const QStringList& paths)
{
    // Both events keep just a pointer to mime, so it has to outlive the two sendEvent calls.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    // The enter goes first because QApplication hands a drop to the widget that accepted the drag;
    // without it the drop would have no target.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // runs on.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

QStringList storedLabels(qint64 board)
{
    // The expected lists in the tests are in the order of adding, so they rely on this sort by ID.
    return sqlRows("select LABEL from PICTURE where PCB_ID = ? order by ID", {board});
}

std::unique_ptr<PcbDlg> picturesPage(qint64 board)
{
    // A null editor is passed on for the caller to check. QVERIFY cannot be used here, because it
    // returns without a value.
    auto d = Fixture::openEditor(board);
    if (d)
        d->TC_Tab->setCurrentIndex(1);
    return d;
}

// Works from the inside out: the maker is passed to the game, the game to the board. Tests call it
// once their TestDatabase exists.
qint64 aBoard()
{
    return Fixture::board(Fixture::game(Fixture::maker("Namco"), "Galaga"), 1, 1, "G-1");
}

} // namespace

class TestPictureBatch : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row, so the reset also happens after a
    // test that stopped at a failed check.
    void init() { resetSeams(); }

    void labelsFromFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::newRow("plain") << "/photos/front.jpg"
                               << "front";
        // Only the last suffix is dropped. The label left is exactly 20 characters long, so it
        // also shows that the limit itself still fits.
        QTest::newRow("dots in the name") << "/photos/board.v2.solder side.png"
                                          << "board.v2.solder side";
        // IMG_ (4), the date (8), an underscore, the time (6) and another underscore make 20, so
        // the label ends in the underscore and loses HDR.
        QTest::newRow("cut to 20") << "/p/IMG_20241105_183012_HDR.jpg"
                                   << "IMG_20241105_183012_";
        QTest::newRow("no extension") << "/p/scan"
                                      << "scan";
        // An emoji straddling the 20th character is left out whole rather than halved.
        QTest::newRow("emoji at the cut")
            << QString("/p/0123456789012345678") + QString::fromUtf8("🙂") + ".jpg"
            << "0123456789012345678";
    }
    void labelsFromFileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        QCOMPARE(PictureBatch::labelFor(path), label);
    }

    // Three files dropped, one of them no picture: two stored under their names, the
    // third named in one box.
    void droppedFilesAreAdded()
    {
        TestDatabase db;
        QTemporaryDir dir;
        const qint64 board = aBoard();
        auto d = picturesPage(board);
        QVERIFY(d);
        const QString front = writePicture(dir, "front.jpg", {4000, 3000});
        const QString notes = writeText(dir, "notes.jpg");
        const QString back = writePicture(dir, "solder side.png", {800, 600});
        dropFiles(d->picturesPage().TAB_Pictures->viewport(), {front, notes, back});

        // The refused file lies between the two good ones, so this also shows that a failure does
        // not end the batch.
        QCOMPARE(storedLabels(board), (QStringList{"front", "solder side"}));
        QCOMPARE(d->picturesPage().TAB_Pictures->rowCount(), 2);
        const QStringList warnings = shownWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(notes));
        QVERIFY(!warnings.first().contains(front));
        // Stored as "Add" stores: reduced, in colour.
        const QImage stored =
            Picture::decodeStored(sqlValue("select DATA from PICTURE where LABEL = 'front'").toByteArray());
        QCOMPARE(stored.size(), QSize(1024, 768));
        // The picture is 1024 wide after reduction, so the colours meet at x = 512; 100 and 900
        // lie well inside each half. The 20 levels of slack are for JPEG losses.
        QVERIFY(qAbs(QColor(stored.pixel(100, 384)).blue() - 220) < 20);
        QVERIFY(qAbs(QColor(stored.pixel(900, 384)).red() - 220) < 20);

        // Dropped on the page itself, beside the list, too.
        dropFiles(d->picturesPage().page, {back});
        // The same file was added by the first drop, so 2 + 1 = 3 also shows that a repeated label
        // gets a row of its own.
        QCOMPARE(storedLabels(board).size(), 3);
    }

    // One file takes the typed label; several keep their file names.
    void typedLabelOnlyForOneFile()
    {
        TestDatabase db;
        QTemporaryDir dir;
        const qint64 board = aBoard();
        auto d = picturesPage(board);
        QVERIFY(d);
        d->picturesPage().ES_PictureLabel->setText("CPU board");
        dropFiles(d->picturesPage().page, {writePicture(dir, "a.jpg", {640, 480})});
        dropFiles(d->picturesPage().page,
                  {writePicture(dir, "b.jpg", {640, 480}), writePicture(dir, "c.jpg", {64, 48})});
        QCOMPARE(storedLabels(board), (QStringList{"CPU board", "b", "c"}));
        QVERIFY(shownWarnings().isEmpty());
    }

    // "…" takes several files at once and adds them; a single one goes into the path
    // field as before.
    void chooseSeveral()
    {
        TestDatabase db;
        QTemporaryDir dir;
        const qint64 board = aBoard();
        auto d = picturesPage(board);
        QVERIFY(d);
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << writePicture(dir, QString("shot%1.jpg").arg(i, 2, 10, QChar('0')), {1600, 1200});
        // One scripted answer holds all twelve paths, joined by line breaks; twelve separate
        // strings would be twelve answers.
        Prompt::scriptFiles({many.join("\n")});
        QTest::mouseClick(d->picturesPage().BTN_Select, Qt::LeftButton);
        QStringList expected;
        for (int i = 0; i < 12; ++i)
            expected << QString("shot%1").arg(i, 2, 10, QChar('0'));
        QCOMPARE(storedLabels(board), expected);
        QVERIFY(d->picturesPage().ES_PicturePath->text().isEmpty());

        Prompt::scriptFiles({many.first()});
        QTest::mouseClick(d->picturesPage().BTN_Select, Qt::LeftButton);
        QCOMPARE(d->picturesPage().ES_PicturePath->text(), many.first());
        // Still 12: choosing a single file fills the path field but stores nothing yet.
        QCOMPARE(storedLabels(board).size(), 12);
    }

    // Ctrl+V with a copied picture stores it, labelled with the moment it was pasted.
    void pastedPicture()
    {
        TestDatabase db;
        const qint64 board = aBoard();
        auto d = picturesPage(board);
        QVERIFY(d);
        // The window must be active for setFocus and the key presses below to reach the widgets.
        QVERIFY(showActive(*d));
        QApplication::clipboard()->setImage(twoColours({2000, 1000}));
        d->picturesPage().TAB_Pictures->setFocus();
        // The label holds whole seconds, so a paste at 10:00:05.7 reads back as 10:00:05.0,
        // earlier than the true start. The second taken off allows for that.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QTest::keyClick(d->picturesPage().TAB_Pictures, Qt::Key_V, Qt::ControlModifier);
        const QStringList labels = storedLabels(board);
        QCOMPARE(labels.size(), 1);
        QVERIFY(labels.first().startsWith("Pasted "));
        // "Pasted " is 7 characters and the time 19, so the label is 26 long: the cut to 20 for
        // file names must not be applied here, or the time would not parse.
        const QDateTime when = QDateTime::fromString(labels.first().mid(7), "yyyy-MM-dd HH:mm:ss");
        QVERIFY(when.isValid() && when >= before && when <= QDateTime::currentDateTime());
        const QImage stored = Picture::decodeStored(sqlValue("select DATA from PICTURE").toByteArray());
        QCOMPARE(stored.size(), QSize(1024, 512));

        // In the label field, Ctrl+V pastes text as ever.
        QApplication::clipboard()->setText("Label text");
        d->picturesPage().ES_PictureLabel->setFocus();
        QTest::keyClick(d->picturesPage().ES_PictureLabel, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(d->picturesPage().ES_PictureLabel->text(), QString("Label text"));
        QCOMPARE(storedLabels(board).size(), 1);
    }

    // The batch runs under the program's progress window, counting the files; Cancel
    // pressed there keeps what was stored before it and adds nothing more.
    void progressWindowCountsAndCancels()
    {
        TestDatabase db;
        QTemporaryDir dir;
        const qint64 board = aBoard();
        auto d = picturesPage(board);
        QVERIFY(d);
        QStringList paths;
        for (const char* name : {"a.jpg", "b.jpg", "c.png", "d.jpg"})
            paths << writePicture(dir, name, {320, 240});
        QStringList seen;
        ProgressRun::setObserver([&](QProgressDialog& progress) {
            seen << QString("%1 %2 %3/%4")
                        .arg(progress.windowTitle(), progress.labelText())
                        .arg(progress.value())
                        .arg(progress.maximum());
            // At the step after the second picture was stored.
            if (progress.value() == 2)
                QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        });
        dropFiles(d->picturesPage().page, paths);
        // The observer holds a reference to the local list seen, so it has to be removed before
        // this test returns.
        ProgressRun::setObserver({});
        // The window reports 0/4 twice before the first picture counts as done. No 3/4 follows,
        // because the click at 2/4 stops the batch before the third file.
        QCOMPARE(seen, (QStringList{"VESK Adding pictures… 0/4", "VESK Adding pictures… 0/4",
                                    "VESK Adding pictures… 1/4", "VESK Adding pictures… 2/4"}));
        QCOMPARE(storedLabels(board), (QStringList{"a", "b"}));
        QCOMPARE(d->picturesPage().TAB_Pictures->rowCount(), 2);
        // Cancelling is the user's choice, not a failure, so no box appears for the files left
        // out.
        QCOMPARE(shownWarnings(), QStringList());
    }

    // A board not saved yet takes no pictures: one box names every refused file.
    void unsavedBoardRefusesAll()
    {
        TestDatabase db;
        QTemporaryDir dir;
        // Board id 0 stands for a board not saved yet, so there is no row that a picture could
        // belong to.
        PcbDlg d(0);
        d.TC_Tab->setCurrentIndex(1);
        const QString a = writePicture(dir, "a.jpg", {64, 48});
        const QString b = writePicture(dir, "b.png", {64, 48});
        dropFiles(d.picturesPage().page, {a, b});
        QCOMPARE(sqlValue("select count(*) from PICTURE").toInt(), 0);
        const QStringList warnings = shownWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(a) && warnings.first().contains(b));
    }
};

// QTEST_MAIN makes a QApplication, which the widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPictureBatch)
#include "test_picture_batch.moc"
