#pragma once
// The system heap below the general allocators. Allocators take it as a
// template parameter so tests can put a failing or counting heap underneath.
//
// The heap is mimalloc unless the build picks glibc's (NUVEX_SYSTEM_HEAP=glibc,
// and always under the sanitizers, which must see every heap call). mimalloc
// is loaded privately at the first heap call (its library would otherwise
// replace malloc for the whole process); when it cannot be loaded, glibc's
// heap serves instead. The choice is made once and holds for the process.
#include <atomic>
#include <cstddef>

struct SystemHeapFunctions
{
    void* (*malloc)(size_t);
    void* (*calloc)(size_t, size_t);
    void* (*realloc)(void*, size_t);
    void (*free)(void*);
    size_t (*usableSize)(void*);
    // A block aligned to a power of two above 16.
    void* (*mallocAligned)(size_t, size_t);
    const char* name;
};

extern std::atomic<const SystemHeapFunctions*> g_SystemHeapFunctions;
const SystemHeapFunctions* LoadSystemHeapFunctions();

// The system heap's functions; inline so that the allocators' hot paths reach
// the heap with one indirect call.
inline const SystemHeapFunctions& SystemHeap()
{
    const SystemHeapFunctions* functions = g_SystemHeapFunctions.load(std::memory_order_acquire);
    if (__builtin_expect(functions == nullptr, 0))
        functions = LoadSystemHeapFunctions();
    return *functions;
}

struct LowLevelAllocator
{
    static void* Malloc(size_t size) { return SystemHeap().malloc(size); }
    static void* Realloc(void* ptr, size_t size, size_t) { return SystemHeap().realloc(ptr, size); }
    // The size is ignored by the system heap.
    static void Free(void* ptr, size_t) { SystemHeap().free(ptr); }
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
// Name of the system heap in use ("mimalloc" or "glibc").
const char* SystemHeapName();
