#include "Runtime/Allocator/AllocationCounters.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

TEST(AllocationCounters, CountBlocksBytesAndPeakOnOneThread)
{
    AllocationCounters counters;
    counters.AddBlock(100);
    counters.AddBlock(50);
    EXPECT_EQ(2, counters.GetCount());
    EXPECT_EQ(150, counters.GetBytes());
    counters.RemoveBlock(100);
    counters.ResizeBlock(50, 80);
    EXPECT_EQ(1, counters.GetCount());
    EXPECT_EQ(80, counters.GetBytes());
    EXPECT_EQ(150, counters.GetPeakBytes());
    counters.ResizeBlock(80, 400);
    EXPECT_EQ(400, counters.GetPeakBytes()) << "growing a block raises the peak";
    counters.RemoveBlock(400);
    EXPECT_EQ(0, counters.GetCount());
    EXPECT_EQ(0, counters.GetBytes());
}

TEST(AllocationCounters, PeakIsExactOnOneThreadPastThePublishSize)
{
    // The thread's changes reach the shared total in steps; the peak must
    // not depend on where those steps fall.
    AllocationCounters counters;
    int64_t bytes = 0;
    int64_t peak = 0;
    for (int i = 0; i < 1000; ++i)
    {
        const int64_t size = 37 + (i * 91) % 3000;
        counters.AddBlock(size);
        bytes += size;
        peak = bytes > peak ? bytes : peak;
        if (i % 3 == 2)
        {
            counters.RemoveBlock(size * 2 / 3);
            bytes -= size * 2 / 3;
        }
    }
    EXPECT_EQ(bytes, counters.GetBytes());
    EXPECT_EQ(peak, counters.GetPeakBytes());
}

TEST(AllocationCounters, FoldTheCountsOfLiveAndEndedThreads)
{
    AllocationCounters counters;
    std::atomic<int> ready{0};
    std::atomic<bool> release{false};
    // Two threads stay alive while the counts are read; two end before.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i)
                counters.AddBlock(AllocationCounters::kPublishBytes / 100 + t);
            for (int i = 0; i < 2000; ++i)
                counters.RemoveBlock(AllocationCounters::kPublishBytes / 100 + t);
            ready.fetch_add(1);
            if (t < 2)
            {
                while (!release.load())
                    std::this_thread::yield();
            }
        });
    }
    while (ready.load() != 4)
        std::this_thread::yield();
    threads[2].join();
    threads[3].join();
    int64_t expectedBytes = 0;
    for (int t = 0; t < 4; ++t)
        expectedBytes += 3000 * (AllocationCounters::kPublishBytes / 100 + t);
    EXPECT_EQ(4 * 3000, counters.GetCount());
    EXPECT_EQ(expectedBytes, counters.GetBytes());
    release.store(true);
    threads[0].join();
    threads[1].join();
    EXPECT_EQ(4 * 3000, counters.GetCount());
    EXPECT_EQ(expectedBytes, counters.GetBytes());
}

TEST(AllocationCounters, BlocksFreedByAnotherThreadBalanceOut)
{
    AllocationCounters counters;
    std::thread producer([&] {
        for (int i = 0; i < 10000; ++i)
            counters.AddBlock(64);
    });
    producer.join();
    std::thread consumer([&] {
        for (int i = 0; i < 10000; ++i)
            counters.RemoveBlock(64);
    });
    consumer.join();
    EXPECT_EQ(0, counters.GetCount());
    EXPECT_EQ(0, counters.GetBytes());
    EXPECT_EQ(640000, counters.GetPeakBytes());
}

TEST(AllocationCounters, ANewCounterStartsFromZeroOnEveryThread)
{
    // Counters reuse the cells of ones that went; what those left counts
    // for nobody.
    {
        AllocationCounters old;
        old.AddBlock(1000);
    }
    for (int i = 0; i < AllocationCounters::kMaxSlots + 4; ++i)
    {
        AllocationCounters fresh;
        EXPECT_EQ(0, fresh.GetCount());
        EXPECT_EQ(0, fresh.GetBytes());
        fresh.AddBlock(8);
        EXPECT_EQ(1, fresh.GetCount());
    }
}

TEST(AllocationCounters, MoreCountersThanThreadCellsCountInSharedTotals)
{
    std::vector<AllocationCounters*> many;
    for (int i = 0; i < AllocationCounters::kMaxSlots + 3; ++i)
        many.push_back(new AllocationCounters());
    for (AllocationCounters* counters : many)
    {
        counters->AddBlock(10);
        counters->AddBlock(20);
        counters->RemoveBlock(10);
        EXPECT_EQ(1, counters->GetCount());
        EXPECT_EQ(20, counters->GetBytes());
        EXPECT_EQ(30, counters->GetPeakBytes());
    }
    for (AllocationCounters* counters : many)
        delete counters;
}

namespace
{
// Frees a block from a thread-local destructor that runs after the thread's
// counting cells are gone (it was made before them, so it goes after them).
struct AllocationCountersLateFree
{
    AllocationCounters* counters = nullptr;
    ~AllocationCountersLateFree()
    {
        if (counters != nullptr)
            counters->RemoveBlock(48);
    }
};
thread_local AllocationCountersLateFree t_AllocationCountersLateFree;
}

TEST(AllocationCounters, CountingAfterTheThreadsCellsAreGoneStillBalances)
{
    AllocationCounters counters;
    std::thread thread([&counters] {
        t_AllocationCountersLateFree.counters = &counters;
        counters.AddBlock(48);
        counters.AddBlock(16);
        counters.RemoveBlock(16);
    });
    thread.join();
    EXPECT_EQ(0, counters.GetCount());
    EXPECT_EQ(0, counters.GetBytes());
    EXPECT_EQ(64, counters.GetPeakBytes());
}
