#include "Runtime/Threads/LightweightSemaphore.h"

LightweightSemaphore::LightweightSemaphore(int32_t maximum)
    : m_Maximum(maximum < 1 ? 1 : maximum)
{
    m_Semaphore.Create();
}

void LightweightSemaphore::WaitForSignal()
{
    if (m_Count.fetch_sub(1, std::memory_order_acq_rel) > 0)
        return;
    m_Semaphore.WaitForSignal();
}

void LightweightSemaphore::Signal(int32_t count)
{
    if (count <= 0)
        return;
    int32_t old = m_Count.load(std::memory_order_relaxed);
    int32_t raised;
    do
    {
        if (old >= m_Maximum)
            return;
        raised = old + count < m_Maximum ? old + count : m_Maximum;
    } while (!m_Count.compare_exchange_weak(old, raised, std::memory_order_acq_rel, std::memory_order_relaxed));

    // A negative count is the number of blocked waiters; wake those the raise
    // covers.
    int32_t waiters = old < 0 ? -old : 0;
    int32_t wake = raised - old < waiters ? raised - old : waiters;
    for (int32_t i = 0; i < wake; ++i)
        m_Semaphore.Signal();
}
