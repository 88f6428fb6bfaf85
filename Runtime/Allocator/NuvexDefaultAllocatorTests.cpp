#include "Runtime/Allocator/NuvexDefaultAllocatorImpl.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
// System heap whose blocks start `s_Shift` bytes into a larger system block,
// so tests choose where R falls relative to an alignment; reallocation can be
// made to fail or to move the block to a new shift.
struct ShiftingHeap
{
    static inline size_t s_Shift = 0;
    static inline size_t s_ReallocShift = 0;
    static inline bool s_FailRealloc = false;
    static constexpr size_t kRoom = 64;

    static void* Malloc(size_t size)
    {
        char* base = static_cast<char*>(malloc(size + kRoom + 16));
        if (base == nullptr)
            return nullptr;
        // Keep the base just below the block so Free can find it.
        char* block = base + 16 + s_Shift;
        memcpy(block - sizeof(char*), &base, sizeof(char*));
        return block;
    }
    static void* Realloc(void* ptr, size_t size, size_t oldSize)
    {
        if (s_FailRealloc)
            return nullptr;
        const size_t keep = s_Shift;
        s_Shift = s_ReallocShift;
        char* fresh = static_cast<char*>(Malloc(size));
        s_Shift = keep;
        if (fresh == nullptr)
            return nullptr;
        memcpy(fresh, ptr, size < oldSize ? size : oldSize);
        Free(ptr, 0);
        return fresh;
    }
    static void Free(void* ptr, size_t)
    {
        char* base;
        memcpy(&base, static_cast<char*>(ptr) - sizeof(char*), sizeof(char*));
        free(base);
    }
    static void* Calloc(size_t count, size_t size) { return LowLevelAllocator::Calloc(count, size); }
    static void WaitBeforeRetry(double) {}
};
}
template class NuvexDefaultAllocator<ShiftingHeap>;

namespace
{
class NuvexDefaultAllocatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ShiftingHeap::s_Shift = 0;
        ShiftingHeap::s_ReallocShift = 0;
        ShiftingHeap::s_FailRealloc = false;
    }
    NuvexDefaultAllocator<ShiftingHeap> m_Allocator{"TEST_DEFAULT"};
};

uintptr_t DefaultAllocatorAddress(const void* p) { return reinterpret_cast<uintptr_t>(p); }
}

TEST_F(NuvexDefaultAllocatorTest, Align16OnAligned16BlockPutsTheHeaderRightAfterTheRawStart)
{
    void* p = m_Allocator.Allocate(40, 16);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0u, DefaultAllocatorAddress(p) % 16);
    EXPECT_EQ(40u, m_Allocator.GetPtrSize(p));
    // R is 16-aligned, so R + P + 8 is a multiple of 16 with P = 8: the header
    // word sits at R + 8 and the caller's block at R + 16.
    EXPECT_EQ(8u, AllocationHeader::GetPadding(p));
    EXPECT_EQ(DefaultAllocatorAddress(p) - 16, DefaultAllocatorAddress(AllocationHeader::GetRaw(p)));
    m_Allocator.Deallocate(p);
}

TEST_F(NuvexDefaultAllocatorTest, LargerAlignmentsPadWithinTheSlackAndKeepTheSize)
{
    for (size_t shift : {0u, 16u, 32u, 48u})
    {
        ShiftingHeap::s_Shift = shift;
        unsigned char* p = static_cast<unsigned char*>(m_Allocator.Allocate(100, 64));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(0u, DefaultAllocatorAddress(p) % 64) << shift;
        const size_t padding = AllocationHeader::GetPadding(p);
        EXPECT_LE(padding, 56u) << shift;
        EXPECT_EQ(100u, m_Allocator.GetPtrSize(p)) << shift;
        if (padding > 4)
        {
            // The bytes before the padding word carry the fill.
            const unsigned char* raw = static_cast<const unsigned char*>(AllocationHeader::GetRaw(p));
            for (size_t i = 0; i + 4 < padding; ++i)
                EXPECT_EQ(0xAB, raw[i]);
        }
        m_Allocator.Deallocate(p);
    }
}

TEST_F(NuvexDefaultAllocatorTest, ReallocateThatChangesThePaddingKeepsTheBytes)
{
    ShiftingHeap::s_Shift = 0;
    ShiftingHeap::s_ReallocShift = 32;
    unsigned char* p = static_cast<unsigned char*>(m_Allocator.Allocate(200, 64));
    for (int i = 0; i < 200; ++i)
        p[i] = static_cast<unsigned char>(i * 7);
    const size_t before = AllocationHeader::GetPadding(p);
    unsigned char* moved = static_cast<unsigned char*>(m_Allocator.Reallocate(p, 300, 64));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(before, AllocationHeader::GetPadding(moved));
    EXPECT_EQ(0u, DefaultAllocatorAddress(moved) % 64);
    EXPECT_EQ(300u, m_Allocator.GetPtrSize(moved));
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(static_cast<unsigned char>(i * 7), moved[i]) << i;
    EXPECT_TRUE(m_Allocator.Contains(moved));
    m_Allocator.Deallocate(moved);
    EXPECT_EQ(0, m_Allocator.GetNumberOfAllocations());
}

TEST_F(NuvexDefaultAllocatorTest, FailedReallocateKeepsTheOldBlockOwnedAndIntact)
{
    char* p = static_cast<char*>(m_Allocator.Allocate(64, 16));
    strcpy(p, "still here");
    ShiftingHeap::s_FailRealloc = true;
    EXPECT_EQ(nullptr, m_Allocator.Reallocate(p, 1 << 20, 16));
    EXPECT_TRUE(m_Allocator.Contains(p));
    EXPECT_STREQ("still here", p);
    EXPECT_EQ(1, m_Allocator.GetNumberOfAllocations());
    EXPECT_EQ(64u, m_Allocator.GetAllocatedMemorySize());
    m_Allocator.Deallocate(p);
}

TEST_F(NuvexDefaultAllocatorTest, KeepsItsStatistics)
{
    void* a = m_Allocator.Allocate(100, 16);
    void* b = m_Allocator.Allocate(50, 16);
    EXPECT_EQ(2, m_Allocator.GetNumberOfAllocations());
    EXPECT_EQ(150u, m_Allocator.GetAllocatedMemorySize());
    EXPECT_EQ(150u + 2 * 23u, m_Allocator.GetReservedMemorySize());
    m_Allocator.Deallocate(a);
    EXPECT_EQ(50u, m_Allocator.GetAllocatedMemorySize());
    EXPECT_EQ(150u, m_Allocator.GetPeakAllocatedMemorySize());
    m_Allocator.Deallocate(b);
    EXPECT_EQ(0, m_Allocator.GetNumberOfAllocations());
    EXPECT_EQ(0u, m_Allocator.GetReservedMemorySize());
}

TEST_F(NuvexDefaultAllocatorTest, OwnsOnlyItsOwnBlocks)
{
    NuvexDefaultAllocator<ShiftingHeap> other("OTHER");
    void* mine = m_Allocator.Allocate(32, 16);
    void* theirs = other.Allocate(32, 16);
    alignas(16) char onStack[32];
    void* systemBlock = malloc(32);
    EXPECT_TRUE(m_Allocator.Contains(mine));
    EXPECT_FALSE(m_Allocator.Contains(theirs));
    EXPECT_FALSE(m_Allocator.Contains(onStack));
    EXPECT_FALSE(m_Allocator.Contains(systemBlock));
    EXPECT_FALSE(m_Allocator.Contains(static_cast<char*>(mine) + 16)) << "interior pointer";
    EXPECT_FALSE(m_Allocator.Contains(nullptr));
    EXPECT_FALSE(m_Allocator.TryDeallocate(theirs));
    EXPECT_TRUE(other.Contains(theirs)) << "refusing leaves the block alone";
    m_Allocator.Deallocate(mine);
    other.Deallocate(theirs);
    free(systemBlock);
}

TEST_F(NuvexDefaultAllocatorTest, FreeingABlockItDoesNotOwnIsReportedAndLeftAlone)
{
    void* systemBlock = malloc(48);
    memset(systemBlock, 0x11, 48);
    LogCapture log;
    m_Allocator.Deallocate(systemBlock);
    EXPECT_EQ(1, log.CountContaining("is not owned by TEST_DEFAULT"));
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ(0x11, log.Entries()[0].mode);
    EXPECT_EQ(0x11, static_cast<unsigned char*>(systemBlock)[47]);
    free(systemBlock);
}

TEST(NuvexDefaultAllocator, WorksOnTheSystemHeapFromManyThreads)
{
    NuvexDefaultAllocator<LowLevelAllocator> allocator("SHARED");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&allocator, t] {
            std::vector<void*> blocks;
            for (int i = 0; i < 2000; ++i)
            {
                void* p = allocator.Allocate(16 + (i % 64) * 8, 16);
                ASSERT_NE(nullptr, p);
                memset(p, t, 16);
                blocks.push_back(p);
                if (i % 3 == 2)
                {
                    allocator.Deallocate(blocks.front());
                    blocks.erase(blocks.begin());
                }
            }
            for (void* p : blocks)
            {
                ASSERT_TRUE(allocator.Contains(p));
                allocator.Deallocate(p);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, allocator.GetNumberOfAllocations());
    EXPECT_EQ(0u, allocator.GetAllocatedMemorySize());
}
