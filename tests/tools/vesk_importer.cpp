// An import in a process of its own, for the test that kills one half-way:
//
//   vesk_importer <file> <VESK.db> <catalogue.db> <machines>
//
// imports every game of the file; once <machines> machines are read it prints
// "reading" and waits, still inside the import, until it is killed.
#include "catalogue/core/Importer.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    const qint64 pauseAt = QByteArray(argv[4]).toLongLong();
    bool said = false;
    const Catalogue::ImportResult r = Catalogue::importFile(
        QString::fromLocal8Bit(argv[1]), {false, false}, true, QString::fromLocal8Bit(argv[2]),
        QString::fromLocal8Bit(argv[3]), [&](qint64 machines) {
            if (machines >= pauseAt && !said) {
                said = true;
                // Let the writer take in what was read, then wait to be killed.
                QThread::msleep(200);
                std::puts("reading");
                std::fflush(stdout);
                QThread::sleep(60);
            }
            return true;
        });
    std::puts(r.ok ? "done" : "failed");
    return 0;
}
