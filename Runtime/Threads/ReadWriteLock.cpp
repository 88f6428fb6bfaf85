#include "Runtime/Threads/ReadWriteLock.h"

ReadWriteLock::ReadWriteLock()
{
    m_ReadSemaphore.Create();
    m_WriteSemaphore.Create();
}

void ReadWriteLock::ReadUnlock()
{
    // Acquire as well as release: the last reader out wakes the writer, and
    // through that wake-up must pass on what every earlier reader did, whose
    // releases it acquires here.
    const uint64_t old = m_State.fetch_sub(uint64_t(1) << kReaderShift, std::memory_order_acq_rel);
    if (Readers(old) == 1 && Writers(old) > 0)
        m_WriteSemaphore.Signal();
}

void ReadWriteLock::WriteLock()
{
    const uint64_t old = m_State.fetch_add(uint64_t(1) << kWriterShift, std::memory_order_acquire);
    if (Readers(old) > 0 || Writers(old) > 0)
        m_WriteSemaphore.WaitForSignal();
}

void ReadWriteLock::WriteUnlock()
{
    uint64_t old = m_State.load(std::memory_order_relaxed);
    uint64_t next;
    uint64_t waitingReaders;
    do
    {
        next = old - (uint64_t(1) << kWriterShift);
        waitingReaders = WaitingReaders(old);
        if (waitingReaders > 0)
        {
            // The waiting readers become the holders in the same step, so a
            // writer arriving now finds them counted and waits for them.
            next &= ~(kFieldMask << kWaitingReaderShift);
            next += waitingReaders << kReaderShift;
        }
    } while (!m_State.compare_exchange_weak(old, next, std::memory_order_release, std::memory_order_relaxed));

    if (waitingReaders > 0)
    {
        for (uint64_t i = 0; i < waitingReaders; ++i)
            m_ReadSemaphore.Signal();
    }
    else if (Writers(old) > 1)
    {
        m_WriteSemaphore.Signal();
    }
}
