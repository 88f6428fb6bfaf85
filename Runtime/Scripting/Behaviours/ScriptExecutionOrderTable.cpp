#include "Runtime/Scripting/Behaviours/ScriptExecutionOrderTable.h"
#include <algorithm>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct ScriptExecutionOrderEntry
{
    int32_t loadQueueIndex;
    int32_t executionOrder;
};

struct ScriptExecutionOrderTable
{
    dynamic_array<ScriptExecutionOrderEntry> entries{kMemBaseObject};
};

ScriptExecutionOrderTable* s_ScriptExecutionOrderTable = nullptr;

void CreateScriptExecutionOrderTable(void*)
{
    if (s_ScriptExecutionOrderTable == nullptr)
        s_ScriptExecutionOrderTable = NUVEX_NEW(ScriptExecutionOrderTable, kMemBaseObject)();
    // The post-load queues ask this table for overrides and orders.
    AwakeFromLoadQueueHooks hooks;
    hooks.getQueueOverride = &GetLoadQueueIndex;
    hooks.getExecutionOrder = &GetExecutionOrder;
    SetAwakeFromLoadQueueHooks(hooks);
}

void DestroyScriptExecutionOrderTable(void*)
{
    SetAwakeFromLoadQueueHooks(AwakeFromLoadQueueHooks());
    NUVEX_DELETE(s_ScriptExecutionOrderTable, kMemBaseObject);
    s_ScriptExecutionOrderTable = nullptr;
}

StaticInitCleanup s_ScriptExecutionOrderTableLifetime(&CreateScriptExecutionOrderTable, &DestroyScriptExecutionOrderTable, 0);

// The entry of a numbered type, the table grown to the type count first
// (types are numbered after the table is made); null otherwise.
ScriptExecutionOrderEntry* ScriptExecutionOrderEntryOf(const NativeTypeRecord* type)
{
    if (s_ScriptExecutionOrderTable == nullptr || type == nullptr || type->runtimeTypeIndex >= kMaxRuntimeTypeCount)
        return nullptr;
    dynamic_array<ScriptExecutionOrderEntry>& entries = s_ScriptExecutionOrderTable->entries;
    const size_t needed = std::max<size_t>(GetRuntimeTypeCount(), type->runtimeTypeIndex + 1);
    if (entries.size() < needed)
        entries.resize_initialized(needed, ScriptExecutionOrderEntry{kDefaultLoadQueueIndex, 0});
    return &entries[type->runtimeTypeIndex];
}
} // namespace

void SetScriptExecutionOrderEntry(const NativeTypeRecord* type, int32_t loadQueueIndex, int32_t executionOrder)
{
    if (ScriptExecutionOrderEntry* entry = ScriptExecutionOrderEntryOf(type))
        *entry = ScriptExecutionOrderEntry{loadQueueIndex, executionOrder};
}

int32_t GetLoadQueueIndex(const NativeTypeRecord* type)
{
    const ScriptExecutionOrderEntry* entry = ScriptExecutionOrderEntryOf(type);
    return entry != nullptr ? entry->loadQueueIndex : kDefaultLoadQueueIndex;
}

int32_t GetExecutionOrder(int32_t instanceID)
{
    Object* object = GetLoadedObjectByInstanceID(instanceID);
    if (object == nullptr)
        return 0;
    if (object->Is<CodeBehaviour>())
    {
        const CodeScriptCache* cache = static_cast<CodeBehaviour*>(object)->GetScriptCache();
        return cache != nullptr ? cache->GetExecutionOrder() : 0;
    }
    const ScriptExecutionOrderEntry* entry = ScriptExecutionOrderEntryOf(object->GetType());
    return entry != nullptr ? entry->executionOrder : 0;
}

bool CompareExecutionOrder(int32_t a, int32_t b)
{
    return GetExecutionOrder(a) < GetExecutionOrder(b);
}

void SortInstanceIDsByExecutionOrder(int32_t* instanceIDs, size_t count)
{
    struct Keyed
    {
        int32_t order;
        int32_t instanceID;
    };
    std::vector<Keyed> keyed(count);
    for (size_t i = 0; i < count; ++i)
        keyed[i] = Keyed{GetExecutionOrder(instanceIDs[i]), instanceIDs[i]};
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.order != b.order ? a.order < b.order : a.instanceID > b.instanceID;
    });
    for (size_t i = 0; i < count; ++i)
        instanceIDs[i] = keyed[i].instanceID;
}
