/*
 * Runs the CSV board import without a window: format detection, row reading, heading mapping,
 * dates, preview and import. The database tests write a small file beside a test database, let
 * csvSource survey it and map its headings, and hand the resulting Source to a preview or an
 * import. They then compare verdicts and totals with literal expectations, and with what SQL finds
 * in the tables. The default database connection is shared state: importCsv takes its target from
 * there, so a TestDatabase has to exist before it is called.
 */
#include "db/SessionGuard.h"
#include "db/SpreadsheetCell.h"
#include "export/core/CsvExport.h"
#include "import/core/CsvReader.h"
#include "import/core/Dates.h"
#include "import/core/Import.h"
#include "import/core/Mapping.h"
#include "import/core/Survey.h"
#include "pcb/core/FaultSet.h"
#include "support/BoardFixtures.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTest>

using namespace BoardImport;

namespace {

using TestFiles::bytesOf;
using TestFiles::write;

// The encoding is chosen by the same text that names the test row. A name that matches none of the
// four Unicode cases falls through to Windows-1252, so a misspelt name produces that encoding and
// not an error.
QByteArray encoded(const QString& text, const QString& encoding)
{
    if (encoding == "utf-8")
        return text.toUtf8();
    if (encoding == "utf-8 bom")
        return "\xEF\xBB\xBF" + text.toUtf8();
    // QStringEncoder writes no byte order mark unless asked to, so the two bytes are put in front
    // by hand. The order FF FE announces little-endian, FE FF below big-endian.
    if (encoding == "utf-16le bom")
        return "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(text);
    if (encoding == "utf-16be bom")
        return "\xFE\xFF" + QStringEncoder(QStringConverter::Utf16BE)(text);
    // Windows-1252: Latin-1 for these letters, and the euro sign at 0x80.
    QByteArray out = text.toLatin1();
    // toLatin1 yields one byte for each UTF-16 unit, so index i means the same place in both
    // strings. The euro sign has no Latin-1 byte, which is why its position is looked up in the
    // text and overwritten in the output.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QChar(0x20AC))
            out[i] = char(0x80);
    return out;
}

// next returns false when there are no more rows to give, and that alone does not tell the end of
// the file from a failure. Callers therefore look at reader.error() after this returns.
QList<QStringList> readAll(CsvReader& reader, QList<qint64>* lines = nullptr)
{
    QList<QStringList> rows;
    QStringList fields;
    while (reader.next(fields)) {
        rows << fields;
        // line() is asked after next has succeeded, so it speaks of the row just appended and both
        // lists keep the same length.
        if (lines)
            *lines << reader.line();
    }
    return rows;
}

// Builds a Source with nothing chosen by hand: kind and format come from the survey, the mapping
// from the headings alone, with no remembered choices passed in.
Source csvSource(const QString& path)
{
    const Survey s = survey(path);
    Source source;
    source.path = path;
    source.kind = s.kind;
    source.format = s.format;
    source.mapping = automaticMapping(s.headings);
    return source;
}

// Passes the database by its file name, taken from the default connection, so the import goes to
// whichever database the test has open at that moment.
Result importCsv(const QString& path, const Options& options = {})
{
    return importFile(csvSource(path), options, QSqlDatabase::database().databaseName());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table of the test
// with the same name. A renamed test must take its _data slot along, or its QFETCH calls find no
// data.
class TestBoardImport : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again before each row of a data-driven one,
    // so no test has to do the reset itself.
    void init() { resetSeams(); }

    // Crosses three separators with five encodings, which makes 15 rows. The encoding name is more
    // than a label: encoded() picks the bytes by it, and the test looks for "bom" in it.
    void eachSeparatorAndEncodingIsDetectedAndRead_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("expectedEncoding");
        for (const QString sep : {",", ";", "\t"})
            for (const auto& [name, expected] :
                 {std::pair{QString("utf-8"), TextEncoding::Utf8},
                  std::pair{QString("utf-8 bom"), TextEncoding::Utf8},
                  std::pair{QString("utf-16le bom"), TextEncoding::Utf16LE},
                  std::pair{QString("utf-16be bom"), TextEncoding::Utf16BE},
                  std::pair{QString("windows-1252"), TextEncoding::Windows1252}})
                QTest::newRow(qPrintable(name + " " + separatorName(sep[0].unicode())))
                    << name << sep << int(expected);
    }
    void eachSeparatorAndEncodingIsDetectedAndRead()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, separator);
        QFETCH(int, expectedEncoding);
        QTemporaryDir dir;
        // The accented letters and the euro sign are what tell the encodings apart; plain ASCII
        // would be the same bytes in UTF-8 and Windows-1252. No cell holds a comma, semicolon or
        // tab, so the cells can be joined without quoting. The apostrophe in the last row must not
        // be taken for a quote.
        const QStringList rows[] = {{"Maker", "Game", "Location"},
                                    {"Sega", "Out Run", "Étagère 3"},
                                    {"Café Noël", "Ghosts'n Goblins", "Prix 30 €"}};
        QString text;
        for (const QStringList& r : rows)
            text += r.join(separator) + "\r\n";
        const QString path = write(dir.path(), "boards.csv", encoded(text, encoding));
        // The reader below is given the detected format, not the expected one, so detection and
        // reading are checked as one chain.
        const Detected d = detect(path);
        QVERIFY2(d.ok, qPrintable(d.error));
        QCOMPARE(int(d.format.encoding), expectedEncoding);
        QCOMPARE(QString(QChar(d.format.separator)), separator);
        // UTF-8 with and without the mark expect the same encoding, so this flag is the one thing
        // that separates those two cases.
        QCOMPARE(d.byteOrderMark, encoding.contains("bom"));
        CsvReader reader(path, d.format);
        const QList<QStringList> read = readAll(reader);
        // Checked before the rows are compared, so that a reader that stopped early reports its
        // own error and not just a shorter list.
        QVERIFY2(reader.error().isEmpty(), qPrintable(reader.error()));
        QCOMPARE(read, (QList<QStringList>{rows[0], rows[1], rows[2]}));
    }

    // Breaks inside quotes belong to the cell and come back as they were written, \n as \n and
    // \r\n as \r\n. A doubled quote becomes one, and an empty cell reads the same with or without
    // quotes. The input mixes both line endings and its last row has no line break at all.
    void quotesHoldSeparatorsQuotesAndLineBreaks()
    {
        const QByteArray csv = "Game,Notes,Tag\r\n"
                               "\"Bad Dudes\nvs. Dragon Ninja\",\"He said \"\"no\"\", twice\",A-1\r\n"
                               "\r\n"
                               "Pac-Man,,\"\"\n"
                               "\"Out\r\nRun\",\"a,b;c\",\"last\"";
        QBuffer buffer;
        buffer.setData(csv);
        buffer.open(QIODevice::ReadOnly);
        CsvReader reader(&buffer, "memory", TextFormat{TextEncoding::Utf8, u','});
        QList<qint64> lines;
        const QList<QStringList> rows = readAll(reader, &lines);
        QVERIFY2(reader.error().isEmpty(), qPrintable(reader.error()));
        QCOMPARE(rows, (QList<QStringList>{{"Game", "Notes", "Tag"},
                                           {"Bad Dudes\nvs. Dragon Ninja", "He said \"no\", twice", "A-1"},
                                           {"Pac-Man", "", ""},
                                           {"Out\r\nRun", "a,b;c", "last"}}));
        // The line each row begins on; the empty line is passed over.
        QCOMPARE(lines, (QList<qint64>{1, 2, 5, 6}));
    }

    // The leading apostrophe goes only when one of the guarded characters follows: = + - @, tab,
    // carriage return or NUL. Before a letter, as in 'tis, or with nothing behind it, it is part
    // of the text and stays.
    void theExportsGuardIsTakenOff_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("value");
        QTest::newRow("formula") << "'=SUM(A1)"
                                 << "=SUM(A1)";
        QTest::newRow("plus") << "'+33 1"
                              << "+33 1";
        QTest::newRow("minus") << "'-5"
                               << "-5";
        QTest::newRow("at") << "'@home"
                            << "@home";
        QTest::newRow("tab") << "'\tx"
                             << "\tx";
        QTest::newRow("a plain quote stays") << "'tis"
                                             << "'tis";
        QTest::newRow("a lone quote stays") << "'"
                                            << "'";
        QTest::newRow("carriage return") << "'\rx"
                                         << "\rx";
        // The NUL is added as a QChar because a QString made from a plain C string ends at the
        // first zero byte, which would cut the cell down to the apostrophe.
        QTest::newRow("nul") << QString("'") + QChar(0) + "x" << QChar(0) + QString("x");
    }
    // The second check also sends the values that begin with an apostrophe of their own through
    // guarded and back, so the guard may not eat a character that belonged to the user.
    void theExportsGuardIsTakenOff()
    {
        QFETCH(QString, cell);
        QFETCH(QString, value);
        QCOMPARE(SpreadsheetCell::unguarded(cell), value);
        // What the export writes reads back as it was.
        QCOMPARE(SpreadsheetCell::unguarded(SpreadsheetCell::guarded(value)), value);
    }

    void headingsMapByName()
    {
        // VESK's own export maps every field it has.
        Mapping own = automaticMapping(CsvExport::header());
        // A Mapping is indexed by field and holds the zero-based column the field is read from, or
        // -1 for a field without a column.
        QCOMPARE(own[Id], 0);
        QCOMPARE(own[Maker], 1);
        QCOMPARE(own[Game], 2);
        QCOMPARE(own[Tag], 5);
        QCOMPARE(own[Faults], 9);
        QCOMPARE(own[FaultsOnArrival], 10);
        QCOMPARE(own[Signature], 15);
        QCOMPARE(own[Comment], -1);

        // Mixes upper case, English synonyms, French words with accents and a trailing blank; each
        // must still find its field. "Price" matches no field, so column 6 stays free and Type
        // stays at -1.
        const QStringList other{"TITLE", "Manufacturer", "Étiquette", "Emplacement ",
                                "Notes", "État",         "Price"};
        const Mapping m = automaticMapping(other);
        QCOMPARE(m[Game], 0);
        QCOMPARE(m[Maker], 1);
        QCOMPARE(m[Tag], 2);
        QCOMPARE(m[Location], 3);
        QCOMPARE(m[Comment], 4);
        QCOMPARE(m[State], 5);
        QCOMPARE(m[Type], -1);
        // Normalizing lowers the case, drops accents, and turns the slash with its blanks into a
        // single space. Headings are compared in this form, so spelling variants of that sort
        // count as the same heading.
        QCOMPARE(normalizedHeading("  Fabricant / Éditeur "), QString("fabricant editeur"));

        // A mapping changed by hand is remembered for the next file with those headings.
        QTemporaryDir dir;
        const QString path = rememberedPath(dir.filePath("VESK.db"));
        // Starts from the automatic mapping so that just two fields differ: one taken away and one
        // given a column no name would have matched.
        Mapping changed = m;
        changed[Comment] = -1;
        changed[Type] = 6; // "Price" taken as the type, as a user might
        QVERIFY(saveRemembered(path, other, changed));
        const Mapping again = automaticMapping(other, loadRemembered(path));
        QCOMPARE(again[Type], 6);
        QCOMPARE(again[Game], 0);
        QCOMPARE(again[Comment], -1); // left out by hand, and so it stays
        // Choices are remembered by heading and not by column number. "Price" was column 6 when it
        // was saved, and here, in lower case, it is column 0 and still becomes the type.
        const Mapping elsewhere = automaticMapping({"price", "Game"}, loadRemembered(path));
        QCOMPARE(elsewhere[Type], 0);
        QCOMPARE(elsewhere[Game], 1);

        // A wide file with long headings leaves a file that is read again, still
        // holding what was mapped before; a heading of any length is not kept.
        QStringList wide;
        // Each heading has 151 to 153 characters, 150 of them three bytes long in UTF-8. A
        // thousand of them come to about 450,000 bytes, well over the 262,144 allowed below, so
        // saving has to leave some out.
        for (int i = 0; i < 1000; ++i)
            wide << QString::number(i) + QString(150, QChar(0x6F22));
        wide << QString(100000, u'x');
        Mapping wideMapping;
        // Column 0 is a real column, so "not mapped" has to be written as -1 in each field before
        // single fields are set.
        wideMapping.fill(-1);
        wideMapping[Tag] = 0;
        // Points at the heading of 100,000 characters, the last one at index 1000. It is mapped
        // and still must not be kept, because of its length.
        wideMapping[Comment] = 1000;
        QVERIFY(saveRemembered(path, wide, wideMapping));
        QVERIFY(QFileInfo(path).size() <= 256 * 1024);
        const Remembered kept = loadRemembered(path);
        // Remembered runs the other way round from Mapping: from a normalized heading to its
        // field. The default of -2 is neither a field nor -1, so a heading that is absent can't
        // pass for one left out by hand.
        QCOMPARE(kept.value("price", -2), int(Type));
        QCOMPARE(kept.value(normalizedHeading(wide[0]), -2), int(Tag));
        QVERIFY(!kept.contains(wide.last()));
    }

    // An invalid QDate as the expected value means that the text must be refused. The order
    // matters only for the numeric forms that don't start with the year, so the ISO rows pass with
    // either one.
    void datesInEveryCommonForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("order");
        QTest::addColumn<QDate>("date");
        const int dmy = int(DateOrder::DayFirst), mdy = int(DateOrder::MonthFirst);
        QTest::newRow("VESK's own") << "07/03/2012" << dmy << QDate(2012, 3, 7);
        QTest::newRow("ISO") << "2012-03-07" << mdy << QDate(2012, 3, 7);
        QTest::newRow("ISO with time") << "2012-03-07T10:00:00" << dmy << QDate(2012, 3, 7);
        QTest::newRow("m/d/y") << "3/7/2012" << mdy << QDate(2012, 3, 7);
        QTest::newRow("d.m.yy") << "07.03.12" << dmy << QDate(2012, 3, 7);
        // Two-digit years land in different centuries: 12 above becomes 2012, while 94 becomes
        // 1994.
        QTest::newRow("two-digit year of the last century") << "7/3/94" << dmy << QDate(1994, 3, 7);
        // Refused, not rolled over: the 31st of February must not turn into a day in March.
        QTest::newRow("no such day") << "31/02/2012" << dmy << QDate();
        QTest::newRow("month 13") << "13/13/2012" << dmy << QDate();
        QTest::newRow("words") << "March 7, 2012" << dmy << QDate();
        QTest::newRow("mixed separators") << "07/03-2012" << dmy << QDate();
    }
    void datesInEveryCommonForm()
    {
        QFETCH(QString, text);
        QFETCH(int, order);
        QFETCH(QDate, date);
        QCOMPARE(readDate(text, DateOrder(order)), date);
    }

    // Evidence gathers over all the dates seen. Both 03/07 and 01/01 can be read either way and an
    // ISO date says nothing about the order, so the three together stay ambiguous.
    void aFileTellsItsDateOrderOrIsAmbiguous()
    {
        DateEvidence ambiguous;
        for (const char* t : {"03/07/2012", "2012-01-01", "01/01/2012"})
            ambiguous.see(QString(t));
        QVERIFY(ambiguous.ambiguous());
        // The argument is the fallback: it is returned while the evidence is ambiguous, and
        // ignored once a date such as 25/12 has settled the matter.
        QCOMPARE(ambiguous.order(DateOrder::MonthFirst), DateOrder::MonthFirst);
        // Copied so that one telling date is added to the ambiguous ones; a single 25 in first
        // place is enough to outweigh them.
        DateEvidence dayFirst = ambiguous;
        dayFirst.see(QStringLiteral("25/12/2012"));
        QVERIFY(!dayFirst.ambiguous());
        QCOMPARE(dayFirst.order(DateOrder::MonthFirst), DateOrder::DayFirst);
        DateEvidence monthFirst;
        monthFirst.see(QStringLiteral("12/25/2012"));
        QCOMPARE(monthFirst.order(DateOrder::DayFirst), DateOrder::MonthFirst);
    }

    void thePreviewSaysWhatEachRowDoes()
    {
        TestDatabase db;
        // Leaves two makers, two games and one board before the file is read. The counts further
        // down start from these.
        Fixture::game(Fixture::maker("Capcom"), "1942");
        const qint64 existing =
            Fixture::board(Fixture::game(Fixture::maker("Sega"), "Out Run"), 1, 1, "OR-1");
        const QByteArray csv = "ID,Maker,Game,Type,State,Last test,Current faults,Notes\n"
                               ","
                               "Capcom,1942,Original,Untested,07/03/2012,Sound; Graphics,\n"
                               ","
                               "Capcom,,Original,Untested,,,\n"
                               ","
                               "Capcom,Commando,Original,Untested,31/02/2012,,\n"
                               ","
                               "Capcom,Commando,Prototype,Untested,,,\n"
                               ","
                               "Capcom,Commando,Original,Sleeping,,,\n"
                               ","
                               "Capcom,1942,Original,Untested,07/03/2012,Sound; Graphics,\n"
                               ","
                               "Konami,Gradius,Original,Untested,,Sound; Smoke,first\n" +
                               QByteArray::number(existing) + ",Sega,Out Run,Original,Dead,,,\n" +
                               QByteArray::number(existing) +
                               ",Sega,Out Run,Original,Dead,,,again\n"
                               "999,Sega,Out Run,Original,Dead,,,\n";
        const QString path = write(db.home(), "boards.csv", csv);
        Options options;
        options.updateSameId = true;
        const Preview p = preview(csvSource(path), options);
        QVERIFY2(p.ok, qPrintable(p.error));
        QStringList texts;
        for (const RowVerdict& v : p.rows)
            texts << QString::number(v.line) + ": " + verdictText(v);
        // A row that can't be used is skipped with its reason, while an unknown fault or an
        // unknown ID costs only a warning and the board is still added. Two rows alike, or two
        // updates of one board, count once: the first wins and the later one names its line.
        QCOMPARE(texts, (QStringList{
                            "2: New board",
                            "3: Skipped: no game",
                            "4: Skipped: the date \"31/02/2012\" can't be read",
                            "5: Skipped: the type \"Prototype\" does not exist",
                            "6: Skipped: the state \"Sleeping\" does not exist",
                            "7: Skipped: the same as line 2",
                            "8: New board; the fault category \"Smoke\" does not exist: left out",
                            QString("9: Update of board %1").arg(existing),
                            QString("10: Skipped: board %1 is updated by line 9 already").arg(existing),
                            "11: New board; no board 999 to update: added as new",
                        }));
        QCOMPARE(p.totals.rows, 10);
        QCOMPARE(p.totals.added, 3);
        QCOMPARE(p.totals.updated, 1);
        QCOMPARE(p.totals.skipped, 6);
        QCOMPARE(p.totals.created[KindMaker], 1); // Konami
        // Commando is also missing from the catalogue, but it stands only in skipped rows, and
        // those create nothing.
        QCOMPARE(p.totals.created[KindGame], 1);  // Gradius
        QCOMPARE(p.totals.warnings, 2);
        // The preview wrote nothing.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 1);
        QCOMPARE(sqlValue("select count(*) from MAKER").toInt(), 2);

        // The import does what the preview said.
        const Result r = importFile(csvSource(path), options, db.databasePath());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, p.totals.added);
        QCOMPARE(r.totals.updated, p.totals.updated);
        QCOMPARE(r.totals.skipped, p.totals.skipped);
        // The board from the fixture plus the three added ones; the update changes a board in
        // place.
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 4);
        QCOMPARE(
            sqlValue("select LABEL from PCB_STATE where ID = (select PCB_STATE_ID from PCB where ID = ?)",
                     {existing})
                .toString(),
            QString("Dead"));
        QCOMPARE(sqlRows("select COMMENTARY, ACTION_TYPE, PARENT_ID from PCB_ACTION order by ID"),
                 (QStringList{"first|0|0"}));
        const QString faults =
            sqlValue("select PCB_FAULT_OPTION from PCB where LAST_TEST_DATE = '2012-03-07'").toString();
        QStringList set;
        // The board keeps its faults packed in one value, so each known fault is tested against it
        // by ID. Sorting by label gives Graphics before Sound, whatever the order in the file.
        QSqlQuery q("select ID, LABEL from PCB_FAULT order by LABEL");
        while (q.next())
            if (IsFaultSet(q.value(0).toInt(), faults))
                set << q.value(1).toString();
        QCOMPARE(set, (QStringList{"Graphics", "Sound"}));
    }

    void namesMergeAndNothingIsDoubled()
    {
        TestDatabase db;
        const qint64 capcom = Fixture::maker("Capcom");
        // The game is tied to Capcom, which lets the last row of the file, "1942" with no maker,
        // show that it finds this game and makes no new one.
        const qint64 g1942 = Fixture::game(capcom, "1942");
        const qint64 shelf = Fixture::location("Shelf");
        const QByteArray csv = "Maker;Game;Location;Origin;Pinout;Type;State\n"
                               "Capcom;1942;Shelf;Fair;JAMMA;Original;Untested\n"
                               "capcom;1942;Shelf 2;Fair;JAMMA;Bootleg;Dead\n"
                               "Capcom;Commando;Shelf;Fair;JAMMA;Conversion;Dead\n"
                               ";Vulgus;Shelf;;;;\n"
                               ";1942;;;;;\n";
        const QString path = write(db.home(), "boards.csv", csv);
        const QStringList makersBefore = sqlRows("select ID, MAKER_NAME from MAKER order by ID");
        const Result r = importCsv(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 5);
        // "capcom" is not "Capcom": letter case counts, as in the Manufacturers list.
        QCOMPARE(sqlRows("select MAKER_NAME from MAKER order by ID"), (QStringList{"Capcom", "capcom"}));
        // ifnull turns a missing maker into 0, so Vulgus shows as 0. The 1942 of "capcom" is a
        // game of its own, because a game is known by its maker and name together.
        QCOMPARE(sqlRows("select ifnull(MAKER_ID, 0), GAME_NAME from GAME order by ID"),
                 (QStringList{QString("%1|1942").arg(capcom), "2|1942", QString("%1|Commando").arg(capcom),
                              "0|Vulgus"}));
        QCOMPARE(sqlRows("select LABEL from LOCATION order by ID"), (QStringList{"Shelf", "Shelf 2"}));
        QCOMPARE(sqlRows("select NAME, ORIGIN from ORIGIN"), (QStringList{"Fair|Fair"}));
        QCOMPARE(sqlRows("select LABEL from PINOUT"), (QStringList{"JAMMA"}));
        // Existing rows stay as they were; a game without maker is the one of that name.
        QCOMPARE(sqlRows("select ID, MAKER_NAME from MAKER order by ID").first(), makersBefore.first());
        // Row by row: the known 1942 on the known shelf, the new 1942 of "capcom" on Shelf 2,
        // Commando as game 3, Vulgus as game 4, and the 1942 without maker falling back to the
        // first one, with 0 for no location.
        QCOMPARE(sqlRows("select GAME_ID, LOCATION_ID from PCB order by ID"),
                 (QStringList{QString("%1|%2").arg(g1942).arg(shelf), "2|2", QString("3|%1").arg(shelf),
                              QString("4|%1").arg(shelf), QString("%1|0").arg(g1942)}));

        // Importing again adds the boards again, and no name twice.
        const Result again = importCsv(path);
        QVERIFY(again.ok);
        // Rows are compared with each other inside a file, not with the boards already stored, so
        // a second run adds all five again and only the names are reused.
        QCOMPARE(again.totals.added, 5);
        QCOMPARE(again.totals.created, (std::array<qint64, KindCount>{}));
        QCOMPARE(sqlValue("select count(*) from MAKER").toInt(), 2);
        QCOMPARE(sqlValue("select count(*) from GAME").toInt(), 4);
        QCOMPARE(sqlValue("select count(*) from PCB").toInt(), 10);

        // With the options off, missing names skip the row instead of being created.
        Options off;
        off.createMakers = off.createGames = off.createLocations = off.createOrigins = off.createPinouts =
            false;
        // Each row lacks one thing first: the location, the maker, then the game. Gradius is
        // missing as well, but the maker is reported in its place, since a row gives a single
        // reason.
        const QString other =
            write(db.home(), "other.csv",
                  "Maker,Game,Location\nCapcom,1942,Attic\nKonami,Gradius,\nCapcom,Gun.Smoke,\n");
        const Preview p = preview(csvSource(other), off);
        QStringList reasons;
        for (const RowVerdict& v : p.rows)
            reasons << v.reason;
        QCOMPARE(reasons,
                 (QStringList{"the location \"Attic\" does not exist", "the maker \"Konami\" does not exist",
                              "the game \"Gun.Smoke\" does not exist"}));
    }

    // A name longer than the catalogue's longest skips its row, whichever it is.
    void overlongNamesSkipTheRow()
    {
        TestDatabase db;
        // One character over the limit of 4096. The first row carries a tag of exactly 4096, which
        // must still be accepted, so both sides of the limit are covered.
        const QByteArray longName(4097, 'n');
        const QByteArray csv = "Maker,Game,Type,State,Location,Origin,Pinout,Tag\n"
                               "Capcom,1942,Original,Untested,Shelf,Fair,JAMMA," +
                               QByteArray(4096, 't') + "\n" + longName +
                               ",1942,,,,,,\n"
                               "Capcom," +
                               longName +
                               ",,,,,,\n"
                               "Capcom,1942,,,,," +
                               longName +
                               ",\n"
                               "Capcom,1942,,,,,," +
                               longName + "\n";
        const QString path = write(db.home(), "boards.csv", csv);
        const Preview p = preview(csvSource(path), {});
        QVERIFY2(p.ok, qPrintable(p.error));
        QStringList texts;
        for (const RowVerdict& v : p.rows)
            texts << verdictText(v);
        // The message shows the limit formatted for the user's locale, with a group separator
        // where there is one, so the expected text is built the same way.
        const QString limit = QLocale().toString(4096);
        QCOMPARE(texts, (QStringList{"New board", "Skipped: Maker longer than " + limit + " characters",
                                     "Skipped: Game longer than " + limit + " characters",
                                     "Skipped: Pinout longer than " + limit + " characters",
                                     "Skipped: Tag longer than " + limit + " characters"}));
        const Result r = importCsv(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.totals.added, 1);
        // Six is the length of "Capcom": the maker of the skipped row was not stored, not even cut
        // short.
        QCOMPARE(sqlValue("select max(length(MAKER_NAME)) from MAKER").toInt(), 6);
    }

    // Lists that can't be read stop the import: going on with none would make every
    // maker and game again.
    void unreadableNamesStopThePreview_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("makers") << "MAKER";
        QTest::newRow("games") << "GAME";
    }
    void unreadableNamesStopThePreview()
    {
        QFETCH(QString, table);
        TestDatabase db;
        // Both names exist before a table is taken away, so this file would create neither of them
        // if the lists could be read.
        Fixture::game(Fixture::maker("Capcom"), "1942");
        const QString path = write(db.home(), "boards.csv", "Maker,Game\nCapcom,1942\n");
        QSqlQuery q;
        // Renaming makes the query for that list fail while the rest of the database stays
        // readable. With GAME gone, the makers still load and the failure has to come from the
        // games.
        QVERIFY(q.exec(QString("alter table %1 rename to %1_GONE").arg(table)));
        const Preview p = previewFile(csvSource(path), {}, db.databasePath());
        QVERIFY(!p.ok);
        QVERIFY2(p.error.contains(table), qPrintable(p.error));
    }

    // The quick preview reads on the window's thread through a connection of its
    // own: what fails there is about that file, never the collection's damage.
    void thePreviewsFailureIsNoProblemOfTheCollection()
    {
        TestDatabase db;
        const QString path = write(db.home(), "boards.csv", "Maker,Game\nCapcom,1942\n");
        // 8192 bytes of x do not begin with SQLite's file header, so the file is there but can't
        // be read as a database.
        const QString broken = write(db.home(), "broken.db", QByteArray(8192, 'x'));
        SessionGuard::guard(QSqlDatabase::database()); // this thread is the session's, as in the program
        // The spy is set up before the preview runs, because it records only signals sent after it
        // was made.
        QSignalSpy spy(&SessionGuard::instance(), &SessionGuard::problem);
        const Preview p = previewFile(csvSource(path), {}, broken);
        QVERIFY(!p.ok);
        QVERIFY(!p.error.isEmpty());
        // Lets anything queued on the event loop arrive first. Without it a late report would be
        // missed and the count of 0 would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBoardImport)
#include "test_board_import.moc"
