// "Back up now" and the copy at exit on a collection of about 250 MiB: the copy
// made page by page from one snapshot, turned into a one-file database, checked
// (integrity_check and the tables), synced and named, against SQLite doing the
// least any checked copy needs: VACUUM INTO a new file, integrity_check of it and
// a sync.
#include "BenchSupport.h"

#include "backup/core/AutoBackup.h"
#include "backup/core/BackupCopy.h"
#include "db/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {

double reference(const QString& source, const QString& target)
{
    return Bench::timeMs([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(source).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &stmt, nullptr);
        const QByteArray path = QFile::encodeName(target);
        sqlite3_bind_text(stmt, 1, path.constData(), -1, SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db, "PRAGMA integrity_check", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        WholeFile::syncPath(target);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Bench::Home home;
    home.activate();
    Bench::Data data;
    data.boards = 20000;
    data.pictures = 2500;
    const auto build = Bench::Clock::now();
    if (!(Bench::large() ? Bench::openLargeDatabase(home.dataDir())
                         : Bench::createDatabase(home.dataDir(), data)))
        return 1;
    Bench::print("backup data build", Bench::msSince(build), "ms");
    Bench::print("backup database size", QFileInfo(home.databasePath()).size() / 1048576.0, "MiB");

    const QString out = home.path() + "/copies";
    QDir().mkpath(out);
    const QString copy = out + "/VESK-copy.db";
    const Bench::Comparison c = Bench::compare(
        Bench::runs(5),
        [&] {
            QFile::remove(copy);
            return Bench::timeMs([&] { Backup::copyDatabase(home.databasePath(), copy); });
        },
        [&] {
            QFile::remove(copy);
            return reference(home.databasePath(), copy);
        });
    Bench::printComparison("back up now", c, 1.2);

    std::vector<double> exits;
    for (int i = 0; i < Bench::runs(3); ++i) {
        AutoBackup::markChanged(home.dataDir());
        exits.push_back(Bench::timeMs([&] { AutoBackup::copyAtExit(home.dataDir()); }));
    }
    Bench::print("copy at exit", Bench::median(exits), "ms");
    Bench::closeDatabase();
    return 0;
}
