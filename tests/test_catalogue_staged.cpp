// The import dialog's survey and import on one reading of the file: what the survey
// stages gives what a plain import gives, a file changed since is read again, Cancel
// and failures leave nothing, and a stage that can't be trusted is never used.
#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/CatalogueReader.h"
#include "catalogue/core/Importer.h"
#include "catalogue/core/MachinePipe.h"
#include "catalogue/core/StagedImport.h"
#include "support/CatalogueFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <thread>

using namespace CatalogueFixtures;

namespace {

struct Fixture
{
    TestDatabase db;
    QString databasePath = QSqlDatabase::database().databaseName();
    QString cataloguePath = Catalogue::filePath();
    QString newPath = cataloguePath + ".new";

    // VESK.db and the catalogue as they are on disk.
    std::pair<QByteArray, QByteArray> snapshot() const
    {
        QSqlQuery().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        return {bytes(databasePath), bytes(cataloguePath)};
    }
    // Everything the lists and the catalogue hold, the files named without the folder.
    QStringList stored() const
    {
        QStringList rows =
            sqlRows("select coalesce(MAKER_NAME, '<none>'), GAME_NAME from GAME left join MAKER "
                    "on MAKER.ID = GAME.MAKER_ID order by GAME_NAME, MAKER_NAME");
        const QString home = QFileInfo(db.home()).canonicalFilePath();
        rows += rowsOf(cataloguePath,
                       "select replace(SOURCE, ?, ''), NAME, DESCRIPTION, MAKER, YEAR, CLONEOF from MACHINE "
                       "order by SOURCE, NAME",
                       {home});
        rows += rowsOf(cataloguePath,
                       "select MACHINE.NAME, ROM.NAME, SIZE, CRC32, SHA1, STATUS from ROM join MACHINE on "
                       "MACHINE.ID = MACHINE_ID order by MACHINE.SOURCE, MACHINE.NAME, ROM.NAME");
        rows += rowsOf(cataloguePath, "select name from sqlite_master order by name");
        rows += rowsOf(cataloguePath, "PRAGMA user_version");
        return rows;
    }
};

QString counts(const Catalogue::ImportResult& r)
{
    return QString("ok %1, read %2, imported %3, roms %4, makers %5+%6, games %7+%8")
        .arg(r.ok)
        .arg(r.machinesRead)
        .arg(r.machinesImported)
        .arg(r.roms)
        .arg(r.makersAdded)
        .arg(r.makersKnown)
        .arg(r.gamesAdded)
        .arg(r.gamesKnown);
}

// Forty coin-operated games, every other one a clone, each with two ROMs.
QByteArray fortyGames()
{
    QByteArray bytes = "<?xml version=\"1.0\"?>\n<mame build=\"test\">\n";
    for (int i = 0; i < 40; ++i) {
        const QByteArray n = QByteArray::number(i);
        bytes += "<machine name=\"g" + n + "\"" +
                 (i % 2 ? " cloneof=\"g" + QByteArray::number(i - 1) + "\"" : "") + "><description>Game " +
                 n + "</description><manufacturer>Maker " + QByteArray::number(i % 3) +
                 "</manufacturer><rom name=\"g" + n + ".1\" size=\"4096\" crc=\"" +
                 QByteArray::number(0x20000000 + i, 16) + "\"/><rom name=\"g" + n +
                 ".2\" size=\"16\"/><input players=\"1\" coins=\"1\"/></machine>\n";
    }
    return bytes + "</mame>\n";
}

} // namespace

class TestCatalogueStaged : public QObject
{
    Q_OBJECT
private slots:
    // The same choices give the same lists and the same catalogue as a plain import,
    // from one reading; the catalogue keeps the other file's machines.
    void theImportAfterTheSurveyReadsTheFileOnce_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("coinOnly");
        QTest::addColumn<bool>("leaveOutClones");
        QTest::newRow("mame, coins, clones") << mameList() << true << false;
        QTest::newRow("mame, coins, no clones") << mameList() << true << true;
        QTest::newRow("mame, all, clones") << mameList() << false << false;
        QTest::newRow("mame, all, no clones") << mameList() << false << true;
        QTest::newRow("dat, coins (no inputs)") << datFile(true) << true << false;
        QTest::newRow("dat, no clones") << datFile(false) << false << true;
    }
    void theImportAfterTheSurveyReadsTheFileOnce()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, coinOnly);
        QFETCH(bool, leaveOutClones);
        const Catalogue::ImportOptions options{coinOnly, leaveOutClones};
        auto prepare = [&](Fixture& f) {
            QVERIFY(sqlExec("insert into MAKER (MAKER_NAME) values ('Namco')"));
            const QString other = write(f.db.home(), "other.xml", fortyGames());
            QVERIFY(Catalogue::importFile(other, {false, false}, true, f.databasePath, f.cataloguePath).ok);
        };
        QStringList plain;
        QString plainCounts;
        {
            Fixture f;
            prepare(f);
            const QString path = write(f.db.home(), "list.xml", file);
            const Catalogue::Survey s = Catalogue::survey(path);
            const Catalogue::ImportResult r =
                Catalogue::importFile(path, options, s.read.hasInputs, f.databasePath, f.cataloguePath);
            QVERIFY2(r.ok, qPrintable(r.error));
            plain = f.stored();
            plainCounts = counts(r);
        }
        Fixture f;
        prepare(f);
        const QString path = write(f.db.home(), "list.xml", file);
        const qint64 readings = Catalogue::readingsBegun();
        Catalogue::StagedImport staged;
        const Catalogue::Survey s = staged.survey(path, f.cataloguePath);
        QVERIFY2(s.read.ok, qPrintable(s.read.error));
        QVERIFY(staged.staged());
        // Staged beside the catalogue; the lists and the catalogue wait for the import.
        QVERIFY(QFile::exists(f.newPath));
        const Catalogue::ImportResult r = staged.import(options, f.databasePath);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(Catalogue::readingsBegun() - readings, qint64(1));
        QCOMPARE(counts(r), plainCounts);
        QCOMPARE(f.stored(), plain);
        QVERIFY(!QFile::exists(f.newPath));
        QVERIFY(!staged.staged());
    }

    // Between the reading thread and the writing one every machine goes over once, in
    // order, whichever side is faster and however heavy the machines; the end of the
    // machines is told apart from a writer that merely waits for more.
    void thePipeHandsOverEveryMachineInOrder_data()
    {
        QTest::addColumn<int>("machines");
        QTest::addColumn<int>("roms");
        QTest::addColumn<int>("slowSide"); // 0: neither, 1: the reader, 2: the writer
        QTest::addColumn<bool>("abandon");
        QTest::newRow("fast both") << 20'000 << 1 << 0 << false;
        QTest::newRow("slow reader") << 300 << 1 << 1 << false;
        QTest::newRow("slow writer") << 1'000 << 1 << 2 << false;
        QTest::newRow("heavy machines, slow writer") << 60 << 20'000 << 2 << false;
        QTest::newRow("fewer than a batch") << 5 << 1 << 0 << false;
        QTest::newRow("abandoned") << 1'000 << 1 << 2 << true;
    }
    void thePipeHandsOverEveryMachineInOrder()
    {
        QFETCH(int, machines);
        QFETCH(int, roms);
        QFETCH(int, slowSide);
        QFETCH(bool, abandon);
        Catalogue::Pipe pipe;
        std::vector<qint64> received;
        std::thread writer([&] {
            Catalogue::NumberedMachine item;
            while (pipe.pop(item)) {
                received.push_back(item.ordinal);
                if (slowSide == 2 && received.size() % 50 == 0)
                    QThread::msleep(5);
            }
        });
        const Catalogue::Machine heavy = [&] {
            Catalogue::Machine m;
            m.roms.resize(size_t(roms), Catalogue::Rom{QString(40, u'r'), 1, {}, {}, {}});
            return m;
        }();
        for (int i = 1; i <= machines; ++i) {
            QVERIFY(pipe.push({heavy, i}));
            if (slowSide == 1 && i % 7 == 0)
                QThread::msleep(1);
        }
        pipe.end(abandon);
        writer.join();
        if (abandon) {
            QVERIFY(qint64(received.size()) < machines);
        } else {
            QCOMPARE(qint64(received.size()), qint64(machines));
            for (int i = 0; i < machines; ++i)
                QCOMPARE(received[size_t(i)], qint64(i + 1));
        }
    }

    // Anything that tells the file apart from the one surveyed has it read again, and
    // what it holds now is what is imported, with the choices as they apply to it (a
    // DAT file without inputs has no coin choice).
    void aFileChangedSinceTheSurveyIsReadAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("firstGame");
        QTest::newRow("other content") << "rewrite"
                                       << "Capcom|1942 (Revision A)";
        QTest::newRow("same bytes, touched") << "touch"
                                             << "Namco|Galaxian (Namco set 1) & more";
        QTest::newRow("replaced, same size and time") << "replace"
                                                      << "Namco|Galaxian (Namco set 1) & more";
    }
    void aFileChangedSinceTheSurveyIsReadAgain()
    {
        QFETCH(QString, change);
        QFETCH(QString, firstGame);
        Fixture f;
        const QString path = write(f.db.home(), "machines.xml", mameList());
        Catalogue::StagedImport staged;
        QVERIFY(staged.survey(path, f.cataloguePath).read.ok);
        QVERIFY(staged.staged());
        const QDateTime modified = QFileInfo(path).lastModified();
        if (change == "rewrite") {
            write(f.db.home(), "machines.xml", datFile(false));
        } else if (change == "touch") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime));
        } else {
            const QString twin = write(f.db.home(), "twin.xml", mameList());
            QFile file(twin);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
            file.close();
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(twin, path));
            QCOMPARE(QFileInfo(path).lastModified(), modified);
            QCOMPARE(QFileInfo(path).size(), qint64(mameList().size()));
        }
        const qint64 readings = Catalogue::readingsBegun();
        const Catalogue::ImportResult r = staged.import({true, false}, f.databasePath);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(Catalogue::readingsBegun() - readings, qint64(1));
        QCOMPARE(
            sqlValue("select coalesce(MAKER_NAME, '<none>') || '|' || GAME_NAME from GAME left join MAKER "
                     "on MAKER.ID = GAME.MAKER_ID order by GAME_NAME limit 1")
                .toString(),
            firstGame);
        QVERIFY(!QFile::exists(f.newPath));
    }

    // Cancel in the survey stages nothing; Cancel in the import, at its first report
    // or half-way, stores nothing and keeps the stage for the next try.
    void cancelLeavesNothing()
    {
        Fixture f;
        QVERIFY(Catalogue::importFile(write(f.db.home(), "machines.xml", mameList()), {false, false}, true,
                                      f.databasePath, f.cataloguePath)
                    .ok);
        const QString path = write(f.db.home(), "forty.xml", fortyGames());
        const auto before = f.snapshot();

        Catalogue::StagedImport staged;
        Catalogue::Survey s = staged.survey(path, f.cataloguePath, [](qint64) { return false; });
        QVERIFY(s.read.cancelled);
        QVERIFY(!staged.staged());
        QVERIFY(!QFile::exists(f.newPath));
        QVERIFY(f.snapshot() == before);

        s = staged.survey(path, f.cataloguePath);
        QVERIFY(s.read.ok);
        const qint64 readings = Catalogue::readingsBegun();
        for (const int stopAt : {1, 2}) {
            int reports = 0;
            const Catalogue::ImportResult r =
                staged.import({true, false}, f.databasePath, [&](qint64) { return ++reports < stopAt; });
            QVERIFY(r.cancelled);
            QVERIFY(!r.ok);
            QCOMPARE(reports, stopAt);
            QVERIFY(f.snapshot() == before);
            QVERIFY(staged.staged());
            QVERIFY(QFile::exists(f.newPath));
        }
        std::vector<qint64> reported;
        const Catalogue::ImportResult r = staged.import({true, true}, f.databasePath, [&](qint64 n) {
            reported.push_back(n);
            return true;
        });
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(Catalogue::readingsBegun(), readings);
        QCOMPARE(r.gamesAdded, 20);
        // The reports count machines of the file, up to all of them.
        QVERIFY(std::is_sorted(reported.begin(), reported.end()));
        QCOMPARE(reported.back(), qint64(40));
        QCOMPARE(rowsOf(f.cataloguePath, "select count(*) from MACHINE where NAME glob 'g[0-9]*'"),
                 QStringList{"20"});
    }

    // A stage left when the dialog goes is removed; a refused file stages nothing.
    void aStageGoesWithItsOwner()
    {
        Fixture f;
        const QString path = write(f.db.home(), "machines.xml", mameList());
        {
            Catalogue::StagedImport staged;
            QVERIFY(staged.survey(path, f.cataloguePath).read.ok);
            QVERIFY(QFile::exists(f.newPath));
        }
        QVERIFY(!QFile::exists(f.newPath));
        for (const QByteArray& refused :
             {mameList().left(700), mameList().replace("Puck Man (Japan set 1)", "")}) {
            Catalogue::StagedImport staged;
            const QString bad = write(f.db.home(), "bad.xml", refused);
            QVERIFY(!staged.survey(bad, f.cataloguePath).read.ok);
            QVERIFY(!staged.staged());
            QVERIFY(!QFile::exists(f.newPath));
        }
        QVERIFY(!QFile::exists(f.cataloguePath));
        QCOMPARE(sqlValue("select count(*) from GAME").toInt(), 0);
    }

    // Staging that failed, or a stage removed or replaced behind the survey's back, is
    // never used: the import reads the file again and says what a plain import says.
    void aStageThatCantBeTrustedIsReadAgain()
    {
        Fixture f;
        const QString path = write(f.db.home(), "machines.xml", mameList());
        Catalogue::StagedImport staged;

        // The new catalogue can't be written beside the old one.
        QVERIFY(QDir().mkdir(f.newPath));
        QVERIFY(staged.survey(path, f.cataloguePath).read.ok);
        QVERIFY(!staged.staged());
        qint64 readings = Catalogue::readingsBegun();
        Catalogue::ImportResult r = staged.import({}, f.databasePath);
        QVERIFY(!r.ok);
        QCOMPARE(Catalogue::readingsBegun() - readings, qint64(1));
        const Catalogue::ImportResult plain =
            Catalogue::importFile(path, {}, true, f.databasePath, f.cataloguePath);
        QCOMPARE(r.error, plain.error);
        QVERIFY2(r.error.contains(f.newPath), qPrintable(r.error));
        QVERIFY(QDir().rmdir(f.newPath));

        // Removed, or replaced by a file that is no stage.
        for (const QByteArray& other : {QByteArray(), QByteArray("not a database")}) {
            QVERIFY(staged.survey(path, f.cataloguePath).read.ok);
            QVERIFY(staged.staged());
            QVERIFY(QFile::remove(f.newPath));
            if (!other.isEmpty())
                write(f.db.dataDir(), "catalogue.db.new", other);
            readings = Catalogue::readingsBegun();
            r = staged.import({}, f.databasePath);
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(Catalogue::readingsBegun() - readings, qint64(1));
            QCOMPARE(rowsOf(f.cataloguePath, "select count(*) from MACHINE"), QStringList{"4"});
            QVERIFY(!QFile::exists(f.newPath));
        }

        // VESK.db refuses a game half-way: nothing is stored, and the stage serves the next try.
        QVERIFY(sqlExec("delete from GAME"));
        QVERIFY(sqlExec("create trigger refuse before insert on GAME when new.GAME_NAME = 'Mystery Board' "
                        "begin select raise(abort, 'disk I/O error'); end"));
        QVERIFY(staged.survey(path, f.cataloguePath).read.ok);
        const auto before = f.snapshot();
        readings = Catalogue::readingsBegun();
        r = staged.import({}, f.databasePath);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("disk I/O error") && r.error.contains(f.databasePath), qPrintable(r.error));
        QVERIFY(f.snapshot() == before);
        QVERIFY(staged.staged());
        QVERIFY(sqlExec("drop trigger refuse"));
        r = staged.import({}, f.databasePath);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.gamesAdded, 4);
        QCOMPARE(Catalogue::readingsBegun(), readings);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueStaged)
#include "test_catalogue_staged.moc"
