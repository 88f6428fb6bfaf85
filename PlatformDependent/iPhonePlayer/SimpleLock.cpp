#include "PlatformDependent/iPhonePlayer/SimpleLock.h"

SimpleLock::SimpleLock()
{
    m_Semaphore.Create();
}

SimpleLock::~SimpleLock()
{
    m_Semaphore.Destroy();
}

void SimpleLock::Lock()
{
    if (m_Count.fetch_add(1, std::memory_order_acquire) > 0)
        m_Semaphore.WaitForSignal();
}

void SimpleLock::Unlock()
{
    if (m_Count.fetch_sub(1, std::memory_order_release) > 1)
        m_Semaphore.Signal();
}
