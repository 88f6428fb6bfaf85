#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace core
{
namespace hash_detail
{
void* AllocateBuckets(size_t bytes, size_t alignment, MemLabelId label)
{
    return MallocInternal(bytes, alignment, label, kAllocateOptionNone, __FILE__, __LINE__);
}

void FreeBuckets(void* buckets, MemLabelId label)
{
    FreeAllocInternal(buckets, label);
}
} // namespace hash_detail
} // namespace core
