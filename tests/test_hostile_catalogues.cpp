// Catalogue files made the way a hostile or damaged one would be: texts cut in
// pieces by comments and CDATA sections until they are far past any real one,
// a machine of millions of ROMs, a text SQLite refuses to bind; and stored texts
// of millions of characters in the lists that show them.
#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/CatalogueReader.h"
#include "catalogue/core/Importer.h"
#include "db/ShownText.h"
#include "lists/GameDlg.h"
#include "pcb/PcbsDlg.h"
#include "support/BoardFixtures.h"
#include "support/CatalogueFixtures.h"
#include "support/TestSupport.h"
#include "ui/DropList.h"
#include "ui/SqlArray.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace CatalogueFixtures;

namespace {

struct Import
{
    TestDatabase db;
    QString databasePath = QSqlDatabase::database().databaseName();
    QString cataloguePath = Catalogue::filePath();

    Catalogue::ImportResult import(const QString& file)
    {
        return Catalogue::importFile(file, {false, false}, true, databasePath, cataloguePath);
    }
};

// One machine of a DAT file; `inside` goes into its element.
QByteArray machine(const QByteArray& name, const QByteArray& inside)
{
    return "<game name=\"" + name + "\">" + inside + "</game>\n";
}

QByteArray datafile(const QByteArray& machines)
{
    return "<?xml version=\"1.0\"?>\n<datafile>\n" + machines + "</datafile>\n";
}

// `total` characters in pieces of `piece`, each joined to the next by `joint`.
QByteArray pieces(int total, int piece, const QByteArray& joint)
{
    QByteArray out;
    for (int done = 0; done < total; done += piece) {
        if (done)
            out += joint;
        out += QByteArray(std::min(piece, total - done), 'x');
    }
    return out;
}

// Restores the reading's limits however a test ends.
struct LimitsGuard
{
    Catalogue::Limits saved = Catalogue::limits();
    ~LimitsGuard() { Catalogue::limits() = saved; }
};

} // namespace

class TestHostileCatalogues : public QObject
{
    Q_OBJECT
private slots:
    // A text is measured as joined: a comment or a CDATA section between its
    // pieces does not make each piece a text of its own.
    void textsPastTheLimitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal");
        const QByteArray ok = "<description>Ok</description><manufacturer>Ok</manufacturer>";
        const QString longer =
            " is longer than 4096 characters, which no catalogue file holds; the file is refused.";
        QTest::newRow("description cut by comments")
            << machine("a", "<description>" + pieces(5000, 100, "<!---->") + "</description>")
            << "the description of the machine \"a\"" + longer;
        QTest::newRow("description in CDATA sections")
            << machine("a",
                       "<description><![CDATA[" + pieces(5000, 100, "]]><![CDATA[") + "]]></description>")
            << "the description of the machine \"a\"" + longer;
        QTest::newRow("maker") << machine("a", "<description>A</description><manufacturer>" +
                                                   pieces(4097, 4097, {}) + "</manufacturer>")
                               << "the manufacturer of the machine \"a\"" + longer;
        QTest::newRow("year") << machine("a", ok + "<year>" + pieces(4100, 10, "<!-- -->") + "</year>")
                              << "the year of the machine \"a\"" + longer;
        QTest::newRow("ROM name") << machine("a", ok + "<rom name=\"" + pieces(4097, 4097, {}) + "\"/>")
                                  << "the ROM name of the machine \"a\"" + longer;
        QTest::newRow("parent") << machine("a\" cloneof=\"" + pieces(4097, 4097, {}), ok)
                                << "the parent's name of the machine \"a\"" + longer;
        QTest::newRow("machine name") << machine(pieces(4097, 4097, {}), ok) << "a machine's name" + longer;
        QTest::newRow("at the limit")
            << machine("a", "<description>" + pieces(4096, 100, "<!---->") + "</description>") << QString();
    }
    void textsPastTheLimitAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        Import f;
        const QString path = write(f.db.home(), "hostile.dat",
                                   datafile(machine("first", "<description>First</description>") + file));
        const Catalogue::ImportResult r = f.import(path);
        if (refusal.isEmpty()) {
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(sqlValue("select max(length(GAME_NAME)) from GAME").toInt(), 4096);
            return;
        }
        QVERIFY(!r.ok);
        QCOMPARE(r.error, "In the file " + QFileInfo(path).absoluteFilePath() + ", " + refusal);
        QCOMPARE(sqlValue("select count(*) from GAME where GAME_NAME = 'First'").toInt(), 0);
        QVERIFY(!QFile::exists(f.cataloguePath));
    }

    void aMachineOfTooManyRomsIsRefused()
    {
        LimitsGuard guard;
        Catalogue::limits().romsPerMachine = 100;
        Import f;
        QByteArray roms;
        for (int i = 0; i < 100; ++i)
            roms += "<rom name=\"r" + QByteArray::number(i) + "\" size=\"1\"/>";
        const QString full = write(f.db.home(), "full.dat",
                                   datafile(machine("full", "<description>Full</description>" + roms)));
        Catalogue::ImportResult r = f.import(full);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.roms, 100);
        const QString over = write(
            f.db.home(), "over.dat",
            datafile(machine("over", "<description>Over</description>" + roms + "<rom name=\"one more\"/>")));
        r = f.import(over);
        QVERIFY(!r.ok);
        QCOMPARE(r.error,
                 "In the file " + QFileInfo(over).absoluteFilePath() +
                     ", the machine \"over\" lists more than 100 ROMs, which no catalogue file does; "
                     "the file is refused.");
    }

    // Five million <rom> elements in one machine, imported in a process of its own:
    // refused at the limit, within bounded memory.
    void millionsOfRomsStayWithinBoundedMemory()
    {
        Import f;
        const QString path = f.db.home() + "/roms.dat";
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(
                datafile({}).replace("</datafile>", "<game name=\"many\"><description>Many</description>"));
            const QByteArray block = QByteArray("<rom name=\"r\"/>").repeated(10'000);
            for (int i = 0; i < 500; ++i)
                QVERIFY(out.write(block) == block.size());
            out.write("</game></datafile>\n");
        }
        QSqlDatabase::database().close();
        QProcess child;
        child.start(VESK_HOSTILE_READER, {"catalogue", path, f.databasePath, f.cataloguePath});
        QVERIFY(child.waitForFinished(240000));
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const qint64 peak = lines[1].mid(5).toLongLong();
        QVERIFY2(peak > 0 && peak < 512 * 1024, qPrintable(lines[1]));
        QVERIFY2(lines[0].endsWith(
                     "lists more than 10000 ROMs, which no catalogue file does; the file is refused."),
                 qPrintable(lines[0]));
        QSqlDatabase::database().open();
    }

    // Fifty machines of 10,000 ROMs each, the most a machine may list, imported whole
    // in a process of its own, as a plain import and as the dialog's survey and import
    // do it: the ROMs go through in bounded memory, however many there are.
    void romsAtTheLimitStayWithinBoundedMemory_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("import") << "catalogue";
        QTest::newRow("survey, then import") << "staged";
    }
    void romsAtTheLimitStayWithinBoundedMemory()
    {
        QFETCH(QString, mode);
        Import f;
        const QString path = f.db.home() + "/full.dat";
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("<?xml version=\"1.0\"?>\n<datafile>\n");
            for (int m = 0; m < 50; ++m) {
                QByteArray game = "<game name=\"g" + QByteArray::number(m) + "\"><description>Game " +
                                  QByteArray::number(m) + "</description>";
                for (int r = 0; r < 10'000; ++r)
                    game += "<rom name=\"r" + QByteArray::number(r) + "\" size=\"4096\" crc=\"" +
                            QByteArray::number(m * 10'000 + r, 16) + "\"/>";
                QVERIFY(out.write(game + "</game>\n") > 0);
            }
            out.write("</datafile>\n");
        }
        QSqlDatabase::database().close();
        QProcess child;
        child.start(VESK_HOSTILE_READER, {mode, path, f.databasePath, f.cataloguePath});
        QVERIFY(child.waitForFinished(240000));
        const QStringList lines =
            QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("imported 50 machines, 500000 ROMs"));
        const qint64 peak = lines[1].mid(5).toLongLong();
        QVERIFY2(peak > 0 && peak < 96 * 1024, qPrintable(lines[1]));
        QSqlDatabase::database().open();
        QCOMPARE(rowsOf(f.cataloguePath, "select count(*), count(distinct CRC32) from ROM"),
                 QStringList{"500000|500000"});
    }

    // A text SQLite refuses to take (its length limit lowered here) stops the import
    // with SQLite's own words, never as a NULL that fails further on.
    void aTextSqliteRefusesIsSaidInWords()
    {
        LimitsGuard guard;
        Catalogue::limits().sqliteLength = 1000;
        Import f;
        const QString path =
            write(f.db.home(), "big.dat",
                  datafile(machine("big", "<description>" + pieces(2000, 2000, {}) + "</description>")));
        const Catalogue::ImportResult r = f.import(path);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, "The database " + f.databasePath + " can't be written: string or blob too big");
        QCOMPARE(sqlValue("select count(*) from GAME where length(GAME_NAME) > 1000").toInt(), 0);

        // The same in the ROM catalogue: a ROM name it cannot take.
        Catalogue::Writer writer(f.cataloguePath, "source");
        QString error;
        QVERIFY2(writer.begin(&error), qPrintable(error));
        Catalogue::Machine m;
        m.name = "m";
        m.description = "M";
        Catalogue::Rom rom;
        rom.name = QString(2000, u'r');
        m.roms.push_back(rom);
        QVERIFY(!writer.add(m, &error));
        QCOMPARE(error,
                 "The ROM catalogue " + f.cataloguePath + ".new couldn't be written: string or blob too big");
        // Each text within the limit, the row past it: refused as the row is written.
        Catalogue::Machine wide;
        wide.name = QString(600, u'n');
        wide.description = QString(600, u'd');
        error.clear();
        QVERIFY(!writer.add(wide, &error));
        QCOMPARE(error,
                 "The ROM catalogue " + f.cataloguePath + ".new couldn't be written: string or blob too big");
    }

    // Whatever got into the collection before, a list shows the start of a text of
    // millions of characters and paints.
    void listsShowTheStartOfAVeryLongText()
    {
        TestDatabase db;
        const QString huge(5'000'000, u'g');
        QSqlQuery q;
        QVERIFY(q.prepare("insert into GAME (GAME_NAME) values (?)"));
        q.addBindValue(huge);
        QVERIFY(q.exec());
        const qint64 board = Fixture::board(sqlValue("select ID from GAME"), {}, {}, "tag");
        QVERIFY(board > 0);

        GameDlg games;
        games.show();
        QAbstractItemModel* model = games.TAB_game->model();
        bool found = false;
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->index(r, c).data().toString().startsWith("gggg")) {
                    QCOMPARE(model->index(r, c).data().toString().size(), ShownText::kMaxCellChars);
                    found = true;
                }
        QVERIFY(found);
        QVERIFY(!games.grab().isNull());

        PcbsDlg list;
        list.show();
        QVERIFY(!list.grab().isNull());
    }
};

QTEST_MAIN(TestHostileCatalogues)
#include "test_hostile_catalogues.moc"
