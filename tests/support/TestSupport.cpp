/*
 * Gives a test its own home folder, database and working directory, with short helpers for SQL and
 * files. TestDatabase points HOME at its own folder, resets the prompt and modal seams, and copies
 * in a database prepared once per program. The SQL helpers work on Qt's default connection, so a
 * database has to be open there. HOME and the current directory belong to the whole process, so
 * tests that change them must not overlap.
 */
#include "support/TestSupport.h"

#include "db/Bootstrap.h"
#include "db/DataFolder.h"
#include "db/Defaults.h"
#include "ui/Prompt.h"
#include "ui/RunModal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

void copyTree(const QString& from, const QString& to)
{
    DataFolder::makeDirectory(to);
    // QFile::copy does not overwrite, so the target should be new; hidden entries are not listed
    // and stay behind.
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (fi.isDir())
            copyTree(fi.filePath(), to + "/" + fi.fileName());
        else
            QFile::copy(fi.filePath(), to + "/" + fi.fileName());
    }
}

// A new database is built with one durable commit per schema statement; a test
// program builds one once, and every further database starts as a copy of it.
QString preparedDataDir()
{
    static QTemporaryDir dir;
    static bool ready = false;
    const QString data = dir.path() + "/VESK";
    if (!ready) {
        ready = true;
        Bootstrap::openDatabase(data);
        Bootstrap::prepareSchema(data);
        seedDefaults();
        // Closed before the folder is copied, so that the copy does not start from a database
        // still in use.
        Bootstrap::closeDatabase();
    }
    return data;
}

} // namespace

TestDatabase::TestDatabase(bool withSchema)
{
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_home.path().toUtf8());
    resetSeams();
    if (withSchema) {
        // preparedDataDir may open and close a database itself, so it has to run before this
        // test's own is opened.
        copyTree(preparedDataDir(), dataDir());
        Bootstrap::openDatabase(dataDir());
        Bootstrap::prepareSchema(dataDir());
        seedDefaults();
    }
}

TestDatabase::~TestDatabase()
{
    Bootstrap::closeDatabase();
    qputenv("HOME", m_oldHome);
}

QString TestDatabase::dataDir() const
{
    return m_home.path() + "/.upp/VESK";
}
QString TestDatabase::databasePath() const
{
    return dataDir() + "/VESK.db";
}

WorkingDirectory::WorkingDirectory() : m_old(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

WorkingDirectory::~WorkingDirectory()
{
    // The directory is left before m_dir is destroyed, as members go only after this body.
    QDir::setCurrent(m_old);
}

static QSqlQuery run(const QString& statement, const QVariantList& binds)
{
    QSqlQuery q;
    q.prepare(statement);
    for (const QVariant& v : binds)
        q.addBindValue(v);
    q.exec();
    return q;
}

QVariant sqlValue(const QString& statement, const QVariantList& binds)
{
    QSqlQuery q = run(statement, binds);
    // No row and a failed statement both give an invalid QVariant.
    return q.next() ? q.value(0) : QVariant();
}

QStringList sqlRows(const QString& statement, const QVariantList& binds)
{
    QSqlQuery q = run(statement, binds);
    QStringList rows;
    while (q.next()) {
        QStringList cols;
        // NULL gets a mark of its own, so that it differs from an empty text, which leaves nothing
        // between the bars: 1, empty and 2 become 1||2.
        for (int i = 0; i < q.record().count(); ++i)
            cols << (q.value(i).isNull() ? QString("<null>") : q.value(i).toString());
        rows << cols.join("|");
    }
    return rows;
}

bool sqlExec(const QString& statement, const QVariantList& binds)
{
    return run(statement, binds).isActive();
}

void resetSeams()
{
    Prompt::setScripted(true);
    Prompt::clearHistory();
    clearModalHandlers();
    setModalScripted(true);
}

namespace TestFiles {

QString write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    // A file that cannot be written in full ends the test program at once, so callers need no
    // check.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads like an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace TestFiles
