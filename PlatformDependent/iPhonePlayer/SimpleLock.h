#pragma once
// A small lock for short critical sections that are rarely contended: an
// atomic count of holders and waiters, and a semaphore that only waiters
// touch. Not recursive. Any thread.
#include <atomic>
#include <cstdint>
#include "Runtime/Threads/PlatformSemaphore.h"

class SimpleLock
{
public:
    SimpleLock();
    // Releases the semaphore; the lock must not be held.
    ~SimpleLock();
    SimpleLock(const SimpleLock&) = delete;
    SimpleLock& operator=(const SimpleLock&) = delete;

    // Counts this thread in; waits on the semaphore when another was in.
    void Lock();
    // Counts this thread out; wakes one waiter when there is one.
    void Unlock();

private:
    std::atomic<int32_t> m_Count{0};
    PlatformSemaphore m_Semaphore;
};

class SimpleLockScope
{
public:
    explicit SimpleLockScope(SimpleLock& lock) : m_Lock(lock) { m_Lock.Lock(); }
    ~SimpleLockScope() { m_Lock.Unlock(); }
    SimpleLockScope(const SimpleLockScope&) = delete;
    SimpleLockScope& operator=(const SimpleLockScope&) = delete;

private:
    SimpleLock& m_Lock;
};
