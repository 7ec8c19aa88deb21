/*
 * Pictures the editor's pictures and misc tabs, for a stored board and for a new one, and the
 * picture popup. The photographs are drawn by code: drawnBoard() paints them, storePicture()
 * writes each to a temporary file and takes it through the import step, and fillDatabase() ties
 * them to a board. The rows have to be stored before the editor loads the board, and the popup
 * then opens one of the same pictures by its id.
 */
#include "screenshots/Shots.h"

#include "db/Identifiers.h"
#include "pcb/PcbDlg.h"
#include "pcb/PicturesPage.h"
#include "pcb/Popup.h"
#include "pcb/PreviewCtrl.h"
#include "pcb/core/PictureCodec.h"
#include "support/TestSupport.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// A photo-like arcade board: green solder mask, traces, rows of chips with
// labels, capacitors and the gold fingers of the edge connector.
QImage drawnBoard(QSize size, const QString& title)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bench(0, 0, size.width(), size.height());
    bench.setColorAt(0, QColor(70, 62, 55));
    bench.setColorAt(1, QColor(40, 36, 32));
    p.fillRect(image.rect(), bench);

    // Sizes are fractions of the image: at 1600 x 1200 the board is 1440 x 984 at (80, 72), which
    // leaves some bench on each side.
    const QRectF board(size.width() * 0.05, size.height() * 0.06, size.width() * 0.9, size.height() * 0.82);
    QLinearGradient mask(board.topLeft(), board.bottomRight());
    mask.setColorAt(0, QColor(24, 110, 52));
    mask.setColorAt(1, QColor(14, 78, 38));
    p.setPen(QPen(QColor(10, 50, 25), 3));
    p.setBrush(mask);
    p.drawRoundedRect(board, 12, 12);

    // A fixed seed, so the traces fall in the same places in each run.
    QRandomGenerator rng(1986);
    p.setPen(QPen(QColor(60, 150, 80), 2));
    for (int i = 0; i < 140; ++i) {
        const double x = board.left() + rng.bounded(int(board.width()));
        const double y = board.top() + rng.bounded(int(board.height()));
        // A trace runs level, then slants. Both points are measured from the start, up to 120
        // pixels sideways and 80 up or down, so it may cross the board's edge. The mask brush is
        // still set, so the triangle it encloses is filled with the board's own green.
        QPainterPath trace(QPointF(x, y));
        trace.lineTo(x + rng.bounded(-120, 120), y);
        trace.lineTo(x + rng.bounded(-120, 120), y + rng.bounded(-80, 80));
        p.drawPath(trace);
    }

    QFont chipFont("DejaVu Sans Mono");
    // 1200 pixels of height give a 17 pixel font and 900 give 12; below 700 the floor of 10 holds.
    chipFont.setPixelSize(std::max(10, size.height() / 70));
    p.setFont(chipFont);
    const QStringList parts{"Z80A", "YM2203", "6116", "27256", "74LS245", "74LS157", "MB3730", "8255"};
    const int columns = 7, rows = 4;
    // On a board of 1440 x 984 a cell is about 165 x 153. The four rows take 62% of the height,
    // which leaves the lower part for the capacitors and the title.
    const double cellW = board.width() * 0.8 / columns, cellH = board.height() * 0.62 / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Chips in the top row are taller, 55% of a cell against 38%: about 84 and 58 pixels
            // on the largest board.
            const QRectF chip(board.left() + board.width() * 0.08 + c * cellW, board.top() + 40 + r * cellH,
                              cellW * 0.78, cellH * (r == 0 ? 0.55 : 0.38));
            p.setPen(QPen(QColor(170, 170, 170), 1));
            // Legs every 9 pixels, standing out 5 pixels above and below the chip.
            for (double px = chip.left() + 6; px < chip.right() - 3; px += 9) {
                p.drawLine(QPointF(px, chip.top() - 5), QPointF(px, chip.top()));
                p.drawLine(QPointF(px, chip.bottom()), QPointF(px, chip.bottom() + 5));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(28, 28, 30));
            p.drawRect(chip);
            p.setPen(QColor(225, 225, 215));
            // Eight names over seven columns shift the sequence by one in each row: the second row
            // starts with "8255", the third with "MB3730".
            p.drawText(chip, Qt::AlignCenter, parts[(r * columns + c) % parts.size()]);
        }
    }
    for (int i = 0; i < 18; ++i) {
        // Dividing by 19 for 18 capacitors keeps the last one on the board: at a width of 1440 it
        // sits about 1328 from the left edge.
        const QPointF at(board.left() + 40 + i * board.width() / 19, board.bottom() - board.height() * 0.16);
        p.setPen(QPen(QColor(20, 20, 60), 1));
        p.setBrush(QColor(40, 60, 150));
        p.drawEllipse(at, 11, 11);
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(at, 4, 4);
    }

    // The 28 fingers are spread over 80% of the board's width, with 0.7 of each step in gold and
    // the rest a gap. They start 4 pixels above the lower edge and reach out below it, 84 pixels
    // long at a height of 1200.
    const double fingerW = board.width() * 0.8 / 28;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(212, 175, 55));
    for (int i = 0; i < 28; ++i)
        p.drawRect(QRectF(board.left() + board.width() * 0.1 + i * fingerW, board.bottom() - 4, fingerW * 0.7,
                          size.height() * 0.07));

    QFont silk("DejaVu Sans");
    silk.setBold(true);
    silk.setPixelSize(size.height() / 22);
    p.setFont(silk);
    p.setPen(QColor(235, 235, 225));
    p.drawText(QRectF(board.left(), board.bottom() - board.height() * 0.11, board.width() * 0.97,
                      board.height() * 0.1),
               Qt::AlignRight | Qt::AlignVCenter, title);
    return image;
}

// Through the same route as "Add": a file, decoded, fitted and stored as JPEG.
qint64 storePicture(const QString& dir, qint64 pcbId, const QString& label, const QImage& image)
{
    // The label doubles as the file name, so it can't contain a slash.
    const QString path = dir + "/" + label + ".png";
    // The file has to be there before prepareFile(), which is given only the path.
    image.save(path, "PNG");
    const Picture::Prepared prepared = Picture::prepareFile(path);
    sqlExec("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)", {label, prepared.jpeg, pcbId});
    // The highest id is that of the row just inserted, as long as ids only grow.
    return sqlValue("select max(ID) from PICTURE").toLongLong();
}

qint64 fillDatabase(const QString& dir)
{
    // The rows refer to each other through max(ID), so each has to be inserted before the one that
    // names it.
    sqlExec("insert into MAKER (MAKER_NAME) values ('Tecmo')");
    sqlExec("insert into GAME (MAKER_ID, GAME_NAME) values ((select max(ID) from MAKER), 'Rygar')");
    sqlExec("insert into LOCATION (LABEL) values ('Shelf 2, box 4')");
    sqlExec("insert into PINOUT (LABEL, PIN_SIZE) values ('JAMMA', '56')");
    // Both fault strings start empty and are filled by the update below, once the ids of the
    // faults have been read.
    sqlExec("insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, PINOUT_ID, LOCATION_ID, ORIGIN_ID, "
            "PCB_FAULT_OPTION, PCB_ORIGIN_FAULT_OPTION, ROM_NAME, SECTION, CRC_32, FLUKE_SIG) "
            "values ((select max(ID) from GAME), 1, 4, 'RY-01', (select max(ID) from PINOUT), "
            "(select max(ID) from LOCATION), 0, '', '', 'Main program 5P', '0x0000-0x7FFF', '2A1C9E04', '')");
    const qint64 pcbId = sqlValue("select max(ID) from PCB").toLongLong();
    // Sound, Graphics and Doesn't boot when it came in.
    QStringList faults, origin;
    const QStringList rows = sqlRows("select ID, LABEL from PCB_FAULT order by LABEL");
    for (const QString& row : rows) {
        // A row comes as "id|label". Taking everything after the first bar keeps a label whole
        // even if it has a bar in it.
        const QString id = row.section('|', 0, 0), label = row.section('|', 1);
        // Sound is set in both strings, Graphics and Doesn't boot only in the one for arrival:
        // "3|Graphics" adds "3:0;" here and "3:1;" below.
        faults << id + (label == "Sound" ? ":1;" : ":0;");
        origin << id + (label == "Sound" || label == "Graphics" || label == "Doesn't boot" ? ":1;" : ":0;");
    }
    sqlExec("update PCB set PCB_FAULT_OPTION = ?, PCB_ORIGIN_FAULT_OPTION = ? where ID = ?",
            {faults.join(""), origin.join(""), pcbId});
    storePicture(dir, pcbId, "Top side", drawnBoard({1600, 1200}, "TECMO  RYGAR  6002-A"));
    storePicture(dir, pcbId, "Sound section", drawnBoard({1200, 900}, "SOUND  YM2203"));
    storePicture(dir, pcbId, "Label on ROM 5P", drawnBoard({900, 1200}, "5P"));
    return pcbId;
}

} // namespace

static RegisterShot picturesShots("pictures", [](const QString& out) {
    QStringList files;
    QTemporaryDir dir;
    const qint64 pcbId = fillDatabase(dir.path());

    PcbDlg dlg(1);
    dlg.columnMap().load(Sql::PCB, pcbId);
    dlg.CreateFaultOptions();
    dlg.LoadTree(int(pcbId));
    dlg.show();
    dlg.TC_Tab->setCurrentIndex(1);
    QTableWidget* list = dlg.picturesPage().TAB_Pictures;
    // The first picture is made current before ShowPreview(), which takes no argument to say which
    // one to show.
    list->setCurrentCell(0, 0);
    dlg.picturesPage().ShowPreview();
    // Only an example path put into the field; no file of that name is made here.
    dlg.picturesPage().ES_PicturePath->setText("/home/collector/photos/rygar-solder-side.jpg");
    files << grabWindow(dlg, out, "pcb_pictures");

    dlg.TC_Tab->setCurrentIndex(2);
    files << grabWindow(dlg, out, "pcb_misc");

    // The lowest id belongs to "Top side", the first picture stored in the fresh database.
    Popup popup(sqlValue("select min(ID) from PICTURE"));
    files << grabWindow(popup, out, "picture_popup");

    // The same two tabs for a board not yet stored: opened with 0, with no record, log or pictures
    // loaded.
    PcbDlg fresh(0);
    fresh.CreateFaultOptions();
    fresh.show();
    fresh.TC_Tab->setCurrentIndex(1);
    files << grabWindow(fresh, out, "pcb_pictures_new");
    fresh.TC_Tab->setCurrentIndex(2);
    files << grabWindow(fresh, out, "pcb_misc_new");

    files.removeAll(QString());
    return files;
});
