// Picture decoding on any bytes, as a chosen file and as stored data: no crash,
// memory bounded (libFuzzer's RSS limit), and a decoded picture fits its box.
#include "pcb/core/PictureCodec.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Picture::Decoded decoded = Picture::decodePicture(bytes);
    if (decoded.ok()) {
        if (decoded.image.isNull() || Picture::exceeds(decoded.image.size(), Picture::kStoredBox))
            std::abort();
        if (Picture::encodeJpeg(decoded.image).isEmpty())
            std::abort();
    } else if (!decoded.image.isNull()) {
        std::abort();
    }
    (void)Picture::decodeStored(bytes);
    return 0;
}
