#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/MemoryPool.h"

namespace
{
struct MemoryPoolSizeCase
{
    int blockSize;
    int bubbleSize;
    uint32_t expectedBlock;
    uint32_t expectedBubble;
    uint32_t expectedBlocksPerBubble;
};

void* MemoryPoolFailingAllocator(size_t, size_t, MemLabelId)
{
    return nullptr;
}
} // namespace

TEST(MemoryPool, RaisesBlockAndBubbleSizes)
{
    const MemoryPoolSizeCase cases[] = {
        {4, 4096, 8, 4096, 512},
        {32, 5000, 32, 8192, 256},
        {32, 32768, 32, 32768, 1024},
        {8, 4096, 8, 4096, 512},
        {24, 1, 24, 4096, 170},
    };
    for (const MemoryPoolSizeCase& c : cases)
    {
        MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", c.blockSize, c.bubbleSize, 16);
        EXPECT_EQ(pool.GetBlockSize(), c.expectedBlock) << c.blockSize;
        EXPECT_EQ(pool.GetBubbleSize(), c.expectedBubble) << c.bubbleSize;
        EXPECT_EQ(pool.GetBlocksPerBubble(), c.expectedBlocksPerBubble) << c.blockSize << " " << c.bubbleSize;
    }
}

TEST(MemoryPool, TakesAnotherBubbleWhenOneIsUsedUpAndHandsOutDistinctAlignedBlocks)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", 32, 5000, 16);
    std::set<void*> blocks;
    for (int i = 0; i < 256; ++i)
    {
        void* block = pool.Allocate();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
        memset(block, 0xAB, 32);
        blocks.insert(block);
    }
    EXPECT_EQ(pool.GetBubbleCount(), 1u);
    blocks.insert(pool.Allocate());
    EXPECT_EQ(pool.GetBubbleCount(), 2u) << "the 257th block takes a second bubble";
    EXPECT_EQ(blocks.size(), 257u);
}

TEST(MemoryPool, AFreedBlockIsTheNextOneHandedOut)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", 32, 32768, 16);
    void* first = pool.Allocate(32);
    void* second = pool.Allocate(16);
    pool.Deallocate(first);
    pool.Deallocate(nullptr); // ignored
    EXPECT_EQ(pool.Allocate(), first);
    pool.Deallocate(second);
    pool.Deallocate(first);
    EXPECT_EQ(pool.Allocate(), first);
    EXPECT_EQ(pool.Allocate(), second);
}

TEST(MemoryPool, ALargerRequestThanTheBlockIsReportedAndRefused)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", 32, 32768, 16);
    LogCapture log;
    EXPECT_EQ(pool.Allocate(40), nullptr);
    EXPECT_EQ(log.Count("requested larger amount than block size! requested: 40, blocksize: 32"), 1);
    EXPECT_EQ(pool.GetBubbleCount(), 0u) << "nothing is taken for a refused request";
}

TEST(MemoryPool, AFailedBubbleReportsOutOfMemoryAndAnswersNull)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", 32, 4096, 16);
    SetMemoryPoolBubbleAllocator(&MemoryPoolFailingAllocator);
    {
        LogCapture log;
        EXPECT_EQ(pool.Allocate(), nullptr);
        EXPECT_EQ(log.Count("out of memory!"), 1);
    }
    SetMemoryPoolBubbleAllocator(nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 0u);
    EXPECT_NE(pool.Allocate(), nullptr) << "the memory manager serves again once it has memory";
}

TEST(MemoryPool, APoolThatMayNotGrowTakesNoBubble)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", 32, 4096, 16, false);
    LogCapture log;
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 0u);
    EXPECT_EQ(log.Size(), 0u);
}

TEST(MemoryPool, DeallocateAllFreesTheBubblesAndStartsAgain)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", 64, 4096, 16);
    for (int i = 0; i < 100; ++i)
        pool.Allocate();
    EXPECT_EQ(pool.GetBubbleCount(), 2u);
    pool.DeallocateAll();
    EXPECT_EQ(pool.GetBubbleCount(), 0u);
    EXPECT_NE(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 1u);
}

TEST(MemoryPool, RegisteredPoolsAreListedInOrder)
{
    MemoryPool a(kMemPoolAlloc, false, "A", 16, 4096, 16);
    MemoryPool b(kMemPoolAlloc, false, "B", 16, 4096, 16);
    const size_t before = GetRegisteredMemoryPoolCount();
    RegisterMemoryPool(&a);
    RegisterMemoryPool(&b);
    ASSERT_EQ(GetRegisteredMemoryPoolCount(), before + 2);
    EXPECT_EQ(GetRegisteredMemoryPool(before), &a);
    EXPECT_EQ(GetRegisteredMemoryPool(before + 1), &b);
    EXPECT_EQ(GetRegisteredMemoryPool(before + 2), nullptr);
}
