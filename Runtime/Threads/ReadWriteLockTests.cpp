#include "Runtime/Threads/ReadWriteLock.h"
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
// Spins until `done` answers true; false when that takes more than ten
// seconds (a broken lock fails the test instead of hanging it).
template<typename Done>
bool ReadWriteLockSpinUntil(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}
}

TEST(ReadWriteLock, ReadersHoldTheLockTogether)
{
    constexpr int kReaders = 4;
    ReadWriteLock lock;
    std::atomic<int> inside{0};
    std::atomic<bool> allMet{true};
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i)
        readers.emplace_back([&] {
            ReadWriteLock::AutoReadLock hold(lock);
            inside.fetch_add(1);
            // Every reader waits, holding the lock, until all of them are in:
            // only possible when readers do not exclude each other.
            if (!ReadWriteLockSpinUntil([&] { return inside.load() == kReaders; }))
                allMet = false;
        });
    for (std::thread& t : readers)
        t.join();
    EXPECT_TRUE(allMet.load()) << "readers were kept apart";
    EXPECT_EQ(0u, lock.GetState());
}

TEST(ReadWriteLock, WritersHoldTheLockAlone)
{
    constexpr int kWriters = 3;
    constexpr int kReaders = 3;
    constexpr int kRounds = 2000;
    ReadWriteLock lock;
    std::atomic<int> readersInside{0};
    std::atomic<int> writersInside{0};
    std::atomic<int> violations{0};
    int64_t guarded = 0; // written only under the write lock
    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i)
        threads.emplace_back([&] {
            for (int r = 0; r < kRounds; ++r)
            {
                ReadWriteLock::AutoWriteLock hold(lock);
                if (writersInside.fetch_add(1) != 0 || readersInside.load() != 0)
                    violations.fetch_add(1);
                ++guarded;
                writersInside.fetch_sub(1);
            }
        });
    for (int i = 0; i < kReaders; ++i)
        threads.emplace_back([&] {
            for (int r = 0; r < kRounds; ++r)
            {
                ReadWriteLock::AutoReadLock hold(lock);
                readersInside.fetch_add(1);
                if (writersInside.load() != 0)
                    violations.fetch_add(1);
                volatile int64_t seen = guarded;
                (void)seen;
                readersInside.fetch_sub(1);
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(0, violations.load());
    EXPECT_EQ(int64_t(kWriters) * kRounds, guarded);
    EXPECT_EQ(0u, lock.GetState()) << "every count returns to zero";
}

TEST(ReadWriteLock, AWaitingWriterHoldsBackNewReadersUntilItIsDone)
{
    ReadWriteLock lock;
    lock.ReadLock();
    EXPECT_EQ(1u, ReadWriteLock::Readers(lock.GetState()));

    std::atomic<bool> writerIn{false};
    std::thread writer([&] {
        lock.WriteLock();
        writerIn = true;
        // The late reader must still be waiting while the writer holds the lock.
        ReadWriteLockSpinUntil([&] { return ReadWriteLock::WaitingReaders(lock.GetState()) == 1; });
        lock.WriteUnlock();
    });
    ASSERT_TRUE(ReadWriteLockSpinUntil([&] { return ReadWriteLock::Writers(lock.GetState()) == 1; }));

    std::atomic<bool> lateReaderIn{false};
    std::atomic<bool> writerWasDone{false};
    std::thread lateReader([&] {
        lock.ReadLock();
        writerWasDone = writerIn.load();
        lateReaderIn = true;
        lock.ReadUnlock();
    });
    ASSERT_TRUE(ReadWriteLockSpinUntil([&] { return ReadWriteLock::WaitingReaders(lock.GetState()) == 1; }));
    EXPECT_FALSE(writerIn.load()) << "the writer waits for the reader already inside";
    EXPECT_FALSE(lateReaderIn.load()) << "a reader arriving after the writer waits behind it";

    lock.ReadUnlock();
    writer.join();
    lateReader.join();
    EXPECT_TRUE(writerWasDone.load()) << "the late reader got in only after the writer";
    EXPECT_EQ(0u, lock.GetState());
}
