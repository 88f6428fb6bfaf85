#include "Runtime/Threads/Semaphore.h"
#include "Runtime/Logging/LogAssert.h"
#include <cerrno>

PlatformSemaphore::~PlatformSemaphore()
{
    Destroy();
}

bool PlatformSemaphore::Create()
{
    if (m_Created)
        return true;
    if (sem_init(&m_Semaphore, 0, 0) != 0)
    {
        ErrorString("PlatformSemaphore: the system could not create a semaphore");
        return false;
    }
    m_Created = true;
    return true;
}

void PlatformSemaphore::Destroy()
{
    if (!m_Created)
        return;
    sem_destroy(&m_Semaphore);
    m_Created = false;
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
    // A signal handler interrupting the wait is not a signal of ours.
    while (sem_wait(&m_Semaphore) != 0 && errno == EINTR)
    {
    }
}
