/*
 * Runs the CSV and JSON board exports from the menu, the board list and direct calls, then reads
 * the results back from disk. Before each test a fresh database gets one board full of awkward
 * text, with a log and two pictures, and one nearly empty board. File choices are scripted before
 * an action is triggered, and the messages it showed are read afterwards. The tests run inside a
 * temporary working folder, so relative names and directory listings refer to it. A listing that
 * includes hidden files shows whether a failed or stopped export left anything behind.
 */
#include "app/Translations.h"
#include "app/VESK.h"
#include "db/SqliteHandle.h"
#include "export/core/BoardData.h"
#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "pcb/PcbsDlg.h"
#include "pcb/PcbsModel.h"
#include "pcb/core/PictureCodec.h"
#include "support/BoardFixtures.h"
#include "support/DiskFull.h"
#include "support/TableDriving.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/ProgressRun.h"
#include "ui/Prompt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>

namespace {

// A file that can't be opened gives an empty array, so a missing export shows up as a failed
// comparison in the caller.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of a CSV file as Python's csv module reads them.
QList<QStringList> pythonCsv(const QString& path)
{
    QProcess p;
    // newline='' keeps the line breaks inside fields as written, utf-8-sig drops the byte order
    // mark, and strict=True turns malformed quoting into an error. The rows come back as JSON so
    // that no second CSV parser is needed here.
    p.start("python3", {"-c",
                        "import csv, json, sys\n"
                        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                        "    json.dump(list(csv.reader(f, strict=True)), sys.stdout)\n",
                        path});
    // A failure is printed but doesn't end the test here. The output then normally parses to no
    // rows, and the caller's row count fails.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qWarning("python3: %s", p.readAllStandardError().constData());
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Stores a real JPEG of one colour and returns the picture's ID, which the tests use to build the
// expected file names.
qint64 jpegPicture(qint64 pcbId, const QString& label, const QColor& colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    return Fixture::picture(pcbId, label, Picture::encodeJpeg(image));
}

// Reads the label from the database, so the expected rows don't depend on how the states are
// worded.
QString stateLabel(int id)
{
    return sqlValue("select LABEL from PCB_STATE where ID = ?", {id}).toString();
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT
private slots:
    // Counts read as the program shows them, with its English plural forms.
    void initTestCase() { QVERIFY(Translations::install()); }

    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_work = std::make_unique<WorkingDirectory>();
        // IDs 1 Sound, 2 Video, 3 Inputs; label order Inputs, Sound, Video.
        Fixture::faults({"Sound", "Video", "Inputs"});
        // These names hold what a CSV writer must handle: quotes, commas, line breaks, and a
        // leading +, @ or - that a spreadsheet may take for a formula.
        const qint64 dataEast = Fixture::maker("Data \"East\", Inc.");
        const qint64 shelf = Fixture::location("+Shelf, top");
        const qint64 jamma = Fixture::pinout("@JAMMA", "56");
        const qint64 fair = Fixture::origin("-Fair\r\nof Lyon");
        // The two fault texts are lists of fault ID and flag. "1:1;2:0;3:1;" sets Sound and Inputs
        // and leaves Video out, which the exports list by label as Inputs, Sound. "2:1;" gives
        // Video as the fault on arrival.
        m_hostile = Fixture::board(Fixture::game(dataEast, "Bad Dudes\nvs. Dragon Ninja"), 1, 1,
                                   "=HYPERLINK(\"x\")", "1:1;2:0;3:1;", "2:1;", shelf);
        sqlExec("update PCB set PINOUT_ID = ?, ORIGIN_ID = ?, LAST_TEST_DATE = '2012-03-07', ROM_NAME = ?, "
                "SECTION = 'Sound', CRC_32 = '1A2B3C4D', FLUKE_SIG = '-F00D' where ID = ?",
                {jamma, fair, QString("Ünïcødé 🎮 ROM"), m_hostile});
        // A (open: its action is not finished), B (its action's action is finished), C (nothing under it).
        Fixture::entry(m_hostile, 0, "2012-03-01 10:00:00", "A: no picture");
        // The second argument is the parent's position in the board's log, counted from 1, with 0
        // for an analysis. Here 1 is A, further down 3 is B and 4 is Y, so adding an entry with an
        // earlier date would shift what these numbers refer to.
        Fixture::entry(m_hostile, 1, "2012-03-02 10:00:00", "X under A", "0");
        Fixture::entry(m_hostile, 0, "2012-03-03 10:00:00", "B: no sound");
        Fixture::entry(m_hostile, 3, "2012-03-04 10:00:00", "Y under B", "0");
        Fixture::entry(m_hostile, 4, "2012-03-05 10:00:00", "Z under Y", "1");
        Fixture::entry(m_hostile, 0, "2012-03-06 10:00:00", "C: \"dead\"\nfor good");
        // The label is a path that climbs out of the folder and the next one is empty. Together
        // they test how a picture's file name is built from its label.
        m_picture1 = jpegPicture(m_hostile, "../../etc/passwd", Qt::red);
        m_picture2 = jpegPicture(m_hostile, "", Qt::blue);
        // This board gets no location, faults, log or pictures, so its exported row is mostly
        // empty fields and zero counts.
        m_plain = Fixture::board(Fixture::game(Fixture::maker("Namco"), "Pac-Man"), 2, 2, "PM-1");
    }
    void cleanup()
    {
        // Releases the two in the reverse of the order init() made them.
        m_work.reset();
        m_db.reset();
    }

    void fieldsAreQuotedAndGuarded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "Pac-Man" << QByteArray("Pac-Man");
        QTest::newRow("empty") << "" << QByteArray("");
        QTest::newRow("comma") << "a,b" << QByteArray("\"a,b\"");
        QTest::newRow("semicolon") << "a;b" << QByteArray("\"a;b\"");
        QTest::newRow("quote") << "say \"hi\"" << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("line feed") << "a\nb" << QByteArray("\"a\nb\"");
        QTest::newRow("crlf") << "a\r\nb" << QByteArray("\"a\r\nb\"");
        // A text that starts with =, +, -, @ or a tab gets an apostrophe in front, so a
        // spreadsheet shows it as text. The rule goes by the first character alone, so the plain
        // number -5 is guarded too.
        QTest::newRow("formula") << "=1+2" << QByteArray("'=1+2");
        QTest::newRow("plus") << "+33 1" << QByteArray("'+33 1");
        QTest::newRow("minus") << "-5" << QByteArray("'-5");
        QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("tab") << "\tx" << QByteArray("'\tx");
        // Both rules apply here. The apostrophe is added first and the quotes go around the
        // result, which leaves it inside them as part of the field.
        QTest::newRow("formula with comma") << "=A1,B1" << QByteArray("\"'=A1,B1\"");
        QTest::newRow("utf-8") << "Écran 🎮" << QString("Écran 🎮").toUtf8();
    }
    void fieldsAreQuotedAndGuarded()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvExport::field(text), field);
        // The export reads the stored text as it is and writes it by the same rule.
        sqlExec("update PCB set TAG = ? where ID = ?", {text, m_plain});
        QString error;
        // std::nullopt asks for all boards; a list of IDs in its place would limit the export to
        // those.
        QVERIFY2(CsvExport::write("tag.csv", std::nullopt, nullptr, &error), qPrintable(error));
        const QByteArray bytes = readFile("tag.csv");
        // The tag is followed by location and origin, both empty for this board, hence the two
        // commas after the field.
        QVERIFY2(bytes.contains("," + field + ",,"), bytes.constData());
    }

    void csvOfEveryBoardRoundTripsThroughPython()
    {
        VESK main;
        // The answer must be waiting before the action is triggered, because the export asks for
        // the file name during trigger().
        Prompt::scriptFiles({m_work->filePath("all.csv")});
        main.menuAction("Export boards…")->trigger();
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::SaveFile);
        QCOMPARE(shownInformation(), QStringList{"2 PCBs were exported to 'all.csv'."});

        const QByteArray bytes = readFile("all.csv");
        // Checked on the raw bytes because Python's utf-8-sig decoding removes the byte order mark
        // before the rows are compared.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "ID,Maker,Game,"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QStringList> rows = pythonCsv(m_work->filePath("all.csv"));
        // One header and two boards. The rows are counted after parsing because line breaks inside
        // the game and origin fields make the file longer than three lines.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], CsvExport::header());
        QCOMPARE(rows[0].size(), 19);
        // Maker/game order: "Data ..." before "Namco".
        const QStringList hostile{QString::number(m_hostile),
                                  "Data \"East\", Inc.",
                                  "Bad Dudes\nvs. Dragon Ninja",
                                  "Original",
                                  stateLabel(1),
                                  "'=HYPERLINK(\"x\")",
                                  "'+Shelf, top",
                                  "'-Fair\r\nof Lyon",
                                  "'@JAMMA",
                                  "Inputs; Sound",
                                  "Video",
                                  "2012-03-07",
                                  "Ünïcødé 🎮 ROM",
                                  "Sound",
                                  "1A2B3C4D",
                                  "'-F00D",
                                  "6",
                                  "2",
                                  "2"};
        // The apostrophes are part of the data, so Python returns them. The last three columns are
        // log entries, open analyses and pictures: six entries, of which A and C are open because
        // nothing finished lies under them, while B is closed by Z.
        QCOMPARE(rows[1], hostile);
        QCOMPARE(rows[2], (QStringList{QString::number(m_plain), "Namco", "Pac-Man", "Bootleg", stateLabel(2),
                                       "PM-1", "", "", "", "", "", "", "", "", "", "", "0", "0", "0"}));
    }

    void shownBoardsOnlyFromTheBoardList()
    {
        PcbsDlg list;
        // In the order the list shows: by type, Bootleg (Pac-Man) before Original.
        clickHeading(*list.TAB_pcbs, 1);
        // Makes sure the list really is in the opposite order to a full export, where "Data ..."
        // comes before "Namco". Without this the order check below could pass by accident.
        QCOMPARE(list.model()->rows().front().id, m_plain);
        Prompt::scriptFiles({m_work->filePath("ordered.csv")});
        list.actExportShown->trigger();
        const QList<QStringList> ordered = pythonCsv(m_work->filePath("ordered.csv"));
        QCOMPARE(ordered.size(), 3);
        QCOMPARE(ordered[1].value(0), QString::number(m_plain));
        QCOMPARE(ordered[2].value(0), QString::number(m_hostile));
        // Removes the first file so that the listing at the end of the test can name shown.csv
        // alone. The history is cleared for the same reason, as the messages are compared as a
        // whole list.
        QFile::remove("ordered.csv");
        Prompt::clearHistory();

        list.DL_State->setCurrentIndex(2); // the second state: only Pac-Man
        QCOMPARE(list.model()->rows().size(), size_t(1));
        // Right after "Generate report", in this order.
        const QStringList entries = contextMenu(*list.TAB_pcbs, 0, "");
        const qsizetype report = entries.indexOf("Generate report");
        // If the entry is missing, the whole menu is printed with the failure.
        QVERIFY2(report >= 0, qPrintable(entries.join('|')));
        QCOMPARE(entries.mid(report, 3),
                 (QStringList{"Generate report", "Printable report…", "Export shown boards…"}));
        Prompt::scriptFiles({m_work->filePath("shown.csv")});
        contextMenu(*list.TAB_pcbs, 0, "Export shown boards…");
        QCOMPARE(shownInformation(), QStringList{"1 PCB was exported to 'shown.csv'."});
        const QList<QStringList> rows = pythonCsv(m_work->filePath("shown.csv"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].value(0), QString::number(m_plain));

        // A list that shows nothing exports nothing and says so.
        Prompt::clearHistory();
        // No board is in this state. No file name is scripted either, and the listing below still
        // holds just the earlier file, so nothing was written.
        list.DL_State->setCurrentIndex(3);
        QCOMPARE(list.model()->rows().size(), size_t(0));
        list.actExportShown->trigger();
        QCOMPARE(shownInformation(), QStringList{"The list shows no PCB to export."});
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"shown.csv"});
    }

    void jsonHoldsEveryFieldTheTreeAndThePictures()
    {
        VESK main;
        // The same menu action writes CSV or JSON, and the ending of the chosen file name decides
        // which.
        Prompt::scriptFiles({m_work->filePath("boards.json")});
        main.menuAction("Export boards…")->trigger();
        QCOMPARE(shownInformation(), QStringList{"2 PCBs and 2 pictures were exported to 'boards.json'."});
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(readFile("boards.json"), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray boards = doc.object()["boards"].toArray();
        QCOMPARE(boards.size(), 2);
        const QJsonObject b = boards[0].toObject();
        QCOMPARE(b["id"].toInteger(), m_hostile);
        QCOMPARE(b["maker"].toString(), QString("Data \"East\", Inc."));
        QCOMPARE(b["game"].toString(), QString("Bad Dudes\nvs. Dragon Ninja"));
        QCOMPARE(b["tag"].toString(), QString("=HYPERLINK(\"x\")")); // JSON runs no formula: as stored
        QCOMPARE(b["location"].toString(), QString("+Shelf, top"));
        QCOMPARE(b["origin"].toString(), QString("-Fair\r\nof Lyon"));
        QCOMPARE(b["pinout"].toString(), QString("@JAMMA"));
        // The faults are an array here, not the joined text of the CSV, but in the same label
        // order: Inputs has ID 3 and still comes before Sound with ID 1.
        QCOMPARE(b["faults"].toArray(), (QJsonArray{QString("Inputs"), QString("Sound")}));
        QCOMPARE(b["faultsOnArrival"].toArray(), (QJsonArray{QString("Video")}));
        QCOMPARE(b["lastTest"].toString(), QString("2012-03-07"));
        QCOMPARE(b["romName"].toString(), QString("Ünïcødé 🎮 ROM"));
        QCOMPARE(b["crc32"].toString(), QString("1A2B3C4D"));
        QCOMPARE(b["signature"].toString(), QString("-F00D"));
        QCOMPARE(b["openAnalyses"].toInt(), 2);

        // The log as a tree: A > X, B > Y > Z, C.
        const QJsonArray log = b["log"].toArray();
        QCOMPARE(log.size(), 3);
        const QJsonObject a = log[0].toObject();
        QCOMPARE(a["comment"].toString(), QString("A: no picture"));
        QCOMPARE(a["kind"].toString(), QString("analysis"));
        // The stored text has a blank between date and time; the JSON has the ISO form with a T.
        QCOMPARE(a["date"].toString(), QString("2012-03-01T10:00:00"));
        const QJsonObject x = a["children"].toArray()[0].toObject();
        QCOMPARE(x["comment"].toString(), QString("X under A"));
        QCOMPARE(x["kind"].toString(), QString("action"));
        // The fallback is the opposite of the expected value, so a missing or non-boolean
        // "finished" fails here instead of passing as false. The check on Z below uses false for
        // the same reason.
        QCOMPARE(x["finished"].toBool(true), false);
        const QJsonObject y = log[1].toObject()["children"].toArray()[0].toObject();
        QCOMPARE(y["comment"].toString(), QString("Y under B"));
        const QJsonObject z = y["children"].toArray()[0].toObject();
        QCOMPARE(z["comment"].toString(), QString("Z under Y"));
        QCOMPARE(z["finished"].toBool(false), true);
        QCOMPARE(z["date"].toString(), QString("2012-03-05T10:00:00"));
        const QJsonObject c = log[2].toObject();
        QCOMPARE(c["comment"].toString(), QString("C: \"dead\"\nfor good"));
        QCOMPARE(c["children"].toArray().size(), 0);

        // The pictures beside the JSON, byte for byte, named by ID and label, inside the folder.
        const QJsonArray pictures = b["pictures"].toArray();
        QCOMPARE(pictures.size(), 2);
        // The slashes of "../../etc/passwd" become underscores, so the label can't name another
        // folder. The picture's ID comes first and keeps names apart even when labels are equal;
        // an empty label leaves the ID alone.
        const QStringList expected{QString("boards pictures/%1 .._.._etc_passwd.jpg").arg(m_picture1),
                                   QString("boards pictures/%1.jpg").arg(m_picture2)};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject p = pictures[i].toObject();
            QCOMPARE(p["file"].toString(), expected[i]);
            const QByteArray stored =
                sqlValue("select DATA from PICTURE where ID = ?", {p["id"].toInteger()}).toByteArray();
            // readFile() returns an empty array for a missing file, so an empty picture would
            // compare equal to one that was not written. The size check rules that out.
            QVERIFY(stored.size() > 100);
            QCOMPARE(readFile(m_work->filePath(p["file"].toString())), stored);
        }
        // Hidden files are listed too, so a temporary file left beside the two pictures would be
        // counted.
        QCOMPARE(QDir("boards pictures").entryList(QDir::Files | QDir::Hidden).size(), 2);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"boards pictures", "boards.json"}));
        QCOMPARE(boards[1].toObject()["log"].toArray().size(), 0);

        // A second export into the same place replaces the files, and only those.
        QFile stray("boards pictures/mine.txt");
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.close();
        // Replaces the second picture with the start of a JSON text, which is no image. Its file
        // then ends in .bin, and the .jpg from the first export stays because the second one
        // doesn't write that name.
        sqlExec("update PICTURE set DATA = ? where ID = ?", {readFile("boards.json").left(500), m_picture2});
        Prompt::scriptFiles({m_work->filePath("boards.json")});
        main.menuAction("Export boards…")->trigger();
        QCOMPARE(
            QDir("boards pictures").entryList(QDir::Files),
            (QStringList{QString("%1 .._.._etc_passwd.jpg").arg(m_picture1),
                         QString("%1.bin").arg(m_picture2), QString("%1.jpg").arg(m_picture2), "mine.txt"}));
        const QByteArray replaced =
            sqlValue("select DATA from PICTURE where ID = ?", {m_picture2}).toByteArray();
        QCOMPARE(replaced.size(), 500);
        QCOMPARE(readFile(QString("boards pictures/%1.bin").arg(m_picture2)), replaced);
        // This still looks at the document of the first export. A board without a test date has
        // null there, not an empty text.
        QVERIFY(boards[1].toObject()["lastTest"].isNull());
    }

    // The pictures folder and the JSON file both follow the user's umask.
    // A log date is exported as it was stored, whatever the time zone: a time inside
    // the hour a summer-time change skips (02:30 on 25 March 2012 in Berlin) stays.
    void jsonDatesAreAsStoredInEveryTimeZone()
    {
        // Without the zone's data the C library would fall back to UTC, where 02:30 is an ordinary
        // time and the test would prove nothing.
        if (!QFileInfo::exists("/usr/share/zoneinfo/Europe/Berlin"))
            QSKIP("no time zone data");
        // qgetenv() gives a null array for a variable that isn't set, which differs from an empty
        // one. That is how the code below knows whether to remove TZ or put the old value back.
        const QByteArray saved = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again; changing the variable alone may not reach code that
        // has already used the time zone.
        tzset();
        Fixture::entry(m_plain, 0, "2012-03-25 02:30:00", "in the skipped hour");
        QString error;
        // The result is kept and checked later. A failing QVERIFY2 returns at once, which would
        // leave the changed time zone in place for the tests that follow.
        const bool written = JsonExport::write("zone.json", std::vector<qint64>{m_plain}, nullptr, &error);
        if (saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved);
        tzset();
        QVERIFY2(written, qPrintable(error));
        const QJsonObject entry = QJsonDocument::fromJson(readFile("zone.json"))
                                      .object()["boards"]
                                      .toArray()[0]
                                      .toObject()["log"]
                                      .toArray()[0]
                                      .toObject();
        QCOMPARE(entry["date"].toString(), QString("2012-03-25T02:30:00"));
    }

    void jsonFilesFollowTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        // The leading zero makes these octal, as umasks are usually written.
        QTest::newRow("022") << 022;
        QTest::newRow("027") << 027;
    }
    void jsonFilesFollowTheUmask()
    {
        QFETCH(int, mask);
        // The umask belongs to the whole process. It is put back right after the export and before
        // the checks, since a failing check returns from the function.
        const mode_t before = ::umask(mode_t(mask));
        VESK main;
        Prompt::scriptFiles({m_work->filePath("boards.json")});
        main.menuAction("Export boards…")->trigger();
        ::umask(before);
        struct stat folder, file;
        QVERIFY(::stat("boards pictures", &folder) == 0 && ::stat("boards.json", &file) == 0);
        // A mask of 027 turns 0777 into 0750 for the folder and 0666 into 0640 for the file; 022
        // gives 0755 and 0644. A temporary file created with tighter rights and then renamed would
        // fail here.
        QCOMPARE(int(folder.st_mode & 0777), 0777 & ~mask);
        QCOMPARE(int(file.st_mode & 0777), 0666 & ~mask);
    }

    // Each board is read, written and forgotten: its log and its pictures are read
    // beside it in the same order. Boards whose maker/game order is not their ID order
    // keep their own log and pictures, a chosen list keeps its order (a board named
    // twice comes once, a missing one not at all), and the JSON is byte for byte what
    // one QJsonDocument of the whole file writes.
    void streamedExportsKeepEachBoardsLogAndPictures()
    {
        // Zeta is created before Alpha, so the order by ID and the order by maker disagree. An
        // export that read boards in one order and logs or pictures in the other would mix them
        // up.
        const qint64 zeta = Fixture::board(Fixture::game(Fixture::maker("Zeta"), "Last"), 1, 1, "Z-1");
        const qint64 alpha = Fixture::board(Fixture::game(Fixture::maker("Alpha"), "First"), 1, 1, "A-1");
        Fixture::entry(zeta, 0, "2013-01-01 10:00:00", "Zeta: dead");
        Fixture::entry(alpha, 0, "2013-01-02 10:00:00", "Alpha: no sound");
        // Position 1 is counted by date, so this finished action closes the analysis added on the
        // next line, dated 1 January. "Alpha: no sound" stays open, which is why one open analysis
        // is expected for this board.
        Fixture::entry(alpha, 1, "2013-01-03 10:00:00", "Alpha: amp replaced", "1");
        Fixture::entry(alpha, 0, "2013-01-01 09:00:00", "Alpha: first, by date");
        jpegPicture(alpha, "front", Qt::green);
        jpegPicture(zeta, "back", Qt::yellow);
        jpegPicture(alpha, "back", Qt::black);

        // ID, log entries, open analyses, pictures.
        const QList<QStringList> expected{{QString::number(alpha), "3", "1", "2"},
                                          {QString::number(m_hostile), "6", "2", "2"},
                                          {QString::number(m_plain), "0", "0", "0"},
                                          {QString::number(zeta), "1", "1", "1"}};
        // Drops the header row and keeps the ID and the last three columns: log entries, open
        // analyses and pictures.
        const auto counts = [](const QList<QStringList>& rows) {
            QList<QStringList> c;
            for (const QStringList& r : rows.mid(1))
                c << QStringList{r.value(0), r.value(16), r.value(17), r.value(18)};
            return c;
        };
        QString error;
        QVERIFY2(CsvExport::write("all.csv", std::nullopt, nullptr, &error), qPrintable(error));
        QCOMPARE(counts(pythonCsv("all.csv")), expected);
        const std::vector<qint64> chosen{zeta, m_plain, 999999, alpha, zeta};
        int rows = 0;
        QVERIFY2(CsvExport::write("chosen.csv", chosen, &rows, &error), qPrintable(error));
        // Five IDs were given: 999999 has no board and the second Zeta is a repeat, which leaves
        // three rows.
        QCOMPARE(rows, 3);
        QCOMPARE(counts(pythonCsv("chosen.csv")),
                 (QList<QStringList>{expected[3], expected[2], expected[0]}));

        // Each case gives a file, the chosen IDs and the boards expected in order. The last one
        // names just a missing board: the export must still succeed and write a file with an empty
        // list.
        const struct
        {
            const char* file;
            std::optional<std::vector<qint64>> ids;
            QList<qint64> order;
        } cases[] = {{"all.json", std::nullopt, {alpha, m_hostile, m_plain, zeta}},
                     {"chosen.json", chosen, {zeta, m_plain, alpha}},
                     {"none.json", std::vector<qint64>{999999}, {}}};
        for (const auto& c : cases) {
            JsonExport::Result result;
            QVERIFY2(JsonExport::write(c.file, c.ids, &result, &error), qPrintable(error));
            const QByteArray bytes = readFile(c.file);
            const QJsonDocument doc = QJsonDocument::fromJson(bytes);
            // Parsing and writing the file again must give the same bytes. QJsonObject keeps its
            // keys sorted, so the streamed output has to match that key order as well as the
            // indentation.
            QCOMPARE(doc.toJson(QJsonDocument::Indented), bytes);
            const QJsonArray boards = doc.object()["boards"].toArray();
            QList<qint64> order;
            for (const QJsonValue& b : boards) {
                const QJsonObject o = b.toObject();
                order << o["id"].toInteger();
                // Finds this board's row by its ID and not by its place, as the cases list the
                // boards in different orders.
                const QStringList& want =
                    *std::find_if(expected.begin(), expected.end(), [&](const QStringList& e) {
                        return e[0] == QString::number(order.back());
                    });
                QCOMPARE(QString::number(o["logEntries"].toInt()), want[1]);
                QCOMPARE(QString::number(o["openAnalyses"].toInt()), want[2]);
                QCOMPARE(QString::number(o["pictures"].toArray().size()), want[3]);
                // The right number of pictures could still be the wrong pictures, so each one is
                // looked up to see that it belongs to this board.
                for (const QJsonValue& p : o["pictures"].toArray())
                    QCOMPARE(sqlValue("select PCB_ID from PICTURE where ID = ?", {p["id"].toInteger()})
                                 .toLongLong(),
                             order.back());
            }
            QCOMPARE(order, c.order);
            QCOMPARE(result.boards, int(c.order.size()));
        }
        // The log as a tree in date order: the action names position 1, the analysis
        // that comes first by date though it was entered last.
        const QJsonObject first = QJsonDocument::fromJson(readFile("all.json"))["boards"][0].toObject();
        QCOMPARE(first["log"][0]["comment"].toString(), QString("Alpha: first, by date"));
        QCOMPARE(first["log"][0]["children"][0]["comment"].toString(), QString("Alpha: amp replaced"));
        QCOMPARE(first["log"][1]["comment"].toString(), QString("Alpha: no sound"));
    }

    void openAnalysesCount_data()
    {
        // Each row describes a log by two parallel lists. A parent of 0 marks an analysis; another
        // number is the position of the entry above, counted from 1.
        QTest::addColumn<QVariantList>("parents");
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<int>("open");
        QTest::newRow("none") << QVariantList{} << QStringList{} << 0;
        QTest::newRow("lone analysis") << QVariantList{0} << QStringList{"0"} << 1;
        // An analysis is closed by something finished below it; its own flag doesn't count.
        QTest::newRow("finished analysis alone is open") << QVariantList{0} << QStringList{"1"} << 1;
        QTest::newRow("finished action") << QVariantList{0, 1} << QStringList{"0", "1"} << 0;
        QTest::newRow("unfinished action") << QVariantList{0, 1} << QStringList{"0", "0"} << 1;
        // The action in the middle is unfinished, but the one under it is finished, and that
        // closes the analysis at the top.
        QTest::newRow("finished deep down") << QVariantList{0, 1, 2} << QStringList{"0", "0", "1"} << 0;
        QTest::newRow("null finished counts as done")
            << QVariantList{0, 1} << QStringList{"0", QString()} << 0;
        // There is no entry 9, so the finished action belongs to no analysis and closes none.
        QTest::newRow("dangling action") << QVariantList{0, 9} << QStringList{"0", "1"} << 1;
        // Entry 3 lies under the second analysis, so the first stays open.
        QTest::newRow("two analyses") << QVariantList{0, 0, 2} << QStringList{"0", "0", "1"} << 1;
    }
    void openAnalysesCount()
    {
        QFETCH(QVariantList, parents);
        QFETCH(QStringList, finished);
        QFETCH(int, open);
        std::vector<QVariant> p(parents.begin(), parents.end()), f;
        // A null QString becomes a null QVariant, as a NULL column would be read; an ordinary text
        // stays a text.
        for (const QString& s : finished)
            f.push_back(s.isNull() ? QVariant() : QVariant(s));
        const BoardData::LogCounts counts = BoardData::countLog(p, f);
        QCOMPARE(counts.entries, int(parents.size()));
        QCOMPARE(counts.openAnalyses, open);
    }

    void failedExportsLeaveNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("csv, missing folder") << "missing/boards.csv" << false;
        QTest::newRow("json, missing folder") << "missing/boards.json" << false;
        QTest::newRow("csv, full disk") << "boards.csv" << true;
        QTest::newRow("json, full disk") << "boards.json" << true;
    }
    void failedExportsLeaveNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, diskFull);
        VESK main;
        Prompt::scriptFiles({m_work->filePath(name)});
        {
            // The limit lives in this inner block, so it is gone before the messages and the
            // folder are examined.
            std::unique_ptr<FileSizeLimit> limit;
            if (diskFull) {
                limit = std::make_unique<FileSizeLimit>(300);
                // Without a working limit the export would succeed, so this makes sure the test
                // has its condition before the action runs.
                QVERIFY(limit->active());
            }
            main.menuAction("Export boards…")->trigger();
        }
        const QStringList warnings = shownWarnings();
        QCOMPARE(warnings.size(), 1);
        // Just the start is compared, because the reason after the line break differs from case to
        // case. The message names the file without its folder, so "missing/boards.csv" appears as
        // 'boards.csv'.
        QVERIFY2(warnings[0].startsWith(
                     QString("The PCBs couldn't be exported to '%1':\n").arg(QFileInfo(name).fileName())),
                 qPrintable(warnings[0]));
        QCOMPARE(shownInformation(), QStringList());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void stoppedExportsLeaveNothing()
    {
        int calls = 0;
        // Returning false stops the export. The first call counts to 1 and goes on, the second
        // counts to 2 and stops.
        const BoardData::Progress stop = [&](qint64, qint64) { return ++calls < 2; };
        QString error;
        // The callback is the last parameter, so the database before it has to be passed as well.
        // The counts are not negative, so the lambda returns false on its first call.
        QVERIFY(!CsvExport::write("boards.csv", std::nullopt, nullptr, &error, QSqlDatabase::database(),
                                  [&](qint64 done, qint64 total) {
                                      ++calls;
                                      return done < 0 || total < 0; // stop at once
                                  }));
        QCOMPARE(error, BoardData::cancelledText());
        // Both callbacks share the counter, so it starts again from 0 for the JSON export.
        calls = 0;
        QVERIFY(
            !JsonExport::write("boards.json", std::nullopt, nullptr, &error, QSqlDatabase::database(), stop));
        QCOMPARE(calls, 2); // stopped at the second picture
        QCOMPARE(error, BoardData::cancelledText());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        // Counted to the end, the progress reaches every picture.
        qint64 last = -1, of = 0;
        QVERIFY(JsonExport::write("boards.json", std::nullopt, nullptr, &error, QSqlDatabase::database(),
                                  [&](qint64 done, qint64 total) {
                                      last = done;
                                      of = total;
                                      return true;
                                  }));
        // Progress is reported before each picture with the number already done, so with two
        // pictures the calls are 0 of 2 and 1 of 2, and the last count is 1.
        QCOMPARE(last, 1);
        QCOMPARE(of, 2);
    }

    // A picture that can't be read, or a pictures folder that can't be filled, fails
    // the export: no empty picture passes for one, and no JSON names pictures that
    // are not in place.
    void unreadableOrUnplacedPicturesFailTheExport()
    {
        QString error;
        sqlite3* handle = sqliteHandle(QSqlDatabase::database());
        // SQLite asks this callback while it prepares a statement. Refusing one column makes the
        // query for the picture data fail, while the other columns and tables can still be read.
        // The lambda captures nothing, as it has to convert to a plain C function pointer.
        sqlite3_set_authorizer(
            handle,
            [](void*, int action, const char* table, const char* column, const char*, const char*) {
                return action == SQLITE_READ && qstrcmp(table, "PICTURE") == 0 && qstrcmp(column, "DATA") == 0
                           ? SQLITE_DENY
                           : SQLITE_OK;
            },
            nullptr);
        const bool written = JsonExport::write("boards.json", std::nullopt, nullptr, &error);
        // The callback is removed before the checks, because a failing QVERIFY returns and would
        // leave the connection refusing that column.
        sqlite3_set_authorizer(handle, nullptr, nullptr);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

        // A plain file now has the name the pictures folder needs, so the folder can't be created.
        QFile blocker(JsonExport::picturesFolder("boards.json"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Cleared so that the message of the first failure can't satisfy the check of the second.
        error.clear();
        QVERIFY(!JsonExport::write("boards.json", std::nullopt, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists("boards.json"));
    }

    // The export runs under the program's progress window: it counts the pictures of
    // the JSON export, and Cancel pressed there is said in words and leaves no file.
    void theProgressWindowCountsAndCancels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cancelAt"); // the step at which Cancel is pressed, -1 never
        QTest::newRow("json to the end") << "boards.json" << -1;
        QTest::newRow("json cancelled at the second picture") << "boards.json" << 2;
        QTest::newRow("csv cancelled at once") << "boards.csv" << 1;
    }
    void theProgressWindowCountsAndCancels()
    {
        QFETCH(QString, name);
        QFETCH(int, cancelAt);
        VESK main;
        int steps = 0;
        QStringList seen;
        // The observer sees the dialog at each step and notes its title, value and maximum. It
        // refers to local variables, so it is taken away right after the export.
        ProgressRun::setObserver([&](QProgressDialog& progress) {
            seen << QString("%1 %2/%3")
                        .arg(progress.windowTitle())
                        .arg(progress.value())
                        .arg(progress.maximum());
            // Steps count from 0, and the first comes before the work begins with 0/0. For JSON,
            // step 2 is therefore the second picture; -1 matches no step.
            if (steps++ == cancelAt)
                QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        });
        Prompt::scriptFiles({m_work->filePath(name)});
        main.menuAction("Export boards…")->trigger();
        ProgressRun::setObserver({});
        if (cancelAt < 0) {
            // Before the work, then the first and the second of two pictures.
            QCOMPARE(seen, (QStringList{"VESK 0/0", "VESK 0/2", "VESK 1/2"}));
            QCOMPARE(shownInformation(),
                     QStringList{"2 PCBs and 2 pictures were exported to 'boards.json'."});
            return;
        }
        // The step at which Cancel was pressed is the last one seen, so the export stopped there:
        // cancelling at step 2 leaves three entries.
        QCOMPARE(seen.size(), cancelAt + 1);
        QCOMPARE(shownInformation(), QStringList{"The export was cancelled."});
        // A cancelled export is reported as information and not as a failure.
        QCOMPARE(shownWarnings(), QStringList());
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void cancelledChoiceWritesNothing()
    {
        VESK main;
        // No file name was scripted, so the prompt ends as if the user had cancelled. One prompt
        // in the history means no message followed, and the name it proposed is boards.csv in the
        // working folder.
        main.menuAction("Export boards…")->trigger();
        QCOMPARE(Prompt::history().size(), 1);
        QCOMPARE(Prompt::history().first().proposed, m_work->filePath("boards.csv"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

private:
    // Members are destroyed in reverse order, so the working folder would go before the database
    // here too, as in cleanup().
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<WorkingDirectory> m_work;
    // IDs of the boards and pictures that init() creates; they are set again for each test and
    // each data row.
    qint64 m_hostile = 0, m_plain = 0, m_picture1 = 0, m_picture2 = 0;
};

// The tests open windows and dialogs, so they need the full widget application. The .moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestExport)
#include "test_export.moc"
