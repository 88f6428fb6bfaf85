#include "Runtime/Threads/PlatformSemaphore.h"
#include <cerrno>

PlatformSemaphore::~PlatformSemaphore()
{
    Destroy();
}

bool PlatformSemaphore::Create()
{
    if (!m_Created)
        m_Created = sem_init(&m_Semaphore, 0, 0) == 0;
    return m_Created;
}

void PlatformSemaphore::Destroy()
{
    if (!m_Created)
        return;
    sem_destroy(&m_Semaphore);
    m_Created = false;
}

bool PlatformSemaphore::Reset()
{
    Destroy();
    return Create();
}

void PlatformSemaphore::Signal()
{
    if (m_Created)
        sem_post(&m_Semaphore);
}

void PlatformSemaphore::WaitForSignal()
{
    if (!m_Created)
        return;
    // A signal delivered to this thread interrupts the wait; keep waiting.
    while (sem_wait(&m_Semaphore) != 0 && errno == EINTR)
    {
    }
}
