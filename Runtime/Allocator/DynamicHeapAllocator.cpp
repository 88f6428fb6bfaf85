#include "Runtime/Allocator/DynamicHeapAllocatorImpl.h"
#include "Runtime/Allocator/LowLevelAllocator.h"

template class DynamicHeapAllocator<LowLevelAllocator>;
