#include "Runtime/Allocator/TLSAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Allocator/StackAllocator.h"
#include <gtest/gtest.h>
#include <new>
#include <thread>

namespace
{
class TLSAllocatorTest : public ::testing::Test
{
protected:
    StackAllocator* MakeStack(size_t capacity)
    {
        void* memory = m_Manager.Allocate(sizeof(StackAllocator), 16, kMemManager);
        return new (memory) StackAllocator(m_Manager, capacity, kMemTempOverflow, "ALLOC_TEMP_THREAD");
    }
    MemoryManager m_Manager;
    TLSAllocator m_Temp{m_Manager, "ALLOC_TEMP_THREAD"};
};
}

TEST_F(TLSAllocatorTest, ThreadWithoutAStackGetsNothing)
{
    EXPECT_FALSE(m_Temp.IsAvailable());
    EXPECT_EQ(nullptr, m_Temp.Allocate(16, 16));
    int local = 0;
    EXPECT_FALSE(m_Temp.TryDeallocate(&local));
    EXPECT_FALSE(m_Temp.Contains(&local));
}

TEST_F(TLSAllocatorTest, EachThreadUsesItsOwnStack)
{
    m_Temp.ThreadInitialize(MakeStack(8192));
    void* mainBlock = m_Temp.Allocate(100, 16);
    ASSERT_TRUE(m_Temp.GetCurrentThreadAllocator()->IsInBuffer(mainBlock));

    std::thread worker([&] {
        EXPECT_FALSE(m_Temp.IsAvailable()) << "a new thread starts without a stack";
        m_Temp.ThreadInitialize(MakeStack(4096));
        void* workerBlock = m_Temp.Allocate(200, 16);
        EXPECT_TRUE(m_Temp.GetCurrentThreadAllocator()->IsInBuffer(workerBlock));
        EXPECT_FALSE(m_Temp.GetCurrentThreadAllocator()->IsInBuffer(mainBlock));
        EXPECT_EQ(300u, m_Temp.GetAllocatedMemorySize()) << "statistics sum over every thread's stack";
        EXPECT_EQ(8192u + 4096u, m_Temp.GetReservedMemorySize());
        m_Temp.Deallocate(workerBlock);
        m_Temp.ThreadCleanup();
        EXPECT_FALSE(m_Temp.IsAvailable());
    });
    worker.join();

    EXPECT_EQ(100u, m_Temp.GetAllocatedMemorySize());
    EXPECT_EQ(1, m_Temp.GetNumberOfAllocations());
    m_Temp.Deallocate(mainBlock);
    m_Temp.ThreadCleanup();
    EXPECT_EQ(0u, m_Temp.GetReservedMemorySize());
    EXPECT_EQ(0, m_Manager.GetFallbackAllocator()->GetNumberOfAllocations()) << "stacks were freed under Manager";
}

TEST_F(TLSAllocatorTest, StacksOfThreadsThatNeverCleanedUpGoWithTheAllocator)
{
    {
        TLSAllocator temp(m_Manager, "ALLOC_TEMP_THREAD");
        std::thread worker([&] { temp.ThreadInitialize(MakeStack(4096)); });
        worker.join();
        EXPECT_EQ(4096u, temp.GetReservedMemorySize());
    }
    EXPECT_EQ(0, m_Manager.GetFallbackAllocator()->GetNumberOfAllocations());
}
