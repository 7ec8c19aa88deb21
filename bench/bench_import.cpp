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
#include <cstdio>

namespace {

qint64 sink = 0;

double reference(const QString& path)
{
    return Bench::timeMs([&] {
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
    });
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

double import(const QString& path, const QString& databasePath, const QString& cataloguePath)
{
    emptyDatabase(cataloguePath);
    return Bench::timeMs([&] {
        last = Catalogue::importFile(path, Catalogue::ImportOptions{false, false}, true, databasePath,
                                     cataloguePath);
    });
}

Catalogue::ImportResult lastStaged;

double surveyAndImport(const QString& path, const QString& databasePath, const QString& cataloguePath)
{
    emptyDatabase(cataloguePath);
    return Bench::timeMs([&] {
        Catalogue::StagedImport staged;
        if (!staged.survey(path, cataloguePath).read.ok)
            return;
        lastStaged = staged.import(Catalogue::ImportOptions{}, databasePath);
    });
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
    const qint64 memory = Bench::peakGrowthKiB([&] { import(file, databasePath, cataloguePath); });
    if (!last.ok) {
        std::fprintf(stderr, "import failed: %s\n", qPrintable(last.error));
        return 1;
    }
    const Bench::Comparison c = Bench::compare(
        3, [&] { return import(file, databasePath, cataloguePath); }, [&] { return reference(file); });
    Bench::printComparison("import (45,000 machines, 330,000 ROMs)", c, 1.3);
    Bench::print("import memory added (goal < 64 MiB)", memory / 1024.0, "MiB");

    Bench::releaseFreedMemoryEagerly();
    const qint64 stagedMemory =
        Bench::peakGrowthKiB([&] { surveyAndImport(file, databasePath, cataloguePath); });
    if (!lastStaged.ok) {
        std::fprintf(stderr, "survey plus import failed: %s\n", qPrintable(lastStaged.error));
        return 1;
    }
    const Bench::Comparison both = Bench::compare(
        3, [&] { return surveyAndImport(file, databasePath, cataloguePath); },
        [&] { return reference(file); });
    Bench::printComparison("survey plus import", both, 1.3);
    Bench::print("survey plus import memory added (goal < 64 MiB)", stagedMemory / 1024.0, "MiB");
    Bench::print("survey plus import games stored", lastStaged.gamesAdded, "games");
    Bench::print("import file size", QFile(file).size() / (1024.0 * 1024.0), "MiB");
    Bench::print("import games stored", last.gamesAdded, "games");
    Bench::closeDatabase();
    return 0;
}
