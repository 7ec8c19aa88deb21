// Dump sums over a 64 MiB dump against reading it with zlib's CRC-32 and Qt's SHA-1
// alone, and identifying 1,000 dumps against a catalogue of 330,000 ROMs against the
// same indexed look-ups as bare statements.
#include "BenchSupport.h"

#include "catalogue/core/RomCatalogue.h"
#include "rom/core/DumpChecks.h"
#include "rom/core/DumpScan.h"
#include "rom/core/DumpSource.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr qint64 kDumpBytes = qint64(64) << 20;
constexpr int kMachines = 41250;
constexpr int kRomsPerMachine = 8; // 330,000 ROMs
constexpr int kLookups = 1000;

// Eight upper-case hex digits with leading zeros, so 0x1A2B becomes "00001A2B". The catalogue
// holds CRCs as text and is searched by equal text, so writer and look-up must share this form.
QString crcText(quint32 crc)
{
    return QString("%1").arg(crc, 8, 16, QChar('0')).toUpper();
}

// Multiplying by an odd number modulo 2^32 never maps two indexes to the same value, so each ROM
// gets its own CRC. Index 2 wraps round to 1013904226.
quint32 romCrc(int i)
{
    return quint32(i) * 2654435761u;
}

// Sizes cycle through eight powers of two, from 1024 to 131072 bytes; index 3 gives 8192. Each
// size is shared by 41,250 ROMs, so it takes the CRC to single one out.
qint64 romSize(int i)
{
    return qint64(1024) << (i % 8);
}

bool writeDump(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The fixed seed gives the same dump in every run of the program.
    QRandomGenerator random(1);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < kDumpBytes; done += chunk.size()) {
        // fillRange counts 32-bit words, hence the division by 4. Each of the 64 chunks gets fresh
        // random data.
        random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        if (f.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

// Starts with the eight CRC digits, followed by any problems found; main compares those digits
// with the reference.
QString dumpChecked;

double sums(const QString& path)
{
    return Bench::timeMs([&] {
        DumpSource::read(path, [](const DumpSource::Result& r) {
            dumpChecked = r.sums.crc32Text() + DumpChecks::problems(r.sums).join(";");
        });
    });
}

// The same sums with no helper thread: what one core alone does.
double sumsOneThread(const QString& path)
{
    return Bench::timeMs([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        std::vector<char> buffer(1 << 20);
        // Told the whole length up front, then fed in chunks of up to 1 MiB as read() delivers
        // them.
        DumpSummer summer(kDumpBytes, false);
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            summer.add(buffer.data(), n);
        }
        ::close(fd);
        const DumpSums s = summer.finish();
        dumpChecked = s.crc32Text() + DumpChecks::problems(s).join(";");
    });
}

// The CRC's eight digits come first, then the SHA-1 in hex, so that the start can be compared with
// dumpChecked.
QString referenceCrc;

double sumsReference(const QString& path)
{
    return Bench::timeMs([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        std::vector<char> buffer(1 << 20);
        uLong crc = crc32(0, nullptr, 0);
        QCryptographicHash sha1(QCryptographicHash::Sha1);
        for (;;) {
            const ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n <= 0)
                break;
            // The running CRC goes back in with each chunk, which gives the same sum as one pass
            // over the whole file.
            crc = crc32_z(crc, reinterpret_cast<const Bytef*>(buffer.data()), size_t(n));
            sha1.addData(QByteArrayView(buffer.data(), n));
        }
        ::close(fd);
        referenceCrc = crcText(quint32(crc)) + sha1.result().toHex();
    });
}

// Once a step fails, ok stays false, the remaining inserts and indexes are skipped, and the caller
// gets false.
bool writeCatalogue(const QString& path)
{
    bool ok = true;
    {
        // The inner scope destroys the query and the connection object before removeDatabase,
        // which needs the connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_catalogue_writer");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const char* statement :
             {"create table MACHINE (ID integer primary key, SOURCE text not null, NAME text not null, "
              "DESCRIPTION text not null, MAKER text, YEAR text, CLONEOF text)",
              "create table ROM (ID integer primary key, MACHINE_ID integer not null, NAME text not null, "
              "SIZE integer, CRC32 text, SHA1 text, STATUS text not null default '')"})
            ok = ok && q.exec(statement);
        // One transaction holds all 371,250 inserts; without it SQLite would commit each one
        // separately.
        db.transaction();
        q.prepare("insert into MACHINE (ID, SOURCE, NAME, DESCRIPTION, MAKER, YEAR) values (?, 'bench', ?, "
                  "?, ?, ?)");
        for (int m = 1; m <= kMachines && ok; ++m) {
            q.addBindValue(m);
            q.addBindValue(QString("set%1").arg(m));
            q.addBindValue(QString("Game number %1 (World, revision B)").arg(m));
            q.addBindValue(QString("Maker %1").arg(m % 300));
            q.addBindValue(QString::number(1975 + m % 30));
            ok = q.exec();
        }
        q.prepare("insert into ROM (MACHINE_ID, NAME, SIZE, CRC32, SHA1, STATUS) values (?, ?, ?, ?, ?, '')");
        for (int i = 0; i < kMachines * kRomsPerMachine && ok; ++i) {
            // Eight ROMs in a row share a machine, and machine IDs start at 1: index 8 belongs to
            // machine 2 and is named "rom1.0".
            q.addBindValue(1 + i / kRomsPerMachine);
            q.addBindValue(QString("rom%1.%2").arg(i / kRomsPerMachine).arg(i % kRomsPerMachine));
            q.addBindValue(romSize(i));
            q.addBindValue(crcText(romCrc(i)));
            // One letter from a to f repeated 40 times: the length and digits of a SHA-1 in hex,
            // but only six different values.
            q.addBindValue(QString(40, QChar('a' + i % 6)));
            ok = q.exec();
        }
        // The commit stands first so that the transaction is ended even when an insert failed.
        ok = db.commit() && ok;
        // Building the indexes after the rows are in avoids updating them on every insert. This
        // one covers both columns the reference query compares.
        ok = ok && q.exec("create index ROM_SIZE_CRC32 on ROM(SIZE, CRC32)") &&
             q.exec("create index ROM_SHA1 on ROM(SHA1)");
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_catalogue_writer");
    return ok;
}

// Seven in ten dumps are known ROMs, the others are not in the catalogue.
std::vector<DumpSource::Result> lookedUp()
{
    std::vector<DumpSource::Result> dumps;
    for (int k = 0; k < kLookups; ++k) {
        // 331 shares no factor with 330,000, so the 1,000 picks are all different and spread over
        // the catalogue; k = 997 wraps round to ROM 7.
        const int i = (k * 331) % (kMachines * kRomsPerMachine);
        DumpSource::Result r{QString("dump%1.bin").arg(k), {}, {}, {}};
        r.sums.size = romSize(i);
        // For k ending in 7, 8 or 9 the CRC is altered but the size stays that of a real ROM, so
        // the look-up fails on the CRC alone.
        r.sums.crc32 = k % 10 < 7 ? romCrc(i) : romCrc(i) ^ 0x5A5A5A5Au;
        dumps.push_back(r);
    }
    return dumps;
}

int identified = 0;

double lookups(const QString& path, const std::vector<DumpSource::Result>& dumps)
{
    return Bench::timeMs([&] {
        // The catalogue is opened inside the timing, as the reference opens its own connection
        // there.
        RomCatalogue catalogue(path);
        // Reset in each run, so main sees the count of the last run and not a sum.
        identified = 0;
        for (const DumpSource::Result& d : dumps)
            identified += dumpRow(d, catalogue).identity.startsWith("Matches") ? 1 : 0;
    });
}

int referenceRows = 0;

double lookupsReference(const QString& path, const std::vector<DumpSource::Result>& dumps)
{
    return Bench::timeMs([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_reference");
            db.setDatabaseName(path);
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
            db.open();
            QSqlQuery q(db);
            // Rows are read once in order, so the driver need not keep those already passed.
            q.setForwardOnly(true);
            q.prepare("select R.NAME, M.NAME, M.DESCRIPTION, M.MAKER, M.YEAR, R.STATUS, R.SHA1 "
                      "from ROM R join MACHINE M on M.ID = R.MACHINE_ID "
                      "where R.SIZE = ? and R.CRC32 = ? order by M.NAME, R.NAME");
            referenceRows = 0;
            for (const DumpSource::Result& d : dumps) {
                q.addBindValue(d.sums.size);
                q.addBindValue(crcText(d.sums.crc32));
                q.exec();
                while (q.next()) {
                    // Fetches all seven selected columns, so that the reference pays for reading
                    // the values too.
                    for (int c = 0; c < 7; ++c)
                        q.value(c);
                    ++referenceRows;
                }
            }
        }
        QSqlDatabase::removeDatabase("bench_reference");
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QTemporaryDir dir;
    const QString dump = dir.filePath("dump.bin");
    if (!writeDump(dump))
        return 1;
    const Bench::Comparison s = Bench::compare(
        15, [&] { return sums(dump); }, [&] { return sumsReference(dump); });
    // Both ways of summing must agree on the CRC, or the timings would compare different work.
    if (!referenceCrc.startsWith(dumpChecked.left(8)))
        return 1;
    Bench::printComparison("dump sums (64 MiB)", s, 1.3);
    // Work is in milliseconds: 100 ms for the 64 MiB would give 640 MiB/s.
    Bench::print("dump sums throughput", (kDumpBytes >> 20) / (s.work / 1000.0), "MiB/s");
    const Bench::Comparison one = Bench::compare(
        9, [&] { return sumsOneThread(dump); }, [&] { return sumsReference(dump); });
    Bench::print("dump sums on one thread (64 MiB)", one.work, "ms");
    Bench::print("dump sums on one thread, ratio to reference", one.ratio(), "x");

    const QString catalogue = dir.filePath("catalogue.db");
    if (!writeCatalogue(catalogue))
        return 1;
    const std::vector<DumpSource::Result> dumps = lookedUp();
    const Bench::Comparison l = Bench::compare(
        15, [&] { return lookups(catalogue, dumps); }, [&] { return lookupsReference(catalogue, dumps); });
    // Seven in ten of 1,000 dumps are known, so exactly 700 must be identified, and the reference
    // must find at least one row for each of them.
    if (identified != 700 || referenceRows < 700)
        return 1;
    Bench::printComparison("catalogue look-up (1,000 dumps, 330,000 ROMs)", l, 1.5);
    return 0;
}
