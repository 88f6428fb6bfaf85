#include "Runtime/Allocator/ThreadsafeLinearAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace
{
constexpr uint32_t kBlockSize = 4096;

class ThreadsafeLinearAllocatorTest : public ::testing::Test
{
protected:
    MemoryManager m_Manager;
    ThreadsafeLinearAllocator m_Linear{m_Manager, kBlockSize, 2, true, "ALLOC_TEMP_JOB"};
};

const char kOldAllocations[] = "Internal: JobTempAlloc has allocations that are more than 4 frames old - this is not allowed and likely a leak";
const char kDebugHint[] = "To Debug, enable the define: TLA_DEBUG_STACK_LEAK in ThreadsafeLinearAllocator. This will output the callstacks of the leaked allocations";
}

TEST_F(ThreadsafeLinearAllocatorTest, ServesSmallRequestsFromItsBlocks)
{
    void* a = m_Linear.Allocate(100, 16);
    void* b = m_Linear.Allocate(100, 64);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b) % 64);
    EXPECT_EQ(1, m_Linear.GetBlockCount());
    EXPECT_EQ(0, m_Linear.GetOverflowCount());
    EXPECT_TRUE(m_Linear.Contains(a));
    EXPECT_EQ(100u, m_Linear.GetPtrSize(b));
    EXPECT_EQ(kBlockSize, m_Linear.GetReservedMemorySize());
    m_Linear.Deallocate(a);
    m_Linear.Deallocate(b);
}

TEST_F(ThreadsafeLinearAllocatorTest, RequestNotFittingABlockAlwaysOverflows)
{
    // size + align + 15 at least the block size.
    void* p = m_Linear.Allocate(kBlockSize - 16 - 15, 16);
    EXPECT_EQ(1, m_Linear.GetOverflowCount());
    EXPECT_EQ(0, m_Linear.GetBlockCount());
    EXPECT_TRUE(m_Linear.Contains(p));
    memset(p, 1, kBlockSize - 31);
    m_Linear.Deallocate(p);
    EXPECT_EQ(0, m_Linear.GetOverflowCount());
    EXPECT_EQ(0, m_Manager.GetFallbackAllocator()->GetNumberOfAllocations()) << "overflow memory went back under TempOverflow";
}

TEST_F(ThreadsafeLinearAllocatorTest, BusyBlocksAtTheMaximumSendRequestsToOverflow)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 12; ++i)
        blocks.push_back(m_Linear.Allocate(1000, 16));
    EXPECT_EQ(2, m_Linear.GetBlockCount());
    EXPECT_GT(m_Linear.GetOverflowCount(), 0);
    for (void* p : blocks)
        m_Linear.Deallocate(p);
    EXPECT_EQ(0, m_Linear.GetOverflowCount());
    void* again = m_Linear.Allocate(1000, 16);
    EXPECT_EQ(0, m_Linear.GetOverflowCount()) << "a freed block is current again";
    m_Linear.Deallocate(again);
}

TEST_F(ThreadsafeLinearAllocatorTest, FreeingTwiceIsReportedAndIgnored)
{
    void* p = m_Linear.Allocate(32, 16);
    m_Linear.Deallocate(p);
    LogCapture log;
    m_Linear.Deallocate(p);
    EXPECT_EQ(1, log.Count("Invalid memory pointer was detected in ThreadsafeLinearAllocator::Deallocate!"));
    EXPECT_EQ(0x11, log.Entries().at(0).mode);
}

TEST_F(ThreadsafeLinearAllocatorTest, AllocationAliveFourFrameBoundariesLaterIsReportedOnce)
{
    LogCapture log;
    void* p = m_Linear.Allocate(32, 16);
    for (int frame = 0; frame < 3; ++frame)
        m_Linear.FrameMaintenance(false);
    EXPECT_EQ(0u, log.Size());
    m_Linear.FrameMaintenance(false);
    EXPECT_EQ(1, log.Count(kOldAllocations));
    EXPECT_EQ(1, log.Count(kDebugHint));
    for (const LogCapture::Entry& entry : log.Entries())
        EXPECT_EQ(0x40200, entry.mode);
    for (int frame = 0; frame < 8; ++frame)
        m_Linear.FrameMaintenance(false);
    EXPECT_EQ(1, log.Count(kOldAllocations)) << "reported once";
    m_Linear.Deallocate(p);
}

TEST_F(ThreadsafeLinearAllocatorTest, ShutdownReportsAllocationsStillAlive)
{
    void* p = m_Linear.Allocate(32, 16);
    LogCapture log;
    m_Linear.FrameMaintenance(true);
    EXPECT_EQ(1, log.Count("Internal: There are remaining Allocations on the JobTempAlloc. This is a leak, and will impact performance"));
    m_Linear.Deallocate(p);
}

TEST_F(ThreadsafeLinearAllocatorTest, ReallocateKeepsLargeEnoughBlocksAndMovesOthers)
{
    char* p = static_cast<char*>(m_Linear.Allocate(100, 16));
    strcpy(p, "linear");
    EXPECT_EQ(p, m_Linear.Reallocate(p, 50, 16));
    char* moved = static_cast<char*>(m_Linear.Reallocate(p, 500, 16));
    EXPECT_NE(p, moved);
    EXPECT_STREQ("linear", moved);
    m_Linear.Deallocate(moved);
}

TEST(ThreadsafeLinearAllocator, ThreadsGetDisjointBlocks)
{
    MemoryManager manager;
    ThreadsafeLinearAllocator linear(manager, 65536, 8, false, "ALLOC_TEMP_JOB");
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<char*>> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
            {
                char* p = static_cast<char*>(linear.Allocate(48, 16));
                memset(p, t, 48);
                results[t].push_back(p);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::set<char*> seen;
    for (int t = 0; t < kThreads; ++t)
    {
        for (char* p : results[t])
        {
            EXPECT_TRUE(seen.insert(p).second);
            for (int i = 0; i < 48; ++i)
                ASSERT_EQ(t, p[i]) << "another thread wrote into this block";
            linear.Deallocate(p);
        }
    }
}
