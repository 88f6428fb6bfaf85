#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace dynamic_array_detail
{
void* Allocate(size_t bytes, size_t align, MemLabelId label)
{
    return MallocInternal(bytes, align, label, kAllocateOptionNone, __FILE__, __LINE__);
}

void* Reallocate(void* data, size_t bytes, size_t align, MemLabelId label)
{
    if (data == nullptr)
        return Allocate(bytes, align, label);
    return ReallocInternal(data, bytes, align, label, kAllocateOptionNone, __FILE__, __LINE__);
}

void Free(void* data, MemLabelId label)
{
    FreeAllocInternal(data, label);
}

size_t GrownCapacity(size_t capacity, size_t required)
{
    size_t grown = capacity == 0 ? 1 : capacity * 2;
    return grown >= required ? grown : required;
}
} // namespace dynamic_array_detail
