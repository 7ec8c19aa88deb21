#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// 7z archives written byte by byte, so that a test can make the ones no archiver
// would: a dictionary of gigabytes, a member name of millions of characters.
namespace SevenZip {

struct Options
{
    // The dictionary size written in the LZMA properties of the members' block
    // (0: the one really used).
    quint64 declaredDictionary = 0;
    // The header packed with LZMA and described by an encoded header, as 7-Zip does.
    bool packHeader = false;
};

// One solid LZMA block holding every member (none may be empty), in order.
QByteArray archive(const std::vector<std::pair<QString, QByteArray>>& members, const Options& options = {});

// The same for members given by size only: each is that many zero bytes, packed a
// mebibyte at a time so that a member of a gigabyte never sits in memory.
QByteArray zeroArchive(const std::vector<std::pair<QString, qint64>>& members, const Options& options = {});

} // namespace SevenZip
