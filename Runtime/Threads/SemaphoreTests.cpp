#include "Runtime/Threads/Semaphore.h"
#include <gtest/gtest.h>
#include <thread>

TEST(PlatformSemaphore, SignalsGivenBeforeTheWaitsAreKept)
{
    PlatformSemaphore semaphore;
    ASSERT_TRUE(semaphore.Create());
    semaphore.Signal();
    semaphore.Signal();
    semaphore.Signal();
    // Would block forever if a signal were lost.
    semaphore.WaitForSignal();
    semaphore.WaitForSignal();
    semaphore.WaitForSignal();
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
