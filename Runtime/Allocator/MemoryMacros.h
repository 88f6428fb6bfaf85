#pragma once
// The labelled allocation functions every engine module uses. All of them go
// through the process-wide memory manager; none of them throws. A failed
// allocation returns null (after the out-of-memory report unless the caller
// passed kAllocateOptionReturnNullIfOutOfMemory).
#include <cstddef>
#include "Runtime/Allocator/MemoryLabels.h"

enum AllocateOptions : int
{
    kAllocateOptionNone = 0,
    kAllocateOptionReturnNullIfOutOfMemory = 1
};

inline constexpr size_t kDefaultMemoryAlignment = 16;

void* MallocInternal(size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
void* CallocInternal(size_t count, size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
void* ReallocInternal(void* ptr, size_t size, size_t align, MemLabelId label, int options, const char* file, int line);
void FreeAllocInternal(void* ptr, MemLabelId label);
void* LabelledNew(size_t size, MemLabelId label, size_t align, const char* file, int line);
void LabelledDelete(void* ptr, MemLabelId label) noexcept;

#define NUVEX_MALLOC(label, size) MallocInternal(size, kDefaultMemoryAlignment, label, kAllocateOptionNone, "", __LINE__)
#define NUVEX_MALLOC_ALIGNED(label, size, align) MallocInternal(size, align, label, kAllocateOptionNone, "", __LINE__)
#define NUVEX_MALLOC_NULL(label, size) MallocInternal(size, kDefaultMemoryAlignment, label, kAllocateOptionReturnNullIfOutOfMemory, "", __LINE__)
#define NUVEX_REALLOC(label, ptr, size) ReallocInternal(ptr, size, kDefaultMemoryAlignment, label, kAllocateOptionNone, "", __LINE__)
#define NUVEX_FREE(label, ptr) FreeAllocInternal(ptr, label)

// Placement construction under a label; NUVEX_DELETE destroys and frees under
// the same label.
#define NUVEX_NEW(type, label) new (LabelledNew(sizeof(type), label, alignof(type) < 16 ? 16 : alignof(type), "", __LINE__)) type
template<typename T>
inline void NuvexDelete(T* ptr, MemLabelId label)
{
    if (ptr == nullptr)
        return;
    ptr->~T();
    LabelledDelete(ptr, label);
}
#define NUVEX_DELETE(ptr, label) NuvexDelete(ptr, label)
