#include "Runtime/Allocator/StackAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace
{
// A manager that was never initialised routes every label, the overflow
// labels included, to its fallback heap.
class StackAllocatorTest : public ::testing::Test
{
protected:
    MemoryManager m_Manager;
    StackAllocator m_Stack{m_Manager, 4096, kMemTempOverflow, "ALLOC_TEMP_THREAD"};
};
}

TEST_F(StackAllocatorTest, OutOfOrderFreesLeaveTheStackEmptyOnceTheBottomGoes)
{
    void* a = m_Stack.Allocate(100, 16);
    void* b = m_Stack.Allocate(200, 16);
    void* c = m_Stack.Allocate(300, 16);
    ASSERT_TRUE(m_Stack.IsInBuffer(a) && m_Stack.IsInBuffer(b) && m_Stack.IsInBuffer(c));
    EXPECT_EQ(3, m_Stack.GetNumberOfAllocations());
    m_Stack.Deallocate(b);
    m_Stack.Deallocate(c);
    EXPECT_FALSE(m_Stack.IsEmpty()) << "a is still live";
    m_Stack.Deallocate(a);
    EXPECT_TRUE(m_Stack.IsEmpty());
    EXPECT_EQ(0u, m_Stack.GetAllocatedMemorySize());
    EXPECT_EQ(a, m_Stack.Allocate(100, 16)) << "the space is reused from the bottom";
}

TEST_F(StackAllocatorTest, BlocksAreAlignedAndDoNotOverlap)
{
    char* a = static_cast<char*>(m_Stack.Allocate(10, 16));
    char* b = static_cast<char*>(m_Stack.Allocate(10, 256));
    char* c = static_cast<char*>(m_Stack.Allocate(1, 16));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 16);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b) % 256);
    EXPECT_GE(b, a + 10 + 16);
    EXPECT_GE(c, b + 10 + 16);
    EXPECT_EQ(10u, m_Stack.GetPtrSize(b));
    m_Stack.Deallocate(c);
    m_Stack.Deallocate(b);
    m_Stack.Deallocate(a);
}

TEST_F(StackAllocatorTest, RequestLargerThanTheFreeRoomGoesToTheOverflowLabelAndFreesThroughTheStack)
{
    void* a = m_Stack.Allocate(3000, 16);
    void* big = m_Stack.Allocate(2000, 16);
    ASSERT_NE(nullptr, big);
    EXPECT_FALSE(m_Stack.IsInBuffer(big));
    EXPECT_TRUE(m_Manager.GetFallbackAllocator()->Contains(big)) << "TempOverflow's allocator served it";
    EXPECT_TRUE(m_Stack.Contains(big));
    EXPECT_GE(m_Stack.GetPtrSize(big), 2000u);
    m_Stack.Deallocate(big);
    EXPECT_FALSE(m_Manager.GetFallbackAllocator()->Contains(big));
    m_Stack.Deallocate(a);
    EXPECT_TRUE(m_Stack.IsEmpty());
}

TEST_F(StackAllocatorTest, ReallocateGrowsTheTopBlockInPlace)
{
    char* a = static_cast<char*>(m_Stack.Allocate(100, 16));
    char* top = static_cast<char*>(m_Stack.Allocate(100, 16));
    strcpy(top, "top");
    EXPECT_EQ(top, m_Stack.Reallocate(top, 1000, 16));
    EXPECT_EQ(1000u, m_Stack.GetPtrSize(top));
    EXPECT_STREQ("top", top);
    m_Stack.Deallocate(top);
    m_Stack.Deallocate(a);
}

TEST_F(StackAllocatorTest, ReallocateOfALowerBlockMovesItAndKeepsTheBytes)
{
    char* low = static_cast<char*>(m_Stack.Allocate(64, 16));
    char* top = static_cast<char*>(m_Stack.Allocate(64, 16));
    strcpy(low, "low block");
    EXPECT_EQ(low, m_Stack.Reallocate(low, 32, 16)) << "shrinking stays in place";
    char* moved = static_cast<char*>(m_Stack.Reallocate(low, 200, 16));
    EXPECT_NE(low, moved);
    EXPECT_STREQ("low block", moved);
    EXPECT_EQ(2, m_Stack.GetNumberOfAllocations());
    m_Stack.Deallocate(moved);
    m_Stack.Deallocate(top);
    EXPECT_TRUE(m_Stack.IsEmpty());
}

TEST_F(StackAllocatorTest, TopBlockNeverGrowsPastTheBuffer)
{
    // 4000 bytes after a 16-byte header leave 80 bytes of the 4096: growing
    // to 4090 cannot stay in place.
    char* top = static_cast<char*>(m_Stack.Allocate(4000, 16));
    ASSERT_TRUE(m_Stack.IsInBuffer(top));
    memset(top, 0x6B, 4000);
    EXPECT_EQ(top, m_Stack.Reallocate(top, 4080, 16)) << "exactly the room that is left";
    char* grown = static_cast<char*>(m_Stack.Reallocate(top, 4090, 16));
    ASSERT_NE(nullptr, grown);
    EXPECT_NE(top, grown);
    EXPECT_FALSE(m_Stack.IsInBuffer(grown)) << "moved to the overflow allocator";
    EXPECT_EQ(0x6B, static_cast<unsigned char>(grown[3999]));
    EXPECT_TRUE(m_Stack.IsEmpty());
    m_Stack.Deallocate(grown);
}

TEST_F(StackAllocatorTest, DoubleFreeOfALowerBlockIsIgnored)
{
    void* a = m_Stack.Allocate(16, 16);
    void* b = m_Stack.Allocate(16, 16);
    m_Stack.Deallocate(a);
    m_Stack.Deallocate(a);
    EXPECT_EQ(1, m_Stack.GetNumberOfAllocations());
    m_Stack.Deallocate(b);
    EXPECT_TRUE(m_Stack.IsEmpty());
}
