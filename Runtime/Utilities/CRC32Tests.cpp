#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>
#include <zlib.h>

namespace
{
// Engine start-up builds the table; these tests start the engine's nodes
// first as the player does.
class CRC32 : public ::testing::Test
{
protected:
    void SetUp() override { ExecuteInitializations(); }
};

std::vector<unsigned char> CRC32RandomBytes(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(size);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(random());
    return bytes;
}

uint32_t ZlibCRC32(const unsigned char* data, size_t size)
{
    return static_cast<uint32_t>(crc32_z(crc32_z(0L, Z_NULL, 0), data, size));
}

bool s_CRC32TableSeenByOrderZero = false;
uint32_t s_CRC32SeenByOrderZero = 0;
void CRC32OrderZeroProbe(void*)
{
    s_CRC32TableSeenByOrderZero = IsCRC32TableBuilt();
    s_CRC32SeenByOrderZero = ComputeCRC32("abc", 3);
}
}

TEST_F(CRC32, KnownValues)
{
    EXPECT_EQ(0x352441C2u, ComputeCRC32("abc", 3));
    EXPECT_EQ(0xCBF43926u, ComputeCRC32("123456789", 9));
    EXPECT_EQ(0u, ComputeCRC32(nullptr, 0));
    EXPECT_EQ(0xFFFFFFFFu, CRC32Begin());
    EXPECT_EQ(0u, CRC32End(0xFFFFFFFFu));
}

TEST_F(CRC32, EqualsZlibOverRandomBuffers)
{
    // Every length around the 16-byte steps and the side-by-side stretches
    // of long buffers, and some large ones.
    for (size_t size : {1u, 2u, 3u, 7u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 1000u, 1023u, 1024u, 1025u, 1071u,
                        4096u, 65537u, 1u << 20, (1u << 20) + 47u})
    {
        const std::vector<unsigned char> bytes = CRC32RandomBytes(size, static_cast<uint32_t>(size));
        EXPECT_EQ(ZlibCRC32(bytes.data(), size), ComputeCRC32(bytes.data(), size)) << size << " bytes";
        // Unaligned starts read the same bytes.
        if (size > 3)
        {
            EXPECT_EQ(ZlibCRC32(bytes.data() + 3, size - 3), ComputeCRC32(bytes.data() + 3, size - 3)) << size;
        }
    }
}

TEST_F(CRC32, SplitUpdatesEqualOneUpdate)
{
    const std::vector<unsigned char> bytes = CRC32RandomBytes(10000, 7);
    const uint32_t whole = ComputeCRC32(bytes.data(), bytes.size());
    std::mt19937 random(11);
    for (int round = 0; round < 50; ++round)
    {
        uint32_t crc = CRC32Begin();
        size_t done = 0;
        while (done < bytes.size())
        {
            const size_t piece = std::min<size_t>(random() % 70, bytes.size() - done);
            crc = CRC32Update(crc, bytes.data() + done, piece);
            done += piece;
        }
        EXPECT_EQ(whole, CRC32End(crc)) << "round " << round;
    }
    EXPECT_EQ(whole, ZlibCRC32(bytes.data(), bytes.size()));

    // Large pieces, each long enough to be cut into stretches.
    const std::vector<unsigned char> big = CRC32RandomBytes(300000, 9);
    uint32_t crc = CRC32Begin();
    for (size_t done = 0; done < big.size();)
    {
        const size_t piece = std::min<size_t>(4099 + done % 7000, big.size() - done);
        crc = CRC32Update(crc, big.data() + done, piece);
        done += piece;
    }
    EXPECT_EQ(ZlibCRC32(big.data(), big.size()), CRC32End(crc));
}

TEST_F(CRC32, TableIsBuiltBeforeEveryOrderZeroStartUpNode)
{
    ExecuteCleanups();
    EXPECT_FALSE(IsCRC32TableBuilt()) << "engine shutdown resets the table's node";

    InitCleanupNode probe;
    RegisterInitCleanupCallbacks(&probe, &CRC32OrderZeroProbe, nullptr, 0, nullptr);
    s_CRC32TableSeenByOrderZero = false;
    ExecuteInitializations();
    UnregisterInitCleanupCallbacks(&probe);

    EXPECT_TRUE(s_CRC32TableSeenByOrderZero);
    EXPECT_EQ(0x352441C2u, s_CRC32SeenByOrderZero);
    EXPECT_TRUE(IsCRC32TableBuilt());
}

TEST(CRC32Text, IsAsciiUTF16StopsAtTheFirstUnitFrom0x80)
{
    const char16_t ascii[] = u"plain text\x7f";
    const char16_t latin[] = u"caf\u00e9";
    EXPECT_TRUE(IsAsciiUTF16(ascii, 11));
    EXPECT_FALSE(IsAsciiUTF16(latin, 4));
    EXPECT_TRUE(IsAsciiUTF16(latin, 3)) << "only the given count is read";
    EXPECT_TRUE(IsAsciiUTF16(nullptr, 0));
}
