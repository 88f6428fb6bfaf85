#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include <gtest/gtest.h>
#include <vector>
#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Testing/LogCapture.h"

namespace
{
void WriteBytes(BlockMemoryCacheWriter& writer, size_t count, uint8_t seed)
{
    CachedBlockWriter cursor;
    cursor.InitWrite(writer);
    for (size_t i = 0; i < count; ++i)
        cursor.Write(static_cast<uint8_t>(seed + i));
    EXPECT_TRUE(cursor.CompleteWriting());
}

TEST(BlockMemoryCacheWriter, CompletingKeepsLengthOver256PlusOneBlocks)
{
    struct Case
    {
        size_t length;
        size_t blocks;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{255, 1}, Case{256, 2}, Case{257, 2}, Case{1000, 4}, Case{1024, 5}})
    {
        BlockMemoryCacheWriter writer(kMemTempAlloc);
        EXPECT_TRUE(writer.CompletedWriting(c.length));
        EXPECT_EQ(writer.GetBlockCount(), c.blocks) << "length " << c.length;
        EXPECT_EQ(writer.GetFileLength(), c.length);
    }
}

TEST(BlockMemoryCacheWriter, LockingABlockCreatesEveryBlockBeforeIt)
{
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    EXPECT_EQ(writer.GetBlockCount(), 0u);
    uint8_t* start = nullptr;
    uint8_t* end = nullptr;
    ASSERT_TRUE(writer.LockCacheBlock(5, &start, &end));
    EXPECT_EQ(writer.GetBlockCount(), 6u);
    EXPECT_EQ(end - start, 256);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(start) % 16, 0u);
    EXPECT_EQ(writer.GetLockCount(), 1);
    uint8_t* again = nullptr;
    ASSERT_TRUE(writer.LockCacheBlock(2, &again, &end));
    EXPECT_EQ(writer.GetBlockCount(), 6u) << "existing blocks are kept";
    EXPECT_EQ(writer.GetBlocks()[5], start);
    writer.UnlockCacheBlock(2);
    writer.UnlockCacheBlock(5);
    EXPECT_EQ(writer.GetLockCount(), 0);
}

TEST(BlockMemoryCacheWriter, ALaterShorterWriteTrimsTheBlocksAndKeepsTheFirst)
{
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    WriteBytes(writer, 1000, 0);
    EXPECT_EQ(writer.GetBlockCount(), 4u);
    uint8_t* first = writer.GetBlocks()[0];
    WriteBytes(writer, 100, 7);
    EXPECT_EQ(writer.GetBlockCount(), 1u);
    EXPECT_EQ(writer.GetFileLength(), 100u);
    EXPECT_EQ(writer.GetBlocks()[0], first) << "blocks are reused, not moved";
    EXPECT_EQ(writer.GetBlocks()[0][99], static_cast<uint8_t>(7 + 99));
    EXPECT_EQ(writer.GetLockCount(), 0);
}

TEST(BlockMemoryCacheWriter, IsAMemoryStreamWithoutOneAddress)
{
    LogCapture log;
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    EXPECT_STREQ(writer.GetPathName(), "MemoryStream");
    EXPECT_EQ(writer.GetCacheSize(), 256u);
    EXPECT_EQ(writer.GetAddressOfMemory(), nullptr);
    EXPECT_EQ(log.Count("GetAddressOfMemory called on CacheWriterBase which does not support it"), 1);
}

TEST(BlockMemoryCacheWriter, DataReadsBackAcrossBlockBoundaries)
{
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    CachedBlockWriter cursor;
    cursor.InitWrite(writer);
    std::vector<uint8_t> expected;
    for (int i = 0; i < 300; ++i)
    {
        // Mixed sizes so that writes straddle the 256-byte boundary.
        const uint32_t word = 0xA0000000u + static_cast<uint32_t>(i);
        cursor.Write(word);
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&word);
        expected.insert(expected.end(), p, p + 4);
        cursor.Write(static_cast<uint8_t>(i));
        expected.push_back(static_cast<uint8_t>(i));
    }
    EXPECT_EQ(cursor.GetPosition(), expected.size());
    ASSERT_TRUE(cursor.CompleteWriting());
    ASSERT_EQ(writer.GetFileLength(), expected.size());

    MemoryCacherReadBlocks blocks(writer.GetBlocks(), writer.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    CachedBlockReader reader;
    reader.InitRead(blocks, 0, writer.GetFileLength());
    std::vector<uint8_t> got(expected.size());
    for (size_t i = 0; i < got.size(); i += 5)
    {
        reader.Read(&got[i], 4);
        reader.Read(got[i + 4]);
    }
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(reader.IsOutOfBounds());
    LogCapture log;
    uint64_t past = 0xFFFFFFFFFFFFFFFFull;
    reader.Read(past);
    EXPECT_EQ(past, 0u) << "past the end reads zeros";
    EXPECT_TRUE(reader.IsOutOfBounds());
    EXPECT_EQ(log.CountContaining("[Position out of bounds!]"), 2) << "past the data and past the range";
    reader.End();
}

TEST(CachedBlockReader, ReadsOnlyItsRange)
{
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    WriteBytes(writer, 600, 0);
    MemoryCacherReadBlocks blocks(writer.GetBlocks(), writer.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    CachedBlockReader reader;
    reader.InitRead(blocks, 240, 10);
    uint8_t bytes[10] = {};
    reader.Read(bytes, sizeof bytes);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bytes[i], static_cast<uint8_t>(240 + i));
    EXPECT_FALSE(reader.IsOutOfBounds());

    // A read that runs past the end of the range answers zeros as a whole.
    LogCapture log;
    uint8_t more[2] = {7, 7};
    reader.Read(more, sizeof more);
    EXPECT_EQ(more[0], 0);
    EXPECT_EQ(more[1], 0);
    EXPECT_TRUE(reader.IsOutOfBounds());
    EXPECT_EQ(log.CountContaining("[Position out of bounds!]"), 1);
    reader.End();
}
} // namespace
