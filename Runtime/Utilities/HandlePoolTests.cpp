#include "Runtime/Utilities/HandlePool.h"
#include <gtest/gtest.h>
#include "Runtime/Testing/LogCapture.h"

namespace
{
constexpr uint32_t HandleOf(uint32_t index, uint32_t generation)
{
    return index | (generation << 24);
}
} // namespace

TEST(HandlePool, NewPoolHandsOutIndicesFromOneWithGenerationOne)
{
    HandlePool pool(kMemDefault);
    EXPECT_EQ(pool.Allocate(), 16777217u) << "index 1, generation 1";
    EXPECT_EQ(pool.Allocate(), HandleOf(2, 1));
    EXPECT_EQ(pool.Allocate(), HandleOf(3, 1));
    EXPECT_EQ(pool.GetSlotCount(), 4u) << "slot 0 is reserved";
}

TEST(HandlePool, GenerationAdvancesWhenAFreedSlotIsHandedOutAgain)
{
    HandlePool pool(kMemDefault);
    const uint32_t first = pool.Allocate();
    pool.Free(first);
    EXPECT_FALSE(pool.IsValid(first)) << "not valid while its slot is free";
    const uint32_t second = pool.Allocate();
    EXPECT_EQ(second, HandleOf(1, 2));
    EXPECT_FALSE(pool.IsValid(first)) << "nor after the slot is reused";
    EXPECT_TRUE(pool.IsValid(second));
}

TEST(HandlePool, ZeroIsNeverValid)
{
    HandlePool pool(kMemDefault);
    EXPECT_FALSE(pool.IsValid(0)) << "new pool";
    uint32_t a = pool.Allocate();
    pool.Allocate();
    EXPECT_FALSE(pool.IsValid(0)) << "slots in use";
    pool.Free(a);
    EXPECT_FALSE(pool.IsValid(0)) << "a slot free";
    pool.FreeAll();
    EXPECT_FALSE(pool.IsValid(0)) << "after FreeAll";
    EXPECT_FALSE(pool.IsValid(HandlePool::kIndexMask)) << "the reserved slot's own value";
}

TEST(HandlePool, FreeAllPutsTheHighestIndexFirstAheadOfSlotsAlreadyFree)
{
    HandlePool pool(kMemDefault);
    for (int i = 0; i < 4; ++i)
        pool.Allocate();
    pool.Free(HandleOf(4, 1));
    pool.FreeAll();
    EXPECT_EQ(pool.Allocate(), HandleOf(3, 2));
    EXPECT_EQ(pool.Allocate(), HandleOf(2, 2));
    EXPECT_EQ(pool.Allocate(), HandleOf(1, 2));
    EXPECT_EQ(pool.Allocate(), HandleOf(4, 2)) << "the slot freed before FreeAll comes after";
    EXPECT_EQ(pool.Allocate(), HandleOf(5, 1)) << "then the chain is exhausted and a slot is appended";
    EXPECT_EQ(pool.GetSlotCount(), 6u);
}

TEST(HandlePool, TheTwoHundredFiftySixthAllocationOfASlotWrapsItsGeneration)
{
    HandlePool pool(kMemDefault);
    uint32_t handle = pool.Allocate();
    const uint32_t firstHandle = handle;
    for (int n = 2; n <= 256; ++n)
    {
        pool.Free(handle);
        handle = pool.Allocate();
        ASSERT_EQ(HandlePool::IndexOf(handle), 1u);
        ASSERT_EQ(HandlePool::GenerationOf(handle), static_cast<uint32_t>(n % 256)) << "allocation " << n;
    }
    EXPECT_EQ(HandlePool::GenerationOf(handle), 0u) << "256 allocations: generation 0";
    pool.Free(handle);
    EXPECT_EQ(pool.Allocate(), firstHandle) << "the 257th gives the very first handle again";
}

TEST(HandlePool, IndexFormsDropTheGeneration)
{
    HandlePool pool(kMemDefault);
    const uint32_t index = pool.AllocateIndex();
    EXPECT_EQ(index, 1u);
    EXPECT_TRUE(pool.IsValid(HandleOf(1, 1)));
    pool.FreeIndex(index);
    EXPECT_FALSE(pool.IsValid(HandleOf(1, 1)));
    EXPECT_EQ(pool.AllocateIndex(), 1u);
    EXPECT_TRUE(pool.IsValid(HandleOf(1, 2)));
}

TEST(HandlePool, IsValidAnswersFalseForAnIndexOutsideTheSlots)
{
    HandlePool pool(kMemDefault);
    pool.Allocate();
    EXPECT_FALSE(pool.IsValid(HandleOf(2, 1))) << "one past the last slot";
    EXPECT_FALSE(pool.IsValid(HandleOf(0x00ABCDEF, 1)));
    EXPECT_FALSE(pool.IsValid(0xFFFFFFFFu));
}

TEST(HandlePool, AFullPoolAnswersZeroWithAnErrorInsteadOfWrappingIntoSlotZero)
{
    LogCapture log;
    HandlePool pool(kMemDefault);
    uint32_t last = 0;
    for (uint32_t i = 1; i < HandlePool::kMaxSlotCount; ++i)
        last = pool.Allocate();
    ASSERT_EQ(last, HandleOf(HandlePool::kIndexMask, 1)) << "the last possible slot";
    ASSERT_EQ(pool.GetSlotCount(), HandlePool::kMaxSlotCount);
    EXPECT_EQ(log.Size(), 0u);

    EXPECT_EQ(pool.Allocate(), 0u) << "no slot left";
    EXPECT_EQ(pool.AllocateIndex(), 0u);
    EXPECT_EQ(log.Count("HandlePool is full: all 16777215 handles are in use"), 2);
    EXPECT_EQ(pool.GetSlotCount(), HandlePool::kMaxSlotCount) << "nothing appended";
    EXPECT_FALSE(pool.IsValid(HandleOf(0, 1))) << "slot 0 was never handed out";

    // A slot freed in the full pool comes back, and the pool is full again after it.
    pool.Free(HandleOf(77, 1));
    pool.Free(last);
    EXPECT_EQ(pool.Allocate(), HandleOf(HandlePool::kIndexMask, 2));
    EXPECT_EQ(pool.Allocate(), HandleOf(77, 2));
    EXPECT_EQ(pool.Allocate(), 0u);
    EXPECT_TRUE(pool.IsValid(HandleOf(77, 2)));
}
