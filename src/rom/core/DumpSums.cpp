#include "rom/core/DumpSums.h"

#include <bit>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <zlib.h>

namespace {

std::uint64_t loadWord(const unsigned char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big)
        w = __builtin_bswap64(w);
    return w;
}

} // namespace

namespace {

// Byte j of a word is x(8k + j). Putting x(t-6) = d(t-6) ^ x(t-12) ^ x(t-14) ^ x(t-17) ^
// x(t-21) into the rule leaves only distances of 8 and more:
//   x(t) = d(t) ^ d(t-6) ^ x(t-8) ^ x(t-11) ^ x(t-12) ^ x(t-14) ^ x(t-15) ^ x(t-17) ^ x(t-21),
// so a whole word comes from earlier words; a distance of 8a + b is the word a back
// moved up by b bytes, filled from the word before it.
struct Words
{
    std::uint64_t x1, x2, x3, lastData;

    inline void add(std::uint64_t d)
    {
        // What does not depend on the word just before is ready early.
        const std::uint64_t early = d ^ (d << 48) ^ (lastData >> 16) // d(t), d(t-6)
                                    ^ (x2 >> 40) ^ (x2 >> 32)        // 11, 12
                                    ^ (x2 >> 16) ^ (x2 >> 8)         // 14, 15
                                    ^ (x2 << 8) ^ (x3 >> 56)         // 17
                                    ^ (x2 << 40) ^ (x3 >> 24);       // 21
        const std::uint64_t late =
            (x1 ^ (x1 << 24)) ^ ((x1 << 32) ^ (x1 << 48)) ^ (x1 << 56); // 8, 11, 12, 14, 15
        lastData = d;
        x3 = x2;
        x2 = x1;
        x1 = early ^ late;
    }
};

} // namespace

void TesterSignature::add(const unsigned char* data, std::size_t size)
{
    std::size_t i = 0;
    if (m_pendingCount > 0) {
        while (i < size && m_pendingCount < 8)
            m_pending[m_pendingCount++] = data[i++];
        if (m_pendingCount < 8)
            return;
        m_pendingCount = 0;
        Words w{m_x1, m_x2, m_x3, m_lastData};
        w.add(loadWord(m_pending.data()));
        m_x1 = w.x1, m_x2 = w.x2, m_x3 = w.x3, m_lastData = w.lastData;
        ++m_words;
    }
    // The state stays in registers for the whole piece, not in members the data might alias.
    Words w{m_x1, m_x2, m_x3, m_lastData};
    const std::size_t whole = (size - i) / 8;
    for (std::size_t k = 0; k < whole; ++k, i += 8)
        w.add(loadWord(data + i));
    m_x1 = w.x1, m_x2 = w.x2, m_x3 = w.x3, m_lastData = w.lastData;
    m_words += whole;
    while (i < size)
        m_pending[m_pendingCount++] = data[i++];
}

quint16 TesterSignature::value() const
{
    // The last 24 bytes of x, oldest first, then the bytes short of a word by the rule itself.
    std::uint8_t x[32];
    const std::uint64_t words[3] = {m_x3, m_x2, m_x1};
    for (int w = 0; w < 3; ++w)
        for (int j = 0; j < 8; ++j)
            x[8 * w + j] = std::uint8_t(words[w] >> (8 * j));
    for (unsigned j = 0; j < m_pendingCount; ++j) {
        const unsigned t = 24 + j;
        x[t] = m_pending[j] ^ x[t - 6] ^ x[t - 8] ^ x[t - 11] ^ x[t - 15];
    }
    // Byte t of the sequence was written at buffer position (-t) mod 16; the last 16 stay.
    const std::uint64_t n = 8 * m_words + m_pendingCount;
    std::uint8_t buffer[16] = {};
    for (unsigned k = 0; k < 16; ++k) {
        const unsigned local = 24 + m_pendingCount - 16 + k; // index into x
        const std::uint64_t t = n - 16 + k;                  // its place in the sequence (wraps below 0)
        buffer[(0 - t) & 15] = x[local];
    }
    unsigned s = 0;
    for (std::uint8_t byte : buffer)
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

// One chunk at a time: the owner posts it, works on its own part, then waits for this part.
class DumpSummer::Helper
{
public:
    explicit Helper(DumpSummer& owner) : m_owner(owner), m_thread([this] { run(); }) {}
    ~Helper()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void post(const unsigned char* data, qint64 size)
    {
        {
            std::lock_guard lock(m_mutex);
            m_data = data;
            m_size = size;
            m_busy = true;
        }
        m_wake.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return !m_busy; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_busy || m_quit; });
            if (m_quit)
                return;
            lock.unlock();
            m_owner.addSignatureAndBits(m_data, m_size);
            lock.lock();
            m_busy = false;
            m_done.notify_all();
        }
    }

    DumpSummer& m_owner;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const unsigned char* m_data = nullptr;
    qint64 m_size = 0;
    bool m_busy = false;
    bool m_quit = false;
    std::thread m_thread;
};

DumpSummer::~DumpSummer() = default;

DumpSummer::DumpSummer(qint64 size, bool helper) : m_size(size)
{
    if (helper && size >= kHelperFrom)
        m_helper = std::make_unique<Helper>(*this);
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
    if (m_helper)
        m_helper->post(bytes, size);
    addToSegments(bytes, size);
    m_sha1.addData(QByteArrayView(data, size));
    if (m_helper)
        m_helper->wait();
    else
        addSignatureAndBits(bytes, size);
    m_fed += size;
}

void DumpSummer::addSignatureAndBits(const unsigned char* data, qint64 size)
{
    m_signature.add(data, std::size_t(size));
    addBitStatistics(data, size);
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
