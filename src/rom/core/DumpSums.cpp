#include "rom/core/DumpSums.h"

#include <cstring>
#include <utility>
#include <zlib.h>

namespace {

// One byte into the feedback buffer at position p: the buffer's bytes 6, 8, 11 and
// 15 places on (around the ring) are folded into it.
inline void feed(std::uint8_t* b, unsigned p, std::uint8_t d)
{
    b[p] = d ^ b[(p + 6) & 15] ^ b[(p + 8) & 15] ^ b[(p + 11) & 15] ^ b[(p + 15) & 15];
}

// Sixteen bytes from position 0: the positions go 0, 15, 14 ... 1 and come back to 0.
// With constant indices the compiler keeps the whole buffer in registers.
template <std::size_t... J>
inline void feedBlock(std::uint8_t* b, const unsigned char* d, std::index_sequence<J...>)
{
    (feed(b, (16 - J) & 15, d[J]), ...);
}

} // namespace

void TesterSignature::add(const unsigned char* data, std::size_t size)
{
    std::uint8_t b[16];
    std::memcpy(b, m_buffer.data(), 16);
    unsigned p = m_position;
    std::size_t i = 0;
    for (; i < size && p != 0; ++i) {
        feed(b, p, data[i]);
        p = (p - 1) & 15;
    }
    for (; i + 16 <= size; i += 16)
        feedBlock(b, data + i, std::make_index_sequence<16>());
    for (; i < size; ++i) {
        feed(b, p, data[i]);
        p = (p - 1) & 15;
    }
    m_position = p;
    std::memcpy(m_buffer.data(), b, 16);
}

quint16 TesterSignature::value() const
{
    unsigned s = 0;
    for (std::uint8_t byte : m_buffer)
        for (int bit = 0; bit < 8; ++bit) {
            const unsigned in = (byte >> bit) & 1u;
            const unsigned feedback =
                in ^ ((s >> 6) & 1u) ^ ((s >> 8) & 1u) ^ ((s >> 11) & 1u) ^ ((s >> 15) & 1u);
            s = ((s << 1) | feedback) & 0xFFFFu;
        }
    return quint16(s);
}

QString TesterSignature::text(quint16 signature)
{
    return QString("%1").arg(signature, 4, 16, QChar('0')).toUpper();
}

QString DumpSums::crc32Text() const
{
    return QString("%1").arg(crc32, 8, 16, QChar('0')).toUpper();
}

QString DumpSums::sha1Text() const
{
    return QString::fromLatin1(sha1.toHex());
}

DumpSummer::DumpSummer(qint64 size) : m_size(size)
{
    if (size >= 4 && size % 4 == 0)
        m_segments = 4;
    else if (size >= 2 && size % 2 == 0)
        m_segments = 2;
    m_segmentSize = size > 0 ? size / m_segments : 1;
}

void DumpSummer::add(const char* data, qint64 size)
{
    if (size <= 0)
        return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    addToSegments(bytes, size);
    m_sha1.addData(QByteArrayView(data, size));
    m_signature.add(bytes, std::size_t(size));
    addBitStatistics(bytes, size);
    m_fed += size;
}

void DumpSummer::addToSegments(const unsigned char* data, qint64 size)
{
    qint64 at = m_fed;
    while (size > 0) {
        const int s = int(std::min<qint64>(at / m_segmentSize, m_segments - 1));
        // The last segment takes whatever comes beyond the announced size.
        const qint64 room = s == m_segments - 1 ? size : std::min(size, (s + 1) * m_segmentSize - at);
        m_segmentCrc[s] = quint32(crc32_z(m_segmentCrc[s], data, z_size_t(room)));
        m_segmentLength[s] += room;
        data += room;
        size -= room;
        at += room;
    }
}

void DumpSummer::addBitStatistics(const unsigned char* data, qint64 size)
{
    constexpr std::uint64_t kLanes = 0x0101010101010101ULL;
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        m_and &= w;
        m_or |= w;
    }
    for (; i < size; ++i) {
        m_and &= data[i] * kLanes;
        m_or |= data[i] * kLanes;
    }
}

DumpSums DumpSummer::finish()
{
    DumpSums sums;
    sums.size = m_fed;
    quint32 crc = m_segmentCrc[0];
    for (int s = 1; s < m_segments; ++s)
        crc = quint32(crc32_combine64(crc, m_segmentCrc[s], m_segmentLength[s]));
    sums.crc32 = crc;
    sums.sha1 = m_sha1.result();
    sums.signature = m_signature.value();
    std::uint8_t a = 0xFF, o = 0;
    for (int k = 0; k < 8; ++k) {
        a &= std::uint8_t(m_and >> (8 * k));
        o |= std::uint8_t(m_or >> (8 * k));
    }
    sums.bitsAlwaysSet = m_fed > 0 ? a : 0;
    sums.bitsEverSet = o;
    // The comparison holds only when the dump came whole, every segment as long as the others.
    const bool whole = m_fed == m_size && m_size > 0;
    const auto& c = m_segmentCrc;
    if (whole && m_segments == 4) {
        sums.halvesIdentical = c[0] == c[2] && c[1] == c[3];
        sums.quartersIdentical = c[0] == c[1] && c[1] == c[2] && c[2] == c[3];
    } else if (whole && m_segments == 2) {
        sums.halvesIdentical = c[0] == c[1];
    }
    return sums;
}

DumpSums sumsOf(const QByteArray& bytes)
{
    DumpSummer summer(bytes.size());
    summer.add(bytes.constData(), bytes.size());
    return summer.finish();
}
