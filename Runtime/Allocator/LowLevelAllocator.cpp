#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Threads/Thread.h"
#include <dlfcn.h>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>

std::atomic<const SystemHeapFunctions*> g_SystemHeapFunctions{nullptr};

namespace
{
size_t GlibcUsableSize(void* ptr) { return malloc_usable_size(ptr); }

void* GlibcMallocAligned(size_t size, size_t align)
{
    void* ptr = nullptr;
    if (align < sizeof(void*))
        align = sizeof(void*);
    return posix_memalign(&ptr, align, size) == 0 ? ptr : nullptr;
}

const SystemHeapFunctions s_GlibcHeap = {&malloc, &calloc, &realloc, &free, &GlibcUsableSize, &GlibcMallocAligned, "glibc"};
SystemHeapFunctions s_MimallocHeap = {};

#if defined(NUVEX_SYSTEM_HEAP_MIMALLOC_LIBRARY)
void* (*s_MimallocAlignedAt)(size_t, size_t, size_t) = nullptr;

// mimalloc's plain aligned call answers some sizes that are multiples of
// the alignment (256 bytes at 256, say) from a block that is not aligned;
// the call with an explicit offset of 0 takes another path. Its answer is
// still checked: a misaligned block is given back and the request retried
// one byte larger, which no longer is such a multiple.
void* MimallocAligned(size_t size, size_t align)
{
    void* ptr = s_MimallocAlignedAt(size, align, 0);
    if (ptr == nullptr || (reinterpret_cast<uintptr_t>(ptr) & (align - 1)) == 0)
        return ptr;
    s_MimallocHeap.free(ptr);
    ptr = s_MimallocAlignedAt(size + 1, align, 0);
    if (ptr != nullptr && (reinterpret_cast<uintptr_t>(ptr) & (align - 1)) != 0)
    {
        s_MimallocHeap.free(ptr);
        return nullptr;
    }
    return ptr;
}
#endif

// mimalloc's shared library, opened with local symbols so that it serves
// only this heap; false when it is not there.
bool LoadMimallocHeap()
{
#if defined(NUVEX_SYSTEM_HEAP_MIMALLOC_LIBRARY)
    void* library = dlopen(NUVEX_SYSTEM_HEAP_MIMALLOC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    SystemHeapFunctions& heap = s_MimallocHeap;
    heap.malloc = reinterpret_cast<void* (*)(size_t)>(dlsym(library, "mi_malloc"));
    heap.calloc = reinterpret_cast<void* (*)(size_t, size_t)>(dlsym(library, "mi_calloc"));
    heap.realloc = reinterpret_cast<void* (*)(void*, size_t)>(dlsym(library, "mi_realloc"));
    heap.free = reinterpret_cast<void (*)(void*)>(dlsym(library, "mi_free"));
    heap.usableSize = reinterpret_cast<size_t (*)(void*)>(dlsym(library, "mi_usable_size"));
    s_MimallocAlignedAt = reinterpret_cast<void* (*)(size_t, size_t, size_t)>(dlsym(library, "mi_malloc_aligned_at"));
    heap.mallocAligned = &MimallocAligned;
    heap.name = "mimalloc";
    return heap.malloc && heap.calloc && heap.realloc && heap.free && heap.usableSize && s_MimallocAlignedAt;
#else
    return false;
#endif
}
}

const SystemHeapFunctions* LoadSystemHeapFunctions()
{
    static std::mutex s_Lock;
    std::lock_guard<std::mutex> lock(s_Lock);
    const SystemHeapFunctions* functions = g_SystemHeapFunctions.load(std::memory_order_acquire);
    if (functions == nullptr)
    {
        functions = LoadMimallocHeap() ? &s_MimallocHeap : &s_GlibcHeap;
        g_SystemHeapFunctions.store(functions, std::memory_order_release);
    }
    return functions;
}

void* LowLevelAllocator::Calloc(size_t count, size_t size)
{
    if (size != 0 && count > static_cast<size_t>(-1) / size)
    {
        ReportMemoryMessage(kMemoryErrorLogMode, "Overflow in memory allocator.");
        return nullptr;
    }
    return SystemHeap().calloc(count, size);
}

void LowLevelAllocator::WaitBeforeRetry(double seconds)
{
    Thread::Sleep(seconds);
}

size_t SystemHeapBlockSize(const void* ptr)
{
    return SystemHeap().usableSize(const_cast<void*>(ptr));
}

void* SystemHeapAlignedMalloc(size_t size, size_t align)
{
    const SystemHeapFunctions& heap = SystemHeap();
    // mimalloc's blocks of 16 bytes and more are 16-byte aligned already, and
    // its aligned call is slower; glibc's are always 16-byte aligned.
    if (align <= 16)
        return heap.malloc(size < 16 ? 16 : size);
    return heap.mallocAligned(size, align);
}

const char* SystemHeapName()
{
    return SystemHeap().name;
}
