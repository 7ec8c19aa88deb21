/*
 * Writes bytes to a temporary neighbour of the target and renames it into place. Stream gathers
 * the pieces in a buffer and keeps its first failure in m_error, which makes later writes return
 * false until open() starts afresh; save() is a Stream used once. createPart() and install() are
 * its first and last steps and also work alone. saveUnflushed() goes another way: it writes under
 * the final name at once and leaves the flushing to syncFileSystem().
 */
#include "db/WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace WholeFile {

namespace {

// Enough to keep the number of system calls low, small enough for any file size.
constexpr qsizetype kBufferBytes = 256 * 1024;

bool isFull(int code)
{
    // A used-up quota (EDQUOT) and a file beyond the size limit (EFBIG) are reported like a full
    // disk.
    return code == ENOSPC || code == EDQUOT || code == EFBIG;
}

QString describe(int code, const QString& path)
{
    if (isFull(code))
        return QCoreApplication::translate("WholeFile",
                                           "'%1' couldn't be written in full; the disk may be full.")
            .arg(QFileInfo(path).fileName());
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// The target's name as the part file's stem, cut at a whole character so that the
// part's name stays within the 255 bytes a file name may have.
QString stem(const QString& name)
{
    QString s = name.left(180);
    // 180 times "é" is 360 bytes and is cut to 100 letters, 200 bytes. The two dots, up to 7
    // base-36 digits and ".part" that createPart() adds bring the name to 214 at most.
    while (native(s).size() > 200) {
        s.chop(1);
        // A character outside the basic plane takes two QChars; when its second half was chopped,
        // the first half has to go too.
        if (!s.isEmpty() && s.back().isHighSurrogate())
            s.chop(1);
    }
    return s;
}

// Writes every byte to `fd`; 0, or the errno of the write that failed (ENOSPC for one
// that wrote nothing).
int writeAll(int fd, const char* data, qsizetype left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        // A signal came before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        // A write may take only a part: after 60 of 100 bytes the loop goes on with the other 40.
        data += n;
        left -= n;
    }
    return 0;
}

} // namespace

bool syncPath(const QString& path)
{
    // Reading is enough for fsync, and a folder cannot be opened for writing.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    // close() may overwrite errno, and install() reads it after this returns.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

QString createPart(const QString& target, QString* error, bool* full)
{
    const QFileInfo info(target);
    int code = EEXIST;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString path = info.absolutePath() + "/." + stem(info.fileName()) + "." +
                             QString::number(QRandomGenerator::global()->generate(), 36) + ".part";
        // O_EXCL refuses a name that exists, so a file opened here was made by this call.
        const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        code = errno;
        // Only a taken name is worth another random number; a missing folder would fail the same
        // way each time.
        if (code != EEXIST)
            break;
    }
    if (full)
        *full = isFull(code);
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return {};
}

bool install(const QString& part, const QString& target, QString* error, bool* full, Sync sync)
{
    const QString absTarget = QFileInfo(target).absoluteFilePath();
    // The flush comes before the rename, or a power cut could leave the target's name on a file
    // without its bytes. When the flush fails the rename is not tried, and errno holds the reason
    // in both cases.
    if ((sync != Sync::NotFlushed && !syncPath(part)) ||
        ::rename(native(part).constData(), native(absTarget).constData()) != 0) {
        const int code = errno;
        if (full)
            *full = isFull(code);
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }
    // The result stays true even if this flush fails, as the target already has its new content.
    if (sync == Sync::Flushed)
        syncPath(QFileInfo(absTarget).absolutePath());
    return true;
}

// Made absolute here, so that a change of the working directory before commit() does not move the
// target.
Stream::Stream(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {}

Stream::~Stream()
{
    discard();
}

bool Stream::open(QString* error)
{
    discard();
    m_error.clear();
    bool full = false;
    QString why;
    m_part = createPart(m_path, &why, &full);
    if (!m_part.isEmpty())
        m_fd = ::open(native(m_part).constData(), O_WRONLY | O_CLOEXEC);
    if (m_fd < 0) {
        const int code = errno;
        // A part that exists means that opening it again failed, with its reason in errno. Without
        // one, createPart() has already filled `why` and `full`.
        if (!m_part.isEmpty()) {
            QFile::remove(m_part);
            why = describe(code, m_path);
        }
        m_part.clear();
        m_error = full ? describe(ENOSPC, m_path) : why;
        if (error)
            *error = m_error;
        return false;
    }
    m_buffer.reserve(kBufferBytes);
    return true;
}

bool Stream::fail(int code)
{
    // The first reason stays; a later failure is often only its consequence.
    if (m_error.isEmpty())
        m_error = describe(code, m_path);
    return false;
}

bool Stream::put(const char* data, qsizetype size)
{
    const int code = writeAll(m_fd, data, size);
    return code == 0 || fail(code);
}

bool Stream::flush()
{
    const bool ok = put(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool Stream::write(const QByteArray& bytes)
{
    if (m_fd < 0)
        return fail(EBADF);
    if (!m_error.isEmpty())
        return false;
    // A large piece goes to the file as it is, never copied into the buffer.
    if (bytes.size() >= kBufferBytes)
        return flush() && put(bytes.constData(), bytes.size());
    m_buffer += bytes;
    // Between calls the buffer holds less than 256 KiB: with 200 KiB waiting, a piece of 100 KiB
    // makes 300 KiB, which is written out now.
    return m_buffer.size() < kBufferBytes || flush();
}

bool Stream::commit(QString* error, Sync sync)
{
    bool ok = m_fd >= 0 && m_error.isEmpty() && flush();
    // close() can be the first to report a failed write, so it is checked before the part gets its
    // name. An earlier failure keeps its own reason.
    if (m_fd >= 0 && ::close(m_fd) != 0 && ok)
        ok = fail(errno);
    m_fd = -1;
    QString why;
    bool full = false;
    if (ok && !install(m_part, m_path, &why, &full, sync)) {
        m_error = full ? describe(ENOSPC, m_path) : why;
        ok = false;
    }
    if (ok) {
        m_part.clear();
        return true;
    }
    // No reason is set when no part was open, as on a second commit() or after discard().
    if (m_error.isEmpty())
        m_error = describe(EBADF, m_path);
    if (error)
        *error = m_error;
    discard();
    return false;
}

// Can be called at any time and twice, as the destructor does after a failed commit(). m_error is
// left as it is.
void Stream::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_part.isEmpty())
        QFile::remove(m_part);
    m_part.clear();
    m_buffer.clear();
}

bool saveUnflushed(const QString& path, const QByteArray& bytes, QString* error)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    int code = fd < 0 ? errno : writeAll(fd, bytes.constData(), bytes.size());
    if (fd >= 0 && ::close(fd) != 0 && code == 0)
        code = errno;
    if (code == 0)
        return true;
    // Removed only if this call created it: when the open failed, a file at `path` belongs to
    // someone else.
    if (fd >= 0)
        QFile::remove(path);
    if (error)
        *error = describe(code, path);
    return false;
}

bool syncFileSystem(const QString& path, QString* error)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    const int code = errno;
    if (fd >= 0)
        ::close(fd);
    if (!ok && error)
        *error = describe(code, path);
    return ok;
}

bool save(const QString& path, const QByteArray& bytes, QString* error, Sync sync)
{
    Stream file(path);
    if (!file.open(error))
        return false;
    // The result can be ignored, because commit() refuses to install the file once m_error is set.
    file.write(bytes);
    return file.commit(error, sync);
}

} // namespace WholeFile
