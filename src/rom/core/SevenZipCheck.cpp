/*
 * Walks the header of a 7z archive just far enough to learn how much memory its decoders declare,
 * and returns a refusal when that is too much. check() and checkBytes() differ only in how they
 * fetch bytes; both hand a reading function to checkWith(), which finds the archive's start,
 * bounds and loads the header, and unpacks it first where it is itself packed. readStreams() then
 * collects the folders and tooBig() weighs them. An empty string means no objection, which
 * includes files that are no 7z archive. Sizes taken from the file are compared with limits before
 * they are used to allocate.
 */
#include "rom/core/SevenZipCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <lzma.h>
#include <vector>

namespace SevenZipCheck {

namespace {

// The property numbers of a 7z header that the walk below meets.
enum : quint64 {
    kEnd = 0x00,
    kHeader = 0x01,
    kArchiveProperties = 0x02,
    kAdditionalStreamsInfo = 0x03,
    kMainStreamsInfo = 0x04,
    kFilesInfo = 0x05,
    kPackInfo = 0x06,
    kUnpackInfo = 0x07,
    kSize = 0x09,
    kCrc = 0x0A,
    kFolder = 0x0B,
    kCodersUnpackSize = 0x0C,
    kEncodedHeader = 0x17,
};

// Far above what real archives hold, so that a count read from a file never
// makes the walk allocate or loop without end.
constexpr quint64 kMaxCount = 1u << 20;
// Bounds the coders of a folder as well as the streams of each coder, so their sums stay small: at
// most 64 * 64 inputs.
constexpr quint64 kMaxCoders = 64;
// How far into a self-extracting archive its start is looked for: past where
// libarchive stops looking.
constexpr quint64 kSelfExtractingScan = 1u << 20;

quint64 le(const uchar* p, int bytes)
{
    // Least significant byte first, so the loop runs from the last byte down: 34 12 gives 0x1234.
    // `bytes` may be 8 at most.
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// A cursor over header bytes it doesn't own. Reading past the end sets `bad`, which is never
// cleared, and gives zeros or an empty array; callers can thus read several values and check once,
// but loops driven by a count must test it. `at` never passes `size`, which keeps the subtraction
// in bytes() and skip() from going negative.
struct Reader
{
    const uchar* data;
    qsizetype size;
    qsizetype at = 0;
    bool bad = false;

    quint8 byte()
    {
        if (at >= size) {
            bad = true;
            return 0;
        }
        return data[at++];
    }
    // 7z's numbers: the leading one bits of the first byte count the bytes that follow.
    quint64 number()
    {
        // For example 81 34: the top bit is set, so 34 becomes the low byte; the next bit is
        // clear, so the remaining bits of 81, which are 1, go above it and give 0x134. A first
        // byte of FF takes all eight following bytes.
        const quint8 first = byte();
        quint8 mask = 0x80;
        quint64 value = 0;
        for (int i = 0; i < 8; ++i) {
            if (!(first & mask))
                return value | (quint64(first & (mask - 1)) << (8 * i));
            value |= quint64(byte()) << (8 * i);
            mask >>= 1;
        }
        return value;
    }
    QByteArray bytes(quint64 n)
    {
        // Compared with what is left rather than by adding n to `at`, which could overflow for a
        // huge n.
        if (n > quint64(size - at)) {
            bad = true;
            at = size;
            return {};
        }
        QByteArray b(reinterpret_cast<const char*>(data + at), qsizetype(n));
        at += qsizetype(n);
        return b;
    }
    void skip(quint64 n)
    {
        if (n > quint64(size - at)) {
            bad = true;
            at = size;
            return;
        }
        at += qsizetype(n);
    }
    // A list of digests: a flag for "all defined" or a bit field, then four bytes each.
    void skipDigests(quint64 count)
    {
        // The caller must have bounded `count`, or the sums here could wrap. With 10 digests and a
        // zero flag, two bytes of bit field follow and only the digests whose bit is set take up
        // four bytes.
        quint64 defined = count;
        if (byte() == 0) {
            defined = 0;
            for (quint64 i = 0; i < (count + 7) / 8 && !bad; ++i)
                defined += quint64(__builtin_popcount(byte()));
        }
        skip(4 * defined);
    }
};

struct Coder
{
    QByteArray id;
    QByteArray props;
};

// One chain of coders that is unpacked together. `boundOut` holds the indexes of outputs that feed
// another coder; `outSizes` is filled only after all folders have been read, with `totalOut`
// entries.
struct Folder
{
    std::vector<Coder> coders;
    std::vector<quint64> outSizes;
    std::vector<quint64> boundOut;
    quint64 totalOut = 0;
};

struct Streams
{
    quint64 packPos = 0;
    std::vector<quint64> packSizes;
    std::vector<Folder> folders;
};

bool readFolder(Reader& r, Folder& f)
{
    const quint64 coders = r.number();
    if (coders == 0 || coders > kMaxCoders)
        return false;
    quint64 totalIn = 0;
    for (quint64 c = 0; c < coders && !r.bad; ++c) {
        // The low four bits give the length of the coder's id, 0x10 says that stream counts
        // follow, 0x20 that properties do. Without counts a coder has one input and one output.
        const quint8 flag = r.byte();
        if (flag & 0x80)
            return false;
        Coder coder;
        coder.id = r.bytes(flag & 0x0F);
        quint64 in = 1, out = 1;
        if (flag & 0x10) {
            in = r.number();
            out = r.number();
            if (in > kMaxCoders || out > kMaxCoders)
                return false;
        }
        if (flag & 0x20)
            coder.props = r.bytes(r.number());
        totalIn += in;
        f.totalOut += out;
        f.coders.push_back(coder);
    }
    if (f.totalOut == 0 || f.totalOut > kMaxCoders)
        return false;
    // All outputs but one feed another coder; the one left over is the folder's result. The check
    // above for zero outputs keeps this from wrapping.
    const quint64 bindPairs = f.totalOut - 1;
    for (quint64 b = 0; b < bindPairs && !r.bad; ++b) {
        // The input's index is read only to get past it: unpackSize() needs just the output's.
        r.number();
        f.boundOut.push_back(r.number());
    }
    if (totalIn < bindPairs)
        return false;
    // Inputs not fed by a coder come from packed streams. Their indexes are stored only when there
    // are several, so for a single one nothing may be read.
    const quint64 packed = totalIn - bindPairs;
    if (packed > 1)
        for (quint64 p = 0; p < packed && !r.bad; ++p)
            r.number();
    return !r.bad;
}

// Reads a StreamsInfo up to the end of its folders: what comes after them says
// nothing about memory.
bool readStreams(Reader& r, Streams& s)
{
    for (;;) {
        const quint64 id = r.number();
        if (r.bad)
            return false;
        if (id == kEnd)
            return true;
        if (id == kPackInfo) {
            s.packPos = r.number();
            const quint64 count = r.number();
            if (count > kMaxCount)
                return false;
            for (;;) {
                const quint64 t = r.number();
                if (r.bad)
                    return false;
                if (t == kEnd)
                    break;
                if (t == kSize) {
                    for (quint64 i = 0; i < count && !r.bad; ++i)
                        s.packSizes.push_back(r.number());
                } else if (t == kCrc) {
                    r.skipDigests(count);
                } else {
                    return false;
                }
            }
        } else if (id == kUnpackInfo) {
            if (r.number() != kFolder)
                return false;
            const quint64 count = r.number();
            if (count > kMaxCount || r.byte() != 0)
                return false;
            // `count` is bounded above, and a header that ends early stops the loop at the first
            // folder it can't fill, since its coder count then reads as 0.
            s.folders.resize(std::size_t(count));
            for (Folder& f : s.folders)
                if (!readFolder(r, f))
                    return false;
            if (r.number() != kCodersUnpackSize)
                return false;
            // The sizes of all folders follow in one run after the last folder, so this can't be
            // merged into the loop above.
            for (Folder& f : s.folders)
                for (quint64 o = 0; o < f.totalOut && !r.bad; ++o)
                    f.outSizes.push_back(r.number());
            // Leaves the reader in the middle of the structure: callers must not read on from it
            // after folders were found.
            return !r.bad;
        } else {
            return false;
        }
    }
}

// What one coder's decoder takes, as its properties declare.
quint64 decoderBytes(const Coder& c)
{
    const auto* p = reinterpret_cast<const uchar*>(c.props.constData());
    // Both have five property bytes, the size in the last four: 5D 00 00 00 01 declares
    // 0x01000000, or 16 MiB.
    if ((c.id == QByteArray("\x03\x01\x01", 3) || c.id == QByteArray("\x03\x04\x01", 3)) &&
        c.props.size() >= 5)
        return le(p + 1, 4); // LZMA's dictionary, PPMd's model
    if (c.id == QByteArray("\x21", 1) && c.props.size() >= 1) {
        const quint8 bits = p[0];
        if (bits >= 40)
            return 0xFFFFFFFFu;
        // Sizes go in steps of 2 and 3 times a power of two: 24 gives 2 << 23, or 16 MiB, and 25
        // gives 3 << 23, or 24 MiB.
        return quint64(2 | (bits & 1)) << (bits / 2 + 11);
    }
    return 0;
}

QString refusal(quint64 bytes)
{
    return QCoreApplication::translate("SevenZipCheck", "Its unpacking asks for %1 MiB of memory, more than "
                                                        "the %2 MiB an archive of dumps ever needs: "
                                                        "refused")
        .arg(bytes >> 20)
        .arg(kMaxDecoderBytes >> 20);
}

// Adds up the coders within a folder, but judges each folder by itself: two coders of 200 MiB are
// refused in one folder and pass in two.
QString tooBig(const Streams& s)
{
    for (const Folder& f : s.folders) {
        quint64 sum = 0;
        for (const Coder& c : f.coders)
            sum += decoderBytes(c);
        if (sum > quint64(kMaxDecoderBytes))
            return refusal(sum);
    }
    return {};
}

// The folder's output that no other coder takes in: its unpacked size.
quint64 unpackSize(const Folder& f)
{
    // With two outputs and output 1 bound, the size of output 0 is returned. If every output is
    // bound the answer is 0.
    for (quint64 o = 0; o < f.outSizes.size(); ++o)
        if (std::find(f.boundOut.begin(), f.boundOut.end(), o) == f.boundOut.end())
            return f.outSizes[o];
    return 0;
}

bool decodeLzma(const Coder& c, const QByteArray& packed, quint64 size, QByteArray& out)
{
    lzma_filter filters[2];
    // Only the length of the id is looked at, so the caller must pass nothing but an LZMA or LZMA2
    // coder. The second entry ends the filter list.
    filters[0].id = c.id.size() == 1 ? LZMA_FILTER_LZMA2 : LZMA_FILTER_LZMA1;
    filters[0].options = nullptr;
    filters[1].id = LZMA_VLI_UNKNOWN;
    if (lzma_properties_decode(&filters[0], nullptr, reinterpret_cast<const uint8_t*>(c.props.constData()),
                               std::size_t(c.props.size())) != LZMA_OK)
        return false;
    lzma_stream s = LZMA_STREAM_INIT;
    const bool started = lzma_raw_decoder(&s, filters) == LZMA_OK;
    // liblzma allocated the options with malloc, as no allocator was given, and the decoder no
    // longer needs them once it is set up. Freeing here covers both outcomes.
    std::free(filters[0].options);
    if (!started)
        return false;
    out.resize(qsizetype(size));
    s.next_in = reinterpret_cast<const uint8_t*>(packed.constData());
    s.avail_in = std::size_t(packed.size());
    s.next_out = reinterpret_cast<uint8_t*>(out.data());
    s.avail_out = std::size_t(size);
    bool ok = true;
    // Stops as soon as the expected size is reached, so the data needs no end marker. If the input
    // runs out and a turn adds no output, the packed data was too short.
    while (s.avail_out > 0) {
        const std::size_t before = s.avail_out;
        const lzma_ret ret = lzma_code(&s, LZMA_RUN);
        if (ret == LZMA_STREAM_END)
            break;
        if (ret != LZMA_OK || (s.avail_in == 0 && s.avail_out == before)) {
            ok = false;
            break;
        }
    }
    lzma_end(&s);
    // A stream that ends before filling `size` bytes counts as failed too.
    return ok && s.avail_out == 0;
}

using ReadAt = std::function<QByteArray(quint64 offset, quint64 size)>;

const char kSignature[] = "7z\xBC\xAF\x27\x1C";

// Where the archive starts: at once, or after the program of a self-extracting
// one, which libarchive looks for too. -1: no 7z archive.
qint64 archiveStart(const ReadAt& readAt)
{
    const QByteArray head = readAt(0, 6);
    if (head == QByteArray(kSignature, 6))
        return 0;
    if (!head.startsWith("MZ") && !head.startsWith("\x7F"
                                                   "ELF"))
        return -1;
    // Starts at 1 because offset 0 was ruled out above. indexOf gives -1 when nothing is found,
    // which is this function's own answer for no archive.
    const qint64 found = readAt(0, kSelfExtractingScan).indexOf(QByteArray(kSignature, 6), 1);
    return found;
}

QString checkWith(quint64 fileSize, const ReadAt& readFile)
{
    const qint64 base = archiveStart(readFile);
    if (base < 0)
        return {};
    // From here on, sizes and offsets count from the archive's start, and the wrapper below adds
    // the base back for each read.
    fileSize -= quint64(base);
    const ReadAt readAt = [&](quint64 offset, quint64 size) {
        return readFile(quint64(base) + offset, size);
    };
    const QByteArray start = readAt(0, 32);
    if (start.size() < 32)
        return {};
    const auto* p = reinterpret_cast<const uchar*>(start.constData());
    // The fixed start is 32 bytes long; the header's offset counts from its end, hence the 32
    // added below. A size of 0 means there is no header to check.
    const quint64 offset = le(p + 12, 8), size = le(p + 20, 8);
    if (size == 0)
        return {};
    if (size > quint64(kMaxHeaderBytes))
        return QCoreApplication::translate("SevenZipCheck",
                                           "Its list of members takes more than %1 MiB: refused")
            .arg(kMaxHeaderBytes >> 20);
    const QString unreadable =
        QCoreApplication::translate("SevenZipCheck", "Damaged archive: its header can't be read");
    // The order keeps the unsigned sums from wrapping: `offset` is bounded before 32 is added to
    // it, and `size` before it is subtracted. An offset of 2^64 - 1 would otherwise become 31 and
    // pass.
    if (offset > fileSize || size > fileSize - 32 || 32 + offset > fileSize - size)
        return unreadable;
    QByteArray header = readAt(32 + offset, size);
    if (quint64(header.size()) != size)
        return unreadable;
    // A header may itself be packed, described by a header of its own.
    for (int level = 0; level < 4; ++level) {
        // The reader points into `header`, which may therefore be replaced only at the end of a
        // round. A header still packed after four rounds is given up as unreadable.
        Reader r{reinterpret_cast<const uchar*>(header.constData()), header.size()};
        const quint64 kind = r.number();
        if (kind == kHeader) {
            for (;;) {
                const quint64 id = r.number();
                if (r.bad)
                    return unreadable;
                // Reaching the end or the file list first means that no packed streams were
                // declared, so there is nothing to weigh.
                if (id == kEnd || id == kFilesInfo)
                    return {};
                if (id == kArchiveProperties) {
                    // Each property is a type, a length and that many bytes; a zero type ends the
                    // list.
                    for (quint64 t = r.number(); t != kEnd && !r.bad; t = r.number())
                        r.skip(r.number());
                } else if (id == kMainStreamsInfo) {
                    Streams s;
                    if (!readStreams(r, s))
                        return unreadable;
                    return tooBig(s);
                } else {
                    // kAdditionalStreamsInfo and anything else: libarchive reads none of it either.
                    return unreadable;
                }
            }
        }
        if (kind != kEncodedHeader)
            return unreadable;
        Streams s;
        // Only the plainest form is accepted: one folder, one coder, one packed stream. The
        // indexing with 0 below relies on it.
        if (!readStreams(r, s) || s.folders.size() != 1 || s.packSizes.size() != 1 ||
            s.folders[0].coders.size() != 1)
            return unreadable;
        // Has to come before the unpacking below, which would itself allocate the dictionary the
        // header declares.
        if (const QString why = tooBig(s); !why.isEmpty())
            return why;
        const quint64 unpacked = unpackSize(s.folders[0]);
        if (unpacked > quint64(kMaxHeaderBytes))
            return QCoreApplication::translate("SevenZipCheck",
                                               "Its list of members takes more than %1 MiB: refused")
                .arg(kMaxHeaderBytes >> 20);
        const quint64 packedSize = s.packSizes[0];
        // Read whole into memory: never more than an unpacked list may take.
        if (packedSize > quint64(kMaxHeaderBytes))
            return QCoreApplication::translate("SevenZipCheck",
                                               "Its list of members takes more than %1 MiB: refused")
                .arg(kMaxHeaderBytes >> 20);
        // The same order as for the outer header: both values are bounded before the sum and the
        // difference are formed.
        if (s.packPos > fileSize || packedSize > fileSize || 32 + s.packPos > fileSize - packedSize)
            return unreadable;
        const QByteArray packed = readAt(32 + s.packPos, packedSize);
        const Coder& coder = s.folders[0].coders[0];
        QByteArray next;
        // An id of a single zero byte means stored without packing, so the bytes are taken as they
        // are.
        if (coder.id == QByteArray(1, '\0'))
            next = packed.left(qsizetype(unpacked));
        else if (coder.id == QByteArray("\x03\x01\x01", 3) || coder.id == QByteArray("\x21", 1)) {
            if (!decodeLzma(coder, packed, unpacked, next))
                return unreadable;
        } else {
            return QCoreApplication::translate(
                "SevenZipCheck", "Its list of members is packed in a way VESK does not check: refused");
        }
        header = next;
    }
    return unreadable;
}

} // namespace

QString check(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {}; // the archive reader says why
    return checkWith(quint64(file.size()), [&](quint64 offset, quint64 size) {
        // A failed seek gives an empty array, which the reads of the start and of the outer header
        // notice by its length.
        if (!file.seek(qint64(offset)))
            return QByteArray();
        return file.read(qint64(size));
    });
}

QString checkBytes(const QByteArray& archive)
{
    return checkWith(quint64(archive.size()), [&](quint64 offset, quint64 size) {
        // mid() cuts off at the end of the array, so a read past it comes back short, just as from
        // a file.
        return archive.mid(qsizetype(offset), qsizetype(size));
    });
}

} // namespace SevenZipCheck
