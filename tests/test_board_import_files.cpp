/*
 * Sends boards out through the CSV and JSON exports and back in through the importer, and gives
 * the importer broken, huge and interrupted files as well. A typical test opens a TestDatabase,
 * fills it with fillCollection(), writes a file, builds a Source from it with sourceOf() and hands
 * that to importFile(). That a refused, cancelled or killed import stored nothing is shown by
 * comparing the raw bytes of the database file before and after. The helpers query Qt's default
 * database connection, so a TestDatabase has to be alive when they are called.
 */
#include "export/core/CsvExport.h"
#include "export/core/JsonExport.h"
#include "import/core/CsvReader.h"
#include "import/core/Import.h"
#include "import/core/Mapping.h"
#include "import/core/Survey.h"
#include "pcb/core/FaultSet.h"
#include "pcb/core/PictureCodec.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <csignal>
#include <sys/types.h>

using namespace BoardImport;

namespace {

using TestFiles::bytesOf;
using TestFiles::write;

// The database file as it lies on the disk, once nothing is pending.
QByteArray databaseBytes()
{
    // Committed pages may still lie in the write-ahead log. The checkpoint moves them into the
    // main file, since the bytes read next come from that file alone.
    QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    return bytesOf(QSqlDatabase::database().databaseName());
}

// Finds the line of /proc/self/status that starts with `field`, colon included, and takes its
// first number: "VmRSS:   5120 kB" gives 5120. A missing file or field gives 0.
qint64 residentKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Runs `work` and returns how far the peak of resident memory rose above its level just before.
// Writing 5 to clear_refs sets the kernel's high-water mark VmHWM back to the present size;
// otherwise the peak of an earlier test would be counted here.
qint64 peakGrowthKiB(const std::function<void()>& work)
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    // QFile buffers what is written, so the reset reaches the kernel at this close. It has to
    // happen before the first reading.
    clear.close();
    const qint64 before = residentKiB("VmRSS:");
    work();
    return residentKiB("VmHWM:") - before;
}

// Takes kind, format and column mapping from the file's own survey, as automatic recognition gives
// them. It does not look at Survey::ok, so a file the survey refused can still be handed to
// importFile().
Source sourceOf(const QString& path)
{
    const Survey s = survey(path);
    Source source;
    source.path = path;
    source.kind = s.kind;
    source.format = s.format;
    source.mapping = automaticMapping(s.headings);
    return source;
}

// Pairs the ID of each fault in the table with whether its label is in `names`, and lets
// faultSetText() make the stored text of it. Labels must match exactly; a name the table lacks is
// dropped silently. An empty list gives every fault a false flag.
QString faults(const QStringList& names)
{
    std::vector<std::pair<int, bool>> flags;
    QSqlQuery q("select ID, LABEL from PCB_FAULT order by LABEL");
    while (q.next())
        flags.emplace_back(q.value(0).toInt(), names.contains(q.value(1).toString()));
    return faultSetText(flags);
}

// Stores a plain 64 x 48 picture, encoded by the same codec the program has for its pictures, and
// returns its key. A null QVariant as label stores NULL, which differs from an empty text.
qint64 jpeg(qint64 pcbId, const QVariant& label, const QColor& colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QSqlQuery q;
    q.prepare("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)");
    q.addBindValue(label);
    q.addBindValue(Picture::encodeJpeg(image));
    q.addBindValue(pcbId);
    q.exec();
    return q.lastInsertId().toLongLong();
}

// A collection with every field in use, texts a spreadsheet would run as formulas,
// quotes and line breaks, a log tree and pictures; boards, entries and pictures are
// made in the order the exports list them, so that an import gives them the same keys.
void fillCollection()
{
    const qint64 capcom = Fixture::maker("Capcom");
    const qint64 dataEast = Fixture::maker("Data \"East\", Inc.");
    const qint64 sega = Fixture::maker("Sega");
    const qint64 shelf = Fixture::location("+Shelf, top");
    const qint64 fair = Fixture::origin("-Fair\r\nof Lyon");
    const qint64 jamma = Fixture::pinout("@JAMMA", "56");
    QSqlQuery q;
    q.prepare("insert into PCB (GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, LOCATION_ID, "
              "ORIGIN_ID, LAST_TEST_DATE, ROM_NAME, SECTION, CRC_32, FLUKE_SIG, PINOUT_ID, "
              "PCB_ORIGIN_FAULT_OPTION) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Binds by position, so `values` must hold 14 entries in the order of the columns above.
    // Running the query starts the positions again at the first placeholder, which lets one
    // prepared statement serve all four boards.
    auto board = [&](const QVariantList& values) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        // Ends the whole run: with a board missing, the keys and counts the tests expect would no
        // longer hold.
        if (!q.exec())
            qFatal("board");
        return q.lastInsertId().toLongLong();
    };
    const qint64 b1 =
        board({Fixture::game(capcom, "1942"), 1, 1, faults({"Sound", "Graphics"}), "=C-1", shelf, fair,
               "2012-03-07", "27C256", "A", "1234ABCD", "5A5A", jamma, faults({"Controls"})});
    // The opposite of the first board: no tag, location, origin, date or pinout, so that empty
    // fields make the round trip too.
    board({Fixture::game(capcom, "Commando"), 2, 2, faults({}), "", 0, 0, QVariant(), "", "", "", "", 0,
           faults({})});
    const qint64 b3 =
        board({Fixture::game(dataEast, "Bad Dudes\nvs. Dragon Ninja"), 3, 6, faults({"Doesn't boot"}),
               "DE \"1\"", shelf, 0, "1999-12-31", "", "", "", "", jamma, faults({"Doesn't boot"})});
    const qint64 b4 = board({Fixture::game(sega, "Out Run"), 1, 8, faults({}), "-minus", 0, fair,
                             "2020-02-29", "", "", "", "", 0, faults({"Other", "Logical"})});
    // The second argument is the key of the entry above, 0 for a root. The numbers count on a
    // fresh table handing out keys in this order: A is 1, X 2, B 3, Y 4 and Z 5. Moving or adding
    // an entry means changing them.
    Fixture::entry(b1, 0, "2012-03-01 10:00:00", "A: no picture");
    Fixture::entry(b1, 1, "2012-03-02 10:00:00", "X under A", "1");
    Fixture::entry(b1, 0, "2012-03-03 10:00:00", "B: no \"sound\"\nat all");
    Fixture::entry(b1, 3, "2012-03-04 10:00:00", "Y under B", "0");
    Fixture::entry(b1, 4, "2012-03-05 10:00:00", "Z under Y", "1");
    Fixture::entry(b3, 0, "2013-01-01 08:30:00", "=dead", "0");
    // Two pictures on the first board, one of them without a label, and one on the last board
    // whose label has a slash, which cannot stand in a file name as it is.
    jpeg(b1, "front", Qt::red);
    jpeg(b1, QVariant(), Qt::green);
    jpeg(b4, "label / back", Qt::blue);
}

// Reads a file as UTF-8 with commas and cuts `dropFirst` fields from the start and `dropLast` from
// the end of each row. The heading row is kept as row 0.
QList<QStringList> csvRows(const QString& path, int dropFirst, int dropLast)
{
    CsvReader reader(path, TextFormat{TextEncoding::Utf8, u','});
    QList<QStringList> rows;
    QStringList fields;
    while (reader.next(fields))
        rows << fields.mid(dropFirst, fields.size() - dropFirst - dropLast);
    return rows;
}

// Every file below `dir`, relative name -> bytes.
QMap<QString, QByteArray> filesBelow(const QString& dir)
{
    // A QMap is sorted by name, so two folders compare equal whatever order the disk lists them
    // in. Hidden files are included, so a stray one shows up as a difference.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), bytesOf(path));
    }
    return files;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except init() and the slots ending in
// _data, which fill the table for the slot of the same name.
class TestBoardImportFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so no seam set by one
    // carries over into the next.
    void init() { resetSeams(); }

    void csvIntoAnEmptyDatabaseGivesTheSameBoards()
    {
        // Declared outside the block below, so that the exported file outlives the database it
        // came from.
        QTemporaryDir out;
        const QString first = out.filePath("first.csv"), second = out.filePath("second.csv");
        {
            TestDatabase db;
            fillCollection();
            QString error;
            QVERIFY2(CsvExport::write(first, std::nullopt, nullptr, &error), qPrintable(error));
        }
        TestDatabase db;
        const Result r = importFile(sourceOf(first), {}, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 4);
        QCOMPARE(r.totals.skipped, 0);
        // The first and third boards share one shelf and the other two have no location, so a
        // single location is created.
        QCOMPARE(r.totals.created[KindLocation], 1);
        QVERIFY(CsvExport::write(second));
        // Every field but the ID and the counts of log entries and pictures, which CSV does not carry.
        const QList<QStringList> before = csvRows(first, 1, 3), after = csvRows(second, 1, 3);
        // Four boards and the heading row. With the ID dropped, the columns begin Maker, Game,
        // Type, State, Tag, so [1][4] below is the first board's tag.
        QCOMPARE(after.size(), 5);
        QCOMPARE(after, before);
        // The export's guard came off on the way in, and went on again on the way out.
        QCOMPARE(after[1][4], QString("'=C-1"));
        QCOMPARE(sqlValue("select TAG from PCB where ID = 1").toString(), QString("=C-1"));
    }

    void jsonIntoAnEmptyDatabaseGivesEveryBoardLogAndPictureByteForByte()
    {
        // Two folders, so that both exports can be called boards.json. The pictures folder takes
        // its name from the file and is written into the JSON, so another file name would change
        // the bytes.
        QTemporaryDir a, b;
        const QString first = a.filePath("boards.json"), second = b.filePath("boards.json");
        {
            TestDatabase db;
            fillCollection();
            QString error;
            QVERIFY2(JsonExport::write(first, std::nullopt, nullptr, &error), qPrintable(error));
        }
        TestDatabase db;
        const Survey s = survey(first);
        QVERIFY2(s.ok, qPrintable(s.error));
        QCOMPARE(s.kind, FileKind::Json);
        QCOMPARE(s.rows, 4);
        QCOMPARE(s.pictures, 3);
        const Result r = importFile(sourceOf(first), {}, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 4);
        QCOMPARE(r.totals.logEntries, 6);
        QCOMPARE(r.totals.pictures, 3);
        QVERIFY(JsonExport::write(second));
        QCOMPARE(QString::fromUtf8(bytesOf(second)), QString::fromUtf8(bytesOf(first)));
        const QMap<QString, QByteArray> pictures = filesBelow(a.filePath("boards pictures"));
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(filesBelow(b.filePath("boards pictures")), pictures);
        // Two collections merge: the same file again adds its boards as new ones.
        QVERIFY(importFile(sourceOf(first), {}, db.databasePath()).ok);
        // Boards and pictures double, from 4 to 8 and from 3 to 6, while the three makers are
        // found again instead of being added a second time.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 8);
        QCOMPARE(sqlValue("select count(*) from PICTURE").toInt(), 6);
        QCOMPARE(sqlValue("select count(*) from MAKER").toInt(), 3);
    }

    void csvWithUpdateIntoTheSameDatabaseChangesNothing()
    {
        TestDatabase db;
        fillCollection();
        const QString path = db.home() + "/boards.csv";
        QVERIFY(CsvExport::write(path));
        const QByteArray before = databaseBytes();
        Options update;
        update.updateSameId = true;
        const Preview p = preview(sourceOf(path), update);
        QVERIFY2(p.ok, qPrintable(p.error));
        // Each row meets the board with its own ID and finds the same values there, the guarded
        // tags included, so all four count as unchanged.
        QCOMPARE(p.totals.unchanged, 4);
        QCOMPARE(p.totals.added + p.totals.updated + p.totals.skipped, 0);
        const Result r = importFile(sourceOf(path), update, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.unchanged, 4);
        // Stricter than comparing rows: a write that ends in the same values could still alter
        // pages or counters in the file.
        QCOMPARE(databaseBytes(), before);

        // A cell changed in the spreadsheet changes that field of that board only.
        QByteArray csv = bytesOf(path);
        // Replacing a text that is not there does nothing and reports nothing, so its presence is
        // checked first.
        QVERIFY(csv.contains(",Out Run,Original,Untested,'-minus,"));
        csv.replace(",Out Run,Original,Untested,'-minus,", ",Out Run,Bootleg,Untested,S-9,");
        write(db.home(), "boards.csv", csv);
        // Board 4 is left out by its tag here and by its ID further down, because the import
        // changes that tag to S-9. Both queries give boards 1 to 3.
        const QStringList others = sqlRows("select * from PCB where TAG <> '-minus' order by ID");
        const Result changed = importFile(sourceOf(path), update, db.databasePath());
        QVERIFY2(changed.ok, qPrintable(changed.error));
        QCOMPARE(changed.totals.updated, 1);
        QCOMPARE(changed.totals.unchanged, 3);
        // Type 2 is Bootleg, so both edited cells arrived: the type went from 1 to 2 and the tag
        // from -minus to S-9.
        QCOMPARE(sqlRows("select TAG, PCB_TYPE_ID from PCB where ID = 4"), QStringList{"S-9|2"});
        QCOMPARE(sqlRows("select * from PCB where ID <> 4 order by ID"), others);
    }

    void badFilesAreRefusedNamingTheFileAndTheLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray head = "Maker,Game,Tag\n";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << "it is no text file (line 3)";
        QTest::newRow("control character") << head + "Sega,Out\x01Run,\n"
                                           << "a control character, so it is no text file (line 2)";
        QTest::newRow("quote never closed") << head + "Sega,Out Run,1\nSega,\"Out Run,2\nSega,Hang-On,3\n"
                                            << "a quote is never closed (line 3)";
        QTest::newRow("100,000 columns") << head + "Sega" + QByteArray(100000, ',') + "\n"
                                         << "a row of more than 1,000 columns (line 2)";
        // The mark at the start settles the encoding as UTF-8. There 0xE9 begins a sequence of
        // three bytes, but a comma follows, so the text is refused instead of being read as
        // Windows-1252.
        QTest::newRow("not UTF-8 after its mark")
            << "\xEF\xBB\xBF" + head + "Sega,Out Run,1\nSega,Caf\xE9,2\n"
            << "its text is not UTF-8 (line 3)";
        // Without a mark, a text that is not valid UTF-8 is taken for Windows-1252. Byte 0x81 is
        // valid in neither: alone it is no UTF-8 character, and Windows-1252 leaves it undefined.
        QTest::newRow("undefined in Windows-1252") << head + "Sega,Out\x81Run,1\n"
                                                   << "its text is not Windows-1252 (line 2)";
        // Two bytes of mark, ten for "Maker" and one for the line feed make 13, so the last
        // character lacks its second byte.
        QTest::newRow("odd UTF-16") << QByteArray("\xFF\xFEM\0a\0k\0e\0r\0\n", 13)
                                    << "its text is not UTF-16 LE (line 1)";
        QTest::newRow("headings only") << head << "holds no boards";
        QTest::newRow("empty") << QByteArray() << "holds no rows";
    }
    void badFilesAreRefusedNamingTheFileAndTheLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TestDatabase db;
        const QString path = write(db.home(), "bad.csv", bytes);
        const Survey s = survey(path);
        QVERIFY(!s.ok);
        QVERIFY2(s.error.contains(path) && s.error.contains(message), qPrintable(s.error));
        // The import itself refuses it too, storing nothing.
        const QByteArray before = databaseBytes();
        Source source;
        source.path = path;
        source.format = s.format;
        // The mapping is written out because a refused survey need not yield headings. The
        // importer then has its columns, and the refusal has to come from the content of the file.
        source.mapping = automaticMapping({"Maker", "Game", "Tag"});
        const Result r = importFile(source, {}, db.databasePath());
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(path), qPrintable(r.error));
        QCOMPARE(databaseBytes(), before);
    }

    void hugeFilesKeepMemoryBounded_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("a 100 MB cell") << 0 << "a field of more than 1,048,576 characters (line 2)";
        QTest::newRow("10 million empty lines") << 1 << "holds no boards";
        QTest::newRow("a row of 100 cells of 1 MB")
            << 2 << "a row of more than 4,194,304 characters (line 2)";
    }
    void hugeFilesKeepMemoryBounded()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.csv");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Maker,Game\n");
            const QByteArray piece = kind == 1 ? QByteArray(1 << 20, '\n') : QByteArray(1 << 20, 'x');
            if (kind == 0)
                f.write("Sega,\"");
            // For kind 2 each cell is 1,048,566 characters, just below the limit for a field, so
            // that the limit for a row is the one reached: four cells make 4,194,264 characters
            // and the fifth goes past 4,194,304.
            for (int i = 0; i < (kind == 1 ? 10 : 100); ++i)
                f.write(kind == 2 ? piece.left((1 << 20) - 10) + "," : piece);
        }
        Survey s;
        const qint64 growth = peakGrowthKiB([&] { s = survey(path); });
        QVERIFY(!s.ok);
        QVERIFY2(s.error.contains(message), qPrintable(s.error));
        // The limit is 64 MiB. The two files of about 100 MB cannot be held whole within it. The
        // empty lines take 10 MiB on disk, but keeping just 8 bytes for each of the 10,485,760
        // would need 80 MiB.
        QVERIFY2(growth < 64 * 1024, qPrintable(QString("%1 KiB").arg(growth)));
    }

    void badJsonIsRefusedNamingTheFileOrThePicture()
    {
        TestDatabase db;
        fillCollection();
        QTemporaryDir dir;
        const QString path = dir.filePath("boards.json");
        QVERIFY(JsonExport::write(path));
        const QString folder = dir.filePath("boards pictures");
        const QStringList pictures = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(pictures.size(), 3);
        QSqlQuery().exec("delete from PCB");
        QSqlQuery().exec("delete from PICTURE");
        QSqlQuery().exec("delete from PCB_ACTION");
        const QByteArray before = databaseBytes();
        const QByteArray json = bytesOf(path);
        // Runs both the survey and the import, and takes the message from the survey if that
        // refused the file, else from the import, since some damage shows up only there. True
        // means the import failed, the message contains `message` and the database file is
        // unchanged. An unexpected message is printed, as QVERIFY would merely report false.
        auto refused = [&](const QString& file, const QString& message) {
            const Survey s = survey(file);
            const Result r = importFile(sourceOf(file), {}, db.databasePath());
            const QString error = s.ok ? r.error : s.error;
            if (r.ok || !error.contains(message)) {
                qWarning("%s", qPrintable(error));
                return false;
            }
            return databaseBytes() == before;
        };
        QVERIFY(refused(write(dir.path(), "cut.json", json.left(json.size() / 2)), "it is not JSON"));
        QVERIFY(refused(write(dir.path(), "other.json", "{\"items\": []}"), "is not VESK's export"));
        QByteArray damaged = json;
        damaged.replace("\"kind\": \"action\"", "\"kind\": \"repair\"");
        // Written over boards.json because the pictures folder belongs to that name; under another
        // name the missing folder could be the reason for the refusal. `json` keeps the good text,
        // which is put back below.
        QVERIFY(refused(write(dir.path(), "boards.json", damaged), "a log entry is damaged"));
        QByteArray escaping = json;
        // The path still begins with the folder's name but leads out of it again, so comparing the
        // beginning alone would let it pass.
        escaping.replace("\"file\": \"boards pictures/", "\"file\": \"boards pictures/../");
        QVERIFY(
            refused(write(dir.path(), "boards.json", escaping), "a picture is not in \"boards pictures\""));
        write(dir.path(), "boards.json", json);

        // A picture that is not one, then one that only starts like a JPEG.
        const QString victim = QDir(folder).filePath(pictures[1]);
        const QByteArray picture = bytesOf(victim);
        write(folder, pictures[1], "not a picture");
        QVERIFY(refused(path, QString("%1 of %2 is not a picture").arg(victim, path)));
        // Forty bytes keep the JPEG signature but not the image, so looking at the first bytes is
        // not enough to refuse it.
        write(folder, pictures[1], picture.left(40));
        QVERIFY(refused(path, victim));
        // Puts the good picture back, so that the missing folder is the one thing wrong in the
        // last case.
        write(folder, pictures[1], picture);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(
            refused(path, QString("The pictures folder %1 of the file %2 is missing.").arg(folder, path)));
    }

    void aPictureNotInTheStoredShapeIsStoredAsAddStoresIt()
    {
        TestDatabase db;
        fillCollection();
        QTemporaryDir dir;
        const QString path = dir.filePath("boards.json");
        QVERIFY(JsonExport::write(path));
        const QString folder = dir.filePath("boards pictures");
        const QStringList pictures = QDir(folder).entryList(QDir::Files, QDir::Name);
        QImage large(2000, 1500, QImage::Format_RGB32);
        large.fill(Qt::yellow);
        // The format is given by name, because QImage would otherwise choose it from the file's
        // suffix. The content is a PNG whatever the file is called.
        QVERIFY(large.save(QDir(folder).filePath(pictures[0]), "PNG"));
        const QByteArray kept = bytesOf(QDir(folder).filePath(pictures[1]));
        // With the old pictures gone, the lowest key belongs to the first picture imported. The
        // checks below count on the file names sorting in the order in which the pictures are
        // stored.
        QSqlQuery().exec("delete from PICTURE");
        const Result r = importFile(sourceOf(path), {}, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        const QByteArray first = sqlValue("select DATA from PICTURE order by ID limit 1").toByteArray();
        QCOMPARE(Picture::sniff(first), Picture::Format::Jpeg);
        // Scaled down with its proportions kept: 2000 x 1500 is 4:3, so a width of 1024 gives a
        // height of 1500 * 1024 / 2000 = 768.
        QCOMPARE(Picture::decodeStored(first).size(), QSize(1024, 768));
        QCOMPARE(sqlValue("select DATA from PICTURE order by ID limit 1 offset 1").toByteArray(), kept);
    }

    void aLargeJsonFileKeepsMemoryBounded()
    {
        // Close to the largest JSON file taken: 32 MiB of boards with their logs.
        TestDatabase db;
        QTemporaryDir dir;
        const QString path = dir.filePath("boards.json");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"boards\": [");
            // Names repeat: game number g comes with maker g % 100 each time, so 13,500 boards
            // share 1,000 games and 100 makers.
            for (int i = 0; i < 13500; ++i) {
                QByteArray board = "{\"id\": " + QByteArray::number(i + 1) + ", \"maker\": \"Maker " +
                                   QByteArray::number(i % 100) + "\", \"game\": \"Game " +
                                   QByteArray::number(i % 1000) + "\", \"tag\": \"T" + QByteArray::number(i) +
                                   "\", \"faults\": [\"Sound\"], \"log\": [";
                for (int e = 0; e < 10; ++e)
                    board += QByteArray(e ? "," : "") + "{\"id\": " + QByteArray::number(i * 10 + e) +
                             ", \"kind\": \"analysis\", \"date\": \"2020-01-01T10:00:00\", \"comment\": \"" +
                             QByteArray(100, 'c') + "\", \"finished\": false, \"children\": []}";
                // JSON allows no comma after the last element, so the final board goes without
                // one.
                f.write(board + "], \"pictures\": []}" + (i + 1 < 13500 ? "," : ""));
            }
            f.write("]}");
            f.close();
            // Keeps the test meaningful when the text above is edited: a much smaller file would
            // prove little about memory, and one at the limit or above it is outside what this
            // test is about.
            QVERIFY2(f.size() > 26 * 1024 * 1024 && f.size() < JsonRows::kMaxFileBytes,
                     qPrintable(QString::number(f.size())));
        }
        Result r;
        // sourceOf() runs inside the measured work, so the memory of the survey counts as well as
        // that of the import.
        const qint64 growth = peakGrowthKiB([&] { r = importFile(sourceOf(path), {}, db.databasePath()); });
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 13500);
        QCOMPARE(r.totals.logEntries, 135000);
        qInfo("memory added: %lld KiB", growth);
        QVERIFY2(growth < 256 * 1024, qPrintable(QString("%1 KiB").arg(growth)));
    }

    void cancelAndFailuresLeaveTheDatabaseAsItWas()
    {
        TestDatabase db;
        fillCollection();
        QByteArray csv = "Maker,Game,Tag\n";
        for (int i = 0; i < 2000; ++i)
            csv += "Konami,Game " + QByteArray::number(i) + ",K-" + QByteArray::number(i) + "\n";
        const QString path = write(db.home(), "many.csv", csv);
        const QByteArray before = databaseBytes();

        int reports = 0;
        // The callback returns true for reports 1 to 4 and false from the fifth on, which asks the
        // import to stop. The file must be long enough to bring five reports.
        Result r = importFile(sourceOf(path), {}, db.databasePath(), [&](qint64) { return ++reports < 5; });
        QVERIFY(r.cancelled);
        QVERIFY(!r.ok);
        QCOMPARE(databaseBytes(), before);

        // A write the database refuses half-way.
        QVERIFY(sqlExec("create trigger refuse before insert on PCB when new.TAG = 'K-1500' "
                        "begin select raise(abort, 'disk I/O error'); end"));
        // Creating the trigger changes the file itself, so the earlier bytes no longer serve for
        // comparison.
        const QByteArray withTrigger = databaseBytes();
        r = importFile(sourceOf(path), {}, db.databasePath());
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("disk I/O error") && r.error.contains(db.databasePath()),
                 qPrintable(r.error));
        QCOMPARE(databaseBytes(), withTrigger);
    }

    void aKilledImportLeavesTheDatabaseAsItWas()
    {
        TestDatabase db;
        fillCollection();
        QByteArray csv = "Maker,Game,Location,Tag\n";
        for (int i = 0; i < 20000; ++i)
            csv += "Maker " + QByteArray::number(i % 50) + ",Game " + QByteArray::number(i) + ",Shelf " +
                   QByteArray::number(i % 7) + ",T-" + QByteArray::number(i) + "\n";
        const QString path = write(db.home(), "many.csv", csv);
        const QByteArray before = databaseBytes();
        const QStringList boards = sqlRows("select * from PCB order by ID");
        // The test's own connection lets go of the file while the importer holds it.
        QProcess importer;
        // A process of its own, because SIGKILL ends a process at once: nothing in it can roll
        // back or tidy up.
        importer.start(VESK_BOARD_IMPORTER, {path, db.databasePath(), "10000"});
        QVERIFY(importer.waitForStarted());
        QByteArray said;
        // Output may arrive in pieces, so it is gathered until the word appears. The loop also
        // ends when nothing comes for 20 seconds or the process has ended, and the check after it
        // tells which.
        while (!said.contains("importing") && importer.waitForReadyRead(20000))
            said += importer.readAllStandardOutput();
        QVERIFY2(said.contains("importing"), said.constData());
        // Half-way: the import's journal is there beside the database.
        QVERIFY(QFile::exists(db.databasePath() + "-journal"));
        ::kill(pid_t(importer.processId()), SIGKILL);
        // The locks of the killed process go when it ends, so the database is not touched before
        // that.
        QVERIFY(importer.waitForFinished());

        // The first query to read the database finds the journal left behind, and SQLite rolls the
        // half-done import back from it. The raw bytes are compared after that, since until then
        // the file may hold half-written pages.
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
        QCOMPARE(sqlRows("select * from PCB order by ID"), boards);
        QCOMPARE(databaseBytes(), before);
        // The next import goes through.
        const Result r = importFile(sourceOf(path), {}, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 20000);
    }

    void aRealSpreadsheetsFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("separator");
        // Both files are held to the same expected rows below, so just the encoding and the
        // separator differ between the cases.
        QTest::newRow("semicolon, Windows-1252")
            << "libreoffice-semicolon-1252.csv" << int(TextEncoding::Windows1252) << ";";
        QTest::newRow("comma, UTF-8") << "libreoffice-utf8.csv" << int(TextEncoding::Utf8) << ",";
    }
    void aRealSpreadsheetsFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, encoding);
        QFETCH(QString, separator);
        TestDatabase db;
        const QString path = QString(VESK_FIXTURES) + "/" + file;
        const Survey s = survey(path);
        QVERIFY2(s.ok, qPrintable(s.error));
        QCOMPARE(int(s.format.encoding), encoding);
        QCOMPARE(QString(QChar(s.format.separator)), separator);
        QCOMPARE(s.rows, 5);
        const Mapping m = automaticMapping(s.headings);
        // A mapping holds a column number for each field, below 0 where no heading matched. A
        // failure here leaves the test, so m[LastTest] can serve as an index further down.
        for (int f : {Game, Maker, Type, State, Location, Tag, Faults, LastTest, Comment})
            QVERIFY2(m[f] >= 0, qPrintable(fieldName(f)));
        Source source = sourceOf(path);
        Options options;
        // The survey keeps its findings on dates by column, so the column mapped to LastTest picks
        // the right one.
        options.dateOrder = s.dates[size_t(m[LastTest])].order(DateOrder::DayFirst);
        const Result r = importFile(source, options, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 4);
        QCOMPARE(r.totals.skipped, 1); // the row without a game
        // These are inner joins: a board stored without its maker or location would drop out of
        // the list and fail the comparison. The third board has no test date, which ifnull turns
        // into an empty text.
        QCOMPARE(
            sqlRows("select GAME.GAME_NAME, MAKER.MAKER_NAME, PCB.TAG, LOCATION.LABEL, "
                    "ifnull(PCB.LAST_TEST_DATE, '') from PCB join GAME on GAME.ID = PCB.GAME_ID "
                    "join MAKER on MAKER.ID = GAME.MAKER_ID join LOCATION on LOCATION.ID = PCB.LOCATION_ID "
                    "order by PCB.ID"),
            (QStringList{"Ghosts'n Goblins|Capcom|C-001|Étagère A|2021-03-14",
                         "Out Run|Sega|S-001|Étagère A|2020-12-25", "Gradius|Konami|K-001|Cave|",
                         "Ms. Pac-Man \"Speed-Up\"|Midway|=M-001|Cave|2019-07-04"}));
        // Comments become log entries. Two of the four boards have one, and the empty cells of the
        // others must not add entries.
        QCOMPARE(sqlRows("select COMMENTARY from PCB_ACTION order by ID"),
                 (QStringList{"Bought at a fair, 30 €", "No sound;\nwatchdog resets"}));
    }
};

// QImage needs no window system, so the tests run on a QCoreApplication without a display. The
// .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestBoardImportFiles)
#include "test_board_import_files.moc"
