/*
 * Pictures the statistics and the printable report. The order matters: the empty statistics come
 * before a board exists, the report before the bulk fill, and the charts last, over the whole
 * collection. The report is written as a PDF and turned into page PNGs by pdftoppm; if the PDF
 * can't be written, its pages are left out. The bulk data comes from arithmetic on a running
 * number, so the charts get the same data in each run.
 */
#include "screenshots/Shots.h"

#include "export/core/PdfReport.h"
#include "pcb/core/PictureCodec.h"
#include "stats/StatsDlg.h"
#include "support/BoardFixtures.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <cmath>

namespace {

// A board-like picture: a green board with rows of chips and a label.
QByteArray boardPicture(int width, int height, const QString& text)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 40));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    // Measures are fractions of the size, so landscape and portrait both work: 1024 x 768 gives
    // five rows of six chips, each 102 x 76, with a strip left at the bottom for the label.
    for (int y = height / 8; y < height - height / 6; y += height / 6)
        for (int x = width / 12; x < width - width / 8; x += width / 7) {
            p.setBrush(QColor(25, 25, 25));
            p.drawRect(x, y, width / 10, height / 10);
        }
    p.setPen(Qt::white);
    QFont f("DejaVu Sans");
    f.setPixelSize(height / 12);
    p.setFont(f);
    p.drawText(image.rect().adjusted(10, 0, 0, -10), Qt::AlignLeft | Qt::AlignBottom, text);
    // The painter must let go of the image before it is encoded.
    p.end();
    return Picture::encodeJpeg(image);
}

void addPicture(qint64 pcbId, const QString& label, const QByteArray& jpeg)
{
    QSqlQuery q;
    q.prepare("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)");
    q.addBindValue(label);
    q.addBindValue(jpeg);
    q.addBindValue(pcbId);
    q.exec();
}

// A collection of some size: 20 makers, boards in every state, a year of log entries.
qint64 fillCollection()
{
    using namespace Fixture;
    const char* makers[] = {"Namco", "Capcom",    "Sega",  "Konami",   "Taito",    "Williams", "Atari",
                            "Irem",  "Data East", "SNK",   "Nintendo", "Midway",   "Jaleco",   "Toaplan",
                            "Cave",  "Psikyo",    "Seibu", "Technos",  "Gottlieb", "Stern"};
    // One transaction around the hundreds of inserts, so there is one commit instead of one for
    // each.
    QSqlDatabase::database().transaction();
    qint64 first = 0;
    int n = 0;
    for (int m = 0; m < 20; ++m) {
        // Fixture:: is needed here: the variable being declared already hides the function of the
        // same name.
        const qint64 maker = Fixture::maker(makers[m]);
        const qint64 g = game(maker, QString("Game %1").arg(m + 1));
        // Falls from maker to maker with a ripple: 40, 41 and 42 boards for the first three, 5 for
        // the last, 477 in all.
        const int boards = 40 - m * 2 + (m % 3) * 3;
        for (int i = 0; i < boards; ++i, ++n) {
            // States run from 1 to 8 in a mixed order: board 3 gives 21 % 8 = 5, so state 6, which
            // also sets fault 5 below.
            const int state = 1 + (n * 7 + n / 5) % 8;
            const QString now = QString("1:%1;2:%2;3:%3;4:%4;5:%5;6:%6;")
                                    .arg(n % 11 == 0)
                                    .arg(n % 5 == 0)
                                    .arg(n % 3 == 0)
                                    .arg(n % 7 == 0)
                                    .arg(state == 6)
                                    .arg(n % 4 == 0);
            // The faults on arrival use other divisors, so they differ from the present ones:
            // board 2 arrived with fault 3 and has none now.
            const QString origin = QString("1:%1;2:%2;3:%3;4:%4;5:%5;6:%6;")
                                       .arg(n % 6 == 0)
                                       .arg(n % 3 == 0)
                                       .arg(n % 2 == 0)
                                       .arg(n % 4 == 0)
                                       .arg(n % 5 == 0)
                                       .arg(n % 3 == 1);
            const qint64 b =
                board(g, 1 + n % 3, state, QString("T%1").arg(n, 3, 10, QChar('0')), now, origin);
            // Kept because the log entries below count board ids up from here.
            if (!first)
                first = b;
        }
    }
    QSqlQuery q;
    q.prepare("insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
              "values (?, 0, ?, 'Checked', '0', 0)");
    for (int i = 0; i < 400; ++i) {
        // 7 shares no factor with 12, so the months come as 1, 8, 3, 10 and so on until all twelve
        // are reached.
        const int month = 1 + (i * 7) % 12;
        // A wave over the year: 34 for March, 5 for September. Within each run of 40 entries,
        // those past the amount for their month are skipped.
        const int amount = int(20 + 15 * std::sin(month / 2.0));
        if (i % 40 > amount)
            continue;
        // Takes the ids to follow on from the first without gaps. n is 477 by now, more than the
        // 400 entries, so no board gets two of them.
        q.addBindValue(first + i % n);
        // The day stays between 1 and 28, which is valid in every month.
        q.addBindValue(
            QString("2011-%1-%2 10:00:00").arg(month, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0')));
        q.exec();
    }
    QSqlDatabase::database().commit();
    return first;
}

} // namespace

static RegisterShot exportShots("export", [](const QString& out) {
    using namespace Fixture;
    QStringList files;
    {
        StatsDlg empty;
        files << grabWindow(empty, out, "statistics_empty");
    }

    // The printable report of a board with a log tree and two pictures.
    const qint64 capcom = maker("Capcom");
    const qint64 sf2 = board(game(capcom, "Street Fighter II: The World Warrior"), 1, 4, "SF2-A",
                             "2:0;5:0;3:1;4:0;1:0;6:1;", "3:1;6:1;", location("Garage"));
    QSqlQuery dated;
    // Sets what the board() call above doesn't pass.
    dated.prepare("update PCB set LAST_TEST_DATE = '2012-03-07', ROM_NAME = 'sf2e_30g.11e', SECTION = 'CPU', "
                  "CRC_32 = 'FE39EE33', FLUKE_SIG = '5A3C', PINOUT_ID = ?, ORIGIN_ID = ? where ID = ?");
    dated.addBindValue(pinout("JAMMA", "56"));
    dated.addBindValue(origin("Flea market"));
    dated.addBindValue(sf2);
    dated.exec();
    // The second argument numbers the parent entry, 0 for none: entry 2 hangs under 1 and 3 under
    // 2, so the order of these calls shapes the tree.
    entry(sf2, 0, "2012-03-01 10:00:00", "Graphics garbled on the title screen");
    entry(sf2, 1, "2012-03-02 14:30:00", "Reseated the B board connector", "1");
    entry(sf2, 2, "2012-03-03 16:00:00", "Replaced the 74LS244 at 8F", "0");
    entry(sf2, 0, "2012-03-05 09:15:00", "No sound from the YM2151");
    entry(sf2, 4, "2012-03-06 11:45:00", "Changed the sound amplifier", "1");
    addPicture(sf2, "Top side", boardPicture(1024, 768, "A board, top side"));
    addPicture(sf2, "B board", boardPicture(768, 1024, "B board"));
    const QString pdf = out + "/printable_report.pdf";
    if (PdfReport::write(sf2, pdf, QPageSize::A4)) {
        // At 60 dots per inch an A4 page is about 496 x 702 pixels. pdftoppm adds the page number
        // to the name, so the pages are looked up by pattern afterwards.
        QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, out + "/printable_report_page"});
        for (const QString& page : QDir(out).entryList({"printable_report_page*.png"}))
            files << out + "/" + page;
    }

    fillCollection();
    {
        StatsDlg stats;
        const char* names[] = {"statistics_states", "statistics_faults", "statistics_types",
                               "statistics_makers", "statistics_months"};
        // The second test keeps names[] in bounds should there be more tabs than names.
        for (int i = 0; i < stats.TC_Charts->count() && i < 5; ++i) {
            stats.TC_Charts->setCurrentIndex(i);
            files << grabWindow(stats, out, names[i]);
        }
    }
    files.removeAll(QString());
    return files;
});
