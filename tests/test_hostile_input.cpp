// Text and data that try to break things: hostile names, a full disk for the
// report, a full database for a picture, and stored values in odd forms.
#include "db/Identifiers.h"
#include "db/ShownText.h"
#include "pcb/PcbDlg.h"
#include "pcb/PcbsDlg.h"
#include "pcb/PcbsModel.h"
#include "pcb/PicturesPage.h"
#include "pcb/PreviewCtrl.h"
#include "pcb/core/PictureCodec.h"
#include "pcb/core/Report.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"
#include "ui/TextField.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>
#include <sys/stat.h>

namespace {

// A file that can't be opened gives an empty array, the same as an empty file. The comparisons
// below still catch a missing report, because the text they expect is never empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Texts that have broken programs: quoting, statement separators and SQL,
// line breaks and tabs, right-to-left script, emoji, and one of a megabyte.
QStringList hostileTexts()
{
    // The last text counts 1024 * 1024 characters, and "é" takes two bytes in UTF-8, so it adds
    // two megabytes to a report each time it appears there.
    return {QString("O'Brien \"Big\" `x`"),
            QString("x'); drop table PCB; --"),
            QString("1;2:1;3:0;"),
            QString("line one\nline two\r\nthird\ttabbed"),
            QString::fromUtf8("\u05dc\u05d5\u05d7 \u0645\u0639\u0637\u0648\u0628 (RTL)"),
            QString::fromUtf8("\xf0\x9f\x95\xb9\xef\xb8\x8f joystick \xf0\x9f\x94\xa5"),
            QString(1024 * 1024, QChar(u'\u00e9'))};
}

// Encodes a plain one-colour picture in memory, so the tests need no image file of their own.
QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 110, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

} // namespace

class TestHostileInput : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each row of a data-driven one.
    // The reportNameIsSafe rows rely on that: each expects its report to be the sole file in the
    // working directory.
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
    }
    void cleanup()
    {
        m_work.reset();
        m_db.reset();
    }

    // Each text goes in as a name, a tag and a comment: stored as typed, listed,
    // kept through an edit that changes nothing, and written into the report.
    void hostileTextsSurviveEveryPath()
    {
        // All the texts go into one database, one board each, so the later rounds also run beside
        // the rows the earlier ones left. The count after the loop relies on this.
        const QStringList texts = hostileTexts();
        for (const QString& text : texts) {
            const qint64 maker = Fixture::maker(text);
            const qint64 board = Fixture::board(Fixture::game(maker, text), 1, 1, text);
            Fixture::entry(board, 0, "2012-03-07 10:00:00", text);
            QCOMPARE(sqlValue("select TAG from PCB where ID = ?", {board}).toString(), text);

            // A cell shows the start of a very long text.
            PcbsDlg list;
            // Searches every cell, as the text may show up as maker, game or tag; a match in one
            // column is enough. The expected form comes from ShownText::cell, since a long text is
            // not shown whole.
            bool listed = false;
            for (int row = 0; row < list.model()->rowCount(); ++row)
                for (int col = 0; col < list.model()->columnCount(); ++col)
                    listed =
                        listed || list.model()->index(row, col).data().toString() == ShownText::cell(text);
            // Cut to 40 characters so that a failure on the megabyte text stays readable.
            QVERIFY2(listed, qPrintable(text.left(40)));

            // The handler must be queued before EditPcb opens the editor, because nobody is there
            // to close a modal dialog. It accepts without touching a field, so any difference
            // found afterwards comes from loading and saving alone.
            pushModalHandler([](QDialog& d) { d.accept(); });
            list.EditPcb(board);
            QCOMPARE(sqlValue("select TAG from PCB where ID = ?", {board}).toString(), text);
            QCOMPARE(sqlValue("select GAME_NAME from GAME where ID = (select GAME_ID from PCB where ID = ?)",
                              {board})
                         .toString(),
                     text);

            const PcbReport::Report report = PcbReport::build(board);
            // The report opens with maker, space and game, here the same text twice. Line breaks
            // inside the text must come through as they are: the "\n" and the "\r\n" of the fourth
            // text are both expected unchanged.
            QVERIFY(report.text.startsWith((text + ' ' + text + "\r\n").toUtf8()));
            QVERIFY(report.text.endsWith(("- Analysis : " + text + "\r\n").toUtf8()));
            QVERIFY(PcbReport::write(report, QDir::currentPath()));
            QCOMPARE(readFile(report.fileName), report.text);
        }
        // One board per text: a statement hidden in a text that ran, or an edit that added a row,
        // would change the count or make the query fail.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), texts.size());
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
    }

    void reportNameIsSafe_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::newRow("ordinary") << "Namco"
                                  << "Galaga '88"
                                  << "Namco Galaga '88.txt";
        // Slashes turn into underscores while dots stay: "../../etc" gives ".._.._etc" and
        // "/passwd" gives "_passwd", which leaves no separator that could name another folder.
        QTest::newRow("slashes and parents") << "../../etc"
                                             << "/passwd"
                                             << ".._.._etc _passwd.txt";
        QTest::newRow("leading dash") << "-rf"
                                      << "Pac-Man"
                                      << "-rf Pac-Man.txt";
        // The four dots before "txt" are the three of the game's name and the one of the
        // extension.
        QTest::newRow("only dots") << ".."
                                   << "..."
                                   << ".. ....txt";
        QTest::newRow("line break and tab") << "Data\nEast"
                                            << "Bad\tDudes"
                                            << "Data_East Bad_Dudes.txt";
    }
    void reportNameIsSafe()
    {
        QFETCH(QString, maker);
        QFETCH(QString, game);
        QFETCH(QString, file);
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker(maker), game), 1, 1, "T");
        PcbsDlg dlg;
        // The report action works on the row under the cursor, so the board has to be selected
        // before the trigger.
        dlg.setCursorKey(board);
        dlg.actReport->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList{"'" + file + "' was generated."});
        // The Hidden flag is needed because a name starting with a dot is hidden on Unix; without
        // it the rows that begin with ".." would list no file. An exact list also shows that
        // nothing else was left behind.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{file});
        // Replacement applies to the file name alone; the text inside keeps the slashes, tabs and
        // line breaks as typed.
        QVERIFY(readFile(file).startsWith((maker + ' ' + game + "\r\n").toUtf8()));
    }

    // A name longer than a file name may be is cut, at a whole character.
    void veryLongNameStillGivesAReport()
    {
        const QString emoji = QString::fromUtf8("\xf0\x9f\x95\xb9");
        // Each of the 100 null characters becomes an emoji of four UTF-8 bytes, so "Sega ", 200 +
        // 400 bytes and ".txt" make 609. Within 255 bytes, ".txt", "Sega " and the G's leave 46
        // for emoji: eleven take 44, and a cut at the byte limit would split the twelfth.
        const QString game = QString(200, QChar('G')) + QString(100, QChar()).replace(QChar(), emoji);
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Sega"), game), 1, 1, "T");
        const PcbReport::Report report = PcbReport::build(board);
        // The limit is measured in UTF-8 bytes, as Linux file systems commonly do, not in
        // characters.
        QVERIFY(report.fileName.toUtf8().size() <= 255);
        QVERIFY(report.fileName.endsWith(".txt"));
        QVERIFY(report.fileName.startsWith("Sega GGG"));
        // A replacement character would appear if the name had been cut inside an emoji's bytes
        // and decoded again.
        QVERIFY(!report.fileName.contains(QChar::ReplacementCharacter));
        QVERIFY(PcbReport::write(report, QDir::currentPath()));
        QCOMPARE(readFile(report.fileName), report.text);
    }

    // The disk fills while the report is written: the failure is said, and the
    // link that led there is neither replaced nor taken for a finished report.
    void fullDiskForTheReport()
    {
        // On Linux every write to /dev/full fails with "no space left on device", which gives a
        // full disk without filling one.
        if (!QFileInfo("/dev/full").exists())
            QSKIP("no /dev/full here");
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Irem"), "R-Type"), 1, 1, "T");
        Fixture::entry(board, 0, "2012-03-07 10:00:00", QString(100000, QChar('x')));
        // The link bears the very name the report will get, so writing the report leads to the
        // device.
        QVERIFY(QFile::link("/dev/full", "Irem R-Type.txt"));
        PcbsDlg dlg;
        dlg.setCursorKey(board);
        dlg.actReport->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList{"File 'Irem R-Type.txt' couldn't be generated !"});
        // The keyword "struct" is required here, because a function named stat hides the type.
        struct stat st
        {
        };
        QCOMPARE(::stat("/dev/full", &st), 0);
        // Still a character device: a finished file renamed over the link's target would have made
        // it a regular one.
        QVERIFY(S_ISCHR(st.st_mode));
        QVERIFY(QFileInfo("Irem R-Type.txt").isSymLink());
        // The pattern asks for at least one character after "full", so it skips the device itself
        // and finds a temporary file left beside it.
        QCOMPARE(QDir("/dev").entryList({"full?*"}, QDir::Files | QDir::System), QStringList{});
    }

    // A link to a file elsewhere is written through, not swapped for a new file.
    void reportThroughALink()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("kept.txt");
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("old");
        t.close();
        QVERIFY(QFile::link(target, "Konami Gradius.txt"));
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Konami"), "Gradius"), 1, 1, "T");
        const PcbReport::Report report = PcbReport::build(board);
        QVERIFY(PcbReport::write(report, QDir::currentPath()));
        // Saving to a temporary file and renaming it over this name would replace the link and
        // leave "old" in the target. The folder listing below also rules out leftovers beside the
        // target.
        QVERIFY(QFileInfo("Konami Gradius.txt").isSymLink());
        QCOMPARE(readFile(target), report.text);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    }

    // The database fills while a picture is stored: a clear message, and the
    // database holds what it held before.
    void fullDatabaseForAPicture()
    {
        const qint64 board = Fixture::board(QVariant(), 1, 1, "Full");
        QFile png(m_work->filePath("board.png"));
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.write(pngBytes({900, 700}));
        png.close();
        const QStringList before = sqlRows("select ID, LABEL, PCB_ID from PICTURE");
        const int pages = sqlValue("PRAGMA page_count").toInt();
        // With the limit set to the present page count the file can't grow, so an insert that
        // needs a new page fails as on a full disk. SQLite keeps this limit per connection, so it
        // has to be set on the one that stores the picture.
        QVERIFY(sqlExec(QString("PRAGMA max_page_count = %1").arg(pages)));

        auto d = Fixture::openEditor(board);
        QVERIFY(d);
        d->TC_Tab->setCurrentIndex(1);
        d->picturesPage().ES_PicturePath->setText(png.fileName());
        QTest::mouseClick(d->picturesPage().BTN_Add, Qt::LeftButton);

        QCOMPARE(Prompt::history().size(), 1);
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::Warning);
        QVERIFY2(Prompt::history().first().text.contains("could not be stored"),
                 qPrintable(Prompt::history().first().text));
        // SQLite's own wording is "database or disk is full"; finding "full" shows that the reason
        // reaches the user.
        QVERIFY(Prompt::history().first().text.contains("full"));
        QCOMPARE(sqlRows("select ID, LABEL, PCB_ID from PICTURE"), before);
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
    }

    // Stored values no part of VESK writes: shown as far as they read, no crash.
    void oddStoredDataIsShown()
    {
        // The list mixes a value that is no number, empty items, a missing key, a number too large
        // for 64 bits and a negative key with one well-formed pair at the end, "2:1".
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker("Odd"), "Odd"), 1, 1, "Odd",
                                            "1:x;;:;:1;99999999999999999999:1;-1:1;2:1", "\x01;;;");
        QVERIFY(sqlExec("update PCB set LAST_TEST_DATE = '2012-13-45' where ID = ?", {board}));
        Fixture::entry(board, 0, "yesterday", "undated analysis");
        // No entry has the ID 987654, so this action has no parent to hang under, and neither has
        // the next one with -3. Both must still appear in the tree.
        Fixture::entry(board, 987654, "2012-03-07 10:00:00", "action of nothing", "1", 1);
        Fixture::entry(board, -3, "9999-99-99 99:99:99", "negative parent", "maybe", 1);
        const qint64 picture = Fixture::picture(board, "not a jpeg");
        // The fixture takes no picture bytes, so they are put in afterwards: a GIF signature with
        // no image behind it, and below, a real PNG.
        QVERIFY(
            sqlExec("update PICTURE set DATA = ? where ID = ?", {QByteArray("GIF89a, not a JPEG"), picture}));
        const qint64 png = Fixture::picture(board, "a png");
        QVERIFY(sqlExec("update PICTURE set DATA = ? where ID = ?", {pngBytes({20, 20}), png}));

        PcbsDlg list;
        QCOMPARE(list.model()->rowCount(), 1);
        auto d = Fixture::openEditor(board);
        QVERIFY(d);
        d->LoadTree(int(board));
        const QString outline = Fixture::treeOutline(d->TC_AnalysisAction);
        for (const char* comment : {"undated analysis", "action of nothing", "negative parent"})
            QVERIFY2(outline.contains(comment), qPrintable(outline));
        d->TC_Tab->setCurrentIndex(1);
        d->TC_Tab->setCurrentIndex(2);
        // Grabbing the window makes it paint, so the drawing code meets the odd values too.
        QVERIFY(d->grab().width() > 0);

        PreviewCtrl preview;
        // One preview loads the unreadable picture first and the good one after it, so the failure
        // must not upset the next load.
        for (const qint64 id : {picture, png}) {
            preview.LoadPicture(id);
            preview.resize(250, 200);
            QVERIFY(!preview.grab().isNull());
        }
        QVERIFY(Picture::decodeStored(QByteArray("GIF89a")).isNull());

        const PcbReport::Report report = PcbReport::build(board);
        QVERIFY(report.text.contains("- Analysis : undated analysis\r\n"));
        // The report, like the tree, keeps an action whose parent doesn't exist.
        QVERIFY(report.text.contains("     - Action : action of nothing\r\n"));
    }

private:
    // Members are destroyed in reverse order, so the working directory goes before the database,
    // as in cleanup.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
};

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
