// The sums of a dump (CRC-32, SHA-1, the tester's signature) and the sentences
// about what looks wrong with it.
#include "rom/core/DumpChecks.h"
#include "rom/core/DumpSums.h"
#include "support/RomFixtures.h"

#include <QCryptographicHash>
#include <QTest>
#include <zlib.h>

namespace {

// The signature as the tester's rule states it, one byte and one bit at a time.
QString ruleSignature(const QByteArray& bytes)
{
    // The 16 slots form a ring that is filled downwards: the first byte goes to slot 0, the second
    // to 15, the third to 14. Slot p + 6 thus holds what was stored 6 bytes earlier, and likewise
    // for 8, 11 and 15. Slots not yet filled are 0, so fewer than 16 bytes need no case of their
    // own.
    unsigned b[16] = {};
    int p = 0;
    for (char c : bytes) {
        const unsigned d = static_cast<unsigned char>(c);
        b[p] = d ^ b[(p + 6) % 16] ^ b[(p + 8) % 16] ^ b[(p + 11) % 16] ^ b[(p + 15) % 16];
        p = (p + 15) % 16;
    }
    // The slots are fed from 0 to 15, not from where the ring stopped, and each byte with its
    // lowest bit first. For FF 00 that means eight ones from slot 0 and then 120 zeros. Zeros
    // alone leave the register at 0, whatever their number.
    unsigned s = 0;
    for (unsigned byte : b)
        for (int k = 0; k < 8; ++k) {
            const unsigned bit = (byte >> k) & 1;
            const unsigned fb = bit ^ ((s >> 6) & 1) ^ ((s >> 8) & 1) ^ ((s >> 11) & 1) ^ ((s >> 15) & 1);
            s = ((s << 1) | fb) & 0xFFFF;
        }
    return QString::asprintf("%04X", s);
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The program's sums of `bytes`, fed in pieces of `piece` bytes.
DumpSums summed(const QByteArray& bytes, int piece)
{
    // The full size is announced before the first byte, as the halves and quarters are found from
    // it. The last piece may be shorter: 17 bytes in pieces of 5 go in as 5, 5, 5 and 2. With no
    // bytes the loop doesn't run and finish is called straight away.
    DumpSummer summer(bytes.size());
    for (int at = 0; at < bytes.size(); at += piece)
        summer.add(bytes.constData() + at, std::min<qint64>(piece, bytes.size() - at));
    return summer.finish();
}

QString stuck(int bit, int value)
{
    return QString("Data bit %1 never changes (always %2): a stuck data line or a wrong chip?")
        .arg(bit)
        .arg(value);
}

const QString kHalves = "Its two halves are identical: read with a chip size twice too large?";
const QString kQuarters = "Its four quarters are identical: read with a chip size four times too large?";
const QString kNotPowerOfTwo = "Size is not a power of two";

} // namespace

// The signature is checked in two steps. The fixed readings first tie ruleSignature to the tester;
// after that ruleSignature serves as the measure for inputs with no published value. If both
// signature tests fail, start with the fixed readings.
class TestRomSums : public QObject
{
    Q_OBJECT
private slots:
    void publishedReadings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("signature");
        QTest::newRow("FF 00") << bytesOf({0xFF, 0x00}) << "93D0";
        QTest::newRow("FF 01") << bytesOf({0xFF, 0x01}) << "9351";
        // 15, 16 and 17 lie around the 16 slots of the ring, where a wrong wrap would show.
        for (int n : {0, 1, 2, 15, 16, 17, 1024, 65536})
            QTest::addRow("%d zeros", n) << QByteArray(n, '\0') << "0000";
    }
    void publishedReadings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, signature);
        // The test's own reading of the rule agrees with the tester, and so does the program.
        QCOMPARE(ruleSignature(bytes), signature);
        QCOMPARE(sumsOf(bytes).signatureText(), signature);
        TesterSignature s;
        s.add(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
        QCOMPARE(TesterSignature::text(s.value()), signature);
    }

    void signatureFollowsTheRule_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one byte 01") << bytesOf({0x01});
        QTest::newRow("one byte 80") << bytesOf({0x80});
        QTest::newRow("00 FF") << bytesOf({0x00, 0xFF});
        QTest::newRow("FF FF") << bytesOf({0xFF, 0xFF});
        // The 16th byte goes to slot 1, the last one still unused; with one more zero in front,
        // the 1 goes to slot 0, which the first byte has already filled. The two rows stand on
        // either side of the ring's first reuse.
        QTest::newRow("a single 1 after 15 zeros") << QByteArray(15, '\0') + bytesOf({1});
        QTest::newRow("a single 1 after 16 zeros") << QByteArray(16, '\0') + bytesOf({1});
        QTest::newRow("a single 1 before 40 zeros") << bytesOf({1}) + QByteArray(40, '\0');
        QByteArray counting;
        for (int i = 0; i < 4096; ++i)
            counting.append(char(i));
        QTest::newRow("counting 4 KiB") << counting;
        QTest::newRow("blank 2 KiB") << QByteArray(2048, char(0xFF));
        for (int n : {3, 7, 31, 33, 100, 257, 8191})
            QTest::addRow("noise %d", n) << RomFixture::noise(n, quint32(n));
        // Large enough to be summed on two threads.
        QTest::newRow("noise of 5 MiB and 3 bytes") << RomFixture::noise((5 << 20) + 3, 99);
    }
    void signatureFollowsTheRule()
    {
        QFETCH(QByteArray, bytes);
        // Pieces that would need 100000 calls or more are left out below to keep the test quick.
        // The dump of 5 MiB is thus fed in pieces of 4096 bytes and of 1 MiB, the short ones in
        // all six sizes.
        const QString expected = ruleSignature(bytes);
        // Whatever pieces the file arrives in.
        for (int piece : {1, 5, 16, 17, 4096, 1 << 20})
            if (bytes.size() / piece < 100000)
                QCOMPARE(summed(bytes, piece).signatureText(), expected);
    }

    void crc32AndSha1AgreeWithZlibAndQt()
    {
        // Fixed values first, so that an error shared with the libraries used below can't go
        // unseen. They also settle the form: the CRC-32 in upper case with its leading zeros, the
        // SHA-1 in lower case.
        QCOMPARE(sumsOf("123456789").crc32Text(), QString("CBF43926"));
        QCOMPARE(sumsOf("abc").sha1Text(), QString("a9993e364706816aba3e25717850c26c9cd0d89d"));
        QCOMPARE(sumsOf(QByteArray()).crc32Text(), QString("00000000"));
        for (int n : {1, 2, 3, 4, 6, 1000, 1001, 4096, 65537, 3 << 20, (5 << 20) + 2}) {
            const QByteArray bytes = RomFixture::noise(n, quint32(n) * 3);
            const QString crc = RomFixture::crc32Of(bytes);
            const QString sha1 =
                QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
            for (int piece : {1, 7, 1000, 1 << 20}) {
                if (n / piece > 100000)
                    continue;
                const DumpSums s = summed(bytes, piece);
                QCOMPARE(s.crc32Text(), crc);
                QCOMPARE(s.sha1Text(), sha1);
                QCOMPARE(s.size, qint64(n));
            }
        }
    }

    void looksWrong_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("sentences");
        const QByteArray a = RomFixture::noise(1024, 1), b = RomFixture::noise(1024, 2);
        QTest::newRow("a good dump") << RomFixture::noise(4096, 3) << QStringList();
        QTest::newRow("a good dump of 2 bytes") << bytesOf({0x0F, 0xF0}) << QStringList();
        // All eight bits are stuck here and the halves are equal too, yet one sentence is
        // expected: "Blank" takes the place of those. A size that is no power of two is still
        // told, as the row of 1000 bytes shows.
        QTest::newRow("blank") << QByteArray(2048, char(0xFF)) << QStringList{"Blank (every byte FF)"};
        QTest::newRow("empty") << QByteArray(2048, '\0') << QStringList{"Empty (every byte 00)"};
        QTest::newRow("blank, odd size")
            << QByteArray(1000, char(0xFF)) << QStringList{"Blank (every byte FF)", kNotPowerOfTwo};
        QByteArray bit7 = RomFixture::noise(4096, 4);
        for (char& c : bit7)
            c = char(c & 0x7F);
        QTest::newRow("bit 7 always 0") << bit7 << QStringList{stuck(7, 0)};
        QByteArray bits03 = RomFixture::noise(4096, 5);
        // Bit 0 is set and bit 3 cleared in each byte; the other six keep their noise. The
        // sentences are expected by rising bit number.
        for (char& c : bits03)
            c = char((c | 0x01) & ~0x08);
        QTest::newRow("bit 0 always 1, bit 3 always 0") << bits03 << QStringList{stuck(0, 1), stuck(3, 0)};
        QTest::newRow("halves") << a + b + a + b << QStringList{kHalves};
        // Four equal quarters also make equal halves, but the sentence about quarters replaces the
        // one about halves.
        QTest::newRow("quarters") << a + a + a + a << QStringList{kQuarters};
        QTest::newRow("halves of 2 x 1500") << RomFixture::noise(1500, 8) + RomFixture::noise(1500, 8)
                                            << QStringList{kHalves, kNotPowerOfTwo};
        // 0F and F0 between them give each bit both values, so no data line looks stuck, and a
        // half of 3 bytes is still compared.
        QTest::newRow("halves of 2 x 3")
            << bytesOf({0x0F, 0xF0, 0x3C, 0x0F, 0xF0, 0x3C}) << QStringList{kHalves, kNotPowerOfTwo};
        // Here the halves are a + b and b + a. A check of just the first and last quarter would
        // take them for equal.
        QTest::newRow("same ends, different middles") << a + b + b + a << QStringList();
        QTest::newRow("first quarters alike only") << a + a + b + b << QStringList();
        QTest::newRow("not a power of two") << RomFixture::noise(1000, 6) << QStringList{kNotPowerOfTwo};
        QTest::newRow("nothing") << QByteArray() << QStringList{"No data (0 bytes)"};
        // The middle of the doubled dump is at 4194304 bytes, which is not a multiple of 1000. In
        // one of the two runs the border between the halves therefore falls inside a piece.
        QByteArray large = RomFixture::noise(4 << 20, 10);
        for (char& c : large)
            c = char(c & ~0x04);
        QTest::newRow("8 MiB, bit 2 always 0, halves") << large + large << QStringList{stuck(2, 0), kHalves};
    }
    void looksWrong()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, sentences);
        for (int piece : {1000, 1 << 20})
            QCOMPARE(DumpChecks::problems(summed(bytes, piece)).join(" / "), sentences.join(" / "));
    }

    void aDumpCutShortIsNotComparedByHalves()
    {
        // Announced as 4096 bytes, only 2048 came: no halves can be told.
        const QByteArray a = RomFixture::noise(1024, 9);
        // The middle is fixed by the announced size, at 2048, where the data ends. The bytes that
        // came do repeat after 1024, but that must not be reported. Size and CRC-32 follow what
        // really arrived.
        DumpSummer summer(4096);
        summer.add((a + a).constData(), 2048);
        const DumpSums s = summer.finish();
        QCOMPARE(s.size, qint64(2048));
        QVERIFY(!s.halvesIdentical);
        QCOMPARE(s.crc32Text(), RomFixture::crc32Of(a + a));
    }
};

QTEST_GUILESS_MAIN(TestRomSums)
#include "test_rom_sums.moc"
