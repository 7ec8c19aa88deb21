// A second program on a VESK database, for the tests that need a real other
// process: one that is killed while it saves, or another VESK holding the file.
//
//   vesk_writer <dataDir> save        saves boards, log entries and pictures until
//                                     killed; prints "confirmed <table> <id>" after
//                                     each commit
//   vesk_writer <dataDir> compact     deletes and compacts in a loop until killed
//   vesk_writer <dataDir> insert <n>  inserts n locations "writer <i>", prints "done <failures>"
//   vesk_writer <dataDir> hold <ms>   holds the write lock for ms milliseconds inside
//                                     a transaction that adds the location "held"
//   vesk_writer <dataDir> restore <a> <b>  restores copy a, then b, then a ... as "Restore
//                                     from backup" does, until killed; prints "restored <n>"
//   vesk_writer <dataDir> idle        keeps the database open until standard input ends
//
// Every mode above first prints "open" or "refused". The modes below open VESK.db
// as any other SQLite program would (the sqlite3 tool), not as VESK does:
//
//   vesk_writer <dataDir> count       prints "locations <n>" and closes the file
//   vesk_writer <dataDir> trylock     tries to take the write lock without waiting,
//                                     prints "took" or "locked"
//   vesk_writer <dataDir> legacy      keeps the database in write-ahead logging, as an
//                                     earlier VESK did, adds the location "legacy",
//                                     prints "open" and holds it until standard input ends
#include "backup/core/AutoBackup.h"
#include "backup/core/Restore.h"
#include "db/Bootstrap.h"
#include "db/DataFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool insert(const QString& statement, const QVariantList& values, qint64* id)
{
    QSqlQuery q;
    q.prepare(statement);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return false;
    *id = q.lastInsertId().toLongLong();
    return true;
}

// The picture of board i: distinct, not compressible to nothing, 40 KB.
QByteArray pictureBytes(qint64 i)
{
    QByteArray bytes(40 * 1024, Qt::Uninitialized);
    quint32 x = quint32(i) * 2654435761u + 1;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return bytes;
}

[[noreturn]] void save()
{
    for (qint64 i = 1;; ++i) {
        qint64 board = 0, entry = 0, picture = 0;
        if (insert("insert into PCB (TAG, PCB_FAULT_OPTION) values (?, ?)",
                   {QString("board %1").arg(i), QString("1:1;2:0;")}, &board))
            say("confirmed PCB " + QByteArray::number(board));
        if (insert(
                "insert into PCB_ACTION (PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
                "values (?, 0, '2024-01-02 03:04:05', ?, '0', 0)",
                {board, QString("entry %1").arg(i)}, &entry))
            say("confirmed PCB_ACTION " + QByteArray::number(entry));
        if (insert("insert into PICTURE (LABEL, DATA, PCB_ID) values (?, ?, ?)",
                   {QString("picture %1").arg(i), pictureBytes(i), board}, &picture))
            say("confirmed PICTURE " + QByteArray::number(picture));
    }
}

// The steps of a restore, without the windows: stage and check, keep the current
// collection, close, replace, open again.
[[noreturn]] void restoreInTurn(const QString& dataDir, const QStringList& copies)
{
    for (qint64 i = 0;; ++i) {
        const Backup::CopyResult staged = Restore::stage(copies[i % 2], dataDir);
        const bool kept = AutoBackup::takeCopy(dataDir).outcome == AutoBackup::Outcome::Written;
        Bootstrap::closeDatabase();
        const bool replaced = staged.outcome == Backup::Outcome::Written && kept &&
                              Restore::replace(dataDir, !staged.copy.current()) == Restore::Outcome::Replaced;
        if (!Bootstrap::openDatabase(dataDir)) {
            say("refused");
            std::_Exit(1);
        }
        Bootstrap::prepareSchema(dataDir);
        say(replaced ? "restored " + QByteArray::number(i) : "failed " + QByteArray::number(i));
    }
}

[[noreturn]] void compact()
{
    for (qint64 i = 1;; ++i) {
        // Enough free pages afterwards that the compaction is worth running; one
        // commit for them, so that the time goes to compacting.
        qint64 id = 0;
        QSqlQuery().exec("begin");
        for (int k = 0; k < 16; ++k)
            insert("insert into PICTURE (LABEL, DATA) values ('scratch', ?)", {pictureBytes(i * 16 + k)},
                   &id);
        QSqlQuery().exec("delete from PICTURE where LABEL = 'scratch'");
        QSqlQuery().exec("commit");
        Bootstrap::compactDatabase();
        say("compacted");
    }
}

// The modes of another SQLite program; returns the exit code.
int plainProgram(const QString& dataDir, const QString& mode)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(DataFolder::database(dataDir));
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
    if (!db.open())
        return 1;
    if (mode == "count") {
        QSqlQuery q;
        if (!q.exec("select count(*) from LOCATION") || !q.next())
            return 1;
        say("locations " + q.value(0).toByteArray());
    } else if (mode == "trylock") {
        const bool took = QSqlQuery().exec("begin immediate");
        say(took ? "took" : "locked");
        if (took)
            QSqlQuery().exec("rollback");
    } else {
        QSqlQuery().exec("PRAGMA journal_mode=WAL");
        QSqlQuery().exec("insert into LOCATION (LABEL) values ('legacy')");
        say("open");
        char c;
        while (::read(0, &c, 1) > 0) {
        }
    }
    db.close();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    if (args[2] == "count" || args[2] == "trylock" || args[2] == "legacy") {
        const int code = plainProgram(args[1], args[2]);
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        return code;
    }
    if (!Bootstrap::openDatabase(args[1])) {
        say("refused");
        return 0;
    }
    Bootstrap::prepareSchema(args[1]);
    say("open");
    const QString mode = args[2];
    if (mode == "save")
        save();
    if (mode == "compact")
        compact();
    if (mode == "restore")
        restoreInTurn(args[1], args.mid(3, 2));
    if (mode == "insert") {
        int failures = 0;
        const int n = args.value(3).toInt();
        for (int i = 1; i <= n; ++i) {
            QSqlQuery q;
            q.prepare("insert into LOCATION (LABEL) values (?)");
            q.addBindValue(QString("writer %1").arg(i));
            failures += q.exec() ? 0 : 1;
        }
        say("done " + QByteArray::number(failures));
    } else if (mode == "hold" || mode == "exclusive") {
        // "exclusive" keeps readers out too, as a commit does while it syncs.
        QSqlQuery().exec(mode == "hold" ? "begin immediate" : "begin exclusive");
        QSqlQuery().exec("insert into LOCATION (LABEL) values ('held')");
        say("holding");
        QThread::msleep(args.value(3).toULong());
        QSqlQuery().exec("commit");
        say("released");
    } else if (mode == "idle") {
        char c;
        while (::read(0, &c, 1) > 0) {
        }
    }
    Bootstrap::closeDatabase();
    return 0;
}
