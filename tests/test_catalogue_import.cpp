// Reading catalogue files and importing them: the choices, merging with what is
// there, the ROM catalogue, and the refusals that leave everything as it was.
#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/CatalogueReader.h"
#include "catalogue/core/Importer.h"
#include "db/Bootstrap.h"
#include "support/CatalogueFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace CatalogueFixtures;

namespace {

// A fresh database with the two paths an import writes to. The order of the members matters:
// TestDatabase has to exist before the paths are asked for, and members are initialised in the
// order of their declaration.
struct Fixture
{
    TestDatabase db;
    QString databasePath = QSqlDatabase::database().databaseName();
    QString cataloguePath = Catalogue::filePath();

    // Imports as the program does, in two steps: the survey tells whether the file has inputs, and
    // importFile needs this to decide whether the coin choice applies. The survey's own failure is
    // not checked here; importFile then reports it. A `progress` that returns false cancels.
    Catalogue::ImportResult import(const QString& file, Catalogue::ImportOptions options = {},
                                   const Catalogue::Progress& progress = {})
    {
        const Catalogue::Survey s = Catalogue::survey(file);
        return Catalogue::importFile(file, options, s.read.hasInputs, databasePath, cataloguePath, progress);
    }
};

// Starts an import of `file` in a process of its own and kills it while it writes.
void killImportMidway(const Fixture& f, const QString& file)
{
    // A separate process is needed because SIGKILL gives it no chance to tidy up, which a
    // cancelled import within the test would do.
    QProcess importer;
    importer.start(VESK_IMPORTER, {file, f.databasePath, f.cataloguePath, "1000"});
    QVERIFY(importer.waitForStarted());
    QByteArray said;
    // Waits until the importer says that it is reading, so that the kill does not hit a process
    // that has yet to start its work. Output can arrive in pieces, hence the collecting; ten
    // seconds of silence end the wait.
    while (!said.contains("reading") && importer.waitForReadyRead(10000))
        said += importer.readAllStandardOutput();
    QVERIFY2(said.contains("reading"), said.constData());
    ::kill(pid_t(importer.processId()), SIGKILL);
    // A signal is delivered without waiting for its effect. The process must be gone, and its file
    // locks with it, before the caller looks at the files.
    QVERIFY(importer.waitForFinished());
}

// As two makers may have a game of the same name, the maker is the second sort key and keeps the
// order fixed.
QStringList games()
{
    return sqlRows("select coalesce(MAKER_NAME, '<none>'), GAME_NAME from GAME left join MAKER on MAKER.ID = "
                   "GAME.MAKER_ID order by GAME_NAME, MAKER_NAME");
}

// A text of these UTF-16 code units, valid or not.
QString units(std::initializer_list<char16_t> codeUnits)
{
    // Copies the units as they are. A conversion from UTF-8 could not produce half of a surrogate
    // pair alone.
    return QString(reinterpret_cast<const QChar*>(codeUnits.begin()), qsizetype(codeUnits.size()));
}

// The highest resident memory of this process so far, from the kernel's status file, or -1 if it
// can't be read. From "VmHWM:   5120 kB" the name is cut off, the blanks are trimmed and the first
// word, 5120, is taken.
qint64 peakKiB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The resident memory at this moment, read in the same way as the peak; -1 if it is not available.
qint64 residentKiB()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Growth of the peak resident set while `work` runs.
qint64 peakGrowthKiB(const std::function<void()>& work)
{
    // Writing 5 resets the kernel's peak to the present size. If that is not possible, an earlier
    // and higher peak stays, which can make the growth look larger but not smaller.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    // QFile buffers what is written, so the reset reaches the kernel no later than here; it has to
    // happen before `work` runs.
    clear.close();
    const qint64 before = residentKiB();
    work();
    // For example, 40960 KiB before and a peak of 49152 give a growth of 8192 KiB, which is 8 MiB,
    // even if the memory was released again in the meantime.
    return peakKiB() - before;
}

// A tiny file whose text would be enormous: each of the nine levels names the one below it ten
// times, so &lol9; stands for 10^9 copies of lol0.
QByteArray billionLaughs()
{
    QByteArray dtd =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE mame [\n<!ENTITY lol0 \"lollollollollollollollollol\">\n";
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            dtd += "&lol" + QByteArray::number(i - 1) + ";";
        dtd += "\">\n";
    }
    return dtd + "]>\n<mame><machine name=\"x\"><description>&lol9;</description></machine></mame>\n";
}

// The same effect without nesting: 50000 references to an entity of 50000 characters make 2.5 *
// 10^9 characters from a file of about 250 KB. A limit on the depth of entities alone would not
// stop it.
QByteArray quadraticBlowup()
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE mame [<!ENTITY a \"" + QByteArray(50000, 'a') +
                       "\">]>\n<mame><machine name=\"x\"><description>";
    for (int i = 0; i < 50000; ++i)
        bytes += "&a;";
    return bytes + "</description></machine></mame>\n";
}

// Well-formed XML with a single text of the given size, so its length is the one reason to refuse
// it.
QByteArray hugeText(int megabytes)
{
    return "<?xml version=\"1.0\"?>\n<mame><machine name=\"x\"><description>" +
           QByteArray(megabytes * 1024 * 1024, 'a') + "</description></machine></mame>\n";
}

// Opens 100000 elements and closes none. The reader has to stop at the depth: if it read on to the
// end, it would report a file cut short instead.
QByteArray deepNesting()
{
    QByteArray bytes = "<mame><machine name=\"x\"><description>Deep</description>";
    for (int i = 0; i < 100000; ++i)
        bytes += "<a>";
    return bytes;
}

// A list large enough to be interrupted. Each machine takes coins and has its own description, so
// each counts as a game under the default choices. Machine 12, for example, is k12 by "Maker 2",
// with one ROM of CRC 1000000c and one without a dump.
QByteArray manyMachines(int count)
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<mame build=\"test\">\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        bytes += "<machine name=\"k" + n + "\"><description>Killed Game " + n +
                 "</description><year>1985</year><manufacturer>Maker " + QByteArray::number(i % 10) +
                 "</manufacturer><rom name=\"k" + n + ".1\" size=\"4096\" crc=\"" +
                 QByteArray::number(0x10000000 + i, 16) + "\"/><rom name=\"k" + n +
                 ".2\" size=\"4096\" status=\"nodump\"/><input players=\"1\" coins=\"1\"/></machine>\n";
    }
    return bytes + "</mame>\n";
}

} // namespace

class TestCatalogueImport : public QObject
{
    Q_OBJECT
private slots:
    // Both ways to write a DAT file, with game or with machine elements, must give the same
    // counts. The games are counted before the choices apply: five in the machine list, although
    // one of them takes no coins.
    void readsBothKindsOfFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("machines");
        QTest::addColumn<int>("gamesFound");
        QTest::addColumn<bool>("hasInputs");
        QTest::newRow("mame -listxml") << mameList() << "MAME machine list (-listxml)" << 8 << 5 << true;
        QTest::newRow("dat with game") << datFile(false) << "DAT file" << 3 << 2 << false;
        QTest::newRow("dat with machine") << datFile(true) << "DAT file" << 3 << 2 << false;
    }
    void readsBothKindsOfFile()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = write(dir.path(), "list.xml", bytes);
        const Catalogue::Survey s = Catalogue::survey(path);
        QFETCH(QString, kind);
        QFETCH(int, machines);
        QFETCH(int, gamesFound);
        QFETCH(bool, hasInputs);
        QVERIFY2(s.read.ok, qPrintable(s.read.error));
        QCOMPARE(Catalogue::formatName(s.read.format), kind);
        QCOMPARE(s.read.machines, qint64(machines));
        QCOMPARE(s.games, qint64(gamesFound));
        QCOMPARE(s.read.hasInputs, hasInputs);
    }

    void choicesSelectTheGames_data()
    {
        QTest::addColumn<bool>("coinOnly");
        QTest::addColumn<bool>("leaveOutClones");
        QTest::addColumn<QStringList>("expected");
        // Listed as games() sorts them, by game name. The flipper table takes no coins and Pac-Man
        // is a clone, so each of the two choices removes exactly one of the five.
        const QString puck = "Namco|Puck Man (Japan set 1)", pac = "Namco (Midway license)|Pac-Man (Midway)",
                      galaxian = "Namco|Galaxian (Namco set 1) & more", flipper = "Namco|Flipper Table",
                      mystery = "<none>|Mystery Board";
        QTest::newRow("coins, clones") << true << false << QStringList{galaxian, mystery, pac, puck};
        QTest::newRow("coins, no clones") << true << true << QStringList{galaxian, mystery, puck};
        QTest::newRow("all, clones") << false << false << QStringList{flipper, galaxian, mystery, pac, puck};
        QTest::newRow("all, no clones") << false << true << QStringList{flipper, galaxian, mystery, puck};
    }
    void choicesSelectTheGames()
    {
        QFETCH(bool, coinOnly);
        QFETCH(bool, leaveOutClones);
        QFETCH(QStringList, expected);
        Fixture f;
        const QStringList before = games();
        const QString path = write(f.db.home(), "machines.xml", mameList());
        // The options are filled by position and both are bool: in the wrong order they would
        // still compile.
        const Catalogue::ImportResult r = f.import(path, {coinOnly, leaveOutClones});
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(games(), expected + before);
        // Devices, BIOS sets and machines that cannot run are never games, whatever the choices.
        QCOMPARE(sqlValue("select count(*) from MAKER where MAKER_NAME in ('SNK', 'Zilog')").toInt(), 0);
        // Counts what the file holds, not what was imported, so it stays 8 under each combination
        // of choices.
        QCOMPARE(r.machinesRead, qint64(8));
    }

    void coinChoiceCountsOnlyWhereTheFileHasInputs()
    {
        Fixture f;
        const QString path = write(f.db.home(), "arcade.dat", datFile(false));
        // The coin choice is on, but this file says nothing about inputs. Applied literally it
        // would leave no game at all, so the import has to ignore it and bring in both.
        const Catalogue::ImportResult r = f.import(path, {true, false});
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(games(), (QStringList{"Capcom|1942 (Revision A)", "Capcom|1942 (Revision B)"}));
    }

    void mergesWithoutDamage()
    {
        Fixture f;
        // Three special cases: two makers that differ in letter case alone, a maker without a
        // name, and a game without a maker.
        QVERIFY(
            sqlExec("insert into MAKER (ID, MAKER_NAME) values (101, 'Namco'), (102, 'namco'), (103, NULL)"));
        QVERIFY(
            sqlExec("insert into GAME (ID, MAKER_ID, GAME_NAME) values (201, 101, 'Puck Man (Japan set 1)'), "
                    "(202, 102, 'Galaxian (Namco set 1) & more'), (203, NULL, 'Mystery Board')"));
        // The rows above in one list, makers first and then games. Comparing it before and after
        // shows that the import changed neither an ID nor a name nor the maker of a game.
        const QString existing =
            "select ID, MAKER_NAME from MAKER where ID between 101 and 103 union all select "
            "ID, MAKER_ID || '/' || GAME_NAME from GAME where ID between 201 and 203 order by 1";
        const QStringList before = sqlRows(existing);
        const int makers = sqlValue("select count(*) from MAKER").toInt();
        const int gameCount = sqlValue("select count(*) from GAME").toInt();
        const QString path = write(f.db.home(), "machines.xml", mameList());

        Catalogue::ImportResult r = f.import(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(sqlRows(existing), before);
        // "Namco" is there; the one in different letter case is another maker.
        QCOMPARE(r.makersAdded, 1);
        QCOMPARE(r.makersKnown, 1);
        // Puck Man is there under "Namco" and Mystery Board without a maker, so both are known.
        // Pac-Man is new. So is Galaxian: the one present belongs to "namco", and a game is known
        // by its maker and its name together.
        QCOMPARE(r.gamesAdded, 2);
        QCOMPARE(r.gamesKnown, 2);
        QCOMPARE(sqlValue("select count(*) from MAKER").toInt(), makers + 1);
        QCOMPARE(sqlValue("select count(*) from GAME").toInt(), gameCount + 2);
        QCOMPARE(
            sqlRows("select MAKER_ID from GAME where GAME_NAME = 'Galaxian (Namco set 1) & more' order by 1"),
            (QStringList{"101", "102"}));

        // A second import of the same file must add nothing. The two makers and four games it
        // brings are now all known.
        r = f.import(path);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.makersAdded, 0);
        QCOMPARE(r.makersKnown, 2);
        QCOMPARE(r.gamesAdded, 0);
        QCOMPARE(r.gamesKnown, 4);
        QCOMPARE(sqlValue("select count(*) from MAKER").toInt(), makers + 1);
        QCOMPARE(sqlValue("select count(*) from GAME").toInt(), gameCount + 2);
        QCOMPARE(sqlRows(existing), before);
    }

    void romCatalogueHoldsMachinesAndRoms()
    {
        Fixture f;
        QCOMPARE(f.cataloguePath, f.db.dataDir() + "/catalogue.db");
        const QString mame = write(f.db.home(), "machines.xml", mameList());
        const QString dat = write(f.db.home(), "arcade.dat", datFile(true));
        // The machine list goes in twice with the DAT file in between. This shows that a file
        // replaces its own machines and leaves those of the other source alone.
        QVERIFY(f.import(mame).ok);
        QVERIFY(f.import(dat).ok);
        QVERIFY(f.import(mame).ok);

        // SQLite keeps the text of each create statement, so this compares the schema literally:
        // even a change of wording or spacing in it fails here.
        QCOMPARE(
            rowsOf(f.cataloguePath, "select sql from sqlite_master where name in ('MACHINE', 'ROM', "
                                    "'ROM_SIZE_CRC32', 'ROM_SHA1') order by name"),
            (QStringList{"CREATE TABLE MACHINE (ID integer primary key, SOURCE text not null, NAME text not "
                         "null, DESCRIPTION text not null, MAKER text, YEAR text, CLONEOF text)",
                         "CREATE TABLE ROM (ID integer primary key, MACHINE_ID integer not null, NAME text "
                         "not null, SIZE integer, CRC32 text, SHA1 text, STATUS text not null default '')",
                         "CREATE INDEX ROM_SHA1 on ROM(SHA1)",
                         "CREATE INDEX ROM_SIZE_CRC32 on ROM(SIZE, CRC32)"}));
        QCOMPARE(rowsOf(f.cataloguePath,
                        "select NAME, DESCRIPTION, MAKER, YEAR, CLONEOF from MACHINE where "
                        "SOURCE = ? order by NAME",
                        {Catalogue::sourceName(mame)}),
                 (QStringList{"galaxian|Galaxian (Namco set 1) & more|Namco|1979|<null>",
                              "mystery|Mystery Board|<null>|<null>|<null>",
                              "pacman|Pac-Man (Midway)|Namco (Midway license)|1980|puckman",
                              "puckman|Puck Man (Japan set 1)|Namco|1980|<null>"}));
        // CRC32 is held in upper case with eight digits, SHA1 in lower case. A ROM without a dump
        // is kept, with NULL for both sums and its status.
        QCOMPARE(
            rowsOf(f.cataloguePath,
                   "select MACHINE.NAME, ROM.NAME, SIZE, CRC32, SHA1, STATUS from ROM join "
                   "MACHINE on MACHINE.ID = MACHINE_ID where SOURCE = ? order by ROM.NAME",
                   {Catalogue::sourceName(mame)}),
            (QStringList{"galaxian|galmidw.u|2048|745E2D61|e65f74e73b2edb3545a8d4f01ae5ba8b1ab9eb1f|",
                         "mystery|mystery.bin|1024|00001234|<null>|",
                         "pacman|pacman.6e|4096|C1E6AB10|e87e059c5be45753f7e9f33dff851f16d6751181|",
                         "puckman|pm1-1.7f|32|2FC650BD|8d0268dee78e47c712202b0ec4f1f51109b1f2a5|baddump",
                         "puckman|pm1-4.4a|256|<null>|<null>|nodump",
                         "puckman|pm1_prg1.6e|2048|F36E88AB|813cecf44bf5464b1aed64b36f5047e4c79ba176|"}));
        // Importing a file again replaced what it gave; the other file's machines stay.
        QCOMPARE(rowsOf(f.cataloguePath, "select SOURCE, count(*) from MACHINE group by SOURCE order by 1"),
                 (QStringList{Catalogue::sourceName(dat) + "|2", Catalogue::sourceName(mame) + "|4"}));
        // Six ROMs of the machine list and two of the DAT file. Had the second import of the list
        // added instead of replaced, there would be 14.
        QCOMPARE(rowsOf(f.cataloguePath, "select count(*) from ROM"), QStringList{"8"});
        // The tables declare no foreign key, so the database itself would not object to ROMs left
        // behind when their machine is replaced.
        QCOMPARE(rowsOf(f.cataloguePath, "select count(*) from ROM where MACHINE_ID not in (select ID from "
                                         "MACHINE)"),
                 QStringList{"0"});
        QVERIFY(!QFile::exists(f.cataloguePath + ".new"));
        // VESK.db itself keeps its eleven tables.
        QCOMPARE(sqlValue("select count(*) from sqlite_master where name in ('MACHINE', 'ROM')").toInt(), 0);
    }

    // Every text reaches the catalogue as SQLite stores a text given to it as UTF-16, as
    // every other text of the program is stored, byte for byte: one that is no valid
    // UTF-16 (half of a surrogate pair alone) as well. An empty text is NULL where the
    // column may be NULL, an empty text where it may not.
    void textsAreStoredAsSqliteStoresThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QString("Pac-Man (Midway)");
        QTest::newRow("accents and signs")
            << QString::fromUtf8("Se\u00f1or D\u00e9fi \u00b7 \u201c\u03a9\u201d \u00bd");
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("Game \U0001F3AE \U0001D11E");
        QTest::newRow("a lone first half inside") << units({u'A', 0xD800, u'B', u'C'});
        QTest::newRow("a lone first half at the end") << units({u'A', u'B', 0xD83D});
        QTest::newRow("a lone second half") << units({0xDC00, u'A', u'B'});
        QTest::newRow("halves the wrong way round") << units({u'x', 0xDE00, 0xD83D, u'y'});
        QTest::newRow("empty") << QString("");
        QTest::newRow("null") << QString();
    }
    void textsAreStoredAsSqliteStoresThem()
    {
        QFETCH(QString, text);
        Fixture f;
        // The second argument is the source name, so the SOURCE column is tested with the same
        // text as the others.
        Catalogue::Writer writer(f.cataloguePath, text);
        QString error;
        QVERIFY2(writer.begin(&error), qPrintable(error));
        Catalogue::Machine m;
        m.name = m.description = m.maker = m.year = m.cloneOf = text;
        m.roms.push_back(Catalogue::Rom{text, 16, text, text, text});
        QVERIFY2(writer.add(m, &error), qPrintable(error));
        // The order is fixed: begin, add, finish, install. Until install the data lies in a file
        // of its own, and a failed finish must not be installed.
        QVERIFY2(writer.finish(&error) && writer.install(&error), qPrintable(error));

        // What SQLite stores of the text given as UTF-16 (Qt's driver gives it so).
        const QString stored =
            text.isEmpty() ? QString("text:") : sqlValue("select 'text:' || hex(?)", {text}).toString();
        // The expected values have the form "type:hex". An empty text gives "text:" and NULL gives
        // "null:", as hex() of either is empty. The empty case is written out above because Qt
        // binds a null QString as NULL, which would make the whole expression NULL.
        const QString orNull = text.isEmpty() ? QString("null:") : stored;
        // Builds a query that shows type and bytes of each column. The type is needed to tell NULL
        // from an empty text, and the bytes show differences that a comparison after decoding
        // could hide.
        auto shown = [](const QStringList& columns) {
            QStringList out;
            for (const QString& c : columns)
                out << "typeof(" + c + ") || ':' || hex(" + c + ")";
            return "select " + out.join(", ");
        };
        const QStringList machineColumns{"SOURCE", "NAME", "DESCRIPTION", "MAKER", "YEAR", "CLONEOF"};
        // SOURCE, NAME and DESCRIPTION are declared not null and keep an empty text; the other
        // three turn it into NULL. Of the ROM's columns below, NAME and STATUS are the ones that
        // may not be NULL.
        const QStringList machine{stored, stored, stored, orNull, orNull, orNull};
        QCOMPARE(rowsOf(f.cataloguePath, shown(machineColumns) + " from MACHINE"),
                 QStringList{machine.join('|')});
        const QStringList romColumns{"NAME", "CRC32", "SHA1", "STATUS"};
        const QStringList rom{stored, orNull, orNull, stored};
        QCOMPARE(rowsOf(f.cataloguePath, shown(romColumns) + " from ROM"), QStringList{rom.join('|')});
    }

    void badFilesAreRefusedAndNothingIsStored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // One machine without its description is enough to refuse the whole list, though the other
        // seven are complete.
        QByteArray noDescription = mameList();
        noDescription.replace("<description>Flipper Table</description>", "");
        // The length is given because the data contains zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) << "XML file";
        QTest::newRow("plain text") << QByteArray("machines, roms\npacman, 4096\n") << "XML file";
        QTest::newRow("empty") << QByteArray() << "is empty";
        QTest::newRow("truncated") << mameList().left(mameList().size() / 2) << "ends before";
        QTest::newRow("other kind") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                    << "its root element is <html>";
        QTest::newRow("no description") << noDescription << "the machine \"flipper\" has no description";
        // Both entity files are refused for declaring entities at all, so nothing has to be
        // expanded to recognise them.
        QTest::newRow("billion laughs") << billionLaughs() << "declares entities";
        QTest::newRow("quadratic blowup") << quadraticBlowup() << "declares entities";
        QTest::newRow("deep nesting") << deepNesting() << "nests its elements deeper";
        // 20 MiB lies above the 16 MiB that the reader accepts for one unfinished piece.
        QTest::newRow("one huge text") << hugeText(20) << "single piece larger";
    }
    void badFilesAreRefusedAndNothingIsStored()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Fixture f;
        const QString path = write(f.db.home(), "bad file.xml", bytes);
        const QStringList before = games();
        const Catalogue::Survey s = Catalogue::survey(path);
        QVERIFY(!s.read.ok);
        QVERIFY2(s.read.error.contains(message), qPrintable(s.read.error));
        QVERIFY2(s.read.error.contains(path), qPrintable(s.read.error));
        // Called directly and not through Fixture::import, to show that importFile refuses the
        // file on its own, whatever a caller claims about inputs. The message must be the same as
        // the survey's.
        const Catalogue::ImportResult r =
            Catalogue::importFile(path, {false, false}, true, f.databasePath, f.cataloguePath);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, s.read.error);
        QCOMPARE(games(), before);
        // There was no catalogue before, so a refusal must not create one, nor leave the
        // half-written one beside it.
        QVERIFY(!QFile::exists(f.cataloguePath));
        QVERIFY(!QFile::exists(f.cataloguePath + ".new"));
    }

    void missingFileIsRefused()
    {
        Fixture f;
        const QString path = f.db.home() + "/nowhere.xml";
        // No survey comes first here: importFile has to cope by itself with a file that is not
        // there.
        const Catalogue::ImportResult r =
            Catalogue::importFile(path, {false, false}, true, f.databasePath, f.cataloguePath);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, QString("The file %1 can't be read.").arg(path));
    }

    void hostileFilesKeepMemoryBounded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("limitMiB");
        QTest::newRow("billion laughs") << billionLaughs() << 16;
        QTest::newRow("quadratic blowup") << quadraticBlowup() << 16;
        QTest::newRow("deep nesting") << deepNesting() << 16;
        // The reader holds one unfinished token of up to 16 MiB (and Qt its decoded text).
        QTest::newRow("one text of 96 MiB") << hugeText(96) << 80;
    }
    void hostileFilesKeepMemoryBounded()
    {
        // The limit is on memory, not on the file's size: 80 MiB is less than the 96 MiB text
        // itself, so a reader that collected the whole text before refusing it would fail the
        // test.
        QFETCH(QByteArray, bytes);
        QFETCH(int, limitMiB);
        QTemporaryDir dir;
        const QString path = write(dir.path(), "hostile.xml", bytes);
        bytes = QByteArray();
        Catalogue::ReadResult r;
        // Measures the reading alone, without writing to a database. The result is checked
        // afterwards, because a file that was accepted would make the measurement pointless.
        const qint64 growth = peakGrowthKiB([&] { r = Catalogue::read(path, {}); });
        QVERIFY(!r.ok);
        QVERIFY2(growth < limitMiB * 1024, qPrintable(QString("%1 KiB").arg(growth)));
    }

    void aKilledImportLeavesBothFilesAsTheyWere()
    {
        Fixture f;
        QVERIFY(f.import(write(f.db.home(), "machines.xml", mameList())).ok);
        const QString big = write(f.db.home(), "many.xml", manyMachines(4000));
        // Empties the write-ahead log into the database file before the other process starts to
        // work on it.
        QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        const QStringList gamesBefore = games();
        const QByteArray catalogue = bytes(f.cataloguePath);
        killImportMidway(f, big);

        // The kill came in the middle: the new catalogue was being written beside.
        QVERIFY(QFile::exists(f.cataloguePath + ".new"));
        QCOMPARE(bytes(f.cataloguePath), catalogue);
        // Opening the database after the kill makes SQLite drop what was not committed. The check
        // confirms that its structure is whole; the list of games, that no part of the import is
        // visible.
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
        QCOMPARE(games(), gamesBefore);

        // The next import clears what was left and goes through.
        const Catalogue::ImportResult r = f.import(big, {false, false});
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.gamesAdded, 4000);
        QVERIFY(!QFile::exists(f.cataloguePath + ".new"));
        // 4000 new machines and the four of the first import, which came from another source and
        // therefore stay.
        QCOMPARE(rowsOf(f.cataloguePath, "select count(*) from MACHINE"), QStringList{"4004"});
    }

    // The new catalogue a killed import left goes at the next start, unless another
    // VESK has the data folder open (its own import may be writing it).
    void aStartClearsWhatAKilledImportLeft()
    {
        Fixture f;
        QVERIFY(f.import(write(f.db.home(), "machines.xml", mameList())).ok);
        const QByteArray catalogue = bytes(f.cataloguePath);
        killImportMidway(f, write(f.db.home(), "many.xml", manyMachines(4000)));
        QVERIFY(QFile::exists(f.cataloguePath + ".new"));
        {
            // Plays a second running VESK by holding a shared lock on the data folder. A flock
            // belongs to the opened file and not to the process, so a descriptor opened here
            // counts as another holder although it is the same process.
            const int otherVesk =
                ::open(QFile::encodeName(f.db.dataDir()).constData(), O_RDONLY | O_DIRECTORY);
            QVERIFY(otherVesk >= 0);
            QCOMPARE(::flock(otherVesk, LOCK_SH), 0);
            // The start itself must succeed beside the other VESK; it just has to leave the
            // unfinished catalogue alone.
            QVERIFY(Bootstrap::openDatabase(f.db.dataDir()));
            QVERIFY(QFile::exists(f.cataloguePath + ".new"));
            ::close(otherVesk);
        }
        // Closing the descriptor released the lock. With nobody else in the folder, the same call
        // now removes the leftover.
        QVERIFY(Bootstrap::openDatabase(f.db.dataDir()));
        QVERIFY(!QFile::exists(f.cataloguePath + ".new"));
        QCOMPARE(bytes(f.cataloguePath), catalogue);
    }

    void cancelAndFailuresLeaveBothFilesAsTheyWere()
    {
        Fixture f;
        const QString mame = write(f.db.home(), "machines.xml", mameList());
        const QString dat = write(f.db.home(), "arcade.dat", datFile(false));
        QVERIFY(f.import(mame).ok);
        // The bytes of both files, taken after the write-ahead log has been emptied into the
        // database. Otherwise a committed change could remain in the log and two snapshots would
        // look equal.
        auto snapshot = [&] {
            QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
            return std::pair{bytes(f.databasePath), bytes(f.cataloguePath)};
        };

        // Cancel at the first report.
        auto before = snapshot();
        // Makes sure that there is a catalogue to protect; comparing two missing files would prove
        // nothing.
        QVERIFY(!before.second.isEmpty());
        Catalogue::ImportResult r = f.import(dat, {}, [](qint64) { return false; });
        QVERIFY(r.cancelled);
        QVERIFY(!r.ok);
        QVERIFY(snapshot() == before);

        // A write VESK.db refuses half-way: the first game was inserted, the second fails.
        QVERIFY(
            sqlExec("create trigger refuse before insert on GAME when new.GAME_NAME = '1942 (Revision A)' "
                    "begin select raise(abort, 'disk I/O error'); end"));
        // Taken anew, since creating the trigger has itself changed the database file. The same
        // holds after each preparation below.
        before = snapshot();
        r = f.import(dat);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("disk I/O error") && r.error.contains(f.databasePath), qPrintable(r.error));
        // The catalogue has to stay as well: had the new one been installed in spite of the
        // failure, the two files would no longer fit together.
        QVERIFY(snapshot() == before);
        // The game inserted before the failure is gone too, so all games of an import are in one
        // transaction.
        QCOMPARE(sqlValue("select count(*) from GAME where GAME_NAME like '1942%'").toInt(), 0);
        QVERIFY(sqlExec("drop trigger refuse"));

        // The new catalogue cannot be written beside the old one.
        QVERIFY(QDir().mkdir(f.cataloguePath + ".new"));
        before = snapshot();
        r = f.import(dat);
        QVERIFY(!r.ok);
        // The message names the catalogue, not the database: the user needs to know which file
        // could not be written.
        QVERIFY2(r.error.contains(f.cataloguePath), qPrintable(r.error));
        QVERIFY(snapshot() == before);
        // Clears the way again, as the next case needs an import that gets as far as reading the
        // old catalogue.
        QVERIFY(QDir().rmdir(f.cataloguePath + ".new"));

        // A catalogue that is not a database is not added to.
        QFile::remove(f.cataloguePath);
        write(f.db.dataDir(), "catalogue.db", "not a database at all, but a note");
        before = snapshot();
        r = f.import(dat);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("can't be read"), qPrintable(r.error));
        // The note is still there byte for byte: a file that the program can't read is left to the
        // user and not overwritten.
        QVERIFY(snapshot() == before);
        QVERIFY(!QFile::exists(f.cataloguePath + ".new"));

        // And once the way is clear, the same import goes through.
        QFile::remove(f.cataloguePath);
        r = f.import(dat);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.gamesAdded, 2);
    }
};

// These tests open no window, so a QCoreApplication is enough and they run without a display.
QTEST_GUILESS_MAIN(TestCatalogueImport)
#include "test_catalogue_import.moc"
