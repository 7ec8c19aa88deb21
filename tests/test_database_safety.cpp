// What happens to the database file when it is not what it should be, when it
// may not be written, when a second VESK uses it, and when a writer is killed.
#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Bootstrap.h"
#include "db/SessionGuard.h"
#include "support/Privileges.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

constexpr int kPageSize = 4096;
// Only against a hung child, never a measure.
constexpr int kWaitMs = 120000;
constexpr int kProgramWaitMs = 30000;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Everything below the data directory, names and contents.
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    QMap<QString, QByteArray> files;
    QDir root(dir);
    const QStringList names = root.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = dir + "/" + name;
        if (QFileInfo(path).isDir()) {
            files.insert(name + "/", {});
            const auto inner = snapshot(path);
            for (auto it = inner.begin(); it != inner.end(); ++it)
                files.insert(name + "/" + it.key(), it.value());
        } else {
            files.insert(name, readAll(path));
        }
    }
    return files;
}

// A database as a real start leaves it, with enough boards to span many pages;
// the session is closed afterwards, as after a normal exit.
void fillAndClose()
{
    QVERIFY(sqlExec("begin"));
    for (int i = 0; i < 300; ++i)
        QVERIFY(sqlExec("insert into PCB (TAG, ROM_NAME) values (?, ?)",
                        {QString("tag %1").arg(i), QString(1500, QChar('a' + i % 26))}));
    QVERIFY(sqlExec("commit"));
    Bootstrap::closeDatabase();
}

// A vesk_writer child on the data directory; lines are read as they come.
class Writer
{
public:
    Writer(const QString& dataDir, const QStringList& args)
    {
        m_process.start(VESK_WRITER, QStringList{dataDir} + args);
        m_process.waitForStarted(kWaitMs);
    }
    ~Writer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }
    // Reads until a line equal to `line` (or starting with it) arrives; false if
    // the child ends first.
    bool waitFor(const QByteArray& line)
    {
        for (;;) {
            while (m_process.canReadLine()) {
                const QByteArray got = m_process.readLine().trimmed();
                m_lines << got;
                if (got.startsWith(line))
                    return true;
            }
            if (m_process.state() == QProcess::NotRunning)
                return false;
            if (!m_process.waitForReadyRead(kWaitMs) && m_process.state() == QProcess::NotRunning &&
                !m_process.canReadLine())
                return false;
        }
    }
    int countLines(const QByteArray& prefix) const
    {
        return int(std::count_if(m_lines.begin(), m_lines.end(),
                                 [&](const QByteArray& l) { return l.startsWith(prefix); }));
    }
    void killHard()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(kWaitMs);
        // What it printed before it died was confirmed too.
        for (const QByteArray& l : m_process.readAllStandardOutput().split('\n'))
            if (!l.trimmed().isEmpty())
                m_lines << l.trimmed();
    }
    void closeInput() { m_process.closeWriteChannel(); }
    bool finish() { return m_process.waitForFinished(kWaitMs) && m_process.exitCode() == 0; }
    const QList<QByteArray>& lines() const { return m_lines; }

private:
    QProcess m_process;
    QList<QByteArray> m_lines;
};

int freePages()
{
    return sqlValue("PRAGMA freelist_count").toInt();
}

} // namespace

class TestDatabaseSafety : public QObject
{
    Q_OBJECT
private slots:
    void badFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "text";
        QTest::newRow("empty") << "empty";
        QTest::newRow("truncated at a page") << "pages";
        QTest::newRow("truncated inside a page") << "inside";
        QTest::newRow("page size damaged") << "pagesize";
        QTest::newRow("schema page damaged") << "schema";
        QTest::newRow("board page damaged before an upgrade") << "upgrade";
    }
    // The real program, started on a file that is no sound database: the open
    // failure on standard output, exit code 0, and not one byte written anywhere.
    void badFileIsLeftAlone()
    {
        QFETCH(QString, damage);
        TestDatabase tdb;
        fillAndClose();
        const QString path = tdb.databasePath();
        QByteArray bytes = readAll(path);
        QVERIFY(bytes.size() > 100 * kPageSize);
        if (damage == "text")
            bytes = "Maker;Game;Tag\nSega;Out Run;OR-1\n";
        else if (damage == "empty")
            bytes.clear();
        else if (damage == "pages")
            bytes.truncate(bytes.size() / 2 / kPageSize * kPageSize);
        else if (damage == "inside")
            bytes.truncate(bytes.size() - kPageSize / 2);
        else if (damage == "pagesize")
            bytes[16] = char(0x03), bytes[17] = char(0x21);
        else if (damage == "schema")
            bytes.replace(100, 200, QByteArray(200, char(0xa5)));
        else if (damage == "upgrade")
            bytes.replace(bytes.size() * 3 / 4 / kPageSize * kPageSize, kPageSize,
                          QByteArray(kPageSize, char(0xff)));
        writeAll(path, bytes);
        if (damage == "upgrade")
            QVERIFY(QFile::remove(tdb.dataDir() + "/schema/U_script.sql"));
        // A good copy from an earlier upgrade that a new copy must not replace.
        writeAll(tdb.dataDir() + "/backup/VESK.db.bck1", "the collector's good copy");
        const auto before = snapshot(tdb.dataDir());

        QProcess vesk;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", tdb.home());
        vesk.setProcessEnvironment(env);
        vesk.start(VESK_PROGRAM, {});
        QVERIFY(vesk.waitForFinished(kProgramWaitMs));
        QCOMPARE(vesk.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vesk.exitCode(), 0);
        QCOMPARE(vesk.readAllStandardOutput(), QByteArray(Bootstrap::kOpenFailure));
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(snapshot(tdb.dataDir()), before);
    }

    // Damage that only a full read could find at start shows when it is met.
    void damageFoundLaterIsShown()
    {
        TestDatabase tdb;
        fillAndClose();
        QByteArray bytes = readAll(tdb.databasePath());
        bytes.replace(bytes.size() * 3 / 4 / kPageSize * kPageSize, kPageSize,
                      QByteArray(kPageSize, char(0xff)));
        writeAll(tdb.databasePath(), bytes);

        bool ran = false;
        runStartup("/usr/bin/VESK", [&](VESK&) {
            ran = true;
            QSqlQuery q;
            QVERIFY(q.exec("select * from PCB"));
            while (q.next()) {
            }
            QVERIFY(!q.lastError().text().isEmpty());
            QCoreApplication::processEvents();
        });
        QVERIFY(ran);
        QVERIFY(Prompt::shownTexts().contains(SessionGuard::message(SessionGuard::Problem::Damaged)));
    }

    void readOnly_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void readOnly()
    {
        QFETCH(bool, folder);
        TestDatabase tdb;
        fillAndClose();
        const QString path = tdb.databasePath();
        const QString target = folder ? tdb.dataDir() : path;
        const QFile::Permissions old = QFile::permissions(target);
        const auto before = snapshot(tdb.dataDir());
        QVERIFY(
            QFile::setPermissions(target, folder ? (QFile::ReadOwner | QFile::ExeOwner) : QFile::ReadOwner));
        bool windowOpened = false;
        Bootstrap::OpenFailure failure;
        bool opened = true;
        {
            WithoutPermissionOverride asUser;
            if (!asUser.effective()) {
                QFile::setPermissions(target, old);
                QSKIP("this process may write to read-only files");
            }
            opened = Bootstrap::openDatabase(tdb.dataDir(), &failure);
            // Off-screen, as here, the refusal goes to standard output only.
            runStartup("/usr/bin/VESK", [&](VESK&) { windowOpened = true; });
        }
        QVERIFY(QFile::setPermissions(target, old));
        QVERIFY(!opened);
        QVERIFY(!windowOpened);
        QVERIFY(Prompt::shownTexts().isEmpty());
        QCOMPARE(failure.reason, Bootstrap::Refusal::ReadOnly);
        QCOMPARE(failure.printed(), Bootstrap::readOnlyFailure(path));
        // On a desktop the same refusal names the file in a box.
        reportStartupFailure(failure, "xcb");
        QCOMPARE(Prompt::shownTexts(), QStringList{failure.shown()});
        QVERIFY(failure.shown().startsWith("Can't write to database file '" + path + "'."));
        QCOMPARE(snapshot(tdb.dataDir()), before);
    }

    // Two programs writing at the same time: every write of each lands.
    void secondInstanceWritesToo()
    {
        TestDatabase tdb;
        Writer other(tdb.dataDir(), {"insert", "400"});
        QVERIFY(other.waitFor("open"));
        int failures = 0;
        for (int i = 1; i <= 400; ++i)
            failures +=
                sqlExec("insert into LOCATION (LABEL) values (?)", {QString("test %1").arg(i)}) ? 0 : 1;
        QVERIFY(other.waitFor("done"));
        QCOMPARE(other.lines().last(), QByteArray("done 0"));
        QVERIFY(other.finish());
        QCOMPARE(failures, 0);
        QCOMPARE(sqlValue("select count(*) from LOCATION where LABEL like 'writer %'").toInt(), 400);
        QCOMPARE(sqlValue("select count(*) from LOCATION where LABEL like 'test %'").toInt(), 400);
        QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
    }

    // A write that meets another program's transaction waits for it and lands.
    void writeWaitsForTheOtherProgram()
    {
        TestDatabase tdb;
        QSignalSpy problems(&SessionGuard::instance(), &SessionGuard::problem);
        Writer other(tdb.dataDir(), {"hold", "1500"});
        QVERIFY(other.waitFor("holding"));
        QVERIFY(sqlExec("insert into LOCATION (LABEL) values ('mine')"));
        QVERIFY(other.waitFor("released"));
        QVERIFY(other.finish());
        QCOMPARE(sqlRows("select LABEL from LOCATION where LABEL in ('held', 'mine') order by ID"),
                 QStringList({"held", "mine"}));
        QCoreApplication::processEvents();
        QCOMPARE(problems.count(), 0);
    }

    // A write that gives up waiting is not lost without a word: it is reported.
    void writeThatGivesUpIsReported()
    {
        TestDatabase tdb;
        QSignalSpy problems(&SessionGuard::instance(), &SessionGuard::problem);
        SessionGuard::setBusyWaitMs(100);
        Writer other(tdb.dataDir(), {"hold", "4000"});
        QVERIFY(other.waitFor("holding"));
        const bool stored = sqlExec("insert into LOCATION (LABEL) values ('mine')");
        SessionGuard::setBusyWaitMs(SessionGuard::kBusyWaitMs);
        QVERIFY(!stored);
        QVERIFY(problems.wait(kWaitMs));
        QCOMPARE(problems.first().first().value<SessionGuard::Problem>(), SessionGuard::Problem::Busy);
        QVERIFY(other.waitFor("released"));
        QVERIFY(other.finish());
        QCOMPARE(sqlValue("select count(*) from LOCATION where LABEL = 'mine'").toInt(), 0);
    }

    // The compaction at exit would hold the file for long; with another VESK
    // open it is left to whichever ends last.
    void compactionOnlyByTheLastProgram()
    {
        TestDatabase tdb;
        for (int i = 0; i < 40; ++i)
            QVERIFY(sqlExec("insert into PICTURE (LABEL, DATA) values ('scratch', zeroblob(20000))"));
        QVERIFY(sqlExec("delete from PICTURE"));
        const int free = freePages();
        QVERIFY(free > 100);
        {
            Writer other(tdb.dataDir(), {"idle"});
            QVERIFY(other.waitFor("open"));
            Bootstrap::compactDatabase();
            QCOMPARE(freePages(), free);
            other.closeInput();
            QVERIFY(other.finish());
        }
        Bootstrap::compactDatabase();
        QCOMPARE(freePages(), 0);
    }

    // The copy a start makes before an upgrade leaves the program's locks on the
    // file in place: another program that opens and closes the database sees every
    // change, and cannot write while the program is inside a transaction.
    void copyBeforeAnUpgradeKeepsTheLocks()
    {
        TestDatabase tdb(false);
        const QString dir = tdb.dataDir();
        bool ran = false;
        runStartup("/usr/bin/VESK", [&](VESK&) {
            ran = true;
            QVERIFY(QFileInfo::exists(dir + "/backup/VESK.db.bck0"));
            for (int round = 1; round <= 3; ++round) {
                QVERIFY(sqlExec("insert into LOCATION (LABEL) values (?)", {QString("mine %1").arg(round)}));
                const QByteArray expected =
                    "locations " + sqlValue("select count(*) from LOCATION").toByteArray();
                Writer reader(dir, {"count"});
                QVERIFY(reader.waitFor("locations"));
                QCOMPARE(reader.lines().last(), expected);
                QVERIFY(reader.finish());
            }
            QVERIFY(sqlExec("begin"));
            QVERIFY(sqlExec("insert into LOCATION (LABEL) values ('pending')"));
            Writer other(dir, {"trylock"});
            QVERIFY(other.waitFor(""));
            QCOMPARE(other.lines().last(), QByteArray("locked"));
            QVERIFY(other.finish());
            QVERIFY(sqlExec("commit"));
            Writer reader(dir, {"count"});
            QVERIFY(reader.waitFor("locations"));
            QCOMPARE(reader.lines().last(),
                     "locations " + sqlValue("select count(*) from LOCATION").toByteArray());
        });
        QVERIFY(ran);
    }

    // A database left in write-ahead logging by an earlier version goes back to
    // the rollback journal at start; while that earlier VESK still holds it, the
    // program works in the log (its backup copy holding what is only in the log)
    // and switches at a later start.
    void writeAheadLogOfAnEarlierVersionIsLeft()
    {
        TestDatabase tdb;
        const QString dir = tdb.dataDir();
        Bootstrap::closeDatabase();
        const auto startAndRead = [&](QString* mode) {
            runStartup("/usr/bin/VESK", [&](VESK&) {
                *mode = sqlValue("PRAGMA journal_mode").toString();
                QVERIFY(sqlExec("insert into LOCATION (LABEL) values (?)", {*mode}));
            });
        };
        QString mode;
        {
            Writer earlier(dir, {"legacy"});
            QVERIFY(earlier.waitFor("open"));
            QVERIFY(QFile::remove(dir + "/schema/U_script.sql"));
            startAndRead(&mode);
            QCOMPARE(mode, QString("wal"));
            {
                QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copy");
                copy.setDatabaseName(dir + "/backup/VESK.db.bck1");
                QVERIFY(copy.open());
                QSqlQuery q(copy);
                QVERIFY(q.exec("select count(*) from LOCATION where LABEL = 'legacy'") && q.next());
                QCOMPARE(q.value(0).toInt(), 1);
            }
            QSqlDatabase::removeDatabase("copy");
            earlier.closeInput();
            QVERIFY(earlier.finish());
        }
        startAndRead(&mode);
        QCOMPARE(mode, QString("delete"));
        const QByteArray header = readAll(tdb.databasePath()).left(20);
        QCOMPARE(header.mid(18, 2), QByteArray("\x01\x01")); // the file format of the rollback journal
        QVERIFY(!QFileInfo::exists(tdb.databasePath() + "-wal"));
        QVERIFY(!QFileInfo::exists(tdb.databasePath() + "-shm"));
        QVERIFY(Bootstrap::openDatabase(dir));
        QCOMPARE(sqlRows("select LABEL from LOCATION where LABEL in ('legacy', 'wal', 'delete') order by ID"),
                 QStringList({"legacy", "wal", "delete"}));
    }

    void killedWriterLosesNoConfirmedWrite_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("saving boards, log entries and pictures") << "save";
        QTest::newRow("compacting") << "compact";
    }
    // A real writer process is killed while it saves; each following start opens
    // a sound database holding everything that was confirmed before the kill.
    void killedWriterLosesNoConfirmedWrite()
    {
        QFETCH(QString, mode);
        TestDatabase tdb;
        // Enough pages that writing them back takes a while, so that kills land in
        // the middle of it.
        QVERIFY(sqlExec("begin"));
        for (int i = 0; i < 300; ++i)
            QVERIFY(sqlExec("insert into PCB (TAG, ROM_NAME) values (?, ?)",
                            {QString("kept %1").arg(i), QString(1500, QChar('a' + i % 26))}));
        QVERIFY(sqlExec("commit"));
        Bootstrap::closeDatabase();

        QList<QByteArray> confirmed;
        const QByteArray line = mode == "save" ? "confirmed" : "compacted";
        QRandomGenerator random(20240601);
        for (int round = 0; round < 8; ++round) {
            Writer writer(tdb.dataDir(), {mode});
            QVERIFY(writer.waitFor("open"));
            const int target = 1 + round * 23;
            while (writer.countLines(line) < target)
                QVERIFY(writer.waitFor(line));
            // Somewhere inside the next save or compaction.
            ::usleep(random.bounded(mode == "save" ? 3000 : 30000));
            writer.killHard();
            for (const QByteArray& l : writer.lines())
                if (l.startsWith("confirmed"))
                    confirmed << l;

            QVERIFY(Bootstrap::openDatabase(tdb.dataDir()));
            QCOMPARE(sqlValue("PRAGMA integrity_check").toString(), QString("ok"));
            QCOMPARE(sqlValue("select count(*) from PCB where TAG like 'kept %'").toInt(), 300);
            for (const QByteArray& c : std::as_const(confirmed)) {
                const QList<QByteArray> parts = c.split(' ');
                QCOMPARE(parts.size(), 3);
                const QString table = QString::fromLatin1(parts[1]);
                QVERIFY(table == "PCB" || table == "PCB_ACTION" || table == "PICTURE");
                const QVariant id = parts[2].toLongLong();
                if (table == "PICTURE")
                    QCOMPARE(sqlValue("select length(DATA) from PICTURE where ID = ?", {id}).toInt(),
                             40 * 1024);
                else
                    QCOMPARE(sqlValue("select count(*) from " + table + " where ID = ?", {id}).toInt(), 1);
            }
            Bootstrap::closeDatabase();
        }
        if (mode == "save")
            QVERIFY(confirmed.size() > 300);
    }
};

QTEST_MAIN(TestDatabaseSafety)
#include "test_database_safety.moc"
