#include "app/Startup.h"
#include "app/VESK.h"
#include "db/Schema.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>

#include <sys/stat.h>

namespace {

int modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Starts the program as "VESK" and records what the shown main window saw of the
// database: its user_version, table count, default rows.
struct StartResult
{
    bool windowShown = false;
    int version = -1;
    QString title;
};

StartResult start()
{
    StartResult r;
    runStartup("/opt/bin/VESK", [&](VESK& w) {
        r.windowShown = w.isVisible();
        r.title = w.windowTitle();
        r.version = sqlValue("PRAGMA user_version").toInt();
        w.close();
    });
    return r;
}

QStringList backups(const QString& dataDir)
{
    return QDir(dataDir + "/backup").entryList(QDir::Files, QDir::Name);
}

void setAllTimes(const QString& dir, const QDateTime& when)
{
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files)) {
        QFile f(fi.filePath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
}

int storedVersion(const QString& dbPath)
{
    QSqlDatabase s = QSqlDatabase::addDatabase("QSQLITE", "peek");
    s.setDatabaseName(dbPath);
    s.open();
    int v = -1;
    {
        QSqlQuery q(s);
        if (q.exec("PRAGMA user_version") && q.next())
            v = q.value(0).toInt();
    }
    s.close();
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

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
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
        QCOMPARE(backups(dir), QStringList({"VESK.db.bck0"}));
        // The copy is of the new, still empty database: it holds no table.
        {
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "copy");
            copy.setDatabaseName(dir + "/backup/VESK.db.bck0");
            QVERIFY(copy.open());
            QSqlQuery q(copy);
            QVERIFY(q.exec("select count(*) from sqlite_master") && q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        QSqlDatabase::removeDatabase("copy");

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
        db.setDatabaseName(dir + "/VESK.db");
        QVERIFY(db.open());
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type = 'table'").toInt(), 11);
        QCOMPARE(sqlValue("select count(*) from sqlite_master where type = 'index'").toInt(), 16);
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
        const QDateTime past = QDateTime::currentDateTime().addDays(-3);
        setAllTimes(dir + "/schema", past);
        QFile::remove(dir + "/backup/VESK.db.bck0");

        const StartResult r = start();
        QCOMPARE(r.version, 1);
        QVERIFY(backups(dir).isEmpty());
        for (const QFileInfo& fi : QDir(dir + "/schema").entryInfoList(QDir::Files))
            QCOMPARE(fi.lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    }

    void deletedUpgradeScriptRepeatsTheUpgrade()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        start();
        QFile::remove(dir + "/schema/U_script.sql");
        const QDateTime dbTime = QFileInfo(dir + "/VESK.db").lastModified();

        const StartResult r = start();
        QCOMPARE(r.version, 2);
        QCOMPARE(backups(dir), QStringList({"VESK.db.bck0", "VESK.db.bck1"}));
        // A byte copy of the database as it was, carrying its modification time.
        QCOMPARE(QFileInfo(dir + "/backup/VESK.db.bck1").lastModified(), dbTime);
        QVERIFY(QFileInfo(dir + "/backup/VESK.db.bck1").size() > 0);
        QCOMPARE(readFile(dir + "/schema/U_script.sql"), generateScripts().upgrade);
    }

    void changedUpgradeScriptNamesTheBackupAfterTheStoredVersion()
    {
        TestDatabase home(false);
        const QString dir = home.dataDir();
        start();
        setStoredVersion(dir + "/VESK.db", 5);
        QFile f(dir + "/schema/U_script.sql");
        QVERIFY(f.open(QIODevice::Append));
        f.write("-- an older upgrade\n");
        f.close();

        QCOMPARE(start().version, 6);
        QVERIFY(backups(dir).contains("VESK.db.bck5"));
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
        QFile leftover(dir + "/VESK.db.new." + QString::number(QCoreApplication::applicationPid()));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();

        QCOMPARE(start().version, 1);
        QVERIFY(QFileInfo(dir + "/VESK.db").size() > 0);
        QCOMPARE(QDir(dir).entryList({"VESK.db.new*"}, QDir::Files), QStringList());
    }

    void unusableDataDirectoryReportsOnStandardOutput()
    {
        // HOME names a plain file, so no data directory can be made below it.
        QTemporaryDir tmp;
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
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), QByteArray("Can't create or open database file\n"));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
