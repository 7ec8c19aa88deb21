/*
 * Checks the text report of a board, from the bytes that PcbReport::build puts together to the
 * file that PcbReport::write leaves on disk. Some tests call those two directly; others select a
 * board in PcbsDlg, trigger actReport and compare the message shown as well. Boards, games and log
 * entries come from the Fixture helpers and need the database that init creates first. The tests
 * use relative file names and list the current directory, so each one depends on starting in an
 * empty WorkingDirectory.
 */
#include "pcb/PcbsDlg.h"
#include "pcb/core/Report.h"
#include "support/BoardFixtures.h"
#include "support/DiskFull.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Opens without text mode, so line endings come back as stored. The "<missing>" result lets a
// failed comparison tell a file that can't be opened from one that is empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Expected reports are written out as byte strings, so a change to a space, a line ending or an
// encoding in the report makes a test fail.
class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
        // The position in this list, counted from 1, is the number used in a board's fault string:
        // in "2:1;" the 2 means Video and the 1 marks it as present.
        Fixture::faults({"Sound", "Video", "Inputs", "Power", "Controls"});
        m_namco = Fixture::maker("Namco");
    }
    void cleanup()
    {
        m_work.reset();
        m_db.reset();
    }

    void fullReportByteForByte()
    {
        // Faults 2 and 5 are marked, and the report prints "Controls Video": ordered by name, not
        // by number or by place in the string.
        const qint64 board =
            Fixture::board(Fixture::game(m_namco, "Pac-Man"), 1, 1, "P1", "1:1;", "3:0;2:1;1:0;5:1;4:0;");
        // The entries are added out of date order to show that the report sorts them: the action
        // of 1 March comes first, then the analysis of 2 March, then the action of 3 March. A
        // parent of 0 gives an "Analysis" line and a parent of 1 an indented "Action" line.
        Fixture::entry(board, 0, "2012-03-02 10:00:00", "Écran noir, pas de son");
        Fixture::entry(board, 1, "2012-03-01 09:00:00", "Reflowed the Z80 socket", "1");
        Fixture::entry(board, 1, "2012-03-03 18:30:00", "Replaced 74LS157 at 6E\nand the sound amp", "0");
        PcbsDlg dlg;
        dlg.setCursorKey(board);
        dlg.actReport->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList{"'Namco Pac-Man.txt' was generated."});
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::Information);
        // Report lines end in CR LF, while a line break inside an entry stays the bare LF that was
        // stored. The literal is split after \x89 because the following "c" is a hex digit and
        // would be read as part of the escape.
        const QByteArray expected = "Namco Pac-Man\r\n"
                                    "Original fault(s): Controls Video \r\n"
                                    "Analysis `& actions :\r\n"
                                    "     - Action : Reflowed the Z80 socket\r\n"
                                    "- Analysis : \xC3\x89"
                                    "cran noir, pas de son\r\n"
                                    "     - Action : Replaced 74LS157 at 6E\nand the sound amp\r\n";
        QCOMPARE(readFile("Namco Pac-Man.txt"), expected);
    }

    // Whatever is stored, the report's bytes stay those it has always written: texts of
    // several lines, of every script, with bytes that are no UTF-8 (replaced as SQLite
    // replaces them), with a leading byte order mark (kept, as Qt's driver reads it), a
    // stored U+FFFD, a NUL; empty, missing or
    // stored as a number or as bytes; odd parent values; dates around a change of summer
    // time, missing or in another form, which order the entries and are not written.
    void awkwardLogByteForByte()
    {
        // Takes the place of the names set in init, so numbers 1 to 3 now mean these three and the
        // last one is left unmarked.
        Fixture::faults({"Son", "Vidéo", "日本", "Power"});
        const qint64 board =
            Fixture::board(Fixture::game(Fixture::maker("Nichibutsu ©"), "Crazy Climber 日本"), 1, 1, "CC",
                           "", "1:1;2:1;3:1;4:0;");
        // Each string is a piece of SQL, not a value. Pasted into the statement, it can store a
        // number, a blob, NULL or text with broken UTF-8 in the same column, which bound Qt values
        // could not all express.
        const struct
        {
            const char* parent;
            const char* date;
            const char* commentary;
        } rows[] = {
            {"0", "'2021-03-28 01:59:59'", "'Line one' || char(13, 10) || 'line two' || char(10) || 'three'"},
            {"1", "'2021-03-28 03:00:00'", "'Écran noir — ½ Ω 日本 😀 עברית'"},
            {"'0'", "'2021-03-28 02:30:00'", "cast(x'4f6bff20c3a9e28020c3' as text)"},
            {"''", "'2021-10-31 02:30:00'", "''"},
            {"NULL", "'2021-10-31 02:30:00'", "NULL"},
            {"'2'", "'2021-10-31 02:59:59'", "42"},
            {"0.0", "'2021-10-31 03:00:00'", "2.5"},
            {"-1", "NULL", "x'00ff41'"},
            {"'x'", "''", "cast(x'efbbbf426f6d' as text)"},
            {"' 0'", "'31/10/2021 02:30'", "cast(x'efbfbd20efbfbf20c3a9' as text)"},
            {"3", "'2021-10-31T01:30:00Z'", "cast(x'41004220' as text)"},
            {"x'30'", "'2021-10-31 02:30:00'", "cast(x'eda080c0802f' as text)"},
            {"0", "'2021-10-31 02:30:00.5'", "'   '"},
        };
        // All three fragments are put in by one arg() call, so nothing inside a fragment is taken
        // for a placeholder. The board is still bound through the question mark.
        for (const auto& row : rows)
            QVERIFY(sqlExec(QString("insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
                                    "FINISHED, ACTION_TYPE) values (?, %1, %2, %3, '1', 1)")
                                .arg(row.parent, row.date, row.commentary),
                            {board}));
        const PcbReport::Report r = PcbReport::build(board);
        QVERIFY(r.found);
        QVERIFY(PcbReport::write(r, QDir::currentPath()));
        // Parents '0', 0.0, ' 0', 'x' and x'30' count as zero and give an Analysis; 1, '2', -1 and
        // 3 give an Action. Dates sort as text: NULL, then the empty one, then the 2021 ones,
        // where "T01:30" follows " 03:00" because T sorts after a space, and "31/10/2021" comes
        // last. The explicit length is needed because the text contains NUL bytes, and it must
        // change whenever the text does.
        const QByteArray expected("Nichibutsu \xC2\xA9 Crazy Climber \xE6\x97\xA5\xE6\x9C\xAC\r\n"
                                  "Original fault(s): Son Vid\xC3\xA9o \xE6\x97\xA5\xE6\x9C\xAC \r\n"
                                  "Analysis `& actions :\r\n"
                                  "     - Action : \x00\xEF\xBF\xBD"
                                  "A\r\n"
                                  "- Analysis : \xEF\xBB\xBF"
                                  "Bom\r\n"
                                  "- Analysis : Line one\r\n"
                                  "line two\nthree\r\n"
                                  "- Analysis : Ok\xEF\xBF\xBD \xC3\xA9\xC2\x80 \xEF\xBF\xBD\r\n"
                                  "     - Action : \xC3\x89"
                                  "cran noir \xE2\x80\x94 \xC2\xBD \xCE\xA9 \xE6\x97\xA5\xE6\x9C\xAC "
                                  "\xF0\x9F\x98\x80 \xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA\r\n"
                                  "- Analysis : \r\n"
                                  "     - Action : \r\n"
                                  "- Analysis : \xEF\xBF\xBD\xEF\xBF\xBD/\r\n"
                                  "- Analysis :    \r\n"
                                  "     - Action : 42\r\n"
                                  "- Analysis : 2.5\r\n"
                                  "     - Action : A\x00"
                                  "B \r\n"
                                  "- Analysis : \xEF\xBF\xBD \xEF\xBF\xBD \xC3\xA9\r\n",
                                  430);
        QCOMPARE(readFile(r.fileName), expected);
    }

    // Faults are listed but none is marked, and there are no entries. The headings are still
    // written, and the fault line keeps the space after its colon.
    void emptyBoardGivesThreeLines()
    {
        const qint64 board = Fixture::board(Fixture::game(m_namco, "Galaxian"), 1, 1, "G1", "", "1:0;2:0;");
        const PcbReport::Report r = PcbReport::build(board);
        QVERIFY(r.found);
        QCOMPARE(r.fileName, QString("Namco Galaxian.txt"));
        QCOMPARE(r.text, QByteArray("Namco Galaxian\r\nOriginal fault(s): \r\nAnalysis `& actions :\r\n"));
    }

    // The log grows between the two reports. Comparing the whole file shows that the second
    // replaces the first and is not appended, and the directory listing shows that no working file
    // stays behind.
    void writingTwiceReplacesTheFile()
    {
        const qint64 board = Fixture::board(Fixture::game(m_namco, "Dig Dug"), 1, 1, "D1");
        PcbsDlg dlg;
        dlg.setCursorKey(board);
        dlg.actReport->trigger();
        Fixture::entry(board, 0, "2012-03-02 10:00:00", "Dead");
        dlg.actReport->trigger();
        QCOMPARE(
            readFile("Namco Dig Dug.txt"),
            QByteArray(
                "Namco Dig Dug\r\nOriginal fault(s): \r\nAnalysis `& actions :\r\n- Analysis : Dead\r\n"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Namco Dig Dug.txt"});
    }

    // A slash, a backslash and a NUL each become an underscore, while dots, dashes and quotes
    // stay. So "../.." with the game "x" gives ".._.. x.txt", which is one plain file name and no
    // longer a path.
    void fileNameNeverLeavesTheDirectory_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("file");
        QTest::newRow("slash") << "Data East"
                               << "Bad Dudes / Dragon Ninja"
                               << "Data East Bad Dudes _ Dragon Ninja.txt";
        // The reports and the exported pictures share one file-name rule: a backslash is a
        // separator where the file may be copied to, and no name a FAT stick takes.
        QTest::newRow("backslash") << "AC\\DC"
                                   << "Highway"
                                   << "AC_DC Highway.txt";
        QTest::newRow("parent path") << "../.."
                                     << "x"
                                     << ".._.. x.txt";
        // The NUL is added as a QChar because a string literal converted to QString would end
        // there.
        QTest::newRow("nul") << QString("Ta") + QChar(0) + "ito"
                             << "Qix"
                             << "Ta_ito Qix.txt";
        QTest::newRow("leading dot") << ".38 Special"
                                     << "Shooter"
                                     << ".38 Special Shooter.txt";
        QTest::newRow("leading dash") << "-=Atari=-"
                                      << "Pong"
                                      << "-=Atari=- Pong.txt";
        QTest::newRow("quote") << "D'Arcy"
                               << "Joe's"
                               << "D'Arcy Joe's.txt";
    }
    void fileNameNeverLeavesTheDirectory()
    {
        QFETCH(QString, maker);
        QFETCH(QString, game);
        QFETCH(QString, file);
        const qint64 board = Fixture::board(Fixture::game(Fixture::maker(maker), game), 1, 1, "N1");
        PcbsDlg dlg;
        dlg.setCursorKey(board);
        dlg.actReport->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList{"'" + file + "' was generated."});
        // Hidden files are included because a name such as ".38 Special Shooter.txt" counts as
        // hidden on Unix and would otherwise be missing from the list.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{file});
    }

    void failures()
    {
        const qint64 board = Fixture::board(Fixture::game(m_namco, "Rally-X"), 1, 1, "R1");
        QVERIFY(QDir().mkdir("Namco Rally-X.txt")); // a directory is in the way
        PcbsDlg dlg;
        dlg.setCursorKey(board);
        dlg.actReport->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList{"File 'Namco Rally-X.txt' couldn't be generated !"});

        // Emptied so that the next comparison sees the second message alone.
        Prompt::clearHistory();
        PcbsDlg none;
        none.actReport->trigger(); // no cursor row
        QCOMPARE(Prompt::shownTexts(), QStringList{"File '' couldn't be generated !"});
        // The directory made above is not listed, since the filter asks for files, so an empty
        // list means that neither attempt wrote one.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // A disk that fills up while the report is written: reported as failed, no file
    // and no half of one left, an earlier report of that name kept whole.
    void fullDiskLeavesNoHalfReport()
    {
        const qint64 board = Fixture::board(Fixture::game(m_namco, "Dig Dug"), 1, 1, "D1");
        // Each entry repeats at least 16 characters eight times, so 400 of them come to more than
        // 51,000 bytes. That is far above the 4096 byte limit below, so the write has to break off
        // part way.
        for (int i = 0; i < 400; ++i)
            Fixture::entry(board, 0, "2012-03-07 10:00:00", QString("Long analysis %1 ").arg(i).repeated(8),
                           "0", 0);
        const PcbReport::Report report = PcbReport::build(board);
        QVERIFY(report.text.size() > 40000);
        {
            // The limit holds for the enclosing block only. It must be lifted before the test goes
            // on to write files of its own.
            FileSizeLimit limit(4096);
            QVERIFY(limit.active());
            QString error;
            QVERIFY(!PcbReport::write(report, QDir::currentPath(), &error));
            QVERIFY(!error.isEmpty());
        }
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        QFile old("Namco Dig Dug.txt");
        // The earlier report is 14 bytes long. Checking that count makes sure the file really
        // holds its text before the failing write tries to replace it.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier report") == 14);
        old.close();
        {
            FileSizeLimit limit(4096);
            QVERIFY(!PcbReport::write(report, QDir::currentPath()));
        }
        QCOMPARE(readFile("Namco Dig Dug.txt"), QByteArray("earlier report"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Namco Dig Dug.txt"});
    }

    // A board whose game or maker row is missing has no file name: nothing is
    // written, and the failure names the empty file.
    void boardWithoutGameOrMakerGetsNoFile_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("no game") << "game";
        QTest::newRow("game deleted") << "deleted game";
        QTest::newRow("maker deleted") << "maker";
    }
    // The three cases are a board that never had a game, one whose game was deleted after the
    // board was made, and one whose game is there but whose maker is gone. The deletions come
    // last, so the board keeps an identifier that leads nowhere.
    void boardWithoutGameOrMakerGetsNoFile()
    {
        QFETCH(QString, missing);
        const qint64 game = Fixture::game(m_namco, "Bosconian");
        const qint64 board = Fixture::board(missing == "game" ? QVariant() : QVariant(game), 1, 1, "lost");
        Fixture::entry(board, 0, "2012-03-02 10:00:00", "Found in a box");
        if (missing == "deleted game")
            QVERIFY(sqlExec("delete from GAME where ID = ?", {game}));
        if (missing == "maker")
            QVERIFY(sqlExec("delete from MAKER where ID = ?", {m_namco}));
        PcbsDlg dlg;
        dlg.setCursorKey(board);
        // Shows that the board can still be selected. Without this check the message below could
        // just as well come from having no cursor row, which gives the same text.
        QCOMPARE(dlg.cursorKey(), board);
        // Triggered twice to show that the first failure changes nothing for the second; the
        // expected list holds the same message two times.
        for (int twice = 0; twice < 2; ++twice)
            dlg.actReport->trigger();
        QCOMPARE(Prompt::shownTexts(), QStringList(2, "File '' couldn't be generated !"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{});
        // The same case without the dialog: build() reports the board as not found and leaves the
        // file name empty, and write() refuses such a report.
        const PcbReport::Report r = PcbReport::build(board);
        QVERIFY(!r.found);
        QCOMPARE(r.fileName, QString());
        QVERIFY(!PcbReport::write(r, QDir::currentPath()));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
    // Identifier of the maker created in init. It belongs to the current test's database and is
    // set anew for each run.
    qint64 m_namco = 0;
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
