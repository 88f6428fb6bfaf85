#pragma once
// PlatformSemaphore: a counting semaphore that starts at 0, over a POSIX
// semaphore. Signal raises the count by one and wakes one waiter;
// WaitForSignal blocks until the count is positive and takes one. Both may be
// called from any thread once Create has run.
#include <semaphore.h>

class PlatformSemaphore
{
public:
    PlatformSemaphore() = default;
    ~PlatformSemaphore();
    PlatformSemaphore(const PlatformSemaphore&) = delete;
    PlatformSemaphore& operator=(const PlatformSemaphore&) = delete;

    // Answers false, with an error in the log, when the system refuses.
    bool Create();
    // No thread may be waiting.
    void Destroy();
    void Signal();
    void WaitForSignal();

private:
    sem_t m_Semaphore;
    bool m_Created = false;
};
