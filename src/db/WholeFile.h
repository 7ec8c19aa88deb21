#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writing files that are either complete or absent.
namespace WholeFile {

// QSaveFile forgets an error of the last buffered write (a partly written file
// reported as committed), so files written through it are opened unbuffered:
// every write reaches the file system at once and a short one is seen.
inline constexpr QIODevice::OpenMode kWriteMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

// Writes all of `bytes`; false with the reason in *error when any is missing.
bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error);

// The reason a write failed, in words, also when the system gave none (a short write).
QString reason(const QFileDevice& file);

} // namespace WholeFile
