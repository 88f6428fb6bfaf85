#include "Runtime/Threads/CurrentThread.h"
#include <atomic>
#include <pthread.h>

namespace
{
std::atomic<pthread_t> s_MainThread{pthread_self()};
}

bool CurrentThreadIsMainThread()
{
    return pthread_equal(pthread_self(), s_MainThread.load(std::memory_order_acquire)) != 0;
}

void SetCurrentThreadAsMainThread()
{
    s_MainThread.store(pthread_self(), std::memory_order_release);
}
