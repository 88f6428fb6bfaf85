#pragma once
// Counting semaphore of the platform layer, used by the job system and the
// threaded stream buffer to park and wake threads. Create starts it at 0.
// The caller keeps the object under the memory label Thread.
#include <semaphore.h>

class PlatformSemaphore
{
public:
    PlatformSemaphore() = default;
    // Releases the semaphore when it was created.
    ~PlatformSemaphore();
    PlatformSemaphore(const PlatformSemaphore&) = delete;
    PlatformSemaphore& operator=(const PlatformSemaphore&) = delete;

    // Creates the semaphore with a count of 0. Creating twice does nothing.
    // Answers false when the system refuses.
    bool Create();
    // Releases the semaphore; Create may be called again afterwards.
    void Destroy();
    // Releases the semaphore and creates a new one with a count of 0,
    // dropping pending signals. Only while no thread waits on it.
    bool Reset();
    bool IsCreated() const { return m_Created; }

    // Adds one to the count, waking one waiter.
    void Signal();
    // Waits without time-out until the count is above 0, then takes one.
    void WaitForSignal();

private:
    sem_t m_Semaphore{};
    bool m_Created = false;
};
