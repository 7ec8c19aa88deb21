// The one whole-file writer: a file is complete or absent, whatever the size and
// wherever the writing fails.

#include "db/WholeFile.h"
#include "support/DiskFull.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    // Many small pieces and some large ones make one file, byte for byte, in place of
    // the one there before.
    void aStreamWritesEveryPiece()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("rows.csv");
        QVERIFY(WholeFile::save(path, "before"));
        QByteArray expected;
        WholeFile::Stream out(path);
        QVERIFY(out.open());
        for (int i = 0; i < 60000; ++i) {
            const QByteArray row = "row " + QByteArray::number(i) + ",\"text\"\r\n";
            expected += row;
            QVERIFY(out.write(row));
            if (i % 20000 == 0) {
                const QByteArray big(700 * 1024, char('a' + i % 26));
                expected += big;
                QVERIFY(out.write(big));
            }
        }
        QCOMPARE(contents(path), QByteArray("before")); // not yet its name
        QString error;
        QVERIFY(out.commit(&error));
        QCOMPARE(error, QString());
        QVERIFY(contents(path) == expected);
        QCOMPARE(entries(dir.path()), QStringList{"rows.csv"});
    }

    // Where the writing fails (a full disk at the first piece, in the middle, at the
    // last one; a folder that is not there), the reason is given and nothing is left
    // but the earlier file.
    void aFailedWriteLeavesNoHalfFile_data()
    {
        QTest::addColumn<long>("limit");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("folder");
        QTest::newRow("full at the first piece") << 10L << 1 << true;
        QTest::newRow("full in the middle") << 600000L << 40 << true;
        QTest::newRow("full at the last buffer") << 1000L << 3 << true;
        QTest::newRow("no such folder") << 0L << 3 << false;
    }
    void aFailedWriteLeavesNoHalfFile()
    {
        QFETCH(long, limit);
        QFETCH(int, pieces);
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = folder ? dir.filePath("out.pdf") : dir.filePath("missing/out.pdf");
        if (folder)
            QVERIFY(WholeFile::save(path, "earlier"));
        QString error;
        bool written = false;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (limit > 0) {
                full = std::make_unique<FileSizeLimit>(limit);
                QVERIFY(full->active());
            }
            WholeFile::Stream out(path);
            if (out.open(&error)) {
                for (int i = 0; i < pieces; ++i)
                    out.write(QByteArray(100 * 1024, 'x'));
                written = out.commit(&error);
            }
        }
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        if (folder) {
            QVERIFY2(error.contains("the disk may be full"), qPrintable(error));
            QCOMPARE(contents(path), QByteArray("earlier"));
            QCOMPARE(entries(dir.path()), QStringList{"out.pdf"});
        } else {
            QCOMPARE(entries(dir.path()), QStringList());
        }
        // save() is the same writer in one call.
        {
            FileSizeLimit full(100);
            QVERIFY(!WholeFile::save(dir.filePath("one.png"), QByteArray(4096, 'p'), &error));
        }
        QVERIFY(!QFile::exists(dir.filePath("one.png")));
    }

    // Destroyed without commit, a stream leaves nothing behind.
    void anAbandonedStreamLeavesNothing()
    {
        QTemporaryDir dir;
        {
            WholeFile::Stream out(dir.filePath("gone.json"));
            QVERIFY(out.open());
            QVERIFY(out.write(QByteArray(1 << 20, 'j')));
            QCOMPARE(entries(dir.path()).size(), 1); // the part file
        }
        QCOMPARE(entries(dir.path()), QStringList());
    }

    // Many small files flushed together: each is written whole or not at all, a name
    // already there is never overwritten, and the one flush reports success.
    void unflushedFilesAreWholeOrAbsent()
    {
        QTemporaryDir dir;
        const QByteArray picture(300 * 1024, 'p');
        QVERIFY(WholeFile::saveUnflushed(dir.filePath("1.jpg"), picture));
        QCOMPARE(contents(dir.filePath("1.jpg")), picture);
        QString error;
        QVERIFY(!WholeFile::saveUnflushed(dir.filePath("1.jpg"), "other", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(contents(dir.filePath("1.jpg")), picture);
        {
            FileSizeLimit full(100 * 1024);
            QVERIFY(full.active());
            error.clear();
            QVERIFY(!WholeFile::saveUnflushed(dir.filePath("2.jpg"), picture, &error));
        }
        QVERIFY2(error.contains("the disk may be full"), qPrintable(error));
        QCOMPARE(entries(dir.path()), QStringList{"1.jpg"});
        QVERIFY(WholeFile::syncFileSystem(dir.path(), &error));
        QVERIFY(!WholeFile::syncFileSystem(dir.filePath("missing"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestWholeFile)
#include "test_whole_file.moc"
