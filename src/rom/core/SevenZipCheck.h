#pragma once

#include <QByteArray>
#include <QString>

// What a 7z archive asks of memory, read from its header before libarchive reads a
// byte of it. The header tells each decoder's dictionary (LZMA, LZMA2) or model
// (PPMd) size, and the decoders take that much as the data is unpacked, whatever
// the data really needs: an archive of 150 KB declaring 4 GiB would hold over a
// gigabyte while its one member is read.
namespace SevenZipCheck {

// The most a decoder of one block may declare. 7-Zip's strongest setting uses
// 64 MiB; no archive of dumps needs more than a few.
inline constexpr qint64 kMaxDecoderBytes = qint64(256) << 20;
// The largest header, unpacked: a few dozen bytes a member, so this holds a
// million members with long names.
inline constexpr qint64 kMaxHeaderBytes = qint64(64) << 20;

// Empty when the archive's decoders stay within the limits (or the file is no 7z
// archive at all: libarchive says so itself); otherwise the sentence that refuses it.
QString check(const QString& path);
// The same for the archive's bytes.
QString checkBytes(const QByteArray& archive);

} // namespace SevenZipCheck
