#include "Runtime/Threads/PlatformSemaphore.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

TEST(PlatformSemaphore, SignalsCountUpAndWaitsCountDown)
{
    PlatformSemaphore semaphore;
    semaphore.Create();
    ASSERT_TRUE(semaphore.IsCreated());
    semaphore.Signal();
    semaphore.Signal();
    semaphore.WaitForSignal();
    semaphore.WaitForSignal();
    semaphore.Destroy();
    EXPECT_FALSE(semaphore.IsCreated());
}

TEST(PlatformSemaphore, WaiterWakesOnlyAfterTheSignal)
{
    PlatformSemaphore semaphore;
    semaphore.Create();
    std::atomic<bool> signalled{false};
    std::atomic<bool> wokeAfterSignal{false};
    std::thread waiter([&] {
        semaphore.WaitForSignal();
        wokeAfterSignal = signalled.load();
    });
    signalled = true;
    semaphore.Signal();
    waiter.join();
    EXPECT_TRUE(wokeAfterSignal.load());
}

TEST(PlatformSemaphore, OneSignalWakesOneOfSeveralWaiters)
{
    PlatformSemaphore semaphore;
    semaphore.Create();
    std::atomic<int> woken{0};
    std::thread waiters[3];
    for (std::thread& waiter : waiters)
    {
        waiter = std::thread([&] {
            semaphore.WaitForSignal();
            ++woken;
        });
    }
    for (int i = 1; i <= 3; ++i)
    {
        semaphore.Signal();
        while (woken.load() < i)
            std::this_thread::yield();
        EXPECT_EQ(i, woken.load());
    }
    for (std::thread& waiter : waiters)
        waiter.join();
}

TEST(PlatformSemaphore, UncreatedSemaphoreDoesNothing)
{
    PlatformSemaphore semaphore;
    semaphore.Signal();
    semaphore.WaitForSignal();
    EXPECT_FALSE(semaphore.IsCreated());
}

TEST(PlatformSemaphore, WaiterWakesOnEachSignalFromAnotherThread)
{
    const int kRounds = 1000;
    PlatformSemaphore ping, pong;
    ASSERT_TRUE(ping.Create());
    ASSERT_TRUE(pong.Create());
    int shared = 0; // handed back and forth: the semaphores order the accesses
    std::thread other([&] {
        for (int i = 0; i < kRounds; ++i)
        {
            ping.WaitForSignal();
            ++shared;
            pong.Signal();
        }
    });
    for (int i = 0; i < kRounds; ++i)
    {
        ping.Signal();
        pong.WaitForSignal();
        ASSERT_EQ(i + 1, shared);
    }
    other.join();
}

TEST(PlatformSemaphore, ResetReplacesTheSemaphoreWithAFreshOne)
{
    PlatformSemaphore semaphore;
    EXPECT_TRUE(semaphore.Reset()) << "reset of an uncreated semaphore creates it";
    semaphore.Signal();
    ASSERT_TRUE(semaphore.Reset());
    EXPECT_TRUE(semaphore.IsCreated());
    semaphore.Signal();
    semaphore.WaitForSignal();
    semaphore.Destroy();
    EXPECT_TRUE(semaphore.Reset()) << "reset after destroy creates again";
    semaphore.Signal();
    semaphore.WaitForSignal();
}
