// The archive reader on any bytes, as a zip and as a 7z file: no crash, memory
// bounded (libFuzzer's RSS limit: a decoder that takes what a header declares is a
// finding), every result names the file, and names stay within their limit.
#include "rom/core/DumpSource.h"
#include "rom/core/SevenZipCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)SevenZipCheck::checkBytes(bytes);
    // The reader goes by content; the name only makes it open the file as an archive.
    const QString path = dir.filePath("input.zip");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    int results = 0;
    DumpSource::read(path, [&](const DumpSource::Result& r) {
        if (r.file != path || r.member.size() > DumpSource::kMaxMemberNameChars)
            std::abort();
        if (r.ok() && r.sums.size > DumpSource::kMaxDumpBytes)
            std::abort();
        ++results;
    });
    if (results == 0)
        std::abort();
    return 0;
}
