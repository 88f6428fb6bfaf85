#include "Runtime/Allocator/IphoneNewLabelAllocator.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>

TEST(IphoneNewLabelAllocator, HonoursAlignmentsAndOwnsItsBlocks)
{
    IphoneNewLabelAllocator allocator("IOS new_delete");
    for (size_t align : {16u, 32u, 64u, 256u, 4096u})
    {
        void* p = allocator.Allocate(100, align);
        ASSERT_NE(nullptr, p) << align;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % align) << align;
        EXPECT_TRUE(allocator.Contains(p));
        EXPECT_GE(allocator.GetPtrSize(p), 100u);
        allocator.Deallocate(p);
        EXPECT_FALSE(allocator.Contains(p));
    }
}

TEST(IphoneNewLabelAllocator, DoesNotClaimPointersItDidNotHandOut)
{
    IphoneNewLabelAllocator allocator("IOS new_delete");
    void* system = malloc(64);
    void* mine = allocator.Allocate(64, 16);
    alignas(16) static char staticBlock[64];
    EXPECT_FALSE(allocator.Contains(system)) << "a system heap block of someone else";
    EXPECT_FALSE(allocator.Contains(staticBlock));
    EXPECT_FALSE(allocator.Contains(static_cast<char*>(mine) + 16)) << "interior pointer";
    EXPECT_FALSE(allocator.Contains(nullptr));

    LogCapture log;
    allocator.Deallocate(system);
    EXPECT_EQ(1, log.CountContaining("is not owned by IOS new_delete"));
    free(system);
    allocator.Deallocate(mine);
}

TEST(IphoneNewLabelAllocator, ReallocateKeepsTheBytesForEveryAlignment)
{
    IphoneNewLabelAllocator allocator("IOS new_delete");
    for (size_t align : {8u, 16u, 128u})
    {
        char* p = static_cast<char*>(allocator.Allocate(32, align));
        strcpy(p, "carried along");
        char* moved = static_cast<char*>(allocator.Reallocate(p, 5000, align));
        ASSERT_NE(nullptr, moved) << align;
        EXPECT_STREQ("carried along", moved);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(moved) % align);
        EXPECT_TRUE(allocator.Contains(moved));
        if (moved != p)
        {
            EXPECT_FALSE(allocator.Contains(p));
        }
        EXPECT_EQ(nullptr, allocator.Reallocate(moved, 0, align)) << "size 0 frees";
        EXPECT_FALSE(allocator.Contains(moved));
    }
}

TEST(IphoneNewLabelAllocator, KeepsNoStatistics)
{
    IphoneNewLabelAllocator allocator("IOS new_delete");
    void* p = allocator.Allocate(1000, 16);
    EXPECT_EQ(0u, allocator.GetAllocatedMemorySize());
    EXPECT_EQ(0, allocator.GetNumberOfAllocations());
    allocator.Deallocate(p);
}
