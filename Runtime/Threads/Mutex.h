#pragma once
// Recursive mutex over POSIX threads: the thread that holds it may lock it
// again and must unlock it as many times. Every general allocator and most
// engine shared state is guarded by one.
#include <pthread.h>

class Mutex
{
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock() { pthread_mutex_lock(&m_Mutex); }
    void Unlock() { pthread_mutex_unlock(&m_Mutex); }
    // True when the lock was acquired (also when this thread already holds it).
    bool TryLock() { return pthread_mutex_trylock(&m_Mutex) == 0; }
    // Waits until no other thread holds the mutex, then releases it at once.
    void BlockUntilUnlocked();

    // Locks for the lifetime of the scope.
    class AutoLock
    {
    public:
        explicit AutoLock(Mutex& mutex) : m_Mutex(mutex) { m_Mutex.Lock(); }
        ~AutoLock() { m_Mutex.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;

    private:
        Mutex& m_Mutex;
    };

private:
    pthread_mutex_t m_Mutex;
};
