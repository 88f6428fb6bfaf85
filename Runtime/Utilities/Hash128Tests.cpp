#include "Runtime/Utilities/Hash128.h"
#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <string>

namespace
{
std::string Hash128Text(const core::string& s)
{
    return std::string(s.data(), s.size());
}

Hash128 Hash128FromBytes(const unsigned char (&bytes)[16])
{
    Hash128 hash;
    memcpy(&hash, bytes, 16);
    return hash;
}
}

TEST(Hash128Text, TwoDigitsPerByteInByteOrder)
{
    const unsigned char bytes[16] = {0x00, 0x01, 0x7f, 0x80, 0xab, 0xcd, 0xef, 0xff,
                                     0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x09};
    EXPECT_EQ(Hash128Text(Hash128ToString(Hash128FromBytes(bytes))), "00017f80abcdefff1020304050607009");
    EXPECT_EQ(Hash128Text(Hash128ToString(Hash128())), std::string(32, '0'));
}

TEST(Hash128Text, StringToHash128RoundTrips)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 100; ++i)
    {
        Hash128 hash;
        hash.hash1 = random();
        hash.hash2 = random();
        EXPECT_EQ(hash, StringToHash128(Hash128ToString(hash)));
    }
    EXPECT_EQ(Hash128(), StringToHash128(std::string(32, '0')));
    const Hash128 upper = StringToHash128("ABCDEF");
    const Hash128 lower = StringToHash128("abcdef");
    EXPECT_EQ(upper, lower);
}

TEST(Hash128Text, ShortAndOddTextsFillWhatTheirPairsGive)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", "00000000000000000000000000000000"},
        {"f", "00000000000000000000000000000000"},                  // shorter than a pair
        {"abc", "ab000000000000000000000000000000"},                // the odd digit is dropped
        {"0102", "01020000000000000000000000000000"},
        {"00112233445566778899aabbccddeeff0011", "00112233445566778899aabbccddeeff"}, // past 16 bytes
        {"zz12", "00120000000000000000000000000000"},               // not digits: 0
        {"1z34", "00340000000000000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hash128Text(Hash128ToString(StringToHash128(c.text))), c.expected) << c.text;
}

TEST(Hash128Text, Hash32IsTheXorOfTheFourWordsAndClearZeroes)
{
    Hash128 hash;
    hash.hash1 = 0x1111111122222222ull;
    hash.hash2 = 0x4444444488888888ull;
    EXPECT_EQ(0xFFFFFFFFu, hash.GetHash32());
    hash.Clear();
    EXPECT_EQ(Hash128(), hash);
    EXPECT_EQ(0u, hash.GetHash32());
}
