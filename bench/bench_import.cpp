// Importing a catalogue of 45,000 machines and 330,000 ROMs (about 270 MB, in the
// shape of `mame -listxml`) into an empty database, to the end of its commit and
// the ROM catalogue in place, against one pass of QXmlStreamReader over the same
// file reading the same elements and attributes. Measured twice: the import alone,
// and the import dialog's two steps as the user runs them (the survey that shows
// what the file holds, then the import with the dialog's choices as it opens), both
// against the same one pass. VESK_BENCH_CATALOGUE names another file to import
// instead (a real `mame -listxml`); the names of the lines stay.
#include "BenchCatalogue.h"
#include "BenchSupport.h"

#include "catalogue/core/CatalogueFile.h"
#include "catalogue/core/Importer.h"
#include "catalogue/core/StagedImport.h"
#include "db/DataFolder.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

qint64 sink = 0;

// CPU time of every thread of the process so far, in ms.
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The CPU time of each measured run beside its wall time: on a machine whose cores are
// all taken, work that runs on two threads shows its whole CPU time as wall time.
struct CpuTimes
{
    std::vector<double> work, reference;
};

double timed(const std::function<void()>& work, std::vector<double>& cpu)
{
    const double before = cpuMs();
    const double ms = Bench::timeMs(work);
    cpu.push_back(cpuMs() - before);
    return ms;
}

double medianOf(std::vector<double> values)
{
    // The first run of each is compare()'s warm-up.
    if (values.size() > 1)
        values.erase(values.begin());
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void printCpu(const QString& path, const CpuTimes& cpu)
{
    const double work = medianOf(cpu.work), reference = medianOf(cpu.reference);
    Bench::print(path + " CPU time, every thread", work, "ms");
    Bench::print(path + " reference CPU time", reference, "ms");
    Bench::print(path + " CPU time ratio", reference > 0 ? work / reference : 0, "x");
}

double reference(const QString& path, std::vector<double>& cpu)
{
    return timed(
        [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return;
            QXmlStreamReader xml(&file);
            int depth = 0;
            bool text = false;
            QString collected;
            while (!xml.atEnd()) {
                switch (xml.readNext()) {
                case QXmlStreamReader::StartElement: {
                    ++depth;
                    const QStringView tag = xml.name();
                    if (depth == 2) {
                        const QXmlStreamAttributes a = xml.attributes();
                        sink += a.value(QLatin1StringView("name")).size() +
                                a.value(QLatin1StringView("cloneof")).size() +
                                a.value(QLatin1StringView("isdevice")).size() +
                                a.value(QLatin1StringView("isbios")).size() +
                                a.value(QLatin1StringView("runnable")).size();
                    } else if (depth == 3 && tag == u"rom") {
                        const QXmlStreamAttributes a = xml.attributes();
                        sink += a.value(QLatin1StringView("name")).toString().size() +
                                a.value(QLatin1StringView("size")).toLongLong() +
                                a.value(QLatin1StringView("crc")).toString().size() +
                                a.value(QLatin1StringView("sha1")).toString().size() +
                                a.value(QLatin1StringView("status")).size();
                    } else if (depth == 3 && tag == u"input") {
                        sink += xml.attributes().value(QLatin1StringView("coins")).toInt();
                    } else if (depth == 3) {
                        text = tag == u"description" || tag == u"year" || tag == u"manufacturer";
                    }
                    break;
                }
                case QXmlStreamReader::Characters:
                    if (text)
                        collected += xml.text();
                    break;
                case QXmlStreamReader::EndElement:
                    if (depth == 3)
                        text = false;
                    if (depth == 2) {
                        sink += collected.trimmed().size();
                        collected.clear();
                    }
                    --depth;
                    break;
                default:
                    break;
                }
            }
        },
        cpu);
}

void emptyDatabase(const QString& cataloguePath)
{
    QSqlQuery q;
    q.exec("delete from GAME");
    q.exec("delete from MAKER");
    q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    QFile::remove(cataloguePath);
}

Catalogue::ImportResult last;

double import(const QString& path, const QString& databasePath, const QString& cataloguePath,
              std::vector<double>& cpu)
{
    emptyDatabase(cataloguePath);
    return timed(
        [&] {
            last = Catalogue::importFile(path, Catalogue::ImportOptions{false, false}, true, databasePath,
                                         cataloguePath);
        },
        cpu);
}

Catalogue::ImportResult lastStaged;
// Each run's two steps, wall time.
std::vector<double> surveyMs, stagedImportMs;

double surveyAndImport(const QString& path, const QString& databasePath, const QString& cataloguePath,
                       std::vector<double>& cpu)
{
    emptyDatabase(cataloguePath);
    return timed(
        [&] {
            Catalogue::StagedImport staged;
            bool surveyed = false;
            surveyMs.push_back(Bench::timeMs([&] { surveyed = staged.survey(path, cataloguePath).read.ok; }));
            if (!surveyed)
                return;
            stagedImportMs.push_back(
                Bench::timeMs([&] { lastStaged = staged.import(Catalogue::ImportOptions{}, databasePath); }));
        },
        cpu);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Bench::Home home;
    if (!Bench::createDatabase(home.dataDir(), Bench::Data{}))
        return 1;
    const QString given = qEnvironmentVariable("VESK_BENCH_CATALOGUE");
    const QString file = given.isEmpty() ? home.path() + "/machines.xml" : given;
    if (given.isEmpty() && !Bench::writeMameCatalogue(file, Bench::CatalogueShape{}))
        return 1;
    const QString databasePath = QSqlDatabase::database().databaseName();
    const QString cataloguePath = DataFolder::catalogue(QFileInfo(databasePath).absolutePath());

    Bench::releaseFreedMemoryEagerly();
    std::vector<double> unused;
    const qint64 memory = Bench::peakGrowthKiB([&] { import(file, databasePath, cataloguePath, unused); });
    if (!last.ok) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(last.error));
        return 1;
    }
    CpuTimes cpu;
    const Bench::Comparison c = Bench::compare(
        3, [&] { return import(file, databasePath, cataloguePath, cpu.work); },
        [&] { return reference(file, cpu.reference); });
    Bench::printComparison("import (45,000 machines, 330,000 ROMs)", c, 1.3);
    printCpu("import", cpu);
    Bench::print("import memory added (goal < 64 MiB)", memory / 1024.0, "MiB");

    Bench::releaseFreedMemoryEagerly();
    const qint64 stagedMemory =
        Bench::peakGrowthKiB([&] { surveyAndImport(file, databasePath, cataloguePath, unused); });
    if (!lastStaged.ok) {
        std::fprintf(stderr, "survey plus import failed: %s\n", qPrintable(lastStaged.error));
        return 1;
    }
    CpuTimes bothCpu;
    const Bench::Comparison both = Bench::compare(
        3, [&] { return surveyAndImport(file, databasePath, cataloguePath, bothCpu.work); },
        [&] { return reference(file, bothCpu.reference); });
    Bench::printComparison("survey plus import", both, 1.3);
    printCpu("survey plus import", bothCpu);
    // The peak-memory run and compare()'s warm-up come first.
    surveyMs.erase(surveyMs.begin());
    stagedImportMs.erase(stagedImportMs.begin());
    Bench::print("survey plus import: the survey", medianOf(surveyMs), "ms");
    Bench::print("survey plus import: the import", medianOf(stagedImportMs), "ms");
    Bench::print("survey plus import memory added (goal < 64 MiB)", stagedMemory / 1024.0, "MiB");
    Bench::print("survey plus import games stored", lastStaged.gamesAdded, "games");
    Bench::print("import file size", QFile(file).size() / (1024.0 * 1024.0), "MiB");
    Bench::print("import games stored", last.gamesAdded, "games");
    Bench::closeDatabase();
    return 0;
}
