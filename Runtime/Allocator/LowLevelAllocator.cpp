#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Threads/Thread.h"
#include <cstdlib>
#include <malloc.h>

void* LowLevelAllocator::Malloc(size_t size)
{
    return malloc(size);
}

void* LowLevelAllocator::Realloc(void* ptr, size_t size, size_t)
{
    return realloc(ptr, size);
}

void LowLevelAllocator::Free(void* ptr, size_t)
{
    free(ptr);
}

void* LowLevelAllocator::Calloc(size_t count, size_t size)
{
    if (size != 0 && count > static_cast<size_t>(-1) / size)
    {
        ReportMemoryMessage(kMemoryErrorLogMode, "Overflow in memory allocator.");
        return nullptr;
    }
    return calloc(count, size);
}

void LowLevelAllocator::WaitBeforeRetry(double seconds)
{
    Thread::Sleep(seconds);
}

size_t SystemHeapBlockSize(const void* ptr)
{
    return malloc_usable_size(const_cast<void*>(ptr));
}

void* SystemHeapAlignedMalloc(size_t size, size_t align)
{
    void* ptr = nullptr;
    if (align < sizeof(void*))
        align = sizeof(void*);
    if (posix_memalign(&ptr, align, size) != 0)
        return nullptr;
    return ptr;
}
