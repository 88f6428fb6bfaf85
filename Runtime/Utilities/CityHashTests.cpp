#include "Runtime/Utilities/CityHash.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{
// CityHash's own test-data generator: a byte stream from two mixed 64-bit
// counters. Reference hash i covers i bytes at offset i * i.
std::vector<char> MakeCityTestData(size_t size)
{
    const uint64_t k0 = 0xc3a5c85c97cb3127ULL;
    std::vector<char> data(size);
    uint64_t a = 9;
    uint64_t b = 777;
    for (size_t i = 0; i < size; ++i)
    {
        a += b;
        b += a;
        a = (a ^ (a >> 41)) * k0;
        b = (b ^ (b >> 41)) * k0 + i;
        uint8_t u = static_cast<uint8_t>(b >> 37);
        memcpy(&data[i], &u, 1);
    }
    return data;
}

const std::vector<char>& CityTestData()
{
    static const std::vector<char> data = MakeCityTestData(1 << 20);
    return data;
}
} // namespace

TEST(CityHash64, MatchesReferenceOnEveryInputPath)
{
    // Lengths 0-16 take the short path (each size class of it), 17-32 and
    // 33-64 their own paths, and longer inputs the 64-byte chunk loop.
    struct Row { size_t length; uint64_t expected; };
    const Row rows[] = {
        {0, 0x9ae16a3b2f90404fULL},
        {1, 0x541150e87f415e96ULL},
        {2, 0x0f3786a4b25827c1ULL},
        {3, 0xef923a7a1af78eabULL},
        {4, 0x11df592596f41d88ULL},
        {5, 0x831f448bdc5600b3ULL},
        {6, 0x3eca803e70304894ULL},
        {7, 0x1b5a063fb4c7f9f1ULL},
        {8, 0xa0f10149a0e538d6ULL},
        {9, 0xfb8d9c70660b910bULL},
        {10, 0x236827beae282a46ULL},
        {11, 0xc385e435136ecf7cULL},
        {12, 0xe3f6828b6017086dULL},
        {13, 0x851fff285561dca0ULL},
        {14, 0x61152a63595a96d9ULL},
        {15, 0x44473e03be306c88ULL},
        {16, 0x03ead5f21d344056ULL},
        {17, 0x6abbfde37ee03b5bULL},
        {20, 0x4182832b52d63735ULL},
        {24, 0x36a097aa49519d97ULL},
        {31, 0x55bdb0e71e3edebdULL},
        {32, 0x0782fa1b08b475e7ULL},
        {33, 0xc5dc19b876d37a80ULL},
        {40, 0x4ec0b54cf1566affULL},
        {48, 0x584f28543864844fULL},
        {63, 0x12807833c463737cULL},
        {64, 0xe88419922b87176fULL},
        {65, 0x105191e0ec8f7f60ULL},
        {100, 0x6369163565814de6ULL},
        {127, 0xcbaa3cb8f64f54e0ULL},
        {128, 0xb2e23e8116c2ba9fULL},
        {129, 0x8aa77f52d7868eb9ULL},
        {200, 0x07fc98006e25cac9ULL},
        {299, 0x76a01ca05ae918b5ULL},
    };
    const std::vector<char>& data = CityTestData();
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, CityHash64(data.data() + r.length * r.length, r.length)) << "length " << r.length;
}

TEST(CityHash64, MatchesReferenceOnOneMegabyte)
{
    const std::vector<char>& data = CityTestData();
    EXPECT_EQ(0x5fb5e48ac7b7fa4fULL, CityHash64(data.data(), data.size()));
}

TEST(CityHash64, EmptyInputGivesPublishedValue)
{
    EXPECT_EQ(0x9ae16a3b2f90404fULL, CityHash64(nullptr, 0));
    EXPECT_EQ(0x9ae16a3b2f90404fULL, CityHash64("ignored", 0));
}

TEST(CityHash64, HashesTextsByTheirBytes)
{
    struct Row { const char* text; uint64_t expected; };
    const Row rows[] = {
        {"a", 0xb3454265b6df75e3ULL},
        {"abc", 0x24a5b3a074e7f369ULL},
        {"hello world", 0x588fb7478bd6b01bULL},
        {"The quick brown fox jumps over the lazy dog", 0xc268724928feca7dULL},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, CityHash64(r.text, strlen(r.text))) << r.text;
}

TEST(CityHash64, DoesNotDependOnAlignment)
{
    const std::vector<char>& data = CityTestData();
    for (size_t length : {7u, 16u, 29u, 50u, 200u})
    {
        std::vector<char> shifted(length + 1);
        memcpy(shifted.data() + 1, data.data() + 1000, length);
        EXPECT_EQ(CityHash64(data.data() + 1000, length), CityHash64(shifted.data() + 1, length)) << "length " << length;
    }
}
