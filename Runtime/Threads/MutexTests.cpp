#include "Runtime/Threads/Mutex.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

TEST(Mutex, TheHoldingThreadMayLockAgain)
{
    Mutex mutex;
    mutex.Lock();
    mutex.Lock();
    EXPECT_TRUE(mutex.TryLock());
    mutex.Unlock();
    mutex.Unlock();
    mutex.Unlock();
    bool acquired = false;
    std::thread other([&] {
        acquired = mutex.TryLock();
        if (acquired)
            mutex.Unlock();
    });
    other.join();
    EXPECT_TRUE(acquired) << "every lock was matched by an unlock";
}

TEST(Mutex, OtherThreadsCannotTakeAHeldMutex)
{
    Mutex mutex;
    Mutex::AutoLock lock(mutex);
    bool acquired = true;
    std::thread other([&] { acquired = mutex.TryLock(); });
    other.join();
    EXPECT_FALSE(acquired);
}

TEST(Mutex, AutoLockReleasesAtTheEndOfItsScope)
{
    Mutex mutex;
    {
        Mutex::AutoLock lock(mutex);
    }
    bool acquired = false;
    std::thread other([&] {
        acquired = mutex.TryLock();
        if (acquired)
            mutex.Unlock();
    });
    other.join();
    EXPECT_TRUE(acquired);
}

TEST(Mutex, BlockUntilUnlockedWaitsForTheHolder)
{
    Mutex mutex;
    std::atomic<int> step{0};
    mutex.Lock();
    std::thread waiter([&] {
        step = 1;
        mutex.BlockUntilUnlocked();
        step = 3;
    });
    while (step.load() != 1)
        std::this_thread::yield();
    step = 2;
    mutex.Unlock();
    waiter.join();
    EXPECT_EQ(3, step.load()) << "the waiter went on only after the unlock";
    EXPECT_TRUE(mutex.TryLock()) << "and did not keep the mutex";
    mutex.Unlock();
}

TEST(Mutex, SerialisesIncrementsFromManyThreads)
{
    Mutex mutex;
    long counter = 0;
    std::thread threads[4];
    for (std::thread& thread : threads)
    {
        thread = std::thread([&] {
            for (int i = 0; i < 10000; ++i)
            {
                Mutex::AutoLock outer(mutex);
                Mutex::AutoLock inner(mutex);
                ++counter;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(40000, counter);
}
