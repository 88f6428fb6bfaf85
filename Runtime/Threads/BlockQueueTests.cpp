#include "Runtime/Threads/BlockQueue.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <thread>

namespace
{
struct BlockQueueTestRecord
{
    void* fence;
    uint32_t uploadID;
    int32_t instanceID;
};
}

TEST(BlockQueue, NewQueueIsEmptyAndHasNoBlock)
{
    BlockQueue<int32_t> queue;
    int32_t value = 0;
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.TryPop(value));
    EXPECT_EQ(nullptr, queue.Front());
    EXPECT_EQ(0u, queue.GetHeadBlockCapacity());
}

TEST(BlockQueue, FirstBlockHolds1024AndCountersSitOnSeparateCacheLines)
{
    BlockQueue<int32_t> queue;
    ASSERT_TRUE(queue.Push(7));
    EXPECT_EQ(1024u, queue.GetHeadBlockCapacity());
    EXPECT_EQ(1u, queue.GetHeadBlockWriteCount());
    EXPECT_EQ(0u, queue.GetHeadBlockReadCount());
    uintptr_t write = reinterpret_cast<uintptr_t>(queue.GetHeadBlockWriteCountAddress());
    uintptr_t read = reinterpret_cast<uintptr_t>(queue.GetHeadBlockReadCountAddress());
    EXPECT_EQ(0u, write % 64);
    EXPECT_EQ(0u, read % 64);
    EXPECT_NE(write / 64, read / 64);
    int32_t value = 0;
    ASSERT_TRUE(queue.TryPop(value));
    EXPECT_EQ(7, value);
    EXPECT_EQ(1u, queue.GetHeadBlockReadCount());
}

TEST(BlockQueue, BlocksDoubleAndOrderIsKeptAcrossThem)
{
    BlockQueue<int32_t> queue;
    // 1024 + 2048 + 4096 entries fill three blocks; one more opens a fourth.
    const int32_t total = 1024 + 2048 + 4096 + 1;
    for (int32_t i = 0; i < total; ++i)
        ASSERT_TRUE(queue.Push(i));
    const size_t expectedCapacities[] = {1024, 2048, 4096, 8192};
    int32_t expected = 0;
    for (size_t capacity : expectedCapacities)
    {
        int32_t value = -1;
        ASSERT_NE(nullptr, queue.Front());
        EXPECT_EQ(capacity, queue.GetHeadBlockCapacity());
        size_t inBlock = capacity == 8192 ? 1 : capacity;
        for (size_t i = 0; i < inBlock; ++i)
        {
            ASSERT_TRUE(queue.TryPop(value));
            ASSERT_EQ(expected++, value);
        }
    }
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(total, expected);
}

TEST(BlockQueue, FrontLeavesTheEntryUntilPopped)
{
    BlockQueue<BlockQueueTestRecord> queue;
    int fence = 0;
    queue.Push({&fence, 3, 42});
    queue.Push({nullptr, 0, 43});
    BlockQueueTestRecord* front = queue.Front();
    ASSERT_NE(nullptr, front);
    EXPECT_EQ(42, front->instanceID);
    EXPECT_EQ(&fence, queue.Front()->fence);
    queue.PopFront();
    ASSERT_NE(nullptr, queue.Front());
    EXPECT_EQ(43, queue.Front()->instanceID);
    queue.PopFront();
    EXPECT_EQ(nullptr, queue.Front());
}

TEST(BlockQueue, ClearDropsEntriesAndTheQueueCanBeReused)
{
    BlockQueue<int32_t> queue;
    for (int32_t i = 0; i < 3000; ++i)
        queue.Push(i);
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    queue.Push(5);
    int32_t value = 0;
    ASSERT_TRUE(queue.TryPop(value));
    EXPECT_EQ(5, value);
}

TEST(BlockQueue, OneProducerThreadAndOneConsumerThreadKeepEveryEntryInOrder)
{
    BlockQueue<int32_t> queue;
    const int32_t count = 200000;
    std::thread producer([&] {
        for (int32_t i = 0; i < count; ++i)
            queue.Push(i);
    });
    int32_t expected = 0;
    while (expected < count)
    {
        int32_t value = -1;
        if (queue.TryPop(value))
        {
            ASSERT_EQ(expected, value);
            ++expected;
        }
        else
            std::this_thread::yield();
    }
    producer.join();
    EXPECT_TRUE(queue.IsEmpty());
}
