#pragma once
// Tells the processor that the calling thread is in a busy-wait: a sibling
// hardware thread may run and the core saves power, while the thread keeps
// its time slice. One call lasts a few to a hundred cycles.

inline void SpinWaitPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield" ::: "memory");
#endif
}
