#include "Runtime/Utilities/SoAStorage.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{
// A manager laid out like the skinned-mesh renderer manager's records: five
// bit columns with their own counters (the first set by default), one
// counting into the live count, and three value columns.
struct SoAStorageRecords
{
    SoAStorage storage;
    SoABitColumn visible{storage, true, true};
    SoABitColumn dirty{storage, false, true};
    SoABitColumn a{storage, false, true};
    SoABitColumn b{storage, false, true};
    SoABitColumn c{storage, false, true};
    SoABitColumn live{storage, false, false};
    SoAValueColumn<uint64_t> mesh{storage, 0};
    SoAValueColumn<uint64_t> root{storage, 0};
    SoAValueColumn<int32_t> slot{storage, -1};
};
} // namespace

TEST(SoAStorage, CapacityDoublesFromOne)
{
    SoAStorage storage;
    const int32_t expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
    for (int32_t capacity : expected)
    {
        storage.Allocate();
        EXPECT_EQ(storage.GetCapacity(), capacity) << "after " << storage.GetUsedCount() << " allocations";
    }
}

TEST(SoAStorage, NewIndicesTakeEveryColumnsDefaultAndCount)
{
    SoAStorageRecords r;
    ASSERT_EQ(r.storage.GetBitColumnCount(), 6u);
    ASSERT_EQ(r.storage.GetValueColumnCount(), 3u);
    for (uint32_t i = 0; i < 40; ++i)
    {
        const uint32_t index = r.storage.Allocate();
        ASSERT_EQ(index, i);
        EXPECT_TRUE(r.visible.Get(index));
        EXPECT_FALSE(r.dirty.Get(index));
        EXPECT_FALSE(r.live.Get(index));
        EXPECT_EQ(r.mesh[index], 0u);
        EXPECT_EQ(r.slot[index], -1);
    }
    EXPECT_EQ(r.visible.GetCount(), 40) << "each allocation with the default flag set counts once";
    EXPECT_EQ(r.dirty.GetCount(), 0);
    EXPECT_EQ(r.storage.GetCapacity(), 64);
    EXPECT_EQ(r.storage.GetLiveCount(), 0);
}

TEST(SoAStorage, FreeResetsTheColumnsAndTheirCounters)
{
    SoAStorageRecords r;
    const uint32_t first = r.storage.Allocate();
    const uint32_t second = r.storage.Allocate();
    r.dirty.Set(second, true);
    r.live.Set(second, true);
    r.slot[second] = 7;
    r.root[second] = 99;
    EXPECT_EQ(r.storage.GetLiveCount(), 1) << "a column without a counter counts into the live count";

    r.storage.Free(second);
    EXPECT_FALSE(r.visible.Get(second));
    EXPECT_FALSE(r.dirty.Get(second));
    EXPECT_EQ(r.visible.GetCount(), 1);
    EXPECT_EQ(r.dirty.GetCount(), 0);
    EXPECT_EQ(r.storage.GetLiveCount(), 0);
    EXPECT_EQ(r.slot[second], -1);
    EXPECT_EQ(r.root[second], 0u);
    EXPECT_TRUE(r.visible.Get(first)) << "other indices keep their values";
}

TEST(SoAStorage, WithoutDelayTheNewestFreedIndexComesBackFirst)
{
    SoAStorage storage;
    for (int i = 0; i < 8; ++i)
        storage.Allocate();
    storage.Free(5);
    storage.Free(6);
    EXPECT_EQ(storage.Allocate(), 6u);
    EXPECT_EQ(storage.Allocate(), 5u);
    EXPECT_EQ(storage.Allocate(), 8u) << "the list is empty: a new index";
}

TEST(SoAStorage, AReuseDelayKeepsFreedIndicesQueuedOldestFirst)
{
    SoAStorage storage;
    storage.SetReuseDelay(2);
    for (int i = 0; i < 8; ++i)
        storage.Allocate();
    storage.Free(5);
    storage.Free(6);
    storage.Free(7);
    EXPECT_EQ(storage.Allocate(), 5u);
    EXPECT_EQ(storage.Allocate(), 8u) << "6 and 7 wait behind the delay";
    EXPECT_EQ(storage.Allocate(), 9u);
    storage.Free(1);
    EXPECT_EQ(storage.Allocate(), 6u) << "a third freed index lets the oldest out";
    EXPECT_EQ(storage.GetReadPosition(), 0u) << "two entries handed out from the front: compacted";
    EXPECT_EQ(storage.GetFreeListSize(), 2u);
}

TEST(SoAStorage, CompactFreeListWaitsForEnoughHandedOutEntries)
{
    SoAStorage storage;
    storage.SetReuseDelay(1);
    for (int i = 0; i < 8; ++i)
        storage.Allocate();
    for (uint32_t i : {0u, 1u, 2u, 3u})
        storage.Free(i);
    EXPECT_EQ(storage.Allocate(), 0u);
    EXPECT_EQ(storage.GetReadPosition(), 1u) << "1 handed out, 3 unread: kept";
    EXPECT_EQ(storage.GetFreeListSize(), 4u);
    EXPECT_EQ(storage.Allocate(), 1u);
    EXPECT_EQ(storage.GetReadPosition(), 0u) << "2 handed out, 2 unread: moved to the front";
    EXPECT_EQ(storage.GetFreeListSize(), 2u);
    EXPECT_EQ(storage.Allocate(), 2u);
    EXPECT_EQ(storage.GetFreeListSize(), 1u);
    EXPECT_EQ(storage.Allocate(), 8u) << "the last entry waits behind the delay";
}

TEST(SoAStorage, ResetForgetsHandedOutIndicesButKeepsCapacity)
{
    SoAStorageRecords r;
    for (int i = 0; i < 5; ++i)
        r.storage.Allocate();
    r.storage.Free(2);
    r.storage.Reset();
    EXPECT_EQ(r.storage.GetFreeListSize(), 0u);
    EXPECT_EQ(r.storage.GetUsedCount(), 0);
    EXPECT_EQ(r.storage.GetCapacity(), 8);
    EXPECT_EQ(r.storage.Allocate(), 0u);
}

TEST(SoAStorage, RemovingAColumnFreesItsArrayAndMovesTheLastRecordIn)
{
    SoAStorage storage;
    auto* first = new SoABitColumn(storage, false, true);
    SoABitColumn second(storage, true, true);
    storage.Allocate();
    ASSERT_NE(first->GetWords(), nullptr);
    delete first;
    EXPECT_EQ(storage.GetBitColumnCount(), 1u);
    EXPECT_EQ(storage.Allocate(), 1u);
    EXPECT_TRUE(second.Get(1)) << "the remaining column is still kept up";
    EXPECT_EQ(second.GetCount(), 2);

    uint32_t* unknown = nullptr;
    storage.RemoveBitColumn(&unknown);
    EXPECT_EQ(storage.GetBitColumnCount(), 1u) << "an unknown column: nothing happens";

    SoAStorage fresh;
    void* data = reinterpret_cast<void*>(1);
    const uint16_t value = 0xBEEF;
    fresh.AddValueColumn(2, &data, &value);
    EXPECT_EQ(data, nullptr) << "allocated only by growth";
    fresh.Allocate();
    EXPECT_EQ(*static_cast<uint16_t*>(data), 0xBEEF);
    fresh.RemoveValueColumn(&data);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(fresh.GetValueColumnCount(), 0u);
}
