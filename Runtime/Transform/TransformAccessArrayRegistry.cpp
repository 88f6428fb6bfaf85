#include "Runtime/Transform/TransformAccessArrayRegistry.h"
#include <algorithm>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct Entry
{
    int32_t instanceID;
    TransformAccessArrayStorage* array;
    uint32_t slot;
};

// An ordered multimap: entries sorted by instance ID, equal IDs in
// registration order.
struct Registry
{
    dynamic_array<Entry> entries{kMemTransform};
    int32_t changeSystem = -1;
    int32_t destroySystem = -1;

    Entry* LowerBound(int32_t id)
    {
        return std::lower_bound(entries.begin(), entries.end(), id,
                                [](const Entry& e, int32_t key) { return e.instanceID < key; });
    }
    Entry* UpperBound(int32_t id)
    {
        return std::upper_bound(entries.begin(), entries.end(), id,
                                [](int32_t key, const Entry& e) { return key < e.instanceID; });
    }
};

Registry* s_Registry = nullptr;

Transform* TransformAt(const TransformAccess& access)
{
    return access.hierarchy->transforms[access.index];
}

void OnStorageChanged(const TransformAccess* accesses, uint32_t count)
{
    if (s_Registry == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t id = TransformAt(accesses[i])->GetInstanceID();
        for (Entry* e = s_Registry->LowerBound(id); e != s_Registry->UpperBound(id); ++e)
        {
            e->array->elements[e->slot] = accesses[i];
            e->array->dirty = true;
        }
    }
}

void OnDestroyed(const TransformAccess* accesses, uint32_t count)
{
    if (s_Registry == nullptr)
        return;
    TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch();
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t id = TransformAt(accesses[i])->GetInstanceID();
        Entry* first = s_Registry->LowerBound(id);
        Entry* last = s_Registry->UpperBound(id);
        if (first == last)
            continue;
        const TransformAccess stored = first->array->elements[first->slot];
        if (dispatch != nullptr && stored.hierarchy != nullptr)
        {
            if (s_Registry->changeSystem >= 0)
                dispatch->SetSystemInterested(*stored.hierarchy, stored.index, s_Registry->changeSystem, false);
            if (s_Registry->destroySystem >= 0)
                dispatch->SetSystemInterested(*stored.hierarchy, stored.index, s_Registry->destroySystem, false);
        }
        for (Entry* e = first; e != last; ++e)
        {
            e->array->elements[e->slot] = TransformAccess{};
            e->array->dirty = true;
        }
        s_Registry->entries.erase(first, last);
    }
}

void CreateRegistry(void*)
{
    s_Registry = NUVEX_NEW(Registry, kMemTransform)();
    if (TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch())
    {
        s_Registry->changeSystem =
            dispatch->RegisterSystem("kTransformAccessArrayChangeHandle", kHierarchyEventStorageChanged, &OnStorageChanged);
        s_Registry->destroySystem =
            dispatch->RegisterSystem("kTransformAccessArrayDestroyHandle", kHierarchyEventDestroyed, &OnDestroyed);
    }
}

void DestroyRegistry(void*)
{
    if (s_Registry == nullptr)
        return;
    if (TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch())
    {
        dispatch->UnregisterSystem(s_Registry->changeSystem);
        dispatch->UnregisterSystem(s_Registry->destroySystem);
    }
    NUVEX_DELETE(s_Registry, kMemTransform);
    s_Registry = nullptr;
}

// After the dispatchers (order -2) and before the classes' start-up.
StaticInitCleanup s_RegistryStartup(&CreateRegistry, &DestroyRegistry, -1);
} // namespace

void RegisterTransformAccessArrayElement(TransformAccessArrayStorage& array, uint32_t slot, Transform& transform)
{
    const TransformAccess access = transform.GetTransformAccess();
    array.elements[slot] = access;
    array.dirty = true;
    if (s_Registry == nullptr)
        return;
    const int32_t id = transform.GetInstanceID();
    Entry* at = s_Registry->UpperBound(id);
    s_Registry->entries.insert(at, Entry{id, &array, slot});
    TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch();
    if (dispatch != nullptr && access.hierarchy != nullptr)
    {
        if (s_Registry->changeSystem >= 0)
            dispatch->SetSystemInterested(*access.hierarchy, access.index, s_Registry->changeSystem, true);
        if (s_Registry->destroySystem >= 0)
            dispatch->SetSystemInterested(*access.hierarchy, access.index, s_Registry->destroySystem, true);
    }
}

void UnregisterTransformAccessArray(const TransformAccessArrayStorage& array)
{
    if (s_Registry == nullptr)
        return;
    dynamic_array<Entry>& entries = s_Registry->entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.array == &array; }),
                  entries.end());
}

size_t GetTransformAccessArrayEntryCount(int32_t instanceID)
{
    if (s_Registry == nullptr)
        return 0;
    return static_cast<size_t>(s_Registry->UpperBound(instanceID) - s_Registry->LowerBound(instanceID));
}

int32_t GetTransformAccessArrayChangeSystem()
{
    return s_Registry != nullptr ? s_Registry->changeSystem : -1;
}

int32_t GetTransformAccessArrayDestroySystem()
{
    return s_Registry != nullptr ? s_Registry->destroySystem : -1;
}
