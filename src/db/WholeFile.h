#pragma once

#include <QByteArray>
#include <QString>

// The one way VESK writes a file: a file is either complete or absent. The bytes go
// into a new part file beside the target (".name.<random>.part"), every write is
// checked (a full disk is seen at the write that fails, not lost in a buffer), the
// part is flushed to the disk and only then given the target's name, and the folder
// is flushed so that the name stays. A write that fails leaves no file, and a file
// that was at the target stays as it was.
namespace WholeFile {

// Whether the file is flushed to the disk before it takes its name, and the folder
// after, so that the name stays. FileOnly: after a power cut the file is there whole
// or not at all, for a file whose name lost costs only work done again. NotFlushed:
// only for a file that, torn or lost, costs nothing but work done again (a note of
// what was done that then reads as not done).
enum class Sync { Flushed, FileOnly, NotFlushed };

// Writes `bytes` as the whole file at `path`; false with the reason in *error.
bool save(const QString& path, const QByteArray& bytes, QString* error = nullptr, Sync sync = Sync::Flushed);

// The same, written piece by piece: a file of any size passes through a small
// buffer. Destroyed without commit(), the part file is removed.
class Stream
{
public:
    explicit Stream(const QString& path);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Creates the part file; false with the reason in *error.
    bool open(QString* error = nullptr);
    // False once any write failed; the first failure is what commit() reports.
    bool write(const QByteArray& bytes);
    bool write(const QString& text) { return write(text.toUtf8()); }
    // Flushes, syncs and gives the file its name; false with the reason in *error.
    bool commit(QString* error = nullptr, Sync sync = Sync::Flushed);
    // Drops what was written.
    void discard();

private:
    bool flush();
    bool put(const char* data, qsizetype size);
    bool fail(int code);

    QString m_path, m_part;
    int m_fd = -1;
    QByteArray m_buffer;
    QString m_error;
};

// --- many small files, flushed together ---

// Writes `bytes` as a new file at `path` (none may be there), every write checked, but
// not flushed to the disk: for files in a folder of their own that nothing names yet,
// flushed all at once by syncFileSystem() before they are given their place.
bool saveUnflushed(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Flushes everything written to the file system that holds `path` in one step; false
// with the reason in *error.
bool syncFileSystem(const QString& path, QString* error = nullptr);

// --- the steps, for files another writer fills (a database written by SQLite) ---

// A new, empty file beside `target` that no one else has; empty with the reason in
// *error (and *full set when the disk is full) when none could be made.
QString createPart(const QString& target, QString* error, bool* full = nullptr);

// Flushes a finished part file to the disk and gives it the name `target` (a file
// there is replaced in one step), then flushes the folder. The part is left to the
// caller when this fails.
bool install(const QString& part, const QString& target, QString* error, bool* full = nullptr,
             Sync sync = Sync::Flushed);

// Flushes a file or a folder to the disk; false with errno kept.
bool syncPath(const QString& path);

} // namespace WholeFile
