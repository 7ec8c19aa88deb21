/*
 * Checks the path of a board picture from file to database and back to the screen. Pictures are
 * chosen and added through the editor's second tab, and the tests then look at the PICTURE rows,
 * the list, the shown warnings and the pixels that the preview and the popup paint. Tests about
 * showing or removing pictures insert rows directly with SQL, which also lets them store bytes
 * that are no picture. Each test row gets its own database and temporary directory, and openEditor
 * has to come after the rows it should list, since selecting the tab is what fills the list.
 */
#include "db/Identifiers.h"
#include "pcb/PcbDlg.h"
#include "pcb/PicturesPage.h"
#include "pcb/Popup.h"
#include "pcb/PreviewCtrl.h"
#include "pcb/core/PictureCodec.h"
#include "support/BoardFixtures.h"
#include "support/PictureFiles.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Green board with a red square at the top-left corner, so placement can be checked.
QImage boardImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 110, 40));
    QPainter p(&image);
    // The square is an eighth of each side but at least 4 pixels: 640x480 gets 80x60, and 8x8 gets
    // 4x4. Pixels checked near the top-left corner rely on falling inside it.
    p.fillRect(0, 0, std::max(size.width() / 8, 4), std::max(size.height() / 8, 4), QColor(230, 20, 20));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Reads the dimensions from the JPEG data without decoding the pixels.
QSize jpegSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "jpeg").size();
}

qint64 insertBoard(const QString& tag)
{
    sqlExec("insert into PCB (TAG, PINOUT_ID, LOCATION_ID, ORIGIN_ID) values (?, 0, 0, 0)", {tag});
    // Nothing else inserts between the two statements, so the highest ID is that of the new row.
    return sqlValue("select max(ID) from PCB").toLongLong();
}

// Stores the bytes as given, with none of the reduction or checking that adding through the page
// brings.
qint64 insertPicture(qint64 pcbId, const QString& label, const QByteArray& data)
{
    sqlExec("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)", {label, data, pcbId});
    return sqlValue("select max(ID) from PICTURE").toLongLong();
}

int pictureCount()
{
    return sqlValue("select count(*) from PICTURE").toInt();
}

QStringList listedLabels(const PcbDlg& d)
{
    QStringList labels;
    const QTableWidget* list = d.picturesPage().TAB_Pictures;
    for (int row = 0; row < list->rowCount(); ++row)
        labels << list->item(row, 0)->text();
    return labels;
}

// The editor as the board list opens it for an existing board, on the Pictures page.
std::unique_ptr<PcbDlg> openEditor(qint64 id)
{
    auto d = Fixture::openEditor(id);
    if (d)
        d->TC_Tab->setCurrentIndex(1);
    return d;
}

void clickRow(QTableWidget* list, int row)
{
    // visualItemRect() gives viewport coordinates, so the click must go to the viewport; sent to
    // the table itself it would be off by the header.
    const QRect r = list->visualItemRect(list->item(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void triggerRemove(PcbDlg& d)
{
    // The page fills a menu that is never opened, and the action is triggered directly, so no menu
    // event loop has to be driven.
    QMenu menu;
    d.picturesPage().PicturesMenu(menu);
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->text(), QString("Remove"));
    QVERIFY(menu.actions().first()->isEnabled());
    menu.actions().first()->trigger();
}

// Picks the file with "..." and types the label, as a user does.
void choosePicture(PcbDlg& d, const QString& path, const QString& label)
{
    // The answer must be waiting before the click, because the button asks for the file while the
    // click is being handled.
    Prompt::scriptFiles({path});
    QTest::mouseClick(d.picturesPage().BTN_Select, Qt::LeftButton);
    d.picturesPage().ES_PictureLabel->setFocus();
    QTest::keyClicks(d.picturesPage().ES_PictureLabel, label);
}

} // namespace

class TestPcbPictures : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_files = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // Destroying the QTemporaryDir also deletes the picture files that the test wrote into it.
        m_files.reset();
        m_db.reset();
    }

    void addsPicturesReducedToJpeg_data()
    {
        // `stored` is the size after fitting into 1024x768 with the proportions kept and fractions
        // dropped. For 3000x1000 the width decides: 1000 * 1024 / 3000 = 341.3, so 341. For
        // 1000x3000 the height decides: 1000 * 768 / 3000 = 256. Smaller pictures keep their size.
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("png 2048x1536") << QByteArray("png") << QSize(2048, 1536) << QSize(1024, 768);
        QTest::newRow("bmp 3000x1000") << QByteArray("bmp") << QSize(3000, 1000) << QSize(1024, 341);
        QTest::newRow("jpeg 1000x3000") << QByteArray("jpeg") << QSize(1000, 3000) << QSize(256, 768);
        QTest::newRow("png 800x600") << QByteArray("png") << QSize(800, 600) << QSize(800, 600);
        QTest::newRow("bmp 640x480") << QByteArray("bmp") << QSize(640, 480) << QSize(640, 480);
    }
    void addsPicturesReducedToJpeg()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QSize, stored);
        const qint64 board = insertBoard("Rygar");
        const QString path = m_files->filePath("board." + format);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encoded(boardImage(size), format));
        // Closing flushes the data to disk, so the editor reads a complete file.
        f.close();

        auto d = openEditor(board);
        QVERIFY(d);
        choosePicture(*d, path, "Top side");
        QTest::mouseClick(d->picturesPage().BTN_Add, Qt::LeftButton);

        QCOMPARE(shownWarnings(), QStringList());
        QCOMPARE(sqlRows("select LABEL, PCB_ID from PICTURE"),
                 QStringList{QString("Top side|%1").arg(board)});
        const QByteArray data = sqlValue("select DATA from PICTURE").toByteArray();
        // Whatever the input format was, the stored bytes must begin like a JPEG.
        QVERIFY(data.startsWith("\xff\xd8\xff"));
        QCOMPARE(jpegSize(data), stored);
        const QImage back = Picture::decodeStored(data);
        // JPEG is lossy, so the colours are checked with a margin: the red was drawn as 230 and
        // the green as 110. The two pixels lie in opposite corners, which also shows that the
        // picture was not turned or cropped.
        QVERIFY(qRed(back.pixel(1, 1)) > 180);
        QVERIFY(qGreen(back.pixel(stored.width() - 2, stored.height() - 2)) > 80);

        QCOMPARE(listedLabels(*d), QStringList{"Top side"});
        QCOMPARE(d->picturesPage().TAB_Pictures->selectedItems().size(), 0);
        // The fields keep their texts for the next picture.
        QCOMPARE(d->picturesPage().ES_PicturePath->text(), path);
        QCOMPARE(d->picturesPage().ES_PictureLabel->text(), QString("Top side"));
    }

    // Pictures with a colour table, top-down BMPs and camera pictures beyond 50
    // megapixels, added as a user does; the stored JPEG is compared pixel by pixel
    // with a reduction made in full colour.
    void addsEveryKindOfPicture_data()
    {
        using namespace PictureFiles;
        // `source` is the picture to reduce for comparison. A null image marks the camera row,
        // which is judged by its two coloured halves instead.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("stored");
        const QImage blueAndRed = indexed({2048, 1536}, {qRgb(0, 0, 255), qRgb(255, 0, 0)}, 2048);
        const QImage halfTransparent =
            indexed({1600, 1200}, {qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 255)}, 1600);
        const QImage board = boardImage({2048, 1536});
        QTest::newRow("1-bit bmp, blue and red") << bmpOf(blueAndRed, 1) << blueAndRed << QSize(1024, 768);
        QTest::newRow("palette png, half transparent")
            << pngOf(halfTransparent, 8) << halfTransparent << QSize(1024, 768);
        QTest::newRow("top-down bmp") << bmpOf(board, 24, true) << board << QSize(1024, 768);
        QTest::newRow("61-megapixel jpeg") << cameraJpeg(9504, 6336) << QImage() << QSize(1024, 682);
    }
    void addsEveryKindOfPicture()
    {
        QFETCH(QByteArray, file);
        QFETCH(QImage, source);
        QFETCH(QSize, stored);
        const qint64 board = insertBoard("Rygar");
        // The name has no extension, so the format has to be recognised from the content.
        const QString path = m_files->filePath("picture");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        auto d = openEditor(board);
        choosePicture(*d, path, "Top side");
        QTest::mouseClick(d->picturesPage().BTN_Add, Qt::LeftButton);
        QCOMPARE(shownWarnings(), QStringList());
        QCOMPARE(listedLabels(*d), QStringList{"Top side"});
        const QByteArray data = sqlValue("select DATA from PICTURE").toByteArray();
        QCOMPARE(jpegSize(data), stored);
        const QImage back = Picture::decodeStored(data);
        if (source.isNull()) {
            // The camera picture: red left half, blue right half.
            QVERIFY(qRed(back.pixel(200, 300)) > 150 && qBlue(back.pixel(200, 300)) < 90);
            // In a picture 1024 wide the halves meet at 512, so x = 200 and x = 800 are well clear
            // of the blurred edge.
            QVERIFY(qBlue(back.pixel(800, 300)) > 150 && qRed(back.pixel(800, 300)) < 90);
            return;
        }
        // The reference is encoded and decoded too, so both sides carry JPEG losses and what
        // remains comes mainly from the way the picture was reduced.
        const QImage reference = Picture::decodeStored(
            Picture::encodeJpeg(PictureFiles::fullColourReduction(source, Picture::kStoredBox)));
        const int difference = PictureFiles::largestDifference(back, reference);
        QVERIFY2(difference <= PictureFiles::kJpegTolerance,
                 qPrintable(QString("differs by %1").arg(difference)));
    }

    void untouchedLabelStoresNoHint()
    {
        const qint64 board = insertBoard("Gyruss");
        const QString path = m_files->filePath("gyruss.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encoded(boardImage({320, 240}), "png"));
        f.close();
        auto d = openEditor(board);
        QCOMPARE(d->picturesPage().ES_PictureLabel->placeholderText(), QString("Label"));
        QCOMPARE(d->picturesPage().ES_PicturePath->placeholderText(), QString("Path"));
        Prompt::scriptFiles({path});
        QTest::mouseClick(d->picturesPage().BTN_Select, Qt::LeftButton);
        QTest::mouseClick(d->picturesPage().BTN_Add, Qt::LeftButton);
        // No label was typed, so an empty text must be stored and not the hint "Label".
        QCOMPARE(sqlRows("select LABEL from PICTURE"), QStringList{""});
    }

    void selectsTheFile()
    {
        const qint64 board = insertBoard("Rygar");
        auto d = openEditor(board);
        const QString longPath = "/home/collector/photos/boards/tecmo/rygar-cpu-board-top-side.png";
        // Guards the sample itself: it has 64 characters, enough to show that a path over 60 is
        // not cut.
        QVERIFY(longPath.size() > 60);
        Prompt::scriptFiles({longPath});
        QTest::mouseClick(d->picturesPage().BTN_Select, Qt::LeftButton);
        QCOMPARE(d->picturesPage().ES_PicturePath->text(), longPath);
        QCOMPARE(Prompt::history().last().kind, Prompt::Kind::OpenFile);
        QCOMPARE(Prompt::history().last().text, QString("Choose the image file to open"));

        // Cancelled: the field keeps what it had.
        QTest::mouseClick(d->picturesPage().BTN_Select, Qt::LeftButton);
        // The one scripted answer was used by the first click, so the second click gets no file.
        QCOMPARE(d->picturesPage().ES_PicturePath->text(), longPath);
        QCOMPARE(pictureCount(), 0);
    }

    void refusesFilesThatAreNoPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const QByteArray jpeg = encoded(boardImage({640, 480}), "jpeg");
        // A PNG has an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so the
        // width starts at byte 16 and the height at byte 20. Both become 0xc350, that is 50000,
        // which claims 2.5 billion pixels in a tiny file.
        QByteArray bomb = encoded(boardImage({8, 8}), "png");
        // IHDR width and height, then its CRC left wrong: the size alone must refuse it.
        bomb.replace(16, 8, QByteArray::fromHex("0000c3500000c350"));
        QTest::newRow("empty path") << QString() << QByteArray() << "No picture file";
        QTest::newRow("missing") << "missing.png" << QByteArray() << "does not exist";
        QTest::newRow("zero bytes") << "empty.jpg" << QByteArray("") << "is empty";
        QTest::newRow("text") << "notes.jpg" << QByteArray("Replace C12, check the -5V line.\n")
                              << "not a BMP, PNG or JPEG picture";
        // The first half still has a valid start, so the file is recognised as JPEG and must fail
        // on its missing rest.
        QTest::newRow("truncated jpeg") << "cut.jpg" << jpeg.left(jpeg.size() / 2) << "damaged or incomplete";
        QTest::newRow("bomb") << "bomb.png" << bomb << "too large";
    }
    void refusesFilesThatAreNoPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const qint64 board = insertBoard("Rygar");
        QString path;
        if (!name.isEmpty()) {
            path = m_files->filePath(name);
            // This name is the one that is not written to disk, so its path leads to no file.
            if (name != "missing.png") {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(content);
            }
        }
        auto d = openEditor(board);
        // The path is set directly because choosing a file could not produce the empty one.
        d->picturesPage().ES_PicturePath->setText(path);
        QTest::mouseClick(d->picturesPage().BTN_Add, Qt::LeftButton);
        QCOMPARE(pictureCount(), 0);
        QCOMPARE(shownWarnings().size(), 1);
        // One warning has to give the reason, say that nothing was added and, when there is a
        // path, name the file.
        QVERIFY2(shownWarnings().first().contains(reason), qPrintable(shownWarnings().first()));
        QVERIFY2(shownWarnings().first().contains("No picture was added."),
                 qPrintable(shownWarnings().first()));
        if (!path.isEmpty())
            QVERIFY2(shownWarnings().first().contains(path), qPrintable(shownWarnings().first()));
        QCOMPARE(listedLabels(*d), QStringList());
    }

    void newBoardCannotTakePictures()
    {
        const QString path = m_files->filePath("new.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encoded(boardImage({320, 240}), "png"));
        f.close();
        // ID 0 stands for a board that has no row yet, so a picture would have no PCB_ID to belong
        // to. The file itself is a valid PNG, which leaves the unsaved board as the reason for the
        // refusal.
        PcbDlg d(0);
        d.CreateFaultOptions();
        d.show();
        d.TC_Tab->setCurrentIndex(1);
        choosePicture(d, path, "Solder side");
        QTest::mouseClick(d.picturesPage().BTN_Add, Qt::LeftButton);
        QCOMPARE(pictureCount(), 0);
        QCOMPARE(shownWarnings().size(), 1);
        QVERIFY(shownWarnings().first().contains("has not been saved yet"));
    }

    void listsOnlyThisBoardWithoutReadingData()
    {
        const qint64 board = insertBoard("Rygar");
        const qint64 other = insertBoard("Gyruss");
        const QByteArray jpeg = Picture::encodeJpeg(boardImage({64, 48}));
        insertPicture(board, "Top", jpeg);
        insertPicture(other, "Elsewhere", jpeg);
        insertPicture(board, "Bottom", jpeg);
        // Without a DATA column the listing still works, so it never asks for it.
        QVERIFY(sqlExec("alter table PICTURE rename column DATA to DATA_ELSEWHERE"));

        // The dialog is put together step by step here so that the list can be checked both before
        // and after its page is first shown. Only PICTURE was altered, so loading the PCB row
        // still works.
        PcbDlg d(1);
        QVERIFY(d.columnMap().load(Sql::PCB, board));
        d.CreateFaultOptions();
        QCOMPARE(listedLabels(d), QStringList()); // not filled before the page is shown
        d.TC_Tab->setCurrentIndex(1);
        QCOMPARE(listedLabels(d), (QStringList{"Top", "Bottom"}));
        QCOMPARE(d.picturesPage().TAB_Pictures->horizontalHeaderItem(0)->text(), QString("Label"));
        QCOMPARE(d.picturesPage().TAB_Pictures->columnCount(), 1);
    }

    void previewFitsOnce_data()
    {
        // The preview area is 250x200. For 1024x768 the width decides: 768 * 250 / 1024 = 187.5,
        // so 187. For 300x1000 the height decides: 300 * 200 / 1000 = 60. A picture that already
        // fits is not enlarged.
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(250, 187);
        QTest::newRow("300x1000") << QSize(300, 1000) << QSize(60, 200);
        QTest::newRow("200x150") << QSize(200, 150) << QSize(200, 150);
    }
    void previewFitsOnce()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        const qint64 board = insertBoard("Rygar");
        insertPicture(board, "Top", Picture::encodeJpeg(boardImage(stored)));
        auto d = openEditor(board);
        QVERIFY(d->picturesPage().preview()->image.isNull());
        clickRow(d->picturesPage().TAB_Pictures, 0);
        // The click loads the picture at its stored size; it is reduced only when the preview
        // paints. This check therefore has to come before grab(), which forces a paint.
        QCOMPARE(d->picturesPage().preview()->image.size(), stored);

        const QImage painted = d->picturesPage().preview()->grab().toImage();
        QCOMPARE(d->picturesPage().preview()->image.size(), shown);
        QVERIFY(qRed(painted.pixel(1, 1)) > 180);
        // These two points lie just right of the picture and just below it, where the background
        // must stay white.
        QCOMPARE(QColor(painted.pixel(shown.width() + 2, shown.height() - 5)), QColor(Qt::white));
        QCOMPARE(QColor(painted.pixel(shown.width() - 5, shown.height() + 2)), QColor(Qt::white));
    }

    void previewWithoutPicture()
    {
        const qint64 board = insertBoard("Rygar");
        insertPicture(board, "Not a JPEG", "these bytes are no picture");
        auto d = openEditor(board);
        // Taken before any click, as the reference: a row whose data cannot be decoded must look
        // exactly like no selection at all.
        const QImage blank = d->picturesPage().preview()->grab().toImage();
        clickRow(d->picturesPage().TAB_Pictures, 0);
        QVERIFY(d->picturesPage().preview()->image.isNull());
        const QImage painted = d->picturesPage().preview()->grab().toImage();
        QCOMPARE(painted, blank);
        // "Preview not available!" in black at the top-left, white elsewhere.
        int dark = 0;
        // Counting dark pixels in the corner shows that text was drawn without depending on the
        // font's exact shapes.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 130; ++x)
                dark += qGray(painted.pixel(x, y)) < 100;
        QVERIFY(dark > 50);
        QCOMPARE(QColor(painted.pixel(painted.width() - 3, painted.height() - 3)), QColor(Qt::white));
    }

    void removeSelectedPicture()
    {
        const qint64 board = insertBoard("Rygar");
        const QByteArray jpeg = Picture::encodeJpeg(boardImage({400, 300}));
        insertPicture(board, "Top", jpeg);
        const qint64 bottom = insertPicture(board, "Bottom", jpeg);
        auto d = openEditor(board);
        clickRow(d->picturesPage().TAB_Pictures, 1);
        // grab() makes the preview paint and so reduce its image: 400x300 becomes 250x187.
        d->picturesPage().preview()->grab();
        QCOMPARE(d->picturesPage().preview()->image.size(), QSize(250, 187));
        triggerRemove(*d);
        QCOMPARE(sqlValue("select count(*) from PICTURE where ID = ?", {bottom}).toInt(), 0);
        QCOMPARE(listedLabels(*d), QStringList{"Top"});
        QCOMPARE(d->picturesPage().TAB_Pictures->selectedItems().size(), 0);
        // The preview keeps the removed picture until another row is clicked.
        QVERIFY(!d->picturesPage().preview()->image.isNull());
        QCOMPARE(d->picturesPage().preview()->image.size(), QSize(250, 187));
    }

    void removeWithoutSelectionDeletesNothing()
    {
        const qint64 board = insertBoard("Rygar");
        const QByteArray jpeg = Picture::encodeJpeg(boardImage({64, 48}));
        insertPicture(board, "Top", jpeg);
        insertPicture(board, "Bottom", jpeg);
        auto d = openEditor(board);
        // A row added meanwhile shows up: the list was read again.
        insertPicture(board, "Edge connector", jpeg);
        // With no row selected the action is still enabled and must delete nothing, yet it reads
        // the list again.
        triggerRemove(*d);
        QCOMPARE(pictureCount(), 3);
        QCOMPARE(listedLabels(*d), (QStringList{"Top", "Bottom", "Edge connector"}));
    }

    void popupShowsFullSize()
    {
        const qint64 board = insertBoard("Rygar");
        insertPicture(board, "Top", Picture::encodeJpeg(boardImage({640, 480})));
        auto d = openEditor(board);
        QSize imageSize, client;
        QString title;
        bool modal = false;
        QImage painted;
        // The popup is inspected from inside its modal run, and everything needed later is copied
        // out before reject() ends it.
        pushModalHandler([&](QDialog& dlg) {
            auto* popup = qobject_cast<Popup*>(&dlg);
            QVERIFY(popup);
            imageSize = popup->image.size();
            client = popup->size();
            title = popup->windowTitle();
            modal = popup->windowModality() == Qt::ApplicationModal;
            painted = popup->grab().toImage();
            dlg.reject();
        });
        // A double-click is a click followed by the double-click event.
        QTableWidget* list = d->picturesPage().TAB_Pictures;
        // The position is worked out once, so both clicks hit the same row.
        const QPoint at = list->visualItemRect(list->item(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(pendingModalHandlers(), 0);
        QCOMPARE(imageSize, QSize(640, 480));
        // Unlike the preview, the popup does not scale: its own size equals that of the stored
        // picture.
        QCOMPARE(client, QSize(640, 480));
        QCOMPARE(title, QString());
        QVERIFY(modal);
        // In a 640x480 picture the red square covers 80x60, so (5, 5) is inside it and (600, 400)
        // is on the green.
        QVERIFY(qRed(painted.pixel(5, 5)) > 180);
        QVERIFY(qGreen(painted.pixel(600, 400)) > 80);
    }

    void popupHasNoTitleForTheWindowManager()
    {
        // The offscreen platform tells no window manager anything: the window is
        // shown by a helper on a real X server.
        QProcess server;
        // With "-displayfd 1" the server picks a free display number itself and writes it to its
        // standard output, so no fixed number can clash with a running server.
        server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        QVERIFY2(server.waitForStarted(), "Xvfb is needed (scripts/deps.sh installs it)");
        QByteArray display;
        // The number may arrive in pieces and is complete only at the line end. Each wait lasts up
        // to 10 seconds, and one that brings nothing ends the loop.
        while (!display.contains('\n') && server.waitForReadyRead(10000))
            display += server.readAllStandardOutput();
        QVERIFY2(display.contains('\n'), "Xvfb named no display");

        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Trimming removes the line end, so output of "99" and a newline becomes ":99".
        env.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
        env.insert("QT_QPA_PLATFORM", "xcb");
        probe.setProcessEnvironment(env);
        probe.start(VESK_POPUP_TITLE, QStringList());
        QVERIFY(probe.waitForFinished(30000));
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        QCOMPARE(probe.exitCode(), 0);
        // Nothing may follow any "=": the title must be empty in Qt and in both window properties.
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts),
                 (QStringList{"windowTitle=", "_NET_WM_NAME=", "WM_NAME="}));
        // The server runs until it is told to stop. If a check above returns early, the QProcess
        // destructor kills it instead.
        server.terminate();
        server.waitForFinished(5000);
    }

    void popupWithoutPicture()
    {
        const qint64 board = insertBoard("Rygar");
        // The length counts 4 marker bytes and the 10 characters of " cut short". The data begins
        // like a JPEG but holds no picture.
        const qint64 id = insertPicture(board, "Broken", QByteArray("\xff\xd8\xff\xe0 cut short", 14));
        Popup popup(id);
        QVERIFY(popup.image.isNull());
        // With no picture to take its size from, the popup must still be large enough for a
        // readable message.
        QVERIFY(popup.width() > 100);
        QVERIFY(popup.height() > 20);
        const QImage painted = popup.grab().toImage();
        int dark = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                dark += qGray(painted.pixel(x, y)) < 100;
        QVERIFY(dark > 100);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_files;
};

QTEST_MAIN(TestPcbPictures)
#include "test_pcb_pictures.moc"
