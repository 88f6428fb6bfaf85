#include "Runtime/Serialize/CachedBlockReader.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
const char kCachedReaderCorrupted[] = "' is corrupted! Remove it and launch nuvex again!\n[Position out of bounds!]";

// Bytes 0, 1, 2, ... (mod 251, so no block repeats another) in blocks of
// `cacheSize`, recording every call the cursor makes. `shortBlock` is handed
// out with only `shortLength` bytes, as a block whose read failed.
class CachedReaderTestSource : public CacheReaderBase
{
public:
    CachedReaderTestSource(size_t length, size_t cacheSize) : m_CacheSize(cacheSize), m_Data(length)
    {
        for (size_t i = 0; i < length; ++i)
            m_Data[i] = static_cast<uint8_t>(i % 251);
    }

    std::vector<std::string> calls;
    int32_t shortBlock = -1;
    size_t shortLength = 0;

    void DirectRead(void* buffer, uint64_t position, uint64_t size) override
    {
        calls.push_back("DirectRead " + std::to_string(position) + " " + std::to_string(size));
        std::memcpy(buffer, m_Data.data() + position, size);
    }
    bool LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end) override
    {
        calls.push_back("Lock " + std::to_string(index));
        const size_t start = static_cast<size_t>(index) * m_CacheSize;
        if (start >= m_Data.size())
        {
            *first = *end = nullptr;
            return false;
        }
        *first = m_Data.data() + start;
        size_t length = std::min(m_CacheSize, m_Data.size() - start);
        if (index == shortBlock)
            length = shortLength;
        *end = *first + length;
        return true;
    }
    void UnlockCacheBlock(int32_t index) override { calls.push_back("Unlock " + std::to_string(index)); }
    size_t GetCacheSize() const override { return m_CacheSize; }
    const char* GetPathName() const override { return "test source"; }
    uint64_t GetFileLength() const override { return m_Data.size(); }

    uint8_t At(size_t i) const { return m_Data[i]; }

private:
    size_t m_CacheSize;
    std::vector<uint8_t> m_Data;
};

std::vector<uint8_t> CachedReaderExpected(const CachedReaderTestSource& source, size_t from, size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = source.At(from + i);
    return bytes;
}

TEST(CachedBlockReader, AValueSplitOverTwoBlocksReadsWholeAndMovesToTheNextBlock)
{
    CachedReaderTestSource source(64, 16);
    CachedBlockReader reader;
    reader.InitRead(source, 14, 50);
    EXPECT_EQ(source.calls, (std::vector<std::string>{"Lock 0"}));
    uint32_t value = 0;
    reader.Read(value);
    uint32_t expected = 0;
    const std::vector<uint8_t> bytes = CachedReaderExpected(source, 14, 4);
    std::memcpy(&expected, bytes.data(), 4);
    EXPECT_EQ(value, expected) << "two bytes from block 0, two from block 1";
    EXPECT_EQ(source.calls, (std::vector<std::string>{"Lock 0", "Unlock 0", "Lock 1"}));
    EXPECT_EQ(reader.GetPosition(), 18u);
    EXPECT_FALSE(reader.IsOutOfBounds());
    EXPECT_EQ(reader.End(), 18u);
    EXPECT_EQ(source.calls.back(), "Unlock 1");
}

TEST(CachedBlockReader, PositionedReadsOfEveryWidthGoBackwardsAndAcrossBlocks)
{
    CachedReaderTestSource source(64, 16);
    CachedBlockReader reader;
    reader.InitRead(source, 0, 64);
    auto expected = [&source](size_t from, size_t size) {
        uint64_t value = 0;
        const std::vector<uint8_t> bytes = CachedReaderExpected(source, from, size);
        std::memcpy(&value, bytes.data(), size);
        return value;
    };
    EXPECT_EQ(static_cast<uint64_t>(reader.ReadUInt8At(40)), expected(40, 1));
    EXPECT_EQ(reader.ReadInt8At(3), static_cast<int8_t>(expected(3, 1))) << "backwards into an earlier block";
    EXPECT_EQ(static_cast<uint64_t>(reader.ReadUInt16At(15)), expected(15, 2)) << "split over blocks 0 and 1";
    EXPECT_EQ(static_cast<uint64_t>(static_cast<uint32_t>(reader.ReadInt32At(30))), expected(30, 4));
    EXPECT_EQ(static_cast<uint64_t>(reader.ReadUInt32At(20)), expected(20, 4));
    EXPECT_EQ(reader.ReadUInt64At(44), expected(44, 8)) << "split over blocks 2 and 3";
    const uint64_t doubleBits = expected(12, 8);
    double expectedDouble = 0;
    std::memcpy(&expectedDouble, &doubleBits, 8);
    const double value = reader.ReadDoubleAt(12);
    EXPECT_EQ(std::memcmp(&value, &expectedDouble, 8), 0) << "a double across blocks 0 and 1 through the slow path";
    uint8_t four[4] = {};
    reader.Read4BytesAt(four, 60);
    EXPECT_EQ(std::vector<uint8_t>(four, four + 4), CachedReaderExpected(source, 60, 4));
    EXPECT_FALSE(reader.IsOutOfBounds());
    LogCapture log;
    EXPECT_EQ(reader.ReadDoubleAt(60), 0.0) << "past the end: zeros";
    EXPECT_TRUE(reader.IsOutOfBounds());
    reader.End();
}

TEST(CachedBlockReader, ReadLargeReadsWholeBlocksWithOneDirectRead)
{
    // 3 blocks and 10 bytes, starting 5 bytes before a block boundary.
    CachedReaderTestSource source(200, 16);
    CachedBlockReader reader;
    reader.InitRead(source, 11, 189);
    std::vector<uint8_t> out(3 * 16 + 10);
    reader.ReadLarge(out.data(), out.size());
    EXPECT_EQ(out, CachedReaderExpected(source, 11, out.size()));
    EXPECT_EQ(source.calls, (std::vector<std::string>{"Lock 0", "DirectRead 16 48", "Unlock 0", "Lock 4"}))
        << "5 bytes from block 0, blocks 1 to 3 in one read, the last 5 bytes from block 4";
    EXPECT_EQ(reader.GetPosition(), 11u + 58u);
    uint8_t next = 0;
    reader.Read(next);
    EXPECT_EQ(next, source.At(69));
    reader.End();
}

TEST(CachedBlockReader, ReadLargeThatFitsTheBlockIsOneCopy)
{
    CachedReaderTestSource source(64, 32);
    CachedBlockReader reader;
    reader.InitRead(source, 0, 64);
    uint8_t out[20];
    reader.ReadLarge(out, sizeof out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 20), CachedReaderExpected(source, 0, 20));
    EXPECT_EQ(source.calls, (std::vector<std::string>{"Lock 0"}));
    reader.End();
}

TEST(CachedBlockReader, AnEmptyReadIntoNoBufferTouchesNothing)
{
    CachedReaderTestSource source(64, 32);
    CachedBlockReader reader;
    reader.InitRead(source, 0, 64);
    reader.ReadLarge(nullptr, 0);
    EXPECT_EQ(reader.GetPosition(), 0u);
    reader.End();
}

TEST(CachedBlockReader, ARangeThatEndsInsideTheFirstBlockIsGuardedThere)
{
    CachedReaderTestSource source(64, 16);
    LogCapture log;
    CachedBlockReader reader;
    reader.InitRead(source, 2, 6);
    uint32_t value = 0;
    reader.Read(value);
    EXPECT_EQ(log.Size(), 0u);
    reader.Read(value);
    EXPECT_EQ(value, 0u) << "bytes 6 to 9 run past the range end at 8";
    EXPECT_TRUE(reader.IsOutOfBounds());
    EXPECT_EQ(log.Count("The file 'test source" + std::string(kCachedReaderCorrupted)), 1);
    reader.End();
}

TEST(CachedBlockReader, ALaterBlockIsOnlyGuardedOnTheSlowPath)
{
    // The range ends in block 1, which still has file data: reads inside it
    // take the fast path, so the range end is only caught at the boundary.
    CachedReaderTestSource source(64, 16);
    LogCapture log;
    CachedBlockReader reader;
    reader.InitRead(source, 0, 20);
    std::vector<uint8_t> first(16);
    reader.ReadLarge(first.data(), 16);
    uint8_t byte = 0;
    reader.Read(byte); // takes the slow path to block 1: inside the range
    for (int i = 0; i < 10; ++i)
        reader.Read(byte);
    EXPECT_EQ(byte, source.At(26)) << "past the range end, read from the block without a test";
    EXPECT_EQ(log.Size(), 0u);
    EXPECT_FALSE(reader.IsOutOfBounds());
    uint8_t pair[8];
    reader.Read(pair, sizeof pair); // crosses into block 2: the slow path catches it
    EXPECT_TRUE(reader.IsOutOfBounds());
    EXPECT_EQ(log.Size(), 1u);
    reader.End();
}

TEST(CachedBlockReader, ReadsPastTheDataAnswerZerosAndReportOnce)
{
    struct Case
    {
        const char* pathName;
        bool blocks;
    };
    for (const Case c : {Case{"none", true}, Case{"MemoryStream", false}})
    {
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        for (int i = 0; i < 300; ++i)
            bytes.push_back(static_cast<uint8_t>(i + 1));
        uint8_t* blockTable[2] = {bytes.data(), bytes.data() + 256};
        MemoryCacherReadBlocks blockSource(blockTable, bytes.size(), 256);
        MemoryCacheReader arraySource(bytes);
        CacheReaderBase& source = c.blocks ? static_cast<CacheReaderBase&>(blockSource) : arraySource;

        LogCapture log;
        CachedBlockReader reader;
        reader.InitRead(source, 0, bytes.size());
        std::vector<uint8_t> all(298);
        reader.ReadLarge(all.data(), all.size());
        EXPECT_EQ(all[297], static_cast<uint8_t>(298));
        uint32_t value = 0xFFFFFFFFu;
        reader.Read(value);
        EXPECT_EQ(value, 0u) << c.pathName << ": the whole value is zeros";
        EXPECT_EQ(reader.GetPosition(), 298u) << "the cursor does not move";
        const std::string message = std::string("The file '") + c.pathName + kCachedReaderCorrupted;
        EXPECT_EQ(log.Count(message), 2) << "past the data and past the range";
        EXPECT_EQ(log.Entries()[0].mode, kLogModeError);

        value = 0xFFFFFFFFu;
        reader.Read(value);
        EXPECT_EQ(value, 0u) << "every later slow-path read is zeros too";
        std::vector<uint8_t> large(600, 0xEE);
        reader.ReadLarge(large.data(), large.size());
        EXPECT_EQ(large, std::vector<uint8_t>(600, 0));
        EXPECT_EQ(log.Size(), 2u) << "and silent";
        EXPECT_EQ(reader.End(), 298u);
    }
}

TEST(CachedBlockReader, ABlockShorterThanTheDataReadsAsZeros)
{
    CachedReaderTestSource source(64, 16);
    source.shortBlock = 1;
    source.shortLength = 0;
    LogCapture log;
    CachedBlockReader reader;
    reader.InitRead(source, 12, 40);
    uint64_t value = ~0ull;
    reader.Read(value);
    EXPECT_EQ(value, 0u) << "half of it would come from the block that was not read";
    EXPECT_TRUE(reader.IsOutOfBounds());
    EXPECT_EQ(log.Count("The file 'test source" + std::string(kCachedReaderCorrupted)), 1);
    reader.End();
}

TEST(CachedBlockReader, AReadStartingAtABlockBoundaryMovesToTheNextBlockOrReportsAsBefore)
{
    // Sequential 4-byte reads leave each block exactly at its end: the next
    // read starts the next block. It must read that block, or fail as any
    // slow-path read does.
    struct Case
    {
        const char* name;
        uint64_t rangeSize;
        int32_t shortBlock;
        uint32_t expected;
        bool outOfBounds;
        int reports;
        uint64_t positionAfter;
        std::vector<std::string> calls;
    };
    CachedReaderTestSource bytes(64, 16);
    uint32_t next = 0;
    std::memcpy(&next, CachedReaderExpected(bytes, 16, 4).data(), 4);
    const Case cases[] = {
        {"the next block", 64, -1, next, false, 0, 20, {"Lock 0", "Unlock 0", "Lock 1"}},
        {"a next block that could not be read", 64, 1, 0, true, 1, 16, {"Lock 0", "Unlock 0", "Lock 1"}},
        {"past the range end", 18, -1, 0, true, 1, 16, {"Lock 0"}},
        {"the range ending at the boundary", 16, -1, 0, true, 1, 16, {"Lock 0"}},
    };
    for (const Case& c : cases)
    {
        CachedReaderTestSource source(64, 16);
        source.shortBlock = c.shortBlock;
        source.shortLength = 2;
        LogCapture log;
        CachedBlockReader reader;
        reader.InitRead(source, 0, c.rangeSize);
        std::vector<uint8_t> first(16);
        reader.ReadLarge(first.data(), 16);
        uint32_t value = 0xFFFFFFFFu;
        reader.Read(value);
        EXPECT_EQ(value, c.expected) << c.name;
        EXPECT_EQ(reader.IsOutOfBounds(), c.outOfBounds) << c.name;
        EXPECT_EQ(log.Count("The file 'test source" + std::string(kCachedReaderCorrupted)), c.reports) << c.name;
        EXPECT_EQ(reader.GetPosition(), c.positionAfter) << c.name;
        EXPECT_EQ(source.calls, c.calls) << c.name;
        reader.End();
    }
}

TEST(CachedBlockReader, SkipAndAlignMoveThePosition)
{
    CachedReaderTestSource source(100, 16);
    CachedBlockReader reader;
    reader.InitRead(source, 1, 99);
    reader.Skip(2);
    EXPECT_EQ(reader.GetPosition(), 3u);
    reader.Align();
    EXPECT_EQ(reader.GetPosition(), 4u);
    reader.Align();
    EXPECT_EQ(reader.GetPosition(), 4u) << "already aligned";
    reader.Skip(30);
    EXPECT_EQ(source.calls.back(), "Lock 2") << "skipping past the block moves to the block of the position";
    uint8_t byte = 0;
    reader.Read(byte);
    EXPECT_EQ(byte, source.At(34));
    reader.Skip(13); // position 48: exactly the end of block 2
    reader.Align();
    reader.Read(byte);
    EXPECT_EQ(byte, source.At(48)) << "aligning at a block end lets the next read move on";
    reader.End();
}

TEST(CachedBlockReader, AnEmptyCursorAnswersZeros)
{
    CachedBlockReader reader;
    uint32_t value = 7;
    reader.Read(value);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(reader.GetPosition(), 0u);
}

TEST(CachedBlockReader, KeepsTheResourceImageGroup)
{
    CachedBlockReader reader;
    for (ResourceImage* image : reader.GetResourceImageGroup().resourceImages)
        EXPECT_EQ(image, nullptr);
    ResourceImageGroup group;
    group.resourceImages[kResourceImageStreamed] = reinterpret_cast<ResourceImage*>(&reader);
    reader.SetResourceImageGroup(group);
    EXPECT_EQ(reader.GetResourceImageGroup().resourceImages[kResourceImageStreamed],
              reinterpret_cast<ResourceImage*>(&reader));
    EXPECT_STREQ(GetResourceImageExtension(kResourceImageGPU), "resG");
    EXPECT_STREQ(GetResourceImageExtension(kResourceImageResource), "res");
    EXPECT_STREQ(GetResourceImageExtension(kResourceImageStreamed), "resS");
    EXPECT_EQ(GetResourceImageExtension(3), nullptr);
}

TEST(MemoryCacheReader, BlocksAtOrPastTheEndHaveNoAddress)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.resize_initialized(300, 9);
    MemoryCacheReader source(bytes);
    const uint8_t* first = nullptr;
    const uint8_t* end = nullptr;
    EXPECT_TRUE(source.LockCacheBlock(1, &first, &end));
    EXPECT_EQ(first, bytes.data() + 256);
    EXPECT_EQ(end - first, 44) << "the last block ends early";
    EXPECT_FALSE(source.LockCacheBlock(2, &first, &end));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(source.GetLockCount(), 2) << "every lock is counted";
    source.UnlockCacheBlock(1);
    source.UnlockCacheBlock(2);
    EXPECT_EQ(source.GetLockCount(), 0);
    EXPECT_EQ(source.GetAddressOfMemory(), bytes.data());
    EXPECT_EQ(source.GetFileLength(), 300u);
    uint8_t tail[4] = {1, 1, 1, 1};
    source.DirectRead(tail, 298, 4);
    EXPECT_EQ(tail[1], 9);
    EXPECT_EQ(tail[2], 0) << "past the array: zeros";
}

TEST(MemoryCacherReadBlocks, DirectReadWalksTheBlocksAndNamesItselfNone)
{
    uint8_t a[4] = {1, 2, 3, 4};
    uint8_t b[4] = {5, 6, 7, 8};
    uint8_t c[4] = {9, 10, 0, 0};
    uint8_t* table[3] = {a, b, c};
    MemoryCacherReadBlocks source(table, 10, 4);
    uint8_t out[8] = {};
    source.DirectRead(out, 1, 8);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 8), (std::vector<uint8_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_STREQ(source.GetPathName(), "none");
    EXPECT_EQ(source.GetAddressOfMemory(), a);
    const uint8_t* first = nullptr;
    const uint8_t* end = nullptr;
    EXPECT_TRUE(source.LockCacheBlock(2, &first, &end));
    EXPECT_EQ(end - first, 2);
    EXPECT_FALSE(source.LockCacheBlock(3, &first, &end)) << "no entry of the table is read past the data";
}

TEST(CacheReaderBase, AddressOfMemoryIsNotSupportedByDefault)
{
    CachedReaderTestSource source(4, 4);
    LogCapture log;
    EXPECT_EQ(static_cast<CacheReaderBase&>(source).GetAddressOfMemory(), nullptr);
    EXPECT_EQ(log.Count("GetAddressOfMemory called on CacheReaderBase which does not support it"), 1);
}
} // namespace
