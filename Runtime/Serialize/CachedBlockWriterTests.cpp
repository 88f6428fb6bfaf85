#include "Runtime/Serialize/CachedBlockWriter.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Serialize/CacheWriterBase.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
// Blocks of `cacheSize` bytes in one vector, recording every call.
class CachedWriterTestSink : public CacheWriterBase
{
public:
    explicit CachedWriterTestSink(size_t cacheSize) : m_CacheSize(cacheSize) {}

    std::vector<std::string> calls;
    std::vector<uint8_t> data;
    uint64_t completedSize = ~0ull;
    int32_t refuseBlock = -1;

    bool CompletedWriting(uint64_t size) override
    {
        calls.push_back("Completed " + std::to_string(size));
        completedSize = size;
        return true;
    }
    bool LockCacheBlock(int32_t index, uint8_t** first, uint8_t** end) override
    {
        calls.push_back("Lock " + std::to_string(index));
        if (index == refuseBlock)
        {
            *first = *end = nullptr;
            return false;
        }
        const size_t start = static_cast<size_t>(index) * m_CacheSize;
        if (m_Blocks.size() <= static_cast<size_t>(index))
            m_Blocks.resize(static_cast<size_t>(index) + 1, std::vector<uint8_t>(m_CacheSize, 0xCD));
        (void)start;
        *first = m_Blocks[index].data();
        *end = *first + m_CacheSize;
        return true;
    }
    void UnlockCacheBlock(int32_t index) override { calls.push_back("Unlock " + std::to_string(index)); }
    size_t GetCacheSize() const override { return m_CacheSize; }
    const char* GetPathName() const override { return "test sink"; }

    std::vector<uint8_t> Bytes(size_t count) const
    {
        std::vector<uint8_t> bytes;
        for (const std::vector<uint8_t>& block : m_Blocks)
            bytes.insert(bytes.end(), block.begin(), block.end());
        bytes.resize(count);
        return bytes;
    }

private:
    size_t m_CacheSize;
    std::vector<std::vector<uint8_t>> m_Blocks;
};

TEST(CachedBlockWriter, AWriteThatFillsABlockMovesToTheNextAtOnce)
{
    CachedWriterTestSink sink(8);
    CachedBlockWriter writer;
    writer.InitWrite(sink);
    const uint32_t first = 0x11111111u;
    writer.Write(first);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"Lock 0"}));
    const uint32_t second = 0x22222222u;
    writer.Write(second); // ends exactly at the end of block 0
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"Lock 0", "Unlock 0", "Lock 1"}))
        << "the cursor stands at the first byte of the next, locked block";
    EXPECT_EQ(writer.GetPosition(), 8u);
    EXPECT_TRUE(writer.CompleteWriting());
    EXPECT_EQ(sink.completedSize, 8u) << "the exact length";
    EXPECT_EQ(sink.calls.back(), "Completed 8");
    EXPECT_EQ(sink.calls[sink.calls.size() - 2], "Unlock 1");
}

TEST(CachedBlockWriter, ValuesSplitOverBlocksAndLargeWritesLandInOrder)
{
    CachedWriterTestSink sink(16);
    CachedBlockWriter writer;
    writer.InitWrite(sink);
    std::vector<uint8_t> expected;
    for (int i = 0; i < 7; ++i)
    {
        const uint8_t small[3] = {uint8_t(i), uint8_t(i + 100), uint8_t(i + 200)};
        writer.Write(small, 3);
        expected.insert(expected.end(), small, small + 3);
    }
    std::vector<uint8_t> large(70);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<uint8_t>(i * 7);
    writer.WriteLarge(large.data(), large.size());
    expected.insert(expected.end(), large.begin(), large.end());
    writer.Write(large.data(), 16); // a whole block's worth through the slow path
    expected.insert(expected.end(), large.begin(), large.begin() + 16);
    EXPECT_EQ(writer.GetPosition(), expected.size());
    ASSERT_TRUE(writer.CompleteWriting());
    EXPECT_EQ(sink.Bytes(expected.size()), expected);
}

TEST(CachedBlockWriter, AlignWritesZerosUpToAMultipleOfFour)
{
    CachedWriterTestSink sink(8);
    CachedBlockWriter writer;
    writer.InitWrite(sink);
    const uint8_t five[5] = {1, 2, 3, 4, 5};
    writer.Write(five, 5);
    writer.Align(); // 3 zeros, the last one filling the 8-byte block
    EXPECT_EQ(writer.GetPosition(), 8u);
    EXPECT_EQ(sink.calls.back(), "Lock 1") << "the last zero moved the cursor to the next block";
    writer.Align();
    EXPECT_EQ(writer.GetPosition(), 8u) << "already aligned";
    ASSERT_TRUE(writer.CompleteWriting());
    EXPECT_EQ(sink.Bytes(8), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
}

TEST(CachedBlockWriter, ABlockTheSinkCannotGiveFailsTheWrite)
{
    CachedWriterTestSink sink(4);
    sink.refuseBlock = 1;
    CachedBlockWriter writer;
    writer.InitWrite(sink);
    const uint64_t value = 0x0102030405060708ull;
    writer.Write(value);
    EXPECT_FALSE(writer.CompleteWriting()) << "the bytes meant for block 1 were dropped";
}

TEST(MemoryCacheWriter, GrowthIsGeometricBelowOneGibibyteAndInSteps256MiBAbove)
{
    constexpr uint64_t MiB = uint64_t(1) << 20;
    constexpr uint64_t GiB = uint64_t(1) << 30;
    struct Case
    {
        uint64_t size;
        uint64_t capacity;
        uint64_t offset;
        uint64_t newSize;
        uint64_t newCapacity;
    };
    const Case cases[] = {
        {0, 0, 0, 256, 256},                 // first block
        {256, 256, 256, 512, 512},           // doubled
        {512, 512, 512, 768, 1024},          // doubled, more than needed
        {768, 1024, 768, 1024, 1024},        // room enough
        {0, 100, 1024, 1280, 1280},          // doubling short of the block: exactly enough
        {GiB - 256, GiB - 256, GiB - 256, GiB, 2 * GiB - 512}, // just below 1 GiB: still doubling
        {GiB, GiB, GiB, GiB + 256 * MiB, GiB + 256 * MiB},        // from 1 GiB: up to the next 256 MiB step
        {GiB + 256 * MiB, GiB + 256 * MiB, GiB + 255 * MiB, GiB + 256 * MiB, GiB + 256 * MiB}, // inside the step
        {GiB + 256 * MiB, GiB + 256 * MiB, GiB + 256 * MiB - 256, GiB + 512 * MiB, GiB + 512 * MiB}, // ends on it
        {GiB + 10, 2 * GiB, GiB + 300 * MiB, GiB + 512 * MiB, 2 * GiB}, // capacity kept when large enough
        {3 * GiB, 3 * GiB, 3 * GiB + 255 * MiB + 512, 3 * GiB + 256 * MiB, 3 * GiB + 256 * MiB},
    };
    for (const Case& c : cases)
    {
        const MemoryCacheWriter::Growth growth = MemoryCacheWriter::ComputeGrowth(c.size, c.capacity, c.offset);
        EXPECT_EQ(growth.size, c.newSize) << "size " << c.size << " offset " << c.offset;
        EXPECT_EQ(growth.capacity, c.newCapacity) << "size " << c.size << " offset " << c.offset;
    }
}

TEST(MemoryCacheWriter, TheArrayEndsWithExactlyTheLengthWritten)
{
    for (const size_t length : {size_t(0), size_t(1), size_t(255), size_t(256), size_t(257), size_t(1024), size_t(5000)})
    {
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        MemoryCacheWriter sink(bytes);
        CachedBlockWriter writer;
        writer.InitWrite(sink);
        for (size_t i = 0; i < length; ++i)
            writer.Write(static_cast<uint8_t>(i * 3));
        ASSERT_TRUE(writer.CompleteWriting());
        ASSERT_EQ(bytes.size(), length);
        EXPECT_EQ(bytes.capacity(), length) << "the spare room is given back";
        for (size_t i = 0; i < length; ++i)
            ASSERT_EQ(bytes[i], static_cast<uint8_t>(i * 3)) << i;
        EXPECT_EQ(sink.GetLockCount(), 0);
    }
}

TEST(MemoryCacheWriter, LockingABlockLengthensTheArray)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    MemoryCacheWriter sink(bytes);
    uint8_t* first = nullptr;
    uint8_t* end = nullptr;
    ASSERT_TRUE(sink.LockCacheBlock(3, &first, &end));
    EXPECT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(first, bytes.data() + 768);
    EXPECT_EQ(end - first, 256);
    EXPECT_EQ(sink.GetLockCount(), 1);
    sink.UnlockCacheBlock(3);
    EXPECT_STREQ(sink.GetPathName(), "MemoryStream");
    EXPECT_EQ(sink.GetCacheSize(), 256u);
    LogCapture log;
    EXPECT_EQ(sink.GetAddressOfMemory(), nullptr);
    EXPECT_EQ(log.Count("GetAddressOfMemory called on CacheWriterBase which does not support it"), 1);
}
} // namespace
