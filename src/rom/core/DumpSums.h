#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// The 16-bit signature that the classic microprocessor board tester shows for a ROM
// it reads in the board: the bytes in address order go through a 16-byte feedback
// buffer, whose bytes then go bit by bit (least significant first) through a 16-bit
// feedback register. Fed in pieces of any size.
class TesterSignature
{
public:
    void add(const unsigned char* data, std::size_t size);
    quint16 value() const;
    // 4 upper-case hexadecimal digits, as the tester shows it.
    static QString text(quint16 signature);

private:
    // The buffer's bytes are the feedback sequence x(t) = d(t) ^ x(t-6) ^ x(t-8) ^
    // x(t-11) ^ x(t-15) laid around the ring; eight of them are worked out at once,
    // a word at a time, from the three words before.
    std::uint64_t m_x1 = 0, m_x2 = 0, m_x3 = 0; // the last three words of x, newest first
    std::uint64_t m_lastData = 0;               // the last word of data
    std::uint64_t m_words = 0;
    std::array<std::uint8_t, 8> m_pending{}; // data short of a whole word
    unsigned m_pendingCount = 0;
};

// Everything read off one dump in a single pass.
struct DumpSums
{
    qint64 size = 0;
    quint32 crc32 = 0;
    QByteArray sha1; // 20 bytes
    quint16 signature = 0;
    // The AND and the OR of every byte: a bit set in the first is always 1, a bit
    // clear in the second always 0.
    quint8 bitsAlwaysSet = 0xFF;
    quint8 bitsEverSet = 0;
    bool halvesIdentical = false;
    bool quartersIdentical = false;

    // 8 upper-case hexadecimal digits, as zip and the catalogues write it.
    QString crc32Text() const;
    // 40 lower-case hexadecimal digits.
    QString sha1Text() const;
    QString signatureText() const { return TesterSignature::text(signature); }
};

// Sums one dump whose size is known before it is read, fed in chunks so that a dump
// of any size takes the same memory. Identical halves and quarters are told apart
// by the CRC-32 of each quarter, which costs nothing extra: the dump's CRC-32 is
// combined from them.
class DumpSummer
{
public:
    // Dumps at least this large have their signature and bit statistics worked out
    // on a helper thread, beside the CRC-32 and SHA-1, chunk by chunk.
    static constexpr qint64 kHelperFrom = qint64(4) << 20;

    // `helper` false keeps all the work on the calling thread, whatever the size.
    explicit DumpSummer(qint64 size, bool helper = true);
    ~DumpSummer();
    DumpSummer(const DumpSummer&) = delete;
    DumpSummer& operator=(const DumpSummer&) = delete;
    // Returns when the chunk is summed: it may be reused at once.
    void add(const char* data, qint64 size);
    // Bytes fed so far.
    qint64 fed() const { return m_fed; }
    // The sums; meaningful when exactly `size` bytes were fed.
    DumpSums finish();

private:
    class Helper;

    void addToSegments(const unsigned char* data, qint64 size);
    void addSignatureAndBits(const unsigned char* data, qint64 size);
    void addBitStatistics(const unsigned char* data, qint64 size);

    qint64 m_size;
    qint64 m_fed = 0;
    int m_segments = 1;
    qint64 m_segmentSize;
    std::array<quint32, 4> m_segmentCrc{};
    std::array<qint64, 4> m_segmentLength{};
    QCryptographicHash m_sha1{QCryptographicHash::Sha1};
    TesterSignature m_signature;
    std::uint64_t m_and = ~std::uint64_t(0);
    std::uint64_t m_or = 0;
    std::unique_ptr<Helper> m_helper;
};

// The sums of a whole byte array (tests, small dumps).
DumpSums sumsOf(const QByteArray& bytes);
