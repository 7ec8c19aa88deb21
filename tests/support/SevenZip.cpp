/*
 * Assembles 7z files in memory: a start header, the packed members, then the header that describes
 * them. archive and zeroArchive feed the members through one Packer and note names and sizes;
 * finish then ends that stream, because the header needs its packed size, and writes the header
 * with streams, number and le. The stream must be finished once, after the last member. The
 * headers carry CRCs, the members none.
 */
#include "support/SevenZip.h"

#include <lzma.h>
#include <zlib.h>

namespace SevenZip {

namespace {

void number(QByteArray& out, quint64 v)
{
    // 7z numbers tell their length in the first byte: each leading 1 bit stands for one more byte,
    // low bytes first, and the bits left over hold the top of the value. 300 needs one extra byte
    // and becomes 81 2C; 127 stays 7F.
    int extra = 0;
    while (extra < 8 && v >= (quint64(1) << (7 * (extra + 1))))
        ++extra;
    if (extra == 8) {
        out += char(0xFF);
    } else {
        const quint8 lead = quint8(0xFF00 >> extra);
        out += char(lead | quint8(v >> (8 * extra)));
    }
    for (int i = 0; i < extra; ++i)
        out += char(quint8(v >> (8 * i)));
}

void le(QByteArray& out, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char(quint8(v >> (8 * i)));
}

quint32 crc(const QByteArray& b)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(b.constData()), uInt(b.size())));
}

// A raw LZMA1 encoder (no end marker, as 7-Zip writes), fed in pieces.
struct Packer
{
    // The encoder owns memory that the destructor frees, so a Packer is passed by reference and
    // must not be copied.
    lzma_stream s = LZMA_STREAM_INIT;
    lzma_options_lzma options;
    QByteArray out;
    bool ready = false;

    Packer()
    {
        lzma_lzma_preset(&options, 0);
        options.dict_size = 1 << 16;
        lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
        ready = lzma_raw_encoder(&s, filters) == LZMA_OK;
    }
    ~Packer() { lzma_end(&s); }
    void run(const char* data, size_t size, lzma_action action)
    {
        if (!ready)
            return;
        s.next_in = reinterpret_cast<const uint8_t*>(data);
        s.avail_in = size;
        uint8_t buffer[1 << 16];
        for (;;) {
            s.next_out = buffer;
            s.avail_out = sizeof buffer;
            const lzma_ret r = lzma_code(&s, action);
            out.append(reinterpret_cast<const char*>(buffer), qsizetype(sizeof buffer - s.avail_out));
            // LZMA_RUN is done when the input is used up, though the encoder may hold output back
            // until a later call; LZMA_FINISH goes on until the stream ends.
            if (r == LZMA_STREAM_END || (action == LZMA_RUN && s.avail_in == 0))
                break;
            if (r != LZMA_OK)
                break;
        }
    }
    QByteArray properties(quint64 declared)
    {
        QByteArray p(5, '\0');
        lzma_filter f{LZMA_FILTER_LZMA1, &options};
        lzma_properties_encode(&f, reinterpret_cast<uint8_t*>(p.data()));
        // The first property byte holds the literal and position settings, the next four the
        // dictionary size, low byte first. Only those four are replaced, so the data stays packed
        // as before while a reader sees the declared size.
        if (declared) {
            p.truncate(1);
            le(p, declared, 4);
        }
        return p;
    }
};

// StreamsInfo of one LZMA block: its place, packed and unpacked sizes, and
// (members > 0) how it divides into members.
QByteArray streams(quint64 packPos, quint64 packed, const QByteArray& props,
                   const std::vector<quint64>& sizes, bool members)
{
    quint64 total = 0;
    for (quint64 s : sizes)
        total += s;
    QByteArray h;
    h += char(0x06); // PackInfo
    // Pack positions count from the end of the 32-byte start header, so 0 is the first byte after
    // it.
    number(h, packPos);
    number(h, 1);
    h += char(0x09);
    number(h, packed);
    h += char(0x00);
    h += char(0x07); // UnpackInfo
    h += char(0x0B);
    number(h, 1);
    h += char(0x00);
    number(h, 1);    // one coder
    h += char(0x23); // id of three bytes, with properties
    h += QByteArray("\x03\x01\x01", 3);
    number(h, quint64(props.size()));
    h += props;
    h += char(0x0C);
    number(h, total);
    h += char(0x00);
    if (members) {
        h += char(0x08); // SubStreamsInfo
        h += char(0x0D);
        number(h, sizes.size());
        if (sizes.size() > 1) {
            h += char(0x09);
            // The last size is not written, since a reader gets it as the total less the others:
            // for 10, 20 and 30 only 10 and 20 appear here, with 60 as the total above.
            for (size_t i = 0; i + 1 < sizes.size(); ++i)
                number(h, sizes[i]);
        }
        h += char(0x00);
    }
    h += char(0x00);
    return h;
}

QByteArray finish(Packer& data, const std::vector<std::pair<QString, quint64>>& members,
                  const Options& options)
{
    data.run(nullptr, 0, LZMA_FINISH);
    std::vector<quint64> sizes;
    for (const auto& m : members)
        sizes.push_back(m.second);
    QByteArray header;
    header += char(0x01); // Header
    header += char(0x04); // MainStreamsInfo
    header += streams(0, quint64(data.out.size()), data.properties(options.declaredDictionary), sizes, true);
    header += char(0x05); // FilesInfo
    number(header, members.size());
    QByteArray names;
    names += char(0x00); // not external
    for (const auto& m : members) {
        names.append(reinterpret_cast<const char*>(m.first.utf16()), m.first.size() * 2);
        names += QByteArray(2, '\0');
    }
    header += char(0x11); // names
    number(header, quint64(names.size()));
    header += names;
    // Attributes: each a regular file (the Windows "archive" bit).
    QByteArray attributes;
    attributes += char(0x01); // all defined
    attributes += char(0x00); // not external
    for (size_t i = 0; i < members.size(); ++i)
        le(attributes, 0x20, 4);
    header += char(0x15);
    number(header, quint64(attributes.size()));
    header += attributes;
    header += char(0x00);
    header += char(0x00);

    QByteArray body = data.out;
    if (options.packHeader) {
        Packer packer;
        packer.run(header.constData(), size_t(header.size()), LZMA_RUN);
        packer.run(nullptr, 0, LZMA_FINISH);
        QByteArray encoded;
        encoded += char(0x17);
        // The packed header goes behind the members, so its position is the size of body before it
        // is appended. It states its real dictionary size; declaredDictionary touches the members'
        // block alone.
        encoded += streams(quint64(body.size()), quint64(packer.out.size()), packer.properties(0),
                           {quint64(header.size())}, false);
        body += packer.out;
        header = encoded;
    }
    QByteArray start("7z\xBC\xAF\x27\x1C\x00\x04", 8);
    QByteArray next;
    // These 20 bytes give where the header lies after the start header, how long it is and its
    // CRC. Their own CRC goes in front of them, so it can only be taken once they are complete.
    le(next, quint64(body.size()), 8);
    le(next, quint64(header.size()), 8);
    le(next, crc(header), 4);
    le(start, crc(next), 4);
    return start + next + body + header;
}

} // namespace

QByteArray archive(const std::vector<std::pair<QString, QByteArray>>& members, const Options& options)
{
    Packer data;
    std::vector<std::pair<QString, quint64>> listed;
    for (const auto& m : members) {
        data.run(m.second.constData(), size_t(m.second.size()), LZMA_RUN);
        listed.push_back({m.first, quint64(m.second.size())});
    }
    return finish(data, listed, options);
}

QByteArray zeroArchive(const std::vector<std::pair<QString, qint64>>& members, const Options& options)
{
    Packer data;
    const QByteArray zeros(1 << 20, '\0');
    std::vector<std::pair<QString, quint64>> listed;
    for (const auto& m : members) {
        // The last piece is cut to what is left: 2.5 MiB goes in as 1, 1 and 0.5 MiB.
        for (qint64 left = m.second; left > 0; left -= zeros.size())
            data.run(zeros.constData(), size_t(std::min<qint64>(left, zeros.size())), LZMA_RUN);
        listed.push_back({m.first, quint64(m.second)});
    }
    return finish(data, listed, options);
}

} // namespace SevenZip
