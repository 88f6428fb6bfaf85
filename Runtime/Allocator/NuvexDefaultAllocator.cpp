#include "Runtime/Allocator/NuvexDefaultAllocatorImpl.h"
#include "Runtime/Allocator/LowLevelAllocator.h"

template class NuvexDefaultAllocator<LowLevelAllocator>;
