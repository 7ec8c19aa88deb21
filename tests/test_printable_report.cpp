/*
 * Tests the printable PDF report of a board, from the board list's menu down to the finished file.
 * init() builds a database with one richly filled board and a working directory of its own; the
 * tests write reports there through the dialog or through PdfReport directly. The results are read
 * back with the command line tools pdftotext, pdfimages and pdfinfo, which must be installed, so
 * the checks concern what a reader of the file gets. Other tests look at the document before it is
 * written, at paper sizes and file names, and at what remains after a failure.
 */
#include "export/core/PdfReport.h"
#include "pcb/PcbsDlg.h"
#include "pcb/core/PictureCodec.h"
#include "pcb/core/Report.h"
#include "support/BoardFixtures.h"
#include "support/DiskFull.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

namespace {

// A tool that fails or can't be started only gives a warning; the test then fails on the missing
// output. The tool inherits the current directory, so callers may pass bare file names.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Paints a colour gradient that starts again every 256 pixels: the pixel at (300, 10) gets red 44,
// green 10 and blue 54. The size is up to the caller, since the tests care about how pictures fit
// the page.
qint64 jpegPicture(qint64 pcbId, const QString& label, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return Fixture::picture(pcbId, label, Picture::encodeJpeg(image));
}

// Leading blanks of the first line of `text` holding `what`, -1 when none does.
int indentOf(const QString& text, const QString& what)
{
    // Only the first line that matches counts: for "    Action X" the result is 4. A line that
    // matches has a visible character as long as `what` has one, so -1 means the text wasn't
    // found.
    for (const QString& line : text.split('\n'))
        if (line.contains(what))
            return int(line.indexOf(QRegularExpression("\\S")));
    return -1;
}

} // namespace

class TestPrintableReport : public QObject
{
    Q_OBJECT
private slots:
    // The database has to exist before the fixtures write to it. Several tests rely on this exact
    // board: they look for its texts, its order of entries and its number of pictures.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
        Fixture::faults({"Sound", "Video", "Inputs"});
        const qint64 shelf = Fixture::location("Shelf A");
        // The 4 is the state's key, whose label pdfFromTheBoardList() looks up in PCB_STATE.
        m_board = Fixture::board(Fixture::game(Fixture::maker("Namco"), "Galaga"), 2, 4, "GA-01",
                                 "1:1;2:0;3:1;", "2:1;", shelf);
        sqlExec(
            "update PCB set PINOUT_ID = ?, ORIGIN_ID = ?, LAST_TEST_DATE = '2012-03-07', ROM_NAME = 'gg1-5', "
            "SECTION = 'CPU', CRC_32 = '3102FCCD', FLUKE_SIG = 'A5F3' where ID = ?",
            {Fixture::pinout("JAMMA", "56"), Fixture::origin("Flea market"), m_board});
        // A, X and Y form a chain, each under the one before, and B starts again at the root. The
        // PDF test reads this back as growing indentation. The last argument tells a finished
        // action ("1") from an open one ("0").
        Fixture::entry(m_board, 0, "2012-03-01 10:00:00", "Analysis A: no picture");
        Fixture::entry(m_board, 1, "2012-03-02 14:30:00", "Action X under A", "1");
        Fixture::entry(m_board, 2, "2012-03-03 09:00:00", "Action Y under X", "0");
        Fixture::entry(m_board, 0, "2012-03-04 11:00:00", "Analysis B: no sound");
        Fixture::entry(m_board, 4, "2012-03-05 11:00:00", "Markup <b>stays</b> & <img src=x> text", "0");
        jpegPicture(m_board, "Top side", {1024, 768});
        jpegPicture(m_board, "Tall label", {300, 900});
        // Has a label but no image that can be decoded. The report must still show the label with
        // a note in place of the picture, and count two pictures, not three.
        Fixture::picture(m_board, "Not a picture");
    }
    void cleanup()
    {
        m_work.reset();
        m_db.reset();
    }

    // Goes the user's way: context menu, save dialog with a proposed name, then the message. The
    // file dialog's answer is scripted beforehand because the menu action runs straight through.
    void pdfFromTheBoardList()
    {
        PcbsDlg list;
        list.setCursorKey(m_board);
        Prompt::scriptFiles({m_work->filePath("Namco Galaga.pdf")});
        contextMenu(*list.TAB_pcbs, 0, "Printable report…");
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::SaveFile);
        QCOMPARE(Prompt::history().first().proposed, m_work->filePath("Namco Galaga.pdf"));
        QCOMPARE(shownInformation(), QStringList{"'Namco Galaga.pdf' was generated."});
        // Hidden files are listed too, so a temporary file left beside the report would fail the
        // test.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Namco Galaga.pdf"});

        // "-layout" keeps the horizontal position of the text as blanks, which the indentation
        // checks below depend on.
        const QString text = run("pdftotext", {"-layout", "Namco Galaga.pdf", "-"});
        // The label is read from the database, so the test doesn't depend on its wording.
        const QString state = sqlValue("select LABEL from PCB_STATE where ID = 4").toString();
        for (const QString& expected :
             {QString("Namco Galaga"), QString("Bootleg"), state, QString("GA-01"), QString("Shelf A"),
              QString("Flea market"), QString("JAMMA"), QString("07/03/2012"), QString("Inputs, Sound"),
              QString("Video"), QString("gg1-5"), QString("CPU"), QString("3102FCCD"), QString("A5F3"),
              QString("01/03/2012 10:00"), QString("Top side"), QString("Tall label"),
              QString("Not a picture"), QString("(This picture cannot be read.)")})
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing from:\n" + text));
        // The tree: X under A, Y under X; A and B at the left edge; finished marked.
        const int a = indentOf(text, "Analysis A"), x = indentOf(text, "Action X"),
                  y = indentOf(text, "Action Y"), b = indentOf(text, "Analysis B");
        // A missing text gives -1. Testing a >= 0 is enough for all four, as b equals a and x and
        // y must be larger.
        QVERIFY2(a >= 0 && a == b && x > a && y > x, qPrintable(text));
        QVERIFY(text.contains(QString::fromUtf8("\u2714 Action (finished): Action X under A")));
        QVERIFY(text.contains(QString::fromUtf8("\u25CB Action: Action Y under X")));
        QVERIFY(text.indexOf("Analysis A") < text.indexOf("Action X") &&
                text.indexOf("Action Y") < text.indexOf("Analysis B"));

        // Two decodable pictures, two images.
        const QStringList images = run("pdfimages", {"-list", "Namco Galaga.pdf"}).trimmed().split('\n');
        // "pdfimages -list" prints two header lines before its rows, so four lines mean two
        // images.
        QCOMPARE(images.size() - 2, 2);
    }

    // However the pages fall, a picture's label stands on its picture's page, right
    // before it: each page holds as many labels as pictures, in the same order.
    void aLabelStaysWithItsPicture_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QList<QSize> many;
        // Uneven heights make the page breaks fall at different places, some of them close to a
        // label.
        for (int height : {900, 560, 700, 420, 980, 640, 760, 300, 880, 520})
            many << QSize(1000, height);
        QTest::newRow("many heights") << many;
        // Pictures as tall as the page allows, the first under the heading.
        QTest::newRow("page-tall") << QList<QSize>{{400, 1600}, {1000, 900}, {300, 1400}, {1000, 400}};
    }
    void aLabelStaysWithItsPicture()
    {
        QFETCH(QList<QSize>, sizes);
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Sega"), "Out Run"), 1, 1, "OR-1");
        // These entries take up room above the pictures, so the first one doesn't start at the top
        // of the page.
        for (int i = 0; i < 5; ++i)
            Fixture::entry(board, 0, QString("2012-04-0%1 10:00:00").arg(i + 1),
                           QString("Analysis %1").arg(i));
        QStringList labels;
        for (int i = 0; i < sizes.size(); ++i) {
            // Letters keep the labels from containing one another: with numbers, a search for
            // "Side 1" would also find "Side 10".
            labels << QString("Side %1").arg(QChar('A' + i));
            jpegPicture(board, labels.back(), sizes[i]);
        }
        // Letter is shorter and wider than A4, so the same pictures break over the pages
        // differently.
        for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
            const QString pdf = m_work->filePath(QString("report-%1.pdf").arg(int(size)));
            QVERIFY(PdfReport::write(board, pdf, size));
            QMap<int, int> imagesOnPage;
            const QStringList images = run("pdfimages", {"-list", pdf}).trimmed().split('\n');
            // Skips the two header lines. The first column is the page number; simplified()
            // removes the padding in front of it, so a row starting "   2   3 image" counts for
            // page 2.
            for (const QString& line : images.mid(2))
                ++imagesOnPage[line.simplified().section(' ', 0, 0).toInt()];
            QCOMPARE(images.size() - 2, int(sizes.size()));
            QStringList seen;
            // Takes the first word after "Pages:", so "Pages:   5" gives 5. A failed run gives 0,
            // which the next check refuses.
            const int pages =
                run("pdfinfo", {pdf}).section("Pages:", 1).simplified().section(' ', 0, 0).toInt();
            QVERIFY(pages > 2);
            for (int page = 1; page <= pages; ++page) {
                const QString n = QString::number(page);
                const QString text = run("pdftotext", {"-f", n, "-l", n, pdf, "-"});
                QStringList here;
                for (const QString& label : labels)
                    if (text.contains(label))
                        here << label;
                // value() gives 0 for a page without pictures, so a label alone on such a page is
                // an error as well.
                QVERIFY2(here.size() == imagesOnPage.value(page),
                         qPrintable(QString("page %1 of %2: labels %3, %4 picture(s)")
                                        .arg(page)
                                        .arg(pages)
                                        .arg(here.join(", "))
                                        .arg(imagesOnPage.value(page))));
                // The heading goes with the first picture.
                if (text.contains("Pictures\n"))
                    QVERIFY2(here.contains(labels.first()), qPrintable(text));
                // Gathered page by page and compared with the full list at the end: a label that
                // is missing, stands on two pages or comes on an earlier page than its predecessor
                // breaks the equality.
                seen << here;
            }
            QCOMPARE(seen, labels);
        }
    }

    // Checks the document before it becomes a PDF. The board has a wide and a tall picture, so
    // both the width and the height limit are put to use.
    void picturesFitThePage()
    {
        for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
            QTextDocument doc;
            const PdfReport::Board b = PdfReport::build(m_board, doc, size);
            QCOMPARE(b.pictures, 2);
            // The margin is taken off on both sides, which leaves the area that text and pictures
            // may fill.
            const qreal width = doc.pageSize().width() - 2 * doc.documentMargin();
            const qreal height = doc.pageSize().height() - 2 * doc.documentMargin();
            int images = 0;
            // In a QTextDocument an image is a fragment with an image format inside a text block,
            // so finding them means walking all blocks and their fragments.
            for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().isImageFormat()) {
                        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                        QVERIFY(f.width() <= width && f.height() <= height);
                        QVERIFY(f.width() > 0 && f.height() > 0);
                        ++images;
                    }
            QCOMPARE(images, 2);
        }
    }

    // The country decides, not the language: French gives Letter in Canada and A4 in France. The
    // "C" locale gets A4.
    void paperFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("size");
        QTest::newRow("US") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canada") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("France") << "fr_FR" << int(QPageSize::A4);
        QTest::newRow("UK") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }
    void paperFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, size);
        QCOMPARE(int(PdfReport::pageSizeFor(QLocale(locale))), size);
    }

    void letterPagesAreLetter()
    {
        QVERIFY(PdfReport::write(m_board, "letter.pdf", QPageSize::Letter));
        // PDF points are 1/72 inch, so 8.5 x 11 inches are 612 x 792.
        QVERIFY(run("pdfinfo", {"letter.pdf"}).contains("612 x 792 pts (letter)"));
        QVERIFY(PdfReport::write(m_board, "a4.pdf", QPageSize::A4));
        QVERIFY(run("pdfinfo", {"a4.pdf"}).contains("(A4)"));
    }

    void nameIsMadeSafe_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Namco"
                               << "Galaga"
                               << "Namco Galaga.pdf";
        // The slash would otherwise split the name into a directory and a file; it becomes an
        // underscore, and the blanks around it stay.
        QTest::newRow("slash") << "Data East"
                               << "Bad Dudes / Dragon Ninja"
                               << "Data East Bad Dudes _ Dragon Ninja.pdf";
        // Whatever the text report does with leading dots and dashes, the PDF does too.
        QTest::newRow("parent") << "../AC/DC"
                                << "-x" << PcbReport::fileNameFor("../AC/DC", "-x").replace(".txt", ".pdf");
        QTest::newRow("line break") << "Ta\nito"
                                    << "Qix"
                                    << "Ta_ito Qix.pdf";
    }
    void nameIsMadeSafe()
    {
        QFETCH(QString, maker);
        QFETCH(QString, game);
        QFETCH(QString, file);
        QCOMPARE(PdfReport::fileNameFor(maker, game), file);
        // Checks the expected name itself. This matters for the "parent" row, whose value is
        // computed and not written out.
        QVERIFY(file.endsWith(".pdf") && !file.contains('/'));
        // The same name must also result when maker and game are read back from the database.
        const qint64 id = Fixture::board(Fixture::game(Fixture::maker(maker), game), 1, 1, "N");
        QCOMPARE(PdfReport::describe(id).fileName, file);
    }

    void boardWithoutGameIsNamedByItsKey()
    {
        // A null game: neither maker nor game is there to build a name from, so the board's key
        // takes their place in the file name and in the heading.
        const qint64 id = Fixture::board(QVariant(), 1, 1, "lost");
        const PdfReport::Board b = PdfReport::describe(id);
        QVERIFY(b.found);
        QCOMPARE(b.fileName, QString("PCB %1.pdf").arg(id));
        QVERIFY(PdfReport::write(id, b.fileName, QPageSize::A4));
        QVERIFY(run("pdftotext", {b.fileName, "-"}).startsWith(QString("PCB %1\n").arg(id)));
        // No board has this key, and `found` is how describe() tells that.
        QVERIFY(!PdfReport::describe(id + 100).found);
    }

    void fullDiskLeavesNoFile()
    {
        PcbsDlg list;
        list.setCursorKey(m_board);
        Prompt::scriptFiles({m_work->filePath("Namco Galaga.pdf")});
        {
            // The limit holds only inside this block, so it is lifted again before the results are
            // examined.
            FileSizeLimit limit(4000);
            QVERIFY(limit.active());
            list.actPrintable->trigger();
        }
        const QStringList warnings = shownWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith("File 'Namco Galaga.pdf' couldn't be generated !\n"),
                 qPrintable(warnings[0]));
        QCOMPARE(shownInformation(), QStringList());
        // Neither a cut-off report nor a hidden temporary file may stay behind.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // Without setCursorKey() no board is current. The hint must be the only text shown, and
    // nothing is written.
    void noBoardChosen()
    {
        PcbsDlg list;
        list.actPrintable->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList{"Choose a PCB in the list first."});
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
    // Key of the board made by init(), set anew for each test.
    qint64 m_board = 0;
};

QTEST_MAIN(TestPrintableReport)
#include "test_printable_report.moc"
