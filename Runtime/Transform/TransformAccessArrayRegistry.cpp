#include "Runtime/Transform/TransformAccessArrayRegistry.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct Entry
{
    TransformAccessArrayStorage* array;
    uint32_t slot;
};
using EntryList = dynamic_array<Entry>;

// Instance ID -> its entries in registration order. A hash map rather than
// an ordered one: arrays of many thousands of transforms register and drop
// their elements in bulk.
struct Registry
{
    core::hash_map<int32_t, EntryList> entries{kMemTransform};
    int32_t changeSystem = -1;
    int32_t destroySystem = -1;

    EntryList* Find(int32_t id)
    {
        auto it = entries.find(id);
        return it != entries.end() ? &it->second : nullptr;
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
        EntryList* list = s_Registry->Find(TransformAt(accesses[i])->GetInstanceID());
        if (list == nullptr)
            continue;
        for (const Entry& e : *list)
        {
            e.array->elements[e.slot] = accesses[i];
            e.array->dirty = true;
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
        EntryList* list = s_Registry->Find(id);
        if (list == nullptr || list->empty())
            continue;
        const Entry& first = list->front();
        const TransformAccess stored = first.array->elements[first.slot];
        if (dispatch != nullptr && stored.hierarchy != nullptr)
        {
            if (s_Registry->changeSystem >= 0)
                dispatch->SetSystemInterested(*stored.hierarchy, stored.index, s_Registry->changeSystem, false);
            if (s_Registry->destroySystem >= 0)
                dispatch->SetSystemInterested(*stored.hierarchy, stored.index, s_Registry->destroySystem, false);
        }
        for (const Entry& e : *list)
        {
            e.array->elements[e.slot] = TransformAccess{};
            e.array->dirty = true;
        }
        s_Registry->entries.erase(id);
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
    s_Registry->entries[transform.GetInstanceID()].push_back(Entry{&array, slot});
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
    // Each element names its transform (destroyed ones are already gone).
    for (uint32_t k = 0; k < array.count; ++k)
    {
        const TransformAccess& access = array.elements[k];
        if (access.hierarchy == nullptr)
            continue;
        const int32_t id = TransformAt(access)->GetInstanceID();
        EntryList* list = s_Registry->Find(id);
        if (list == nullptr)
            continue;
        for (size_t e = list->size(); e-- > 0;)
            if ((*list)[e].array == &array)
                list->erase(list->begin() + e);
        if (list->empty())
            s_Registry->entries.erase(id);
    }
}

size_t GetTransformAccessArrayEntryCount(int32_t instanceID)
{
    if (s_Registry == nullptr)
        return 0;
    EntryList* list = s_Registry->Find(instanceID);
    return list != nullptr ? list->size() : 0;
}

int32_t GetTransformAccessArrayChangeSystem()
{
    return s_Registry != nullptr ? s_Registry->changeSystem : -1;
}

int32_t GetTransformAccessArrayDestroySystem()
{
    return s_Registry != nullptr ? s_Registry->destroySystem : -1;
}
