#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A fresh HOME with an empty data directory and the default database session open
// on ~/.upp/VESK/VESK.db, schema and default rows in place; prompts and modal runs
// scripted. Destroying it closes the session and restores HOME.
class TestDatabase
{
public:
    explicit TestDatabase(bool withSchema = true);
    ~TestDatabase();

    QString home() const { return m_home.path(); }
    QString dataDir() const;
    QString databasePath() const;

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
};

// A fresh temporary folder as the working directory (where reports land) for its
// lifetime; the previous one is restored afterwards.
class WorkingDirectory
{
public:
    WorkingDirectory();
    ~WorkingDirectory();
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_old;
};

// Runs a statement with bound values and returns the first column of the first row.
QVariant sqlValue(const QString& statement, const QVariantList& binds = {});
// All rows of a statement, each row's columns joined by "|" (NULL shows as "<null>").
QStringList sqlRows(const QString& statement, const QVariantList& binds = {});
// Runs a statement with bound values; fails the test-visible way by returning false.
bool sqlExec(const QString& statement, const QVariantList& binds = {});

// Sets up scripted prompts and modal handlers and clears what an earlier case left.
void resetSeams();

// Files a test writes and reads back whole.
namespace TestFiles {
// Writes `bytes` to `name` in `dir` and returns its path; a test cannot go on without it.
QString write(const QString& dir, const QString& name, const QByteArray& bytes);
// The file's bytes, or none when it cannot be read.
QByteArray bytesOf(const QString& path);
} // namespace TestFiles
