/*
 * Finds the files behind the given paths and reads each into sums. expand() lets a Walker turn
 * folders into a flat list of entries; read() then sends one path to readPlain() or readArchive(),
 * which feed the data chunk by chunk to a DumpSummer and hand a Result to the sink. Failures
 * travel as text in the Result, while a return of false is kept for cancelling. The chunk buffer
 * is shared by the reading functions of a thread, so its content lasts only until the next read.
 */
#include "rom/core/DumpSource.h"

#include "rom/core/SevenZipCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace DumpSource {

namespace {

QString systemError(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

bool cancelled(const std::atomic<bool>* cancel)
{
    // Relaxed order is enough, since the flag announces no other data; seeing it late costs a
    // little more work at worst.
    return cancel && cancel->load(std::memory_order_relaxed);
}

QString tooLarge()
{
    return QCoreApplication::translate("DumpSource", "Larger than 1 GiB: refused");
}

// One chunk per reading thread, reused from dump to dump.
std::vector<char>& chunk()
{
    thread_local std::vector<char> buffer(kChunkBytes);
    return buffer;
}

using FolderKey = std::pair<dev_t, ino_t>;

// Walks depth first. `visited` keeps the folders entered so far, `ancestors` only those between
// the starting path and the current folder; together they tell a loop from a folder merely reached
// twice. Both go by device and inode, so differing paths to one folder are recognised. Files are
// not compared: one reached twice is listed twice.
struct Walker
{
    Q_DECLARE_TR_FUNCTIONS(DumpSource::Walker)

public:
    // Q_DECLARE_TR_FUNCTIONS ends in a private section, hence the `public:` above. expand() fills
    // these members by position, so their order matters.
    const std::atomic<bool>* cancel;
    std::vector<Entry> out;
    std::set<FolderKey> visited;
    std::vector<FolderKey> ancestors;

    void visit(const QString& path)
    {
        if (cancelled(cancel))
            return;
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        // stat() follows links, so the type and the inode used below are those of the target.
        if (::stat(native.constData(), &st) != 0) {
            // Kept at once, because the lstat() below may overwrite errno.
            const int error = errno;
            struct stat link;
            if (error == ELOOP)
                out.push_back({path, tr("Symbolic link loop: it can't be followed")});
            else if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
                out.push_back({path, tr("Broken symbolic link")});
            else
                out.push_back({path, tr("Can't be read: %1").arg(systemError(error))});
            return;
        }
        if (S_ISREG(st.st_mode)) {
            out.push_back({path, {}});
            return;
        }
        if (!S_ISDIR(st.st_mode)) {
            out.push_back({path, tr("Not a regular file: skipped")});
            return;
        }
        const FolderKey key{st.st_dev, st.st_ino};
        // Has to come before the test of `visited`, which holds the ancestors too. With a link in
        // a/b that leads back to a, the key of a is found here and reported as a loop; the other
        // way round it would pass for a folder already read.
        if (std::find(ancestors.begin(), ancestors.end(), key) != ancestors.end()) {
            out.push_back({path, tr("Symbolic link loop: it leads back to a folder being read")});
            return;
        }
        if (!visited.insert(key).second) {
            out.push_back({path, tr("A folder already read through another link: skipped")});
            return;
        }
        DIR* dir = ::opendir(native.constData());
        if (!dir) {
            out.push_back({path, tr("Can't open the folder: %1").arg(systemError(errno))});
            return;
        }
        QStringList names;
        // The names are collected and the folder closed before going deeper, so a deep tree does
        // not hold one open handle per level.
        while (const dirent* e = ::readdir(dir)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << QFile::decodeName(name);
        }
        ::closedir(dir);
        // readdir() promises no order; sorting gives the same list for the same tree.
        names.sort();
        const QString prefix = path.endsWith('/') ? path : path + '/';
        ancestors.push_back(key);
        for (const QString& name : names)
            visit(prefix + name);
        // Only the path down to here is undone. The key stays in `visited`, so a later link to
        // this folder is reported as already read.
        ancestors.pop_back();
    }
};

// Calls the sink exactly once, with sums or an error, unless cancelled; then it returns false
// without calling it.
bool readPlain(const QString& path, const Sink& sink, const std::atomic<bool>* cancel)
{
    Result result{path, {}, {}, {}};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error =
            QCoreApplication::translate("DumpSource", "Can't read the file: %1").arg(systemError(errno));
        sink(result);
        return true;
    }
    struct stat st;
    // Asks the open descriptor, not the path, so the answer concerns the very file about to be
    // read even if the path was replaced since the walk.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.error = QCoreApplication::translate("DumpSource", "Not a regular file: skipped");
        sink(result);
        return true;
    }
    if (st.st_size > kMaxDumpBytes) {
        ::close(fd);
        result.error = tooLarge();
        sink(result);
        return true;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The size given here fixes where halves and quarters begin. Should the file change its length
    // meanwhile, finish() sees that the bytes fed differ from it and leaves both comparisons
    // false.
    DumpSummer summer(st.st_size);
    std::vector<char>& buffer = chunk();
    for (;;) {
        if (cancelled(cancel)) {
            ::close(fd);
            return false;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // A signal came before any data did; nothing was consumed, so the read is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error =
                QCoreApplication::translate("DumpSource", "Can't read the file: %1").arg(systemError(errno));
            break;
        }
        if (n == 0)
            break;
        summer.add(buffer.data(), n);
        // A file that grows while it is read is still held to the limit.
        if (summer.fed() > kMaxDumpBytes) {
            result.error = tooLarge();
            break;
        }
    }
    ::close(fd);
    // After an error the sums keep their initial values, so a partial read never shows up as a
    // checksum.
    if (result.ok())
        result.sums = summer.finish();
    sink(result);
    return true;
}

// Lets the unique_ptr in readArchive() release the reader on every way out.
struct ArchiveFree
{
    void operator()(archive* a) const { archive_read_free(a); }
};

QString archiveError(archive* a)
{
    // libarchive gives null when it has recorded no message.
    const char* text = archive_error_string(a);
    return text ? QString::fromUtf8(text) : QCoreApplication::translate("DumpSource", "unknown error");
}

// Reads the current member into `summer`; an empty text when it went through.
// `fatal` tells that the archive cannot be read any further.
QString readMember(archive* a, DumpSummer& summer, const std::atomic<bool>* cancel, bool& fatal,
                   bool& stopped)
{
    std::vector<char>& buffer = chunk();
    for (;;) {
        if (cancelled(cancel)) {
            // The text returned is empty here as well, so the caller must look at `stopped` before
            // taking the member for a complete one.
            stopped = true;
            return {};
        }
        const la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
        if (n == 0)
            return {};
        if (n < 0) {
            // After a lesser failure readArchive() reports this member and goes on to the next
            // header.
            fatal = n == ARCHIVE_FATAL;
            return QCoreApplication::translate("DumpSource", "Damaged archive member: %1")
                .arg(archiveError(a));
        }
        summer.add(buffer.data(), n);
        // Held against the bytes that really come out, since a member may unpack to more than its
        // announced size.
        if (summer.fed() > kMaxDumpBytes)
            return tooLarge();
    }
}

// A member whose size the archive does not tell goes to a temporary file first:
// the checks of halves and quarters need the size before the first byte.
QString readUnsizedMember(archive* a, Result& result, const std::atomic<bool>* cancel, bool& fatal,
                          bool& stopped)
{
    // The file is removed when `spool` goes out of scope, on the early returns too.
    QTemporaryFile spool;
    if (!spool.open())
        return QCoreApplication::translate("DumpSource", "No room for a temporary copy: %1")
            .arg(spool.errorString());
    std::vector<char>& buffer = chunk();
    qint64 size = 0;
    for (;;) {
        if (cancelled(cancel)) {
            stopped = true;
            return {};
        }
        const la_ssize_t n = archive_read_data(a, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            fatal = n == ARCHIVE_FATAL;
            return QCoreApplication::translate("DumpSource", "Damaged archive member: %1")
                .arg(archiveError(a));
        }
        // Counted before the write, so no more than the limit ever reaches the disk.
        size += n;
        if (size > kMaxDumpBytes)
            return tooLarge();
        if (spool.write(buffer.data(), n) != n)
            return QCoreApplication::translate("DumpSource", "No room for a temporary copy: %1")
                .arg(spool.errorString());
    }
    // Writing left the position at the end; without going back the loop below would read nothing.
    spool.seek(0);
    DumpSummer summer(size);
    for (;;) {
        const qint64 n = spool.read(buffer.data(), qint64(buffer.size()));
        if (n <= 0)
            break;
        summer.add(buffer.data(), n);
    }
    result.sums = summer.finish();
    return {};
}

// The member's path, at most kMaxMemberNameChars characters of it; `cut` tells
// that there was more. Only the start of a long name is ever decoded.
QString memberName(archive_entry* entry, bool& cut)
{
    // Null when the name can't be given as UTF-8; its raw bytes are then decoded like a local file
    // name.
    const char* utf8 = archive_entry_pathname_utf8(entry);
    const char* text = utf8 ? utf8 : archive_entry_pathname(entry);
    if (!text)
        return {};
    // Four bytes at most a character, and one more to tell a longer name.
    const std::size_t most = std::size_t(kMaxMemberNameChars) * 4 + 1;
    // Looks at no more than 4096 * 4 + 1 = 16385 bytes, however long the name is.
    const std::size_t length = ::strnlen(text, most);
    QString name = utf8 ? QString::fromUtf8(text, qsizetype(length))
                        : QFile::decodeName(QByteArray(text, qsizetype(length)));
    // 16385 bytes can't fit in 4096 characters of at most four bytes, so reaching that length
    // proves the name too long. The second test catches names of shorter characters: 5000 ASCII
    // letters stay below 16385 bytes but exceed 4096 characters.
    cut = length == most || name.size() > kMaxMemberNameChars;
    // 4095 characters and the ellipsis make exactly the limit.
    if (cut)
        name = name.left(kMaxMemberNameChars - 1) + QChar(0x2026);
    return name;
}

bool readArchive(const QString& path, const Sink& sink, const std::atomic<bool>* cancel)
{
    // libarchive tells an archive by its content, whatever its name.
    if (const QString refused = SevenZipCheck::check(path); !refused.isEmpty()) {
        sink({path, {}, refused, {}});
        return true;
    }
    std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    // Just these two formats are enabled, so another kind of archive renamed to .zip fails to open
    // and is reported.
    archive_read_support_format_zip(a.get());
    archive_read_support_format_7zip(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK) {
        sink({path,
              {},
              QCoreApplication::translate("DumpSource", "Damaged archive, or not an archive: %1")
                  .arg(archiveError(a.get())),
              {}});
        return true;
    }
    int failures = 0;
    int members = 0;
    for (;;) {
        if (cancelled(cancel))
            return false;
        archive_entry* entry = nullptr;
        // Moving to the next header also skips whatever was left unread of the member before,
        // which is why the refusals below can simply continue.
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // With ARCHIVE_WARN the entry is still usable, so it is read like any other.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            // An entry that failed may be skipped; a reader that keeps failing is not trusted to move on.
            ++failures;
            // Failures add up over the whole archive, not just in a row: sixteen are reported as
            // single entries, and the seventeenth ends the reading.
            if (r == ARCHIVE_FATAL || failures > 16) {
                sink({path,
                      {},
                      QCoreApplication::translate("DumpSource", "Damaged archive: %1")
                          .arg(archiveError(a.get())),
                      {}});
                break;
            }
            sink({path,
                  {},
                  QCoreApplication::translate("DumpSource", "Damaged archive entry: %1")
                      .arg(archiveError(a.get())),
                  {}});
            continue;
        }
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR)
            continue;
        // Counted before the refusals below, so an archive holding nothing but encrypted members
        // is not also reported as having no file.
        ++members;
        bool cut = false;
        Result result{path, memberName(entry, cut), {}, {}};
        if (cut) {
            result.error =
                QCoreApplication::translate("DumpSource", "Its name is longer than %1 characters: not read")
                    .arg(kMaxMemberNameChars);
            sink(result);
            continue;
        }
        if (type == AE_IFLNK) {
            result.error = QCoreApplication::translate("DumpSource", "A symbolic link: not read");
            sink(result);
            continue;
        }
        if (type != AE_IFREG) {
            result.error = QCoreApplication::translate("DumpSource", "Not a regular file: skipped");
            sink(result);
            continue;
        }
        if (archive_entry_is_encrypted(entry)) {
            result.error =
                QCoreApplication::translate("DumpSource", "Encrypted: it can't be read without its password");
            sink(result);
            continue;
        }
        bool fatal = false, stopped = false;
        if (archive_entry_size_is_set(entry)) {
            const qint64 size = archive_entry_size(entry);
            // Refused on the announced size alone, before any of its data is unpacked.
            if (size > kMaxDumpBytes) {
                result.error = tooLarge();
                sink(result);
                continue;
            }
            DumpSummer summer(size);
            result.error = readMember(a.get(), summer, cancel, fatal, stopped);
            // A member may end early without a read error: 1000 bytes where 1024 were announced
            // are reported as damaged. The cast to int holds, because a member that came through
            // without an error is at most 1 GiB.
            if (result.ok() && summer.fed() != size)
                result.error = QCoreApplication::translate("DumpSource",
                                                           "Damaged archive member: %n byte(s) instead of %1",
                                                           nullptr, int(summer.fed()))
                                   .arg(size);
            if (result.ok())
                result.sums = summer.finish();
        } else {
            // Fills result.sums itself and returns just the error text, unlike readMember(), whose
            // caller finishes the summer.
            result.error = readUnsizedMember(a.get(), result, cancel, fatal, stopped);
        }
        // Must come before the sink: a member cut short has an empty error and would pass for one
        // that was read.
        if (stopped)
            return false;
        // A fatal error is handed on with its member first, and only then ends the loop.
        sink(result);
        if (fatal)
            break;
    }
    // Reached with an empty archive or one of folders only; without this line it would leave no
    // trace in the results.
    if (members == 0 && failures == 0)
        sink({path, {}, QCoreApplication::translate("DumpSource", "No file in the archive"), {}});
    return true;
}

} // namespace

bool isArchive(const QString& path)
{
    // Only the part after the last dot counts, in either case: "set.v2.ZIP" is an archive, while a
    // zip file named "set.bin" is read as plain bytes.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "zip" || suffix == "7z";
}

std::vector<Entry> expand(const QStringList& paths, const std::atomic<bool>* cancel)
{
    // One walker serves all the paths, so a folder given twice, or given again after its parent,
    // is read once and reported the second time. After a cancel the list holds what was found
    // until then.
    Walker walker{cancel, {}, {}, {}};
    for (const QString& p : paths)
        walker.visit(p);
    return walker.out;
}

bool read(const QString& path, const Sink& sink, bool openArchives, const std::atomic<bool>* cancel)
{
    if (openArchives && isArchive(path))
        return readArchive(path, sink, cancel);
    return readPlain(path, sink, cancel);
}

} // namespace DumpSource
