#pragma once
// A queue of objects that get their post-load set-up together once a pass
// (loading, activation) is over. This stand-in keeps the objects in the
// order they were added; the loader's queue sorts them by class.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;
struct NativeTypeRecord;

class AwakeFromLoadQueue
{
public:
    explicit AwakeFromLoadQueue(MemLabelId label);

    void Reserve(size_t count) { m_Items.reserve(count); }
    void Add(Object& object);
    size_t Size() const { return m_Items.size(); }
    // Calls PostLoadSetup(mode) on every queued object that is still alive,
    // in queue order; an object destroyed meanwhile is skipped.
    void PostLoadSetupAll(int32_t mode);

private:
    struct Item
    {
        Object* object;
        int32_t instanceID;
        const NativeTypeRecord* type;
    };
    dynamic_array<Item> m_Items;
};
