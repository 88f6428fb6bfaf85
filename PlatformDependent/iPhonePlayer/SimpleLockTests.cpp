#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "PlatformDependent/iPhonePlayer/SimpleLock.h"

TEST(SimpleLock, SerialisesContendedIncrements)
{
    SimpleLock lock;
    int64_t total = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i)
            {
                SimpleLockScope scope(lock);
                total = total + 1;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(total, 80000) << "no increment lost under contention";
}

TEST(SimpleLock, UncontendedLockAndUnlockNeverWait)
{
    SimpleLock lock;
    for (int i = 0; i < 3; ++i)
    {
        lock.Lock();
        lock.Unlock();
    }
    SimpleLockScope scope(lock);  // would block forever if a signal were owed
    SUCCEED();
}
