// ROM archives made the way a hostile or damaged one would be: member names of
// hundreds of thousands of characters, symbolic links, a dictionary of gigabytes,
// names that a spreadsheet runs as formulas. Each is read by the real archive
// reader and the ROM dumps window.
#include "db/ShownText.h"
#include "rom/RomDumpsDlg.h"
#include "rom/RomDumpsModel.h"
#include "rom/core/DumpSource.h"
#include "rom/core/SevenZipCheck.h"
#include "support/RomFixtures.h"
#include "support/SevenZip.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

using namespace RomFixture;

namespace {

std::vector<DumpSource::Result> readAll(const QString& path)
{
    std::vector<DumpSource::Result> results;
    DumpSource::read(path, [&](const DumpSource::Result& r) { results.push_back(r); });
    return results;
}

// A zip holding a symbolic link beside a dump, written through libarchive.
bool writeZipWithLink(const QString& path, const QByteArray& dump)
{
    archive* a = archive_write_new();
    bool ok = archive_write_set_format_zip(a) == ARCHIVE_OK &&
              archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "prog.bin");
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_entry_set_size(e, dump.size());
    ok = ok && archive_write_header(a, e) == ARCHIVE_OK &&
         archive_write_data(a, dump.constData(), size_t(dump.size())) == dump.size();
    archive_entry_clear(e);
    archive_entry_set_pathname(e, "link.bin");
    archive_entry_set_filetype(e, AE_IFLNK);
    archive_entry_set_perm(e, 0777);
    archive_entry_set_symlink(e, "/etc/passwd");
    ok = ok && archive_write_header(a, e) == ARCHIVE_OK;
    archive_entry_free(e);
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// Reads `paths` in the ROM dumps window until it is idle.
void readInWindow(RomDumpsDlg& dlg, const QStringList& paths)
{
    QSignalSpy idle(&dlg, &RomDumpsDlg::idle);
    dlg.addPaths(paths);
    while (idle.count() == 0 || dlg.isReading())
        QVERIFY(idle.wait(30000));
}

struct ChildRun
{
    QStringList lines;
    qint64 peakKiB = -1;
};

ChildRun runReader(const QStringList& arguments)
{
    QProcess child;
    child.start(VESK_HOSTILE_READER, arguments);
    ChildRun run;
    if (!child.waitForFinished(240000))
        return run;
    for (const QString& line :
         QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("peak "))
            run.peakKiB = line.mid(5).toLongLong();
        else
            run.lines << line;
    }
    return run;
}

} // namespace

class TestHostileArchives : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_files = std::make_unique<QTemporaryDir>();
        Prompt::clearHistory();
    }
    void cleanup()
    {
        m_files.reset();
        m_db.reset();
    }

    // A name longer than a path can be is shown cut, with a sentence saying so, and
    // the window that lists it paints; the members after it are read.
    void longMemberNamesAreCutAndSaidSo_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("length");
        QTest::newRow("7z, header packed") << "long.7z" << 300'000;
        QTest::newRow("zip") << "long.zip" << 60'000;
    }
    void longMemberNamesAreCutAndSaidSo()
    {
        QFETCH(QString, file);
        QFETCH(int, length);
        const QString path = m_files->filePath(file);
        const QString longName = QString(length, u'n') + ".bin";
        const QByteArray dump = noise(512, 3);
        if (file.endsWith(".7z"))
            QVERIFY(writeFile(path, SevenZip::archive({{longName, dump}, {"after.bin", dump}}, {0, true})));
        else
            QVERIFY(writeArchive(path, "zip", {{longName, dump}, {"after.bin", dump}}));

        const auto results = readAll(path);
        QCOMPARE(results.size(), size_t(2));
        QCOMPARE(results[0].member.size(), DumpSource::kMaxMemberNameChars);
        QVERIFY(results[0].member.startsWith("nnnn"));
        QCOMPARE(results[0].error, QString("Its name is longer than 4096 characters: not read"));
        QCOMPARE(results[1].member, QString("after.bin"));
        QVERIFY(results[1].ok());

        RomDumpsDlg dlg;
        dlg.show();
        readInWindow(dlg, {path});
        QCOMPARE(dlg.model()->rowCount(), 2);
        QCOMPARE(dlg.model()->index(0, 1).data().toString(), ShownText::cell(results[0].member));
        dlg.TAB_Dumps->resizeColumnsToContents();
        QVERIFY(!dlg.grab().isNull());
    }

    void symbolicLinkMembersGetARow()
    {
        const QString path = m_files->filePath("links.zip");
        const QByteArray dump = noise(256, 4);
        QVERIFY(writeZipWithLink(path, dump));
        QStringList rows;
        for (const auto& r : readAll(path))
            rows << r.member + "|" + (r.ok() ? QString::number(r.sums.size) : r.error);
        QCOMPARE(rows, (QStringList{"prog.bin|256", "link.bin|A symbolic link: not read"}));
    }

    // The dictionary a 7z block declares is what its decoder takes as it unpacks;
    // one far past any real archive's is refused before anything is read.
    void declaredDecoderMemoryIsBounded_data()
    {
        QTest::addColumn<quint64>("dictionary");
        QTest::addColumn<bool>("packHeader");
        QTest::addColumn<QString>("outcome");
        const QString refused =
            "Its unpacking asks for %1 MiB of memory, more than the 256 MiB an archive of "
            "dumps ever needs: refused";
        QTest::newRow("as written") << quint64(0) << false << "1000";
        QTest::newRow("64 MiB, header packed") << quint64(64) << true << "1000";
        QTest::newRow("256 MiB") << quint64(256) << false << "1000";
        QTest::newRow("257 MiB") << quint64(257) << false << refused.arg(257);
        QTest::newRow("4 GiB, header packed") << quint64(4095) << true << refused.arg(4095);
    }
    void declaredDecoderMemoryIsBounded()
    {
        QFETCH(quint64, dictionary);
        QFETCH(bool, packHeader);
        QFETCH(QString, outcome);
        const QString path = m_files->filePath("set.7z");
        QVERIFY(
            writeFile(path, SevenZip::archive({{"a.bin", noise(1000, 5)}}, {dictionary << 20, packHeader})));
        const auto results = readAll(path);
        QCOMPARE(results.size(), size_t(1));
        QCOMPARE(results[0].ok() ? QString::number(results[0].sums.size) : results[0].error, outcome);
    }

    // 700 MB of zeros packed in 110 KB under a 4 GiB dictionary: libarchive would
    // hold all it unpacks. Measured in a process of its own.
    void aGigabyteDictionaryIsRefusedWithinBoundedMemory()
    {
        const QString path = m_files->filePath("bomb.7z");
        QVERIFY(writeFile(
            path, SevenZip::zeroArchive({{"zeros.bin", qint64(700) << 20}}, {quint64(0xFFFFFFFF), true})));
        QVERIFY(QFileInfo(path).size() < 1 << 20);
        const ChildRun run = runReader({"dumps", path});
        QVERIFY(run.peakKiB > 0);
        QVERIFY2(run.peakKiB < 512 * 1024, qPrintable(QString::number(run.peakKiB)));
        QCOMPARE(run.lines.size(), 1);
        QVERIFY2(run.lines[0].endsWith(": refused"), qPrintable(run.lines[0]));
    }

    // The archive's own list of members, unpacked, is bounded too: a header declaring
    // more than 64 MiB is refused before it is unpacked.
    void aHugeHeaderIsRefused()
    {
        QByteArray bytes = SevenZip::archive({{"a.bin", noise(100, 6)}});
        // NextHeaderSize of the start header, and its CRC (the reader checks it later).
        const quint64 huge = quint64(65) << 20;
        for (int i = 0; i < 8; ++i)
            bytes[20 + i] = char(quint8(huge >> (8 * i)));
        QCOMPARE(SevenZipCheck::checkBytes(bytes),
                 QString("Its list of members takes more than 64 MiB: refused"));

        // A packed header is read whole before it is unpacked: one stored in 65 MiB
        // (unpacking to 100 bytes) is refused before it is read.
        const QByteArray encoded("\x17"                 // encoded header
                                 "\x06\x00\x01"         // its packed stream at 0, one of them
                                 "\x09\xE4\x00\x00\x10" // of 65 MiB
                                 "\x00"                 // end of the pack information
                                 "\x07\x0B\x01\x00"     // one block
                                 "\x01\x01\x00"         // of one coder: copy
                                 "\x0C\x64",            // unpacking to 100 bytes
                                 20);
        const quint64 packed = quint64(65) << 20;
        QByteArray big(qsizetype(32 + packed), '\0');
        big.replace(0, 6, QByteArray("7z\xBC\xAF\x27\x1C", 6));
        big[7] = 4;
        for (int i = 0; i < 8; ++i) {
            big[12 + i] = char(quint8(packed >> (8 * i)));
            big[20 + i] = char(quint8(quint64(encoded.size()) >> (8 * i)));
        }
        big += encoded;
        QCOMPARE(SevenZipCheck::checkBytes(big),
                 QString("Its list of members takes more than 64 MiB: refused"));
    }

    // Names a spreadsheet would run: both "Export…" and Ctrl+C write them as text,
    // and a semicolon is quoted for spreadsheets that split there.
    void exportsNeverWriteFormulas()
    {
        const QString path = m_files->filePath("formulas.zip");
        const QByteArray dump = noise(64, 7);
        const QStringList names{"=cmd|' /C calc'!A0", "+SUM(1)", "-2+3", "@A1", "a;b.bin"};
        std::vector<std::pair<QString, QByteArray>> members;
        for (const QString& n : names)
            members.push_back({n, dump});
        QVERIFY(writeArchive(path, "zip", members));
        RomDumpsDlg dlg;
        dlg.show();
        readInWindow(dlg, {path});
        QCOMPARE(dlg.model()->rowCount(), 5);

        const QString csvPath = m_files->filePath("dumps.csv");
        Prompt::scriptFiles({csvPath});
        QTest::mouseClick(dlg.BTN_Export, Qt::LeftButton);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        const QStringList csvMembers{"'=cmd|' /C calc'!A0", "'+SUM(1)", "'-2+3", "'@A1", "\"a;b.bin\""};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(lines[i + 1].section(',', 1, 1), csvMembers[i]);

        dlg.TAB_Dumps->setFocus();
        dlg.TAB_Dumps->selectAll();
        QApplication::clipboard()->clear();
        QTest::keyClick(dlg.TAB_Dumps, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 6);
        const QStringList copiedMembers{"'=cmd|' /C calc'!A0", "'+SUM(1)", "'-2+3", "'@A1", "a;b.bin"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(copied[i + 1].section('\t', 1, 1), copiedMembers[i]);
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_files;
};

QTEST_MAIN(TestHostileArchives)
#include "test_hostile_archives.moc"
