#pragma once
// A reader-writer lock for data that is read often and changed rarely (the
// file-system registry's mounted handlers, the asset-bundle registry). The
// whole state is one 64-bit word:
//   bits  0-20  readers holding the lock
//   bits 21-41  readers waiting for the writers to finish
//   bits 42-62  writers, holding or waiting
// A reader that finds no writer takes the lock with one compare-and-swap and
// never enters the kernel; readers and writers that must wait sleep on one of
// two platform semaphores. Writers are preferred: once a writer is counted,
// new readers wait until the writers are done. The lock is not recursive, and
// a reader must not ask for the write lock while it holds the read lock.
//
// Any thread may take either side. Up to 2^21 - 1 threads of each kind.
#include "Runtime/Threads/PlatformSemaphore.h"
#include <atomic>
#include <cstdint>

class ReadWriteLock
{
public:
    static constexpr int kReaderShift = 0;
    static constexpr int kWaitingReaderShift = 21;
    static constexpr int kWriterShift = 42;
    static constexpr uint64_t kFieldMask = (uint64_t(1) << 21) - 1;

    ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    // Taken inline: with no writer present or waiting the reader only counts
    // itself; otherwise it counts itself as waiting and sleeps until the last
    // writer lets it in (WriteUnlock moves it to the holding readers).
    void ReadLock()
    {
        uint64_t old = m_State.load(std::memory_order_relaxed);
        uint64_t next;
        do
        {
            next = old;
            if (Writers(old) == 0)
                next += uint64_t(1) << kReaderShift;
            else
                next += uint64_t(1) << kWaitingReaderShift;
        } while (!m_State.compare_exchange_weak(old, next, std::memory_order_acquire, std::memory_order_relaxed));
        if (Writers(old) != 0)
            m_ReadSemaphore.WaitForSignal();
    }
    // Drops this reader; the last reader out wakes a waiting writer.
    void ReadUnlock();
    // Counts a writer and, while readers or another writer are present,
    // sleeps until it is its turn.
    void WriteLock();
    // Ends the exclusive hold: every waiting reader is let in at once; with
    // none, the next waiting writer.
    void WriteUnlock();

    // The raw state word, for tests and diagnostics.
    uint64_t GetState() const { return m_State.load(std::memory_order_relaxed); }
    static uint64_t Readers(uint64_t state) { return (state >> kReaderShift) & kFieldMask; }
    static uint64_t WaitingReaders(uint64_t state) { return (state >> kWaitingReaderShift) & kFieldMask; }
    static uint64_t Writers(uint64_t state) { return (state >> kWriterShift) & kFieldMask; }

    // Holds the read side for a scope.
    class AutoReadLock
    {
    public:
        explicit AutoReadLock(ReadWriteLock& lock) : m_Lock(lock) { m_Lock.ReadLock(); }
        ~AutoReadLock() { m_Lock.ReadUnlock(); }
        AutoReadLock(const AutoReadLock&) = delete;
        AutoReadLock& operator=(const AutoReadLock&) = delete;

    private:
        ReadWriteLock& m_Lock;
    };

    // Holds the write side for a scope.
    class AutoWriteLock
    {
    public:
        explicit AutoWriteLock(ReadWriteLock& lock) : m_Lock(lock) { m_Lock.WriteLock(); }
        ~AutoWriteLock() { m_Lock.WriteUnlock(); }
        AutoWriteLock(const AutoWriteLock&) = delete;
        AutoWriteLock& operator=(const AutoWriteLock&) = delete;

    private:
        ReadWriteLock& m_Lock;
    };

private:
    std::atomic<uint64_t> m_State{0};
    PlatformSemaphore m_ReadSemaphore;
    PlatformSemaphore m_WriteSemaphore;
};
