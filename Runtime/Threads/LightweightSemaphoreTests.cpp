#include "Runtime/Threads/LightweightSemaphore.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

TEST(LightweightSemaphore, SignalsInStockAreTakenWithoutBlocking)
{
    LightweightSemaphore semaphore(4);
    semaphore.Signal(3);
    EXPECT_EQ(3, semaphore.GetCount());
    semaphore.WaitForSignal();
    semaphore.WaitForSignal();
    EXPECT_EQ(1, semaphore.GetCount());
}

TEST(LightweightSemaphore, CountNeverRisesAboveTheMaximum)
{
    LightweightSemaphore semaphore(2);
    semaphore.Signal(5);
    EXPECT_EQ(2, semaphore.GetCount());
    semaphore.Signal();
    EXPECT_EQ(2, semaphore.GetCount());
    semaphore.Signal(0);
    semaphore.Signal(-3);
    EXPECT_EQ(2, semaphore.GetCount());
}

TEST(LightweightSemaphore, SignalWakesTheWaitersItCovers)
{
    constexpr int kWaiters = 3;
    LightweightSemaphore semaphore(kWaiters);
    std::atomic<int> woken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kWaiters; ++i)
        threads.emplace_back([&] {
            semaphore.WaitForSignal();
            woken.fetch_add(1);
        });
    // Each waiter either blocks or finds a signal in stock; every one of them
    // is released by these signals, whichever happens first.
    semaphore.Signal(1);
    semaphore.Signal(kWaiters - 1);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(kWaiters, woken.load());
    EXPECT_EQ(0, semaphore.GetCount());
}
