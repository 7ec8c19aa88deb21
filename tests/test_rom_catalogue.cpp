// Dumps identified against a ROM catalogue that the test imports itself.
#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/Importer.h"
#include "catalogue/core/RomCatalogue.h"
#include "rom/core/DumpIdentity.h"
#include "rom/core/DumpScan.h"
#include "support/RomFixtures.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QTest>

using namespace RomFixture;

namespace {

// The sizes are repeated as plain numbers in the rows of importCatalogue (4096 for kProgram, 2048
// for kShared, 1024 for kBad), so a size changed here must be changed there too. kUnknown is as
// long as kProgram, which leaves the size unable to tell the two apart.
const QByteArray kProgram = noise(4096, 21), kShared = noise(2048, 22), kBad = noise(1024, 23),
                 kUnknown = noise(4096, 24);

// toHex gives lower-case digits, the form in which the program's own sha1Text is expected. The
// CRC-32 texts are upper case instead.
QString sha1Of(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex());
}

// Three sets: a parent and its clone share a ROM; one ROM is a known bad dump, one a nodump.
void importCatalogue(const QString& path)
{
    // The number that opens a ROM row is the place of its set in the list above it, counted from
    // 0: "gg1-5.3f" with 1 belongs to "Galaga (older)". Reordering the sets therefore moves the
    // ROMs to other sets. A null QVariant stands for a value the catalogue lacks, such as the
    // CRC-32 and SHA-1 of the nodump.
    QVERIFY(writeCatalogue(path,
                           {{"galaga", "Galaga", "Namco", "1981"},
                            {"galagao", "Galaga (older)", "Namco", "1981"},
                            {"proto", "Some Prototype", QVariant(), QVariant()}},
                           {{0, "gg1_1b.3p", 4096, crc32Of(kProgram), sha1Of(kProgram), ""},
                            {0, "gg1_5.3f", 2048, crc32Of(kShared), sha1Of(kShared), ""},
                            {1, "gg1-5.3f", 2048, crc32Of(kShared), sha1Of(kShared), ""},
                            {2, "proto.1a", 1024, crc32Of(kBad), QVariant(), "baddump"},
                            {2, "proto.2a", 1024, QVariant(), QVariant(), "nodump"},
                            // Same size and CRC-32 as the program, another SHA-1.
                            {2, "lookalike.bin", 4096, crc32Of(kProgram), sha1Of(kUnknown), ""}}));
}

QString identify(const QByteArray& bytes)
{
    // The catalogue is opened anew on each call, so a test may import first and identify
    // afterwards without keeping an object up to date. Only the sums change from call to call; the
    // file name plays no part in the expected sentences.
    RomCatalogue catalogue(Catalogue::filePath());
    return dumpRow({"dump.bin", {}, {}, sumsOf(bytes)}, catalogue).identity;
}

} // namespace

class TestRomCatalogue : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test and before each data row, so a catalogue imported by one
    // row is not there for the next. It must come before Catalogue::filePath() is used, as that
    // path lies in this database's data folder.
    void init() { m_db = std::make_unique<TestDatabase>(); }
    void cleanup() { m_db.reset(); }

    void theCatalogueLivesBesideTheDatabase()
    {
        QCOMPARE(Catalogue::filePath(), m_db->dataDir() + "/catalogue.db");
    }

    void noCatalogueImportedYet()
    {
        QCOMPARE(identify(kProgram), QString("No catalogue imported yet"));
        RomCatalogue catalogue(Catalogue::filePath());
        QCOMPARE(catalogue.state(), RomCatalogue::State::Missing);
        QVERIFY(catalogue.find(4096, 0).empty());
        // Asking a catalogue that isn't there must not leave an empty file behind, or the next
        // opening would no longer find it missing.
        QVERIFY(!QFile::exists(Catalogue::filePath()));
    }

    void identification_data()
    {
        QTest::addColumn<QByteArray>("dump");
        QTest::addColumn<QString>("identity");
        QTest::newRow("several sets") << kShared
                                      << "Matches 2 sets: gg1_5.3f of Galaga (Namco, 1981); "
                                         "gg1-5.3f of Galaga (older) (Namco, 1981)";
        // The row for proto.1a has no SHA-1, so size and CRC-32 are enough for a match. With
        // neither maker nor year, the sentence leaves out the brackets altogether.
        QTest::newRow("a known bad dump, no maker or year")
            << kBad << "Matches proto.1a of Some Prototype, listed in the catalogue as a bad dump";
        // The SHA-1 of kUnknown does stand in the catalogue, on lookalike.bin, but beside the
        // CRC-32 of kProgram. ROMs are looked up by size and CRC-32, so an equal SHA-1 alone finds
        // nothing.
        QTest::newRow("none") << kUnknown << "No match in the catalogue";
        QTest::newRow("same CRC-32, other size") << kShared + kShared << "No match in the catalogue";
    }
    void identification()
    {
        QFETCH(QByteArray, dump);
        QFETCH(QString, identity);
        importCatalogue(Catalogue::filePath());
        QCOMPARE(identify(dump), identity);
    }

    // A ROM of the same size and CRC-32 whose SHA-1 is another is no match: the line
    // says so, naming the set as a match names it.
    void aLookAlikeWithAnotherSha1IsNoMatch()
    {
        importCatalogue(Catalogue::filePath());
        RomCatalogue catalogue(Catalogue::filePath());
        // Two rows agree with kProgram in size and CRC-32. The SHA-1 then parts them: gg1_1b.3p is
        // the match, and lookalike.bin is only mentioned after it.
        const DumpRow row = dumpRow({"dump.bin", {}, {}, sumsOf(kProgram)}, catalogue);
        QCOMPARE(row.identity, QString("Matches gg1_1b.3p of Galaga (Namco, 1981). SHA-1 differs from "
                                       "lookalike.bin of Some Prototype, though size and CRC-32 agree"));
        // The look-alike belongs to what the dump is, not to what looks wrong with it, so the list
        // of problems stays empty.
        QCOMPARE(row.problems, QStringList{});

        // find compares size and CRC-32 alone and hands back both rows. Weighing the SHA-1 is left
        // to DumpIdentity::line, which is why the same rows can be tried below with another SHA-1.
        const std::vector<RomMatch> found = catalogue.find(kProgram.size(), sumsOf(kProgram).crc32);
        QCOMPARE(found.size(), std::size_t(2));
        // A dump whose SHA-1 is neither's: two sets agree in size and CRC-32 only.
        QCOMPARE(DumpIdentity::line(catalogue.state(), found, sumsOf(kBad).sha1Text()),
                 QString("SHA-1 differs from 2 sets, though size and CRC-32 agree: gg1_1b.3p of Galaga "
                         "(Namco, 1981); lookalike.bin of Some Prototype"));
        // Where the catalogue has no SHA-1, size and CRC-32 are all there is to go by.
        std::vector<RomMatch> noSha1 = found;
        // The SHA-1s are cleared in a copy. The dump's SHA-1 is the same as in the check before,
        // yet the two rows turn from "differs" into matches, because there is nothing left to
        // contradict them.
        for (RomMatch& m : noSha1)
            m.sha1.clear();
        QCOMPARE(
            DumpIdentity::line(catalogue.state(), noSha1, sumsOf(kBad).sha1Text()),
            QString("Matches 2 sets: gg1_1b.3p of Galaga (Namco, 1981); lookalike.bin of Some Prototype"));
    }

    void oneMatchAndItsCounts()
    {
        QVERIFY(writeCatalogue(Catalogue::filePath(),
                               {{"pacman", "Pac-Man (Midway)", "Namco (Midway license)", "1980"}},
                               {{0, "pacman.6e", 4096, crc32Of(kProgram), sha1Of(kProgram), ""}}));
        QCOMPARE(identify(kProgram),
                 QString("Matches pacman.6e of Pac-Man (Midway) (Namco (Midway license), 1980)"));
        // This catalogue stays open while the default connection is checked below, so one that
        // took over the default connection would show there.
        RomCatalogue catalogue(Catalogue::filePath());
        QCOMPARE(catalogue.romCount(), qint64(1));
        QCOMPARE(catalogue.setCount(), qint64(1));
        // The catalogue has a connection of its own; the program's session is untouched.
        QCOMPARE(QSqlDatabase::database().databaseName(), m_db->databasePath());
    }

    // The whole road: a DAT file through "Import games…"'s importer, then dumps
    // identified against what it wrote.
    void identifiedAfterARealImport()
    {
        const QString dat = m_db->dataDir() + "/tiny.dat";
        QFile f(dat);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first CRC-32 is written in lower case and the second as crc32Of gives it, so the
        // importer has to take both. The second ROM has no SHA-1 and carries its state in an
        // attribute. The title expected below, "Dig Dug", comes from the description and not from
        // the name "digdug".
        f.write(QString("<?xml version=\"1.0\"?>\n<datafile>\n"
                        "<game name=\"digdug\"><description>Dig Dug</description><year>1982</year>"
                        "<manufacturer>Namco</manufacturer>"
                        "<rom name=\"dd1a.1\" size=\"4096\" crc=\"%1\" sha1=\"%2\"/>"
                        "<rom name=\"dd1.bad\" size=\"2048\" crc=\"%3\" status=\"baddump\"/></game>\n"
                        "</datafile>\n")
                    .arg(crc32Of(kProgram).toLower(), sha1Of(kProgram), crc32Of(kShared))
                    .toUtf8());
        // Closing writes out what QFile still holds in its buffer; the importer opens the file by
        // its path and would otherwise find it short or empty.
        f.close();
        const Catalogue::ImportResult result =
            Catalogue::importFile(dat, {false, false}, false, m_db->databasePath(), Catalogue::filePath());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(identify(kProgram), QString("Matches dd1a.1 of Dig Dug (Namco, 1982)"));
        QVERIFY(identify(kShared).startsWith("Matches dd1.bad of Dig Dug (Namco, 1982)"));
        QVERIFY(identify(kShared).contains("bad dump"));
        QCOMPARE(identify(kUnknown), QString("No match in the catalogue"));
    }

    void theCatalogueIsOnlyRead()
    {
        importCatalogue(Catalogue::filePath());
        QFile file(Catalogue::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        {
            // The block ends the catalogue's life before the file is compared and the connection
            // names are listed. With the object still alive, its connection could still be
            // registered.
            RomCatalogue catalogue(Catalogue::filePath());
            QCOMPARE(catalogue.state(), RomCatalogue::State::Open);
            QCOMPARE(catalogue.find(2048, sumsOf(kShared).crc32).size(), std::size_t(2));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QVERIFY(!QSqlDatabase::connectionNames().join(",").contains("rom_catalogue"));
    }

    void anUnreadableCatalogueIsSaidSo()
    {
        QVERIFY(
            writeFile(Catalogue::filePath(), "this is no database at all, only some text to fill a page"));
        // A file that is there but isn't a database must be told from one that isn't there: the
        // state is Unreadable and not Missing, and the sentence for the user differs as well.
        RomCatalogue catalogue(Catalogue::filePath());
        QCOMPARE(catalogue.state(), RomCatalogue::State::Unreadable);
        QVERIFY(!catalogue.error().isEmpty());
        QCOMPARE(identify(kProgram), QString("The catalogue can't be read"));
    }

private:
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_GUILESS_MAIN(TestRomCatalogue)
#include "test_rom_catalogue.moc"
