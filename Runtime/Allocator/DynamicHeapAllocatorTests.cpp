#include "Runtime/Allocator/DynamicHeapAllocatorImpl.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// System heap that refuses requests above a limit and records how long the
// allocator would wait between attempts instead of waiting.
struct LimitedHeap
{
    static inline size_t s_Limit = static_cast<size_t>(-1);
    static inline std::vector<double> s_Waits;

    static void* Malloc(size_t size) { return size > s_Limit ? nullptr : malloc(size); }
    static void* Realloc(void* ptr, size_t size, size_t) { return size > s_Limit ? nullptr : realloc(ptr, size); }
    static void Free(void* ptr, size_t) { free(ptr); }
    static void* Calloc(size_t count, size_t size) { return LowLevelAllocator::Calloc(count, size); }
    static void WaitBeforeRetry(double seconds) { s_Waits.push_back(seconds); }
};
}
template class DynamicHeapAllocator<LimitedHeap>;

namespace
{
constexpr size_t kPoolSize = 1048576;

class DynamicHeapAllocatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LimitedHeap::s_Limit = static_cast<size_t>(-1);
        LimitedHeap::s_Waits.clear();
    }
    // The memory manager's fallback settings.
    DynamicHeapAllocator<LimitedHeap> m_Heap{kPoolSize, 0, true, nullptr, "ALLOC_FALLBACK"};
};
}

TEST_F(DynamicHeapAllocatorTest, SmallRequestIsServedFromAOneMegabytePool)
{
    void* p = m_Heap.Allocate(1000, 16);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, m_Heap.GetPoolCount());
    EXPECT_EQ(kPoolSize, m_Heap.GetReservedMemorySize());
    EXPECT_GE(m_Heap.GetPtrSize(p), 1000u);
    EXPECT_EQ(m_Heap.GetPtrSize(p), m_Heap.GetAllocatedMemorySize()) << "pool blocks count their TLSF size";
    void* q = m_Heap.Allocate(5000, 16);
    EXPECT_EQ(1, m_Heap.GetPoolCount()) << "the second request shares the pool";
    m_Heap.Deallocate(q);
    m_Heap.Deallocate(p);
}

TEST_F(DynamicHeapAllocatorTest, RequestOverHalfAPoolIsALargeBlockWithItsOwnRecord)
{
    void* p = m_Heap.Allocate(600000, 16);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, m_Heap.GetPoolCount());
    EXPECT_EQ(600000u, m_Heap.GetReservedMemorySize());
    EXPECT_EQ(600000u, m_Heap.GetAllocatedMemorySize());
    EXPECT_EQ(600000u, m_Heap.GetPtrSize(p));
    EXPECT_EQ(16u + 7u, m_Heap.GetBookKeepingMemorySize());
    EXPECT_TRUE(m_Heap.Contains(p));
    m_Heap.Deallocate(p);
    EXPECT_EQ(0u, m_Heap.GetReservedMemorySize());
    EXPECT_FALSE(m_Heap.Contains(p));
}

TEST_F(DynamicHeapAllocatorTest, FreeingThePoolsLastBlockReleasesThePool)
{
    void* a = m_Heap.Allocate(1000, 16);
    void* b = m_Heap.Allocate(2000, 16);
    m_Heap.Deallocate(a);
    EXPECT_EQ(1, m_Heap.GetPoolCount());
    m_Heap.Deallocate(b);
    EXPECT_EQ(0, m_Heap.GetPoolCount());
    EXPECT_EQ(0u, m_Heap.GetReservedMemorySize());
    EXPECT_EQ(0, m_Heap.GetNumberOfAllocations());
}

TEST_F(DynamicHeapAllocatorTest, FailingLargeAllocationProbesFourTimesThenReportsOutOfMemory)
{
    LimitedHeap::s_Limit = 1 << 20;
    testing::internal::CaptureStdout();
    void* p = m_Heap.Allocate(2000000, 16);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(
        "DynamicHeapAllocator allocation probe 1 failed - Could not get memory for large allocation 2000000.\n"
        "DynamicHeapAllocator allocation probe 2 failed - Could not get memory for large allocation 2000000.\n"
        "DynamicHeapAllocator allocation probe 3 failed - Could not get memory for large allocation 2000000.\n"
        "DynamicHeapAllocator allocation probe 4 failed - Could not get memory for large allocation 2000000.\n"
        "DynamicHeapAllocator out of memory - Could not get memory for large allocation 2000000!\n",
        console);
    const double expectedWaits[] = {0.05, 0.1, 0.15, 0.2};
    ASSERT_EQ(4u, LimitedHeap::s_Waits.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(expectedWaits[i], LimitedHeap::s_Waits[i]) << "wait before probe " << i + 2;
    // The lock was released: the allocator still serves requests.
    void* q = m_Heap.Allocate(100, 16);
    EXPECT_NE(nullptr, q);
    m_Heap.Deallocate(q);
}

TEST_F(DynamicHeapAllocatorTest, PoolsShrinkWhenTheSystemRefusesAFullOne)
{
    LimitedHeap::s_Limit = kPoolSize / 4;
    void* p = m_Heap.Allocate(1000, 16);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, m_Heap.GetPoolCount());
    EXPECT_EQ(kPoolSize / 4, m_Heap.GetReservedMemorySize());
    m_Heap.Deallocate(p);
}

TEST_F(DynamicHeapAllocatorTest, SizeOverflowIsReportedAndAnswersNull)
{
    LogCapture log;
    EXPECT_EQ(nullptr, m_Heap.Allocate(static_cast<size_t>(-1) - 100, 16));
    EXPECT_EQ(1, log.Count("Size overflow in allocator."));
    EXPECT_EQ(0x11, log.Entries().at(0).mode);
    void* p = m_Heap.Allocate(64, 16);
    EXPECT_NE(nullptr, p) << "the lock was released";
    m_Heap.Deallocate(p);
}

TEST_F(DynamicHeapAllocatorTest, HonoursAlignments)
{
    for (size_t align : {16u, 64u, 256u, 4096u})
    {
        void* small = m_Heap.Allocate(100, align);
        void* large = m_Heap.Allocate(700000, align);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(small) % align) << align;
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(large) % align) << align;
        m_Heap.Deallocate(small);
        m_Heap.Deallocate(large);
    }
    EXPECT_EQ(0, m_Heap.GetNumberOfAllocations());
}

TEST_F(DynamicHeapAllocatorTest, ReallocateKeepsTheBytesAcrossPoolAndLargeBlocks)
{
    unsigned char* p = static_cast<unsigned char*>(m_Heap.Allocate(100, 16));
    for (int i = 0; i < 100; ++i)
        p[i] = static_cast<unsigned char>(i);
    unsigned char* grown = static_cast<unsigned char*>(m_Heap.Reallocate(p, 4000, 16));
    unsigned char* large = static_cast<unsigned char*>(m_Heap.Reallocate(grown, 800000, 16));
    unsigned char* back = static_cast<unsigned char*>(m_Heap.Reallocate(large, 50, 16));
    ASSERT_NE(nullptr, back);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(static_cast<unsigned char>(i), back[i]);
    EXPECT_EQ(1, m_Heap.GetNumberOfAllocations());
    EXPECT_EQ(nullptr, m_Heap.Reallocate(back, 0, 16)) << "size 0 frees";
    EXPECT_EQ(0, m_Heap.GetNumberOfAllocations());
    EXPECT_EQ(0u, m_Heap.GetAllocatedMemorySize());
}

TEST_F(DynamicHeapAllocatorTest, OwnsOnlyItsBlocksAndLeavesOthersAlone)
{
    void* mine = m_Heap.Allocate(64, 16);
    void* system = malloc(64);
    LogCapture log;
    EXPECT_TRUE(m_Heap.Contains(mine));
    EXPECT_FALSE(m_Heap.Contains(system));
    EXPECT_FALSE(m_Heap.TryDeallocate(system));
    m_Heap.Deallocate(system);
    EXPECT_EQ(1, log.CountContaining("is not owned by ALLOC_FALLBACK"));
    EXPECT_EQ(nullptr, m_Heap.Reallocate(system, 128, 16));
    EXPECT_EQ(2, log.CountContaining("is not owned by ALLOC_FALLBACK"));
    free(system);
    m_Heap.Deallocate(mine);
}

TEST_F(DynamicHeapAllocatorTest, StaysSoundThroughChurn)
{
    std::vector<void*> live;
    for (int i = 0; i < 3000; ++i)
    {
        live.push_back(m_Heap.Allocate(16 + (i * 37) % 3000, 16 << (i % 3)));
        if (i % 4 == 3)
        {
            m_Heap.Deallocate(live[live.size() / 2]);
            live.erase(live.begin() + static_cast<long>(live.size() / 2));
        }
    }
    EXPECT_TRUE(m_Heap.CheckIntegrity());
    for (void* p : live)
        m_Heap.Deallocate(p);
    EXPECT_EQ(0, m_Heap.GetPoolCount());
    EXPECT_EQ(0, m_Heap.GetNumberOfAllocations());
}
