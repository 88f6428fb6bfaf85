#pragma once
// A counting semaphore that stays in user space while it has a count to give:
// only a wait that finds no count (and a signal that covers such a waiter)
// goes to the platform semaphore. The count never rises above the maximum,
// so signals given while nobody waits cannot pile up; the job system uses one
// as the wake semaphore of its workers, with the worker count as maximum.
//
// Any thread may wait or signal.
#include "Runtime/Threads/PlatformSemaphore.h"
#include <atomic>
#include <cstdint>

class LightweightSemaphore
{
public:
    // Starts with a count of 0. A maximum below 1 is taken as 1.
    explicit LightweightSemaphore(int32_t maximum);
    LightweightSemaphore(const LightweightSemaphore&) = delete;
    LightweightSemaphore& operator=(const LightweightSemaphore&) = delete;

    // Takes one from the count; when there was none, blocks until a signal
    // covers this waiter.
    void WaitForSignal();
    // Raises the count by `count` (not above the maximum) and wakes as many
    // blocked waiters as the raise covers.
    void Signal(int32_t count = 1);

    // Positive: signals in stock; negative: the number of blocked waiters.
    int32_t GetCount() const { return m_Count.load(std::memory_order_relaxed); }
    int32_t GetMaximum() const { return m_Maximum; }

private:
    std::atomic<int32_t> m_Count{0};
    int32_t m_Maximum;
    PlatformSemaphore m_Semaphore;
};
