#include "Runtime/Utilities/WeakPtrSharedData.h"
#include "Runtime/Allocator/MemoryMacros.h"

WeakPtrSharedData::~WeakPtrSharedData() = default;

void WeakPtrSharedData::DeleteThis()
{
    MemLabelId label = GetMemoryLabel();
    // The block starts at the most derived object, which need not be here.
    void* block = dynamic_cast<void*>(this);
    this->~WeakPtrSharedData();
    LabelledDelete(block, label);
}
