// A board import in a process of its own, for the test that kills one half-way:
//
//   vesk_board_importer <file.csv> <VESK.db> <rows>
//
// imports the file's boards with the mapping its headings give; once <rows> rows are
// written it prints "importing" and waits, still inside the transaction, until killed.
#include "import/core/Import.h"
#include "import/core/Mapping.h"
#include "import/core/Survey.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qint64 pauseAt = QByteArray(argv[3]).toLongLong();
    const BoardImport::Survey s = BoardImport::survey(path);
    if (!s.ok)
        return 3;
    BoardImport::Source source;
    source.path = path;
    source.format = s.format;
    source.mapping = BoardImport::automaticMapping(s.headings);
    bool said = false;
    const BoardImport::Result r =
        BoardImport::importFile(source, {}, QString::fromLocal8Bit(argv[2]), [&](qint64 rows) {
            if (rows >= pauseAt && !said) {
                said = true;
                std::puts("importing");
                std::fflush(stdout);
                QThread::sleep(60);
            }
            return true;
        });
    std::puts(r.ok ? "done" : "failed");
    return 0;
}
