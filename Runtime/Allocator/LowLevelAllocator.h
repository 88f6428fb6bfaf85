#pragma once
// The system heap below the general allocators. Allocators take it as a
// template parameter so tests can put a failing or counting heap underneath.
#include <cstddef>

struct LowLevelAllocator
{
    static void* Malloc(size_t size);
    static void* Realloc(void* ptr, size_t size, size_t oldSize);
    // The size is ignored by the system heap.
    static void Free(void* ptr, size_t size);
    // Zero-filled count x size bytes; an overflowing product is reported
    // ("Overflow in memory allocator.") and answers null.
    static void* Calloc(size_t count, size_t size);
    // How long to give the system before asking again for memory it refused.
    static void WaitBeforeRetry(double seconds);
};

// Block size the system heap actually holds for a block it handed out.
size_t SystemHeapBlockSize(const void* ptr);
// System heap block aligned to `align` (a power of two); null on failure.
void* SystemHeapAlignedMalloc(size_t size, size_t align);
