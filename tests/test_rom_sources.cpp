// Reading dumps from disk: archives read member by member, folders walked, and
// every kind of bad input turned into a line while the rest goes through.
#include "rom/core/DumpSource.h"
#include "support/Privileges.h"
#include "support/RomFixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <archive_entry.h>
#include <functional>

using RomFixture::noise;

namespace {

struct Line
{
    QString member, error, crc32;
    qint64 size;
};

std::vector<DumpSource::Result> readAll(const QString& path, bool openArchives = true)
{
    // Results are kept in the order in which the reader hands them over, which is the order the
    // tests expect. The reader's return value, false after a cancel, is not needed here because no
    // cancel flag is passed.
    std::vector<DumpSource::Result> results;
    DumpSource::read(
        path, [&](const DumpSource::Result& r) { results.push_back(r); }, openArchives);
    return results;
}

// "member|size|CRC" for what was read, "member|error" for what was not.
QStringList outline(const std::vector<DumpSource::Result>& results)
{
    // A plain file has no member name, so its line begins with the bar: "|1024|" and the CRC-32
    // for a file that was read, "|" and the reason for one that wasn't. A member reads
    // "m.bin|512|" and its CRC-32.
    QStringList lines;
    for (const auto& r : results)
        lines << (r.ok() ? QString("%1|%2|%3").arg(r.member).arg(r.sums.size).arg(r.sums.crc32Text())
                         : QString("%1|%2").arg(r.member, r.error));
    return lines;
}

QString sha1Of(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex());
}

QByteArray readBytes(const QString& path)
{
    // A file that can't be opened gives an empty array. A search for a header in it then yields
    // -1, which the checks on the offsets catch before anything is changed.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Peak resident set growth while `work` runs, in KiB.
qint64 peakGrowthKiB(const std::function<void()>& work)
{
    // The line looks like "VmHWM:   12345 kB". Dropping the 6 characters of the label and trimming
    // leaves "12345 kB", whose first word is the number. Without such a line the result is -1 both
    // before and after the work, and the growth comes out as 0.
    auto peak = [] {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return qint64(-1);
    };
    // On Linux, writing 5 here sets the recorded peak back to the memory in use now. Without it an
    // earlier, higher peak of the same process, such as the one from building a test archive,
    // would hide the growth of `work`. The file must be closed before the first reading so that
    // the write has taken effect.
    QFile reset("/proc/self/clear_refs");
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    const qint64 before = peak();
    work();
    return peak() - before;
}

} // namespace

// There is no init or cleanup here: each test builds its inputs in a QTemporaryDir of its own,
// which goes away with its files when the test returns. The tests therefore share no state and can
// run in any order.
class TestRomSources : public QObject
{
    Q_OBJECT
private slots:
    void archivesAreReadMemberByMember_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix");
        // The first value is the format name handed to the archive writer and the second the
        // file's suffix; for 7z the two differ.
        QTest::newRow("zip") << "zip"
                             << ".zip";
        QTest::newRow("7z") << "7zip"
                            << ".7z";
    }
    void archivesAreReadMemberByMember()
    {
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QByteArray program = noise(8192, 1), blank(2048, char(0xFF)), odd = noise(1000, 2);
        // The name ends in upper case, "set.ZIP" or "set.7Z", so the archive must be recognised
        // whatever the case of its suffix.
        const QString path = dir.filePath("set" + suffix.toUpper());
        QVERIFY(RomFixture::writeArchive(
            path, format, {{"prog.bin", program}, {"gfx/", {}}, {"gfx/blank.bin", blank}, {"odd.bin", odd}}));
        const auto results = readAll(path);
        // Four entries were written but three lines are expected: the folder "gfx/" has no bytes
        // to sum and gives none. The file inside it keeps its full path as member name.
        QCOMPARE(outline(results), (QStringList{"prog.bin|8192|" + RomFixture::crc32Of(program),
                                                "gfx/blank.bin|2048|" + RomFixture::crc32Of(blank),
                                                "odd.bin|1000|" + RomFixture::crc32Of(odd)}));
        QCOMPARE(results[0].file, path);
        QCOMPARE(results[0].sums.sha1Text(), sha1Of(program));
        // One bit stands for each data line. All 2048 bytes are FF, so all eight bits stay set.
        QCOMPARE(results[1].sums.bitsAlwaysSet, quint8(0xFF));
        // Told to, the archive is one file like any other.
        QCOMPARE(outline(readAll(path, false)), QStringList{"|" + QString::number(QFileInfo(path).size()) +
                                                            "|" + RomFixture::crc32Of(readBytes(path))});
    }

    void badArchivesGiveLinesAndTheRestGoesThrough()
    {
        QTemporaryDir dir;
        const QByteArray a = noise(4096, 3), b = noise(4096, 4), c = noise(4096, 5);
        const QString good = dir.filePath("good.zip");
        QVERIFY(RomFixture::writeArchive(good, "zip", {{"a.bin", a}, {"b.bin", b}, {"c.bin", c}}));
        const QByteArray bytes = readBytes(good);

        // A byte of b.bin's data changed: b.bin is damaged, a.bin and c.bin are read.
        QByteArray corrupt = bytes;
        // These four bytes open each member's local header in a zip. The first stands at offset 0,
        // so the search starts at 4 and finds the header of the second member, b.bin.
        const int second = int(corrupt.indexOf("PK\x03\x04", 4));
        QVERIFY(second > 0);
        // The fixed part of a local header is 30 bytes and the name "b.bin" takes 5; 1000 more
        // lands well inside the member's roughly 4096 bytes of data. An XOR with a value other
        // than 0 is sure to change the byte, while both neighbours and all the headers stay whole.
        corrupt[second + 30 + 5 + 1000] = char(corrupt[second + 30 + 5 + 1000] ^ 0x55);
        QVERIFY(RomFixture::writeFile(dir.filePath("corrupt.zip"), corrupt));
        QStringList lines = outline(readAll(dir.filePath("corrupt.zip")));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "a.bin|4096|" + RomFixture::crc32Of(a));
        QVERIFY2(lines[1].startsWith("b.bin|Damaged archive member: "), qPrintable(lines[1]));
        QCOMPARE(lines[2], "c.bin|4096|" + RomFixture::crc32Of(c));

        // Cut in the middle: what comes before the cut is read, then a line says it is damaged.
        QVERIFY(RomFixture::writeFile(dir.filePath("cut.zip"), bytes.left(second + 2000)));
        lines = outline(readAll(dir.filePath("cut.zip")));
        QVERIFY2(lines.size() >= 1 && lines.last().contains("Damaged"), qPrintable(lines.join("\n")));
        QVERIFY(!lines.filter("a.bin|4096|" + RomFixture::crc32Of(a)).isEmpty());

        // Noise with an archive's name.
        QVERIFY(RomFixture::writeFile(dir.filePath("noise.7z"), noise(5000, 6)));
        lines = outline(readAll(dir.filePath("noise.7z")));
        // Where no member can be told, there is one line for the whole file, with an empty member
        // name.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith("|Damaged archive, or not an archive: "), qPrintable(lines[0]));

        // A 7z archive whose header was damaged.
        QVERIFY(RomFixture::writeArchive(dir.filePath("set.7z"), "7zip", {{"a.bin", a}, {"b.bin", b}}));
        QByteArray seven = readBytes(dir.filePath("set.7z"));
        // A 7z file keeps the header that lists its members at its end, so changing the last 40
        // bytes damages that and leaves the packed data in front alone.
        for (int i = int(seven.size()) - 40; i < seven.size(); ++i)
            seven[i] = char(seven[i] ^ 0xA5);
        QVERIFY(RomFixture::writeFile(dir.filePath("damaged.7z"), seven));
        lines = outline(readAll(dir.filePath("damaged.7z")));
        QVERIFY2(!lines.isEmpty() && lines.last().contains("Damaged"), qPrintable(lines.join("\n")));
    }

    void encryptedAndOversizedMembersAreRefusedByName()
    {
        QTemporaryDir dir;
        const QByteArray a = noise(2048, 7), b = noise(2048, 8);
        const QString locked = dir.filePath("locked.zip");
        QVERIFY(RomFixture::writeArchive(locked, "zip", {{"secret.bin", a}}, "password"));
        QCOMPARE(outline(readAll(locked)),
                 QStringList{"secret.bin|Encrypted: it can't be read without its password"});

        // A member that says it is 2 GiB long, in its local header and in the central directory.
        const QString big = dir.filePath("big.zip");
        QVERIFY(RomFixture::writeArchive(big, "zip", {{"huge.bin", a}, {"fine.bin", b}}));
        QByteArray bytes = readBytes(big);
        // Zip numbers are stored low byte first, so 00 00 00 80 is 0x80000000, or 2147483648
        // bytes. The length 4 is passed along with the array below because it begins with zeros,
        // at which a C string would end.
        const char twoGiB[4] = {0, 0, 0, char(0x80)};
        const int local = int(bytes.indexOf("PK\x03\x04"));
        const int central = int(bytes.indexOf("PK\x01\x02"));
        QVERIFY(local >= 0 && central > 0);
        // The uncompressed size stands 22 bytes into a local header and 24 bytes into a central
        // directory entry. Both are changed, so the member claims 2 GiB whichever of the two the
        // reader goes by. The first header of each kind belongs to huge.bin, the first member
        // written.
        bytes.replace(local + 22, 4, twoGiB, 4);
        bytes.replace(central + 24, 4, twoGiB, 4);
        QVERIFY(RomFixture::writeFile(big, bytes));
        const QStringList lines = outline(readAll(big));
        QCOMPARE(lines.value(0), QString("huge.bin|Larger than 1 GiB: refused"));
        // A refused member doesn't end the reading: the next one still gets its sums.
        QCOMPARE(lines.value(1), "fine.bin|2048|" + RomFixture::crc32Of(b));

        // A plain file over 1 GiB (sparse, so the test stays small) is refused without being read.
        QFile huge(dir.filePath("huge.bin"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. resize sets the
        // length without writing the data.
        QVERIFY(huge.resize(DumpSource::kMaxDumpBytes + 1));
        huge.close();
        QCOMPARE(outline(readAll(huge.fileName())), QStringList{"|Larger than 1 GiB: refused"});
    }

    void aMemberOfUntoldSizeIsStillChecked()
    {
        // Without its central directory a zip is read as a stream; a member written
        // without its size in front then has none until its end.
        QTemporaryDir dir;
        const QByteArray a = noise(3000, 9);
        const QString path = dir.filePath("stream.zip");
        archive* w = archive_write_new();
        archive_write_set_format_zip(w);
        QCOMPARE(archive_write_open_filename(w, QFile::encodeName(path).constData()), ARCHIVE_OK);
        // No size is set on this entry, which is the point of the test: the writer can't put one
        // in front of the data and has to give it after.
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, "twice.bin");
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        QCOMPARE(archive_write_header(w, e), ARCHIVE_OK);
        archive_write_data(w, (a + a).constData(), size_t(2 * a.size()));
        archive_entry_free(e);
        // Closing writes the end of the archive, central directory included, so it must come
        // before the file is read back. Freeing the writer comes last.
        archive_write_close(w);
        archive_write_free(w);
        QByteArray bytes = readBytes(path);
        const int central = int(bytes.indexOf("PK\x01\x02"));
        QVERIFY(central > 0);
        QVERIFY(RomFixture::writeFile(path, bytes.left(central)));
        const auto results = readAll(path);
        QVERIFY(!results.empty());
        // Only the first line is compared, as the missing end of the file may add another after
        // it.
        QCOMPARE(outline(results).value(0), "twice.bin|6000|" + RomFixture::crc32Of(a + a));
        // The member is the same 3000 bytes twice, 6000 in all. The middle isn't known until the
        // last byte has come, and the equal halves must be noticed all the same.
        QVERIFY(results[0].sums.halvesIdentical);
    }

    void foldersAreWalkedAndBadEntriesGiveLines()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("dumps");
        QVERIFY(QDir().mkpath(root + "/sub") && QDir().mkpath(root + "/locked"));
        const QByteArray a = noise(1024, 10), b = noise(1024, 11), m = noise(512, 12);
        QVERIFY(RomFixture::writeFile(root + "/b.bin", b));
        // b.bin is written before a.bin, so the sorted order expected below can't come from the
        // order of creation.
        QVERIFY(RomFixture::writeFile(root + "/a.bin", a));
        QVERIFY(RomFixture::writeFile(root + "/secret.bin", a));
        QVERIFY(RomFixture::writeArchive(root + "/sub/c.zip", "zip", {{"m.bin", m}}));
        QVERIFY(QFile::link(root, root + "/sub/up"));            // back to a folder being read
        QVERIFY(QFile::link(root + "/self", root + "/self"));    // a link to itself
        QVERIFY(QFile::link(root + "/nowhere", root + "/gone")); // a broken link
        QVERIFY(QFile::link(root + "/sub", root + "/again"));    // a folder read twice
        QFile::setPermissions(root + "/secret.bin", {});
        QFile::setPermissions(root + "/locked", {});

        // A process that may override file permissions, as root may, would read secret.bin and
        // list "locked" regardless, and the two "Permission denied" lines could not appear. This
        // object must stay alive until the last file has been read.
        const WithoutPermissionOverride unprivileged;
        if (!unprivileged.effective())
            QSKIP("permissions are not enforced for this process");
        const auto entries = DumpSource::expand({root, dir.filePath("missing.bin")});
        QStringList lines;
        for (const auto& e : entries) {
            // expand reports what can't be walked, such as broken links, loops and closed folders.
            // Such an entry has no content and is not passed on to readAll. secret.bin is
            // different: the walk lists it, and the reading is what fails.
            if (!e.error.isEmpty()) {
                lines << QDir(dir.path()).relativeFilePath(e.path) + " " + e.error;
                continue;
            }
            for (const QString& l : outline(readAll(e.path)))
                lines << QDir(dir.path()).relativeFilePath(e.path) + " " + l;
        }
        // The folder gets its rights back so that it can be listed when the temporary folder is
        // removed.
        QFile::setPermissions(root + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Entries come sorted by name, which decides how the links turn out. "again" comes before
        // "sub", so the folder is read through the link and "sub" itself is then the one skipped.
        // Inside it, "up" leads to "dumps", which is still being walked, hence the loop. The
        // missing file comes last because it was the second path asked for.
        QCOMPARE(lines, (QStringList{
                            "dumps/a.bin |1024|" + RomFixture::crc32Of(a),
                            "dumps/again/c.zip m.bin|512|" + RomFixture::crc32Of(m),
                            "dumps/again/up Symbolic link loop: it leads back to a folder being read",
                            "dumps/b.bin |1024|" + RomFixture::crc32Of(b),
                            "dumps/gone Broken symbolic link",
                            "dumps/locked Can't open the folder: Permission denied",
                            "dumps/secret.bin |Can't read the file: Permission denied",
                            "dumps/self Symbolic link loop: it can't be followed",
                            "dumps/sub A folder already read through another link: skipped",
                            "missing.bin Can't be read: No such file or directory",
                        }));
    }

    void cancelStopsBeforeTheNextChunk()
    {
        QTemporaryDir dir;
        QVERIFY(RomFixture::writeFile(dir.filePath("a.bin"), noise(4096, 13)));
        QVERIFY(RomFixture::writeArchive(dir.filePath("a.zip"), "zip", {{"m", noise(100, 1)}}));
        // The flag is set before anything starts, so nothing may be handed over, neither for a
        // plain file nor for an archive. read tells of the cancel by returning false, expand by
        // giving no entries.
        const std::atomic<bool> cancel{true};
        int handed = 0;
        for (const QString name : {"a.bin", "a.zip"})
            QVERIFY(!DumpSource::read(
                dir.filePath(name), [&](const DumpSource::Result&) { ++handed; }, true, &cancel));
        QCOMPARE(handed, 0);
        QCOMPARE(DumpSource::expand({dir.path()}, &cancel).size(), std::size_t(0));
    }

    void memoryStaysBoundedWhateverTheSize()
    {
        QTemporaryDir dir;
        // 256 MiB of zeros on disk (sparse) and 64 MiB of zeros in a zip.
        QFile big(dir.filePath("big.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(256) << 20));
        big.close();
        QVERIFY(RomFixture::writeArchive(dir.filePath("big.zip"), "zip",
                                         {{"zeros.bin", QByteArray(64 << 20, '\0')}}));
        std::vector<DumpSource::Result> results;
        // Only the reading is measured. The 64 MiB array for the zip was built before it, and the
        // arrays of 256 and 64 MiB for the expected CRC-32s are built after it; inside the lambda
        // they would count as growth.
        const qint64 growth = peakGrowthKiB([&] {
            for (const QString name : {"big.bin", "big.zip"})
                DumpSource::read(dir.filePath(name),
                                 [&](const DumpSource::Result& r) { results.push_back(r); });
        });
        QCOMPARE(outline(results),
                 (QStringList{"|268435456|" + RomFixture::crc32Of(QByteArray(256 << 20, '\0')),
                              "zeros.bin|67108864|" + RomFixture::crc32Of(QByteArray(64 << 20, '\0'))}));
        // The limit is 16 MiB in KiB. The smaller of the two inputs is 64 MiB, so a reader that
        // held either of them whole would go over it.
        QVERIFY2(growth < 16 * 1024, qPrintable(QString("%1 KiB").arg(growth)));
    }
};

QTEST_GUILESS_MAIN(TestRomSources)
#include "test_rom_sources.moc"
