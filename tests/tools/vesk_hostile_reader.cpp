// Reads one file from outside the way the program does, in a process of its own, so
// that a test can measure the peak resident set it took:
//
//   vesk_hostile_reader dumps <archive>
//   vesk_hostile_reader picture <file>
//   vesk_hostile_reader catalogue <file> <VESK.db> <catalogue.db>
//   vesk_hostile_reader staged <file> <VESK.db> <catalogue.db>   (survey, then import)
//
// prints one line for each outcome, then "peak <KiB>".
#include "catalogue/core/Importer.h"
#include "catalogue/core/StagedImport.h"
#include "pcb/core/PictureCodec.h"
#include "rom/core/DumpSource.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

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

void say(const QString& line)
{
    std::puts(line.left(1000).toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (mode == "dumps") {
        DumpSource::read(path, [](const DumpSource::Result& r) {
            say(r.ok() ? QString("%1|%2").arg(r.member).arg(r.sums.size)
                       : QString("%1|%2").arg(r.member, r.error));
        });
    } else if (mode == "picture") {
        const Picture::Prepared p = Picture::prepareFile(path);
        say(p.ok() ? QString("stored %1x%2").arg(p.size.width()).arg(p.size.height()) : p.error);
    } else if ((mode == "catalogue" || mode == "staged") && argc >= 5) {
        const QString databasePath = QString::fromLocal8Bit(argv[3]);
        const QString cataloguePath = QString::fromLocal8Bit(argv[4]);
        Catalogue::ImportResult r;
        if (mode == "catalogue") {
            r = Catalogue::importFile(path, {false, false}, true, databasePath, cataloguePath);
        } else {
            Catalogue::StagedImport staged;
            const Catalogue::Survey s = staged.survey(path, cataloguePath);
            if (!s.read.ok)
                r.error = s.read.error;
            else
                r = staged.import({false, false}, databasePath);
        }
        say(r.ok ? QString("imported %1 machines, %2 ROMs").arg(r.machinesImported).arg(r.roms) : r.error);
    } else {
        return 2;
    }
    std::printf("peak %lld\n", static_cast<long long>(peakKiB()));
    return 0;
}
