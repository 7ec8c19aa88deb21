/*
 * Runs the program's start-up inside the test process, through runStartup(), and as a child
 * process, and checks what it leaves on disk, shows and prints. A typical test takes a fresh home
 * folder, prepares or damages files under its data directory, starts, and then reads the result
 * back through plain file access and SQLite connections of its own. The link() and renameat2()
 * defined here obey the shared `fileSystem` switches, which lets a test take hard links or
 * refusing renames away from a start in this process; child processes don't see them. A test that
 * changes the switches has to put them back, since they outlive it.
 */
#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "db/Schema.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What the file system under the data directory offers, for the C library's
// link() and renameat2() below.
struct FileSystem
{
    // True hands link() to the kernel. False makes it run `beforeNaming`, if set, and then fail
    // with EPERM.
    bool hardLinks = true;
    // False makes renameat2() fail with EINVAL whenever flags are given; a call with flags 0 still
    // reaches the kernel as a plain rename.
    bool renameWithoutReplacing = true;
    // Runs once as the new database is about to take its name.
    std::function<void()> beforeNaming;
};
// One object for the whole process, read by both functions below. Assigning {} brings back the
// defaults: both abilities present, no hook.
FileSystem fileSystem;

} // namespace

// This test program's own link() and renameat2() stand in for the C library's, so
// that start-up meets file systems without hard links (FAT, exFAT, many FUSE and
// network mounts) or without renames that refuse to replace.
extern "C" int link(const char* from, const char* to) noexcept
{
    // The system call is made directly because a call to link() would come back to this very
    // function. AT_FDCWD with flags 0 gives linkat() the meaning of link().
    if (fileSystem.hardLinks)
        return int(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
    // The exchange empties the hook before it is called, so it runs once even if a start tries
    // link() and then renameat2().
    if (auto other = std::exchange(fileSystem.beforeNaming, {}))
        other();
    // EPERM is the error Linux documents for a file system that can't make hard links. It is set
    // after the hook has run, because the hook's own file operations may change errno.
    errno = EPERM;
    return -1;
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept
{
    // EINVAL is what renameat2() reports where the file system doesn't know a flag. This test
    // comes before the hook, so a refused call doesn't use the hook up.
    if (flags != 0 && !fileSystem.renameWithoutReplacing) {
        errno = EINVAL;
        return -1;
    }
    if (auto other = std::exchange(fileSystem.beforeNaming, {}))
        other();
    return int(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

namespace {

// Permission bits of a file or folder, or -1 if stat() fails. No real mode is negative, so a
// missing path fails a comparison with 0755 instead of passing unnoticed.
int modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: a folder's
    // 040755 becomes 0755.
    return int(st.st_mode & 07777);
}

// A file that can't be opened gives the same empty array as an empty file. A test comparing two
// results has to make sure that they aren't both empty for that reason.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString readFile(const QString& path)
{
    return QString::fromUtf8(readBytes(path));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // By default a failed check returns from this helper alone: the failure is recorded for the
    // running test, but the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A database of one table as another program leaves it.
QByteArray databaseWithTable(const QString& table)
{
    // The folder goes away with this object when the function returns, after the bytes have been
    // read into the result.
    QTemporaryDir dir;
    {
        // The block ends the life of `db` and its query before removeDatabase(), since Qt warns
        // when a connection is removed while still in use. The name "other" keeps the default
        // connection out of it.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(dir.filePath("other.db"));
        db.open();
        QSqlQuery(db).exec("create table " + table + " (ID integer primary key)");
        db.close();
    }
    QSqlDatabase::removeDatabase("other");
    return readBytes(dir.filePath("other.db"));
}

QStringList tableNames()
{
    return sqlRows("select name from sqlite_master where type = 'table' order by name");
}

// The real program in a child process, on HOME `home`; the arguments are handed
// to it, the environment is the test's with `extra` added.
struct Run
{
    // The starting values describe a program that didn't end in time. A caller that expects
    // NormalExit and code 0 then fails without asking for a separate timeout flag.
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out, err;
};

// Waits up to sixty seconds for the program to end. Entries in `extra` are written last, so they
// win over the inherited environment and over the two values set here: "QT_QPA_PLATFORM=nosuch"
// replaces "offscreen".
Run runProgram(const QString& home, const QStringList& args, const QStringList& extra = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // Splits at the first '=': section 0 is the name, and everything from section 1 on is the
    // value, which may itself contain '='.
    for (const QString& e : extra)
        env.insert(e.section('=', 0, 0), e.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(VESK_PROGRAM, args);
    Run r;
    // The second wait lets the killed child really end before the QProcess is destroyed. The
    // result keeps its starting values, and whatever was printed is dropped.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.status = p.exitStatus();
    r.code = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Starts the program as "VESK" and records what the shown main window saw of the
// database: its user_version, table count, default rows.
struct StartResult
{
    // Stays false, with version -1 and no title, when the start is refused and the callback below
    // has nothing to record.
    bool windowShown = false;
    int version = -1;
    QString title;
};

StartResult start()
{
    StartResult r;
    // The values are read inside the callback, while the window and the program's database session
    // exist. Closing the window lets runStartup() return.
    runStartup("/opt/bin/VESK", [&](VESK& w) {
        r.windowShown = w.isVisible();
        r.title = w.windowTitle();
        r.version = sqlValue("PRAGMA user_version").toInt();
        w.close();
    });
    return r;
}

// Names of the copies, sorted as text, so bck10 would come before bck2. A missing backup folder
// gives an empty list, the same as an empty one.
QStringList backups(const QString& dataDir)
{
    return QDir(dataDir + "/backup").entryList(QDir::Files, QDir::Name);
}

// Sets the modification time of the files directly in `dir`; subfolders are not entered. QFile can
// set a time only on an open file, and ReadWrite opens it without cutting its content.
void setAllTimes(const QString& dir, const QDateTime& when)
{
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files)) {
        QFile f(fi.filePath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
}

// Reads user_version from the file over a connection of its own, so it works after the program has
// closed its session. Gives -1 if the query fails, a value that can also be stored.
int storedVersion(const QString& dbPath)
{
    QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE", "peek");
    s.setDatabaseName(dbPath);
    s.open();
    int v = -1;
    {
        // The query sits in a block of its own so that it is gone before the connection is closed
        // and removed.
        QSqlQuery q(s);
        if (q.exec("PRAGMA user_version") && q.next())
            v = q.value(0).toInt();
    }
    s.close();
    // Assigning an empty handle releases the connection, which removeDatabase() needs; here it
    // does the work that a closing block does in the other helpers.
    s = QSqlDatabase();
    QSqlDatabase::removeDatabase("peek");
    return v;
}

void setStoredVersion(const QString& dbPath, int version)
{
    {
        QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE", "poke");
        s.setDatabaseName(dbPath);
        QVERIFY(s.open());
        QSqlQuery(s).exec(QString("PRAGMA user_version = %1").arg(version));
        s.close();
    }
    QSqlDatabase::removeDatabase("poke");
}

} // namespace

// Qt Test runs the slots in the order of their declaration, which the first one relies on. A slot
// ending in _data supplies the rows for the slot of the same name, which then runs once per row.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // The start routine installs the English plural forms before the main window opens
    // (first here, so that nothing in this program installed them before).
    void countsReadAsEnglishFromTheStart()
    {
        TestDatabase home(false);
        // Without a translator Qt fills in %n and leaves the rest of the source text as it is.
        // This check proves that the plural forms seen below come from runStartup().
        QCOMPARE(QCoreApplication::translate("RomDumpsDlg", "%n dump(s)", nullptr, 1), QString("1 dump(s)"));
        QStringList shown;
        runStartup("/opt/bin/VESK", [&](VESK& w) {
            shown << QCoreApplication::translate("RomDumpsDlg", "%n dump(s)", nullptr, 1)
                  << QCoreApplication::translate("RomDumpsDlg", "%n dump(s)", nullptr, 2)
                  << QCoreApplication::translate("FindDlg", "%n board(s) found", nullptr, 1);
            w.close();
        });
        QCOMPARE(shown, (QStringList{"1 dump", "2 dumps", "1 board found"}));
    }

    void firstStartBuildsEverything()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        const StartResult r = start();
        QVERIFY(r.windowShown);
        QCOMPARE(r.title, QString("VESK 1.1"));
        QCOMPARE(r.version, 1);

        QCOMPARE(modeOf(home.home() + "/.upp"), 0755);
        QCOMPARE(modeOf(dir), 0755);
        QCOMPARE(modeOf(dir + "/backup"), 0755);
        QCOMPARE(modeOf(dir + "/schema"), 0755);
        QVERIFY(QFileInfo(dir + "/VESK.db").isFile());
        // A copy is named after the version stored before the upgrade. A new database has version
        // 0, so the first start leaves bck0 and then stores 1.
        QCOMPARE(backups(dir), QStringList({"VESK.db.bck0"}));
        // The copy is of the new, still empty database: it holds no table.
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copy");
            copy.setDatabaseName(dir + "/backup/VESK.db.bck0");
            QVERIFY(copy.open());
            QSqlQuery q(copy);
            // sqlite_master also lists indexes, views and triggers, so a count of 0 rules those
            // out as well as tables.
            QVERIFY(q.exec("select count(*) from sqlite_master") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("copy");

        // The expected texts come from generateScripts(), so the comparisons check which script
        // goes into which file. Whether the SQL builds the right database is left to the counts
        // further down.
        const SchemaScripts s = generateScripts();
        QCOMPARE(readFile(dir + "/schema/S_script.sql"), s.create);
        QCOMPARE(readFile(dir + "/schema/SD_script.sql"), s.dropTable);
        QCOMPARE(readFile(dir + "/schema/A_script.sql"), s.index);
        QCOMPARE(readFile(dir + "/schema/AD_script.sql"), s.dropIndex);
        QCOMPARE(readFile(dir + "/schema/U_script.sql"), s.upgrade);
        QCOMPARE(QDir(dir + "/schema").entryList(QDir::Files).size(), 5);

        QCOMPARE(storedVersion(dir + "/VESK.db"), 1);
        // The session is closed after the run: reopen to look at the content.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
        // The connection was added without a name and is therefore the default one, which
        // sqlValue() and sqlRows() below query.
        db.setDatabaseName(dir + "/VESK.db");
        QVERIFY(db.open());
        // Both counts would include what SQLite adds by itself, such as sqlite_sequence or the
        // automatic index of a unique constraint. A schema change has to update these numbers, the
        // 51 columns below and the 11 and 12 tables in newDatabaseWithoutHardLinks().
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type = 'table'").toInt(), 11);
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type = 'index'").toInt(), 16);
        // Sums the columns that the database really has for the tables the schema names. A table
        // missing from the database adds 0 and so lowers the sum.
        int columns = 0;
        for (const TableDef& t : schemaDefinition())
            columns += sqlValue("select count(*) from pragma_table_info(?)", {t.name}).toInt();
        QCOMPARE(columns, 51);
        QCOMPARE(sqlRows("select ID from PCB_TYPE"), QStringList({"1", "2", "3"}));
        QCOMPARE(sqlValue("select count(*) from PCB_STATE").toInt(), 8);
        QCOMPARE(sqlValue("select count(*) from PCB_FAULT").toInt(), 6);
    }

    void secondStartChangesNothing()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        start();
        // A time well in the past makes a rewritten script stand out, which two starts within the
        // same second would not.
        const QDateTime past = QDateTime::currentDateTime().addDays(-3);
        setAllTimes(dir + "/schema", past);
        // With the first start's copy gone, a copy found after the second start could only come
        // from that start.
        QFile::remove(dir + "/backup/VESK.db.bck0");

        const StartResult r = start();
        QCOMPARE(r.version, 1);
        QVERIFY(backups(dir).isEmpty());
        // Compared in whole seconds, because a file system may store times more coarsely than
        // QDateTime's milliseconds.
        for (const QFileInfo& fi : QDir(dir + "/schema").entryInfoList(QDir::Files))
            QCOMPARE(fi.lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    }

    void deletedUpgradeScriptRepeatsTheUpgrade()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        start();
        // A missing script counts like a changed one: the next start upgrades again, taking the
        // version from 1 to 2, and names its copy bck1 after the version it found.
        QFile::remove(dir + "/schema/U_script.sql");
        // Time and bytes are taken before the second start, because the upgrade writes to VESK.db
        // and changes both.
        const QDateTime dbTime = QFileInfo(dir + "/VESK.db").lastModified();
        const QByteArray dbBytes = readBytes(dir + "/VESK.db");

        const StartResult r = start();
        QCOMPARE(r.version, 2);
        QCOMPARE(backups(dir), QStringList({"VESK.db.bck0", "VESK.db.bck1"}));
        // A byte copy of the database as it was, carrying its modification time.
        QCOMPARE(QFileInfo(dir + "/backup/VESK.db.bck1").lastModified(), dbTime);
        // Rules out that the comparison below passes on two empty arrays, which is what
        // readBytes() gives for unreadable files.
        QVERIFY(dbBytes.size() > 0);
        QCOMPARE(readBytes(dir + "/backup/VESK.db.bck1"), dbBytes);
        QCOMPARE(readFile(dir + "/schema/U_script.sql"), generateScripts().upgrade);
    }

    void changedUpgradeScriptNamesTheBackupAfterTheStoredVersion()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        start();
        // One copy, bck0, exists by now, so counting copies would give the next one the number 1.
        // With 5 stored, the name bck5 can only come from the version, which then goes to 6.
        setStoredVersion(dir + "/VESK.db", 5);
        QFile f(dir + "/schema/U_script.sql");
        // The added line is an SQL comment: it changes no statement, but the text no longer equals
        // the generated one, and that is enough to make an upgrade due.
        QVERIFY(f.open(QIODevice::Append));
        f.write("-- an older upgrade\n");
        f.close();

        QCOMPARE(start().version, 6);
        QVERIFY(backups(dir).contains("VESK.db.bck5"));
        // The check before this one read the version inside the running session; this one reads it
        // from the closed file.
        QCOMPARE(storedVersion(dir + "/VESK.db"), 6);
    }

    void olderDatabaseUnderCurrentScriptsIsNotUpgraded()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        start();
        {
            QSqlDatabase old = QSqlDatabase::addDatabase("QSQLITE", "old");
            QFile::remove(dir + "/VESK.db");
            old.setDatabaseName(dir + "/VESK.db");
            QVERIFY(old.open());
            QSqlQuery(old).exec("create table PCB (ID integer primary key, TAG text)");
            old.close();
        }
        QSqlDatabase::removeDatabase("old");

        // The replacement database has version 0 and a PCB table of two columns, while the scripts
        // on disk are the current ones. The scripts decide, so PCB keeps its two columns and bck0
        // remains the only copy.
        start();
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
        db.setDatabaseName(dir + "/VESK.db");
        QVERIFY(db.open());
        QCOMPARE(sqlValue("select count(*) from pragma_table_info('PCB')").toInt(), 2);
        QCOMPARE(backups(dir), QStringList({"VESK.db.bck0"}));
    }

    void newDatabaseIsNeverLeftEmpty()
    {
        // What a start killed while creating the database leaves: a half-made file
        // under a passing name, and no VESK.db. The next start makes a new one.
        TestDatabase home(false);
        const QString dir = home.dataDir();
        QVERIFY(QDir().mkpath(dir));
        // The name ends in this process's own id, so a start in this process that forms its
        // passing name the same way finds it taken.
        QFile leftover(dir + "/VESK.db.new." + QString::number(QCoreApplication::applicationPid()));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();

        QCOMPARE(start().version, 1);
        QVERIFY(QFileInfo(dir + "/VESK.db").size() > 0);
        // Neither the old leftover nor a passing file of this start may remain.
        QCOMPARE(QDir(dir).entryList({"VESK.db.new*"}, QDir::Files), QStringList());
    }

    void unusableDataDirectoryReportsOnStandardOutput()
    {
        // HOME names a plain file, so no data directory can be made below it.
        QTemporaryDir tmp;
        // A path that runs through a plain file can't be made into a folder by anyone, root
        // included, which would not hold for a folder with its write permission removed.
        const QString fakeHome = tmp.path() + "/not-a-directory";
        QFile file(fakeHome);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", fakeHome);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(VESK_BINARY, {});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // A refused start still exits with 0; the line on standard output is what tells it apart.
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("Can't create or open database file\n"));
    }

    // The collection is one file: the rollback journal with synchronous commits,
    // nothing beside VESK.db after a change or after the program ends.
    void theDatabaseIsOneFile()
    {
        TestDatabase home(false);
        const QString db = home.databasePath();
        QString mode;
        int synchronous = -1;
        QStringList besideAfterChange;
        const QStringList suffixes{"-wal", "-shm", "-journal"};
        runStartup("/opt/bin/VESK", [&](VESK& w) {
            // Read while the program's session is open: `synchronous` belongs to a connection and
            // isn't stored in the file, so a later connection would show its own setting.
            mode = sqlValue("PRAGMA journal_mode").toString();
            synchronous = sqlValue("PRAGMA synchronous").toInt();
            // A change that is committed at once. In "delete" mode SQLite makes a journal for it
            // and removes it at the commit, so nothing may be left when the suffixes are checked
            // next.
            QVERIFY(sqlExec("insert into LOCATION (LABEL) values ('shelf 3')"));
            for (const QString& suffix : suffixes)
                if (QFileInfo::exists(db + suffix))
                    besideAfterChange << suffix;
            w.close();
        });
        QCOMPARE(mode, QString("delete"));
        QCOMPARE(synchronous, 2); // FULL
        QCOMPARE(besideAfterChange, QStringList());
        for (const QString& suffix : suffixes)
            QVERIFY2(!QFileInfo::exists(db + suffix), qPrintable(suffix));
    }

    void newDatabaseWithoutHardLinks_data()
    {
        QTest::addColumn<bool>("renameWithoutReplacing");
        QTest::addColumn<bool>("otherFirst");
        QTest::newRow("no hard links") << true << false;
        QTest::newRow("no hard links, another VESK names its file first") << true << true;
        QTest::newRow("neither hard links nor renames that refuse to replace") << false << false;
        QTest::newRow("neither, another VESK names its file first") << false << true;
    }
    // Where the file system has no hard links, the new database still takes its
    // name whole, and a VESK.db that appeared meanwhile is used, never replaced.
    void newDatabaseWithoutHardLinks()
    {
        QFETCH(bool, renameWithoutReplacing);
        QFETCH(bool, otherFirst);
        TestDatabase home(false);
        const QString dir = home.dataDir();
        const QByteArray other = databaseWithTable("OTHER");
        fileSystem.hardLinks = false;
        fileSystem.renameWithoutReplacing = renameWithoutReplacing;
        // The hook puts a complete one-table database at VESK.db at the moment the start is about
        // to give its own file that name, as a second program starting at the same time would.
        if (otherFirst)
            fileSystem.beforeNaming = [&] { writeBytes(dir + "/VESK.db", other); };
        QStringList tables;
        runStartup("/opt/bin/VESK", [&](VESK& w) {
            tables = tableNames();
            w.close();
        });
        // Put back before the checks, because a failed QCOMPARE leaves the function at once and
        // later tests would inherit the switches.
        fileSystem = {};
        // 11 tables are the program's own. 12 are those and OTHER: the file that came first was
        // kept and given the schema, not replaced.
        QCOMPARE(tables.size(), otherFirst ? 12 : 11);
        QCOMPARE(tables.contains("OTHER"), otherFirst);
        // Holds in both cases, since the other file also begins at version 0 and is raised to 1.
        QCOMPARE(storedVersion(dir + "/VESK.db"), 1);
        QCOMPARE(QDir(dir).entryList({"VESK.db.new*"}, QDir::Files), QStringList());
    }

    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("why");
        QTest::newRow("not a database")
            << "text" << int(Bootstrap::Refusal::NotADatabase) << "The file is not a database.";
        QTest::newRow("empty") << "empty" << int(Bootstrap::Refusal::Empty) << "The file is empty.";
        QTest::newRow("damaged") << "truncated" << int(Bootstrap::Refusal::Damaged) << "The file is damaged.";
        QTest::newRow("schema damaged")
            << "schema" << int(Bootstrap::Refusal::Damaged) << "The file is damaged.";
        // The folder differs from run to run and isn't known while the rows are made, so the test
        // itself puts it in place of %1.
        QTest::newRow("folder") << "folder" << int(Bootstrap::Refusal::FolderNotMade)
                                << "Its folder '%1' can't be made.";
    }
    // A refused start names the file and, on a second line, the reason.
    void refusalsSayWhy()
    {
        QFETCH(QString, damage);
        QFETCH(int, reason);
        QFETCH(QString, why);
        TestDatabase home(false);
        const QString dir = home.dataDir();
        const QString path = home.databasePath();
        if (damage == "folder") {
            // A plain file in the place of .upp stops the data folder below it from being made.
            writeBytes(home.home() + "/.upp", "a file where the folder belongs");
        } else {
            QVERIFY(QDir().mkpath(dir));
            QByteArray bytes = databaseWithTable("PCB");
            // Cutting 100 bytes off the end leaves the file's header whole but its last page
            // short. In the last case the 100-byte header stays valid, and the 200 bytes after it,
            // where SQLite's first page begins its schema table, are overwritten without changing
            // the length.
            if (damage == "text")
                bytes = "Maker;Game;Tag\nSega;Out Run;OR-1\n";
            else if (damage == "empty")
                bytes.clear();
            else if (damage == "truncated")
                bytes.chop(100);
            else
                bytes.replace(100, 200, QByteArray(200, char(0xa5)));
            writeBytes(path, bytes);
        }
        Bootstrap::OpenFailure failure;
        QVERIFY(!Bootstrap::openDatabase(dir, &failure));
        QCOMPARE(int(failure.reason), reason);
        QCOMPARE(failure.databasePath, path);
        // printed() is the same fixed text for all the reasons; the path and the reason appear in
        // shown().
        QCOMPARE(failure.printed(), QString(Bootstrap::kOpenFailure));
        // Only the folder's reason names the folder; the others have nothing to fill in.
        const QString reasonText = QString(why).replace("%1", dir);
        QCOMPARE(failure.shown(), "Can't create or open database file '" + path + "'.\n" + reasonText);
    }

    // The stored version counts upgrades; one VESK never wrote is neither raised
    // (past the largest number the field holds) nor used.
    void aVersionVESKNeverWroteIsRefused_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("the field's highest") << 2147483647;
        // The lowest refused value above the range, which pins down the limit itself.
        QTest::newRow("above the highest VESK writes") << int(kHighestSchemaVersion + 1);
        QTest::newRow("below none") << -1;
    }
    void aVersionVESKNeverWroteIsRefused()
    {
        QFETCH(int, version);
        TestDatabase home(false);
        const QString dir = home.dataDir();
        const QString path = home.databasePath();
        QVERIFY(start().windowShown);
        setStoredVersion(path, version);
        // An upgrade is due.
        QFile script(dir + "/schema/U_script.sql");
        QVERIFY(script.open(QIODevice::Append));
        script.write("-- an older upgrade\n");
        script.close();
        // Taken once the version is changed and an upgrade is due. Equal bytes and an equal list
        // of copies afterwards show that the refusal comes before the backup and before any write.
        const QByteArray bytes = readBytes(path);
        const QStringList copies = backups(dir);

        QVERIFY(!start().windowShown);
        Bootstrap::OpenFailure failure;
        QVERIFY(!Bootstrap::openDatabase(dir, &failure));
        QCOMPARE(int(failure.reason), int(Bootstrap::Refusal::Version));
        QCOMPARE(failure.shown(), "Can't create or open database file '" + path + "'.\nIts stored version " +
                                      QString::number(version) +
                                      " is not one VESK writes: the file was written by another program. "
                                      "Nothing was changed.");
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(backups(dir), copies);
        // The real program says so on standard output and stops.
        const Run r = runProgram(home.home(), {});
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.out, QByteArray(Bootstrap::kOpenFailure));
        QCOMPARE(readBytes(path), bytes);
    }

    void failureBoxOnlyOnARealDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("shown");
        QTest::newRow("xcb") << "xcb" << true;
        QTest::newRow("wayland") << "wayland" << true;
        // Shows that a longer name of the Wayland family counts as a display as well as plain
        // "wayland".
        QTest::newRow("wayland-egl") << "wayland-egl" << true;
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("minimal") << "minimal" << false;
    }
    void failureBoxOnlyOnARealDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(bool, shown);
        // Clears the prompts recorded so far; a box from an earlier row would otherwise spoil the
        // counts below.
        resetSeams();
        const Bootstrap::OpenFailure failure{Bootstrap::Refusal::Empty, "/home/me/.upp/VESK/VESK.db"};
        // The platform's name is handed in, so the rows for real displays can be tested on
        // whatever platform the test itself runs.
        reportStartupFailure(failure, platform);
        if (!shown) {
            QCOMPARE(Prompt::history().size(), 0);
            return;
        }
        QCOMPARE(Prompt::history().size(), 1);
        QCOMPARE(Prompt::history().first().kind, Prompt::Kind::Warning);
        QCOMPARE(Prompt::history().first().text,
                 QString("Can't create or open database file '/home/me/.upp/VESK/VESK.db'.\n"
                         "The file is empty."));
    }

    void commandLineIsNotQts_data()
    {
        QTest::addColumn<QStringList>("args");
        // Options that QApplication takes for itself when it is given the command line. An unknown
        // platform would stop the program before it could print its own message.
        QTest::newRow("-platform nosuch") << QStringList{"-platform", "nosuch"};
        QTest::newRow("-reverse") << QStringList{"-reverse"};
        QTest::newRow("-style nosuch") << QStringList{"-style", "nosuch"};
    }
    // VESK reads no argument and hands none to Qt: the refused start below ends as
    // it always does, whatever the command line says.
    void commandLineIsNotQts()
    {
        QFETCH(QStringList, args);
        QTemporaryDir tmp;
        const QString fakeHome = tmp.path() + "/not-a-directory";
        // HOME is a plain file again, so the start is refused and the child ends by itself instead
        // of opening a window and waiting for a user.
        writeBytes(fakeHome, "");
        const Run r = runProgram(fakeHome, args);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QByteArray(Bootstrap::kOpenFailure));
        // Qt names an unknown platform or style on standard error, so the word appearing there
        // would mean that Qt had read the argument.
        QVERIFY2(!r.err.contains("nosuch"), r.err.constData());
    }

    // Qt's environment variables still apply.
    void qtEnvironmentStillApplies()
    {
        QTemporaryDir tmp;
        // HOME is usable here, so the unknown platform is what stops the program, not a refused
        // database.
        const Run r = runProgram(tmp.path(), {}, {"QT_QPA_PLATFORM=nosuch"});
        // Qt aborts when it can't load a platform plugin, which counts as a crash; a plain exit
        // with an error code is accepted too.
        QVERIFY(r.status == QProcess::CrashExit || r.code != 0);
        QVERIFY2(r.err.contains("nosuch"), r.err.constData());
    }
};

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
