// Temporary stand-in: plain aligned system allocations until the labelled
// memory manager lands. Keeps the same entry points.
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstdlib>
#include <cstring>
#include <new>

void* MallocInternal(size_t size, size_t align, MemLabelId, int, const char*, int)
{
    if (size == 0) size = 1;
    align = ((align - 1) | 15) + 1;
    void* p = nullptr;
    if (posix_memalign(&p, align, size) != 0)
        return nullptr;
    return p;
}
void* CallocInternal(size_t count, size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    void* p = MallocInternal(count * size, align, label, options, file, line);
    if (p) memset(p, 0, count * size);
    return p;
}
void* ReallocInternal(void* ptr, size_t size, size_t, MemLabelId, int, const char*, int)
{
    return realloc(ptr, size);
}
void FreeAllocInternal(void* ptr, MemLabelId) { free(ptr); }
void* LabelledNew(size_t size, MemLabelId label, size_t align, const char* file, int line)
{
    return MallocInternal(size, align, label, 0, file, line);
}
void LabelledDelete(void* ptr, MemLabelId) noexcept { free(ptr); }
