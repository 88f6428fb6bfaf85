#include "Runtime/Allocator/DebugAllocator.h"
#include "Runtime/Allocator/NuvexDefaultAllocator.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace
{
// Writes through a volatile pointer so the store is not optimised away.
void WriteByte(void* at)
{
    *static_cast<volatile char*>(at) = 1;
}
char ReadByte(const void* at)
{
    return *static_cast<const volatile char*>(at);
}
}

TEST(DebugAllocator, BlockEndsRightBeforeTheGuardPage)
{
    DebugAllocator allocator("ALLOC_DEBUG");
    char* p = static_cast<char*>(allocator.Allocate(64, 16));
    ASSERT_NE(nullptr, p);
    const size_t page = allocator.GetPageSize();
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p + 64) % page) << "a multiple of the alignment ends on the page boundary";
    memset(p, 0x3C, 64);
    EXPECT_EQ(64u, allocator.GetPtrSize(p));
    allocator.Deallocate(p);
}

TEST(DebugAllocatorDeathTest, WritingOneBytePastABlockFaults)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DebugAllocator allocator("ALLOC_DEBUG");
    char* p = static_cast<char*>(allocator.Allocate(64, 16));
    ASSERT_NE(nullptr, p);
    WriteByte(p + 63);
    EXPECT_DEATH(WriteByte(p + 64), "");
    allocator.Deallocate(p);
}

TEST(DebugAllocatorDeathTest, ReadOnlyGuardPageAllowsReadsButFaultsOnWrites)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DebugAllocator allocator("ALLOC_DEBUG", DebugAllocator::kProtectionReadOnly);
    char* p = static_cast<char*>(allocator.Allocate(32, 16));
    EXPECT_EQ(0, ReadByte(p + 32));
    EXPECT_DEATH(WriteByte(p + 32), "");
    allocator.Deallocate(p);
}

TEST(DebugAllocator, UnprotectedGuardPageStaysWritable)
{
    DebugAllocator allocator("ALLOC_DEBUG", DebugAllocator::kProtectionNone);
    char* p = static_cast<char*>(allocator.Allocate(32, 16));
    WriteByte(p + 32);
    allocator.Deallocate(p);
}

TEST(DebugAllocator, HonoursAlignmentsAndKeepsStatistics)
{
    DebugAllocator allocator("ALLOC_DEBUG");
    void* a = allocator.Allocate(100, 256);
    void* b = allocator.Allocate(10, 16);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 256);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b) % 16);
    EXPECT_NE(a, b);
    EXPECT_EQ(2, allocator.GetNumberOfAllocations());
    EXPECT_EQ(110u, allocator.GetAllocatedMemorySize());
    EXPECT_GE(allocator.GetReservedMemorySize(), 110u + 4 * allocator.GetPageSize());
    allocator.Deallocate(a);
    allocator.Deallocate(b);
    EXPECT_EQ(0, allocator.GetNumberOfAllocations());
    EXPECT_EQ(0u, allocator.GetReservedMemorySize());
}

TEST(DebugAllocator, ContainsOnlyItsOwnBlocks)
{
    DebugAllocator allocator("ALLOC_DEBUG");
    NuvexDefaultAllocator<LowLevelAllocator> other("ALLOC_DEFAULT");
    void* mine = allocator.Allocate(40, 16);
    void* theirs = other.Allocate(40, 16);
    EXPECT_TRUE(allocator.Contains(mine));
    EXPECT_FALSE(allocator.Contains(theirs));
    EXPECT_FALSE(allocator.Contains(nullptr));
    LogCapture log;
    allocator.Deallocate(theirs);
    EXPECT_EQ(1, log.CountContaining("is not owned by ALLOC_DEBUG"));
    EXPECT_TRUE(other.Contains(theirs));
    other.Deallocate(theirs);
    allocator.Deallocate(mine);
}

TEST(DebugAllocator, ReallocateAlwaysMovesAndKeepsTheBytes)
{
    DebugAllocator allocator("ALLOC_DEBUG");
    char* p = static_cast<char*>(allocator.Allocate(16, 16));
    strcpy(p, "debug bytes");
    char* moved = static_cast<char*>(allocator.Reallocate(p, 3000, 16));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(p, moved);
    EXPECT_STREQ("debug bytes", moved);
    EXPECT_FALSE(allocator.Contains(p));
    char* shrunk = static_cast<char*>(allocator.Reallocate(moved, 6, 16));
    EXPECT_EQ(0, memcmp(shrunk, "debug ", 6));
    allocator.Deallocate(shrunk);
}
