#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include <algorithm>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"

namespace
{
AwakeFromLoadQueueHooks s_AwakeFromLoadQueueHooks;
thread_local Object* s_ConstructingScriptObject = nullptr;

const char* const kAwakeFromLoadGroupTypeNames[] = {
    "Transform", "CodeBehaviour", "GameObject", "TerrainData", "Animator", "Rigidbody",
    "Rigidbody2D", "CompositeCollider2D", "Collider2D", "Canvas", "SortingGroup", "Grid",
    "Tilemap", "Component", "GameManager", "Material", "Shader", "Texture",
};

bool AwakeFromLoadIsDerived(const NativeTypeRecord* type, const NativeTypeRecord* base)
{
    return base != nullptr && type->IsDerivedFrom(base);
}

// Clears the per-thread constructing object for a scope.
class AwakeFromLoadConstructingScope
{
public:
    AwakeFromLoadConstructingScope() : m_Saved(GetConstructingScriptObject()) { SetConstructingScriptObject(nullptr); }
    ~AwakeFromLoadConstructingScope() { SetConstructingScriptObject(m_Saved); }
    AwakeFromLoadConstructingScope(const AwakeFromLoadConstructingScope&) = delete;
    AwakeFromLoadConstructingScope& operator=(const AwakeFromLoadConstructingScope&) = delete;

private:
    Object* m_Saved;
};
} // namespace

void SetAwakeFromLoadQueueHooks(const AwakeFromLoadQueueHooks& hooks)
{
    s_AwakeFromLoadQueueHooks = hooks;
}

void SetConstructingScriptObject(Object* object)
{
    s_ConstructingScriptObject = object;
}

Object* GetConstructingScriptObject()
{
    return s_ConstructingScriptObject;
}

AwakeFromLoadQueue::AwakeFromLoadQueue(MemLabelId label)
{
    static_assert(sizeof(kAwakeFromLoadGroupTypeNames) / sizeof(kAwakeFromLoadGroupTypeNames[0]) == kGroupTypeCount);
    for (dynamic_array<Item>& queue : m_Queues)
    {
        dynamic_array<Item> labelled(label);
        queue.swap(labelled);
    }
    // Looked up once per batch, so that adding an item costs no lookup.
    for (int32_t i = 0; i < kGroupTypeCount; ++i)
        m_GroupTypes[i] = IsNativeTypeRegistryCreated() ? FindTypeByName(kAwakeFromLoadGroupTypeNames[i]) : nullptr;
}

void AwakeFromLoadQueue::Reserve(size_t count)
{
    for (int32_t i = 1; i < kAwakeFromLoadQueueCount; ++i)
        m_Queues[i].reserve(count);
}

int32_t AwakeFromLoadQueue::GetQueueIndex(const NativeTypeRecord* type) const
{
    if (s_AwakeFromLoadQueueHooks.getQueueOverride != nullptr)
    {
        const int32_t overridden = s_AwakeFromLoadQueueHooks.getQueueOverride(type);
        if (overridden >= 0 && overridden < kAwakeFromLoadQueueCount)
            return overridden;
    }
    if (type == nullptr)
        return 7;
    const NativeTypeRecord* const* g = m_GroupTypes;
    if (AwakeFromLoadIsDerived(type, g[kGroupTransform]))
        return 2;
    if (type == g[kGroupCodeBehaviour] && type != nullptr)
        return kAwakeFromLoadScriptQueue;
    if (type == g[kGroupGameObject])
        return 1;
    if (type == g[kGroupTerrainData])
        return 6;
    if (type == g[kGroupAnimator])
        return 15;
    if (type == g[kGroupRigidbody] || type == g[kGroupRigidbody2D])
        return 11;
    if (type == g[kGroupCompositeCollider2D])
        return 12;
    if (AwakeFromLoadIsDerived(type, g[kGroupCollider2D]))
        return 13;
    if (type == g[kGroupCanvas])
        return 8;
    if (type == g[kGroupSortingGroup])
        return 16;
    if (type == g[kGroupGrid])
        return 9;
    if (type == g[kGroupTilemap])
        return 10;
    if (AwakeFromLoadIsDerived(type, g[kGroupComponent]))
        return 14;
    if (AwakeFromLoadIsDerived(type, g[kGroupGameManager]))
        return 0;
    if (type == g[kGroupMaterial])
        return 5;
    if (type == g[kGroupShader])
        return 4;
    if (AwakeFromLoadIsDerived(type, g[kGroupTexture]))
        return 3;
    return 7;
}

void AwakeFromLoadQueue::Add(Object& object)
{
    const NativeTypeRecord* type = object.GetType();
    m_Queues[GetQueueIndex(type)].push_back(Item{&object, object.GetInstanceID(), object.GetFlagsWord(), type});
}

size_t AwakeFromLoadQueue::Size() const
{
    size_t n = 0;
    for (const dynamic_array<Item>& queue : m_Queues)
        n += queue.size();
    return n;
}

void AwakeFromLoadQueue::RegisterObjectInstanceIDs()
{
    ObjectLockScope lock;
    for (dynamic_array<Item>& queue : m_Queues)
        for (const Item& item : queue)
            Object::RegisterLoadedObject(item.object);
}

void AwakeFromLoadQueue::RunPostLoadSetup(dynamic_array<Item>& queue, int32_t mode)
{
    // Index loop: a set-up step may add to other batches, never to this one,
    // but the storage is read afresh each time all the same.
    for (size_t i = 0; i < queue.size(); ++i)
    {
        const Item item = queue[i];
        Object* object = ResolvePPtr(&item.instanceID);
        if (object != nullptr && object == item.object)
            object->PostLoadSetup(mode);
    }
}

void AwakeFromLoadQueue::PersistentManagerAwakeFromLoad(int32_t queueIndex, int32_t mode)
{
    if (queueIndex < 0 || queueIndex >= kAwakeFromLoadQueueCount)
        return;
    dynamic_array<Item>& queue = m_Queues[queueIndex];
    std::sort(queue.begin(), queue.end(), [](const Item& a, const Item& b) { return a.instanceID < b.instanceID; });
    const bool gameObjects = queueIndex == 1;
    const uint32_t previousRestrictions = gameObjects ? SetExecutionRestrictions(kForbidSendMessage) : 0;
    {
        AwakeFromLoadConstructingScope constructing;
        if (mode == kAwakeFromLoadPersistentMode)
        {
            const NativeTypeRecord* gameObjectType = m_GroupTypes[kGroupGameObject];
            for (const Item& item : queue)
            {
                Object* object = ResolvePPtr(&item.instanceID);
                if (object != nullptr && gameObjectType != nullptr && object->IsDerivedFrom(gameObjectType))
                    static_cast<GameObject*>(object)->ResetActiveInHierarchyCache();
            }
        }
        RunPostLoadSetup(queue, mode);
    }
    if (gameObjects)
        SetExecutionRestrictions(previousRestrictions);
}

void AwakeFromLoadQueue::PersistentManagerAwakeFromLoad()
{
    for (int32_t i = 0; i < kAwakeFromLoadQueueCount; ++i)
        PersistentManagerAwakeFromLoad(i, kAwakeFromLoadPersistentMode);
}

void AwakeFromLoadQueue::AwakeFromLoad(int32_t mode)
{
    for (int32_t i = 0; i < kAwakeFromLoadQueueCount; ++i)
    {
        dynamic_array<Item>& queue = m_Queues[i];
        if (i == kAwakeFromLoadScriptQueue && queue.size() > 1)
        {
            struct OrderedItem
            {
                int32_t order;
                Item item;
            };
            dynamic_array<OrderedItem> ordered(kMemTempAlloc);
            ordered.reserve(queue.size());
            for (const Item& item : queue)
            {
                const int32_t order = s_AwakeFromLoadQueueHooks.getExecutionOrder != nullptr
                                          ? s_AwakeFromLoadQueueHooks.getExecutionOrder(item.instanceID)
                                          : 0;
                ordered.push_back(OrderedItem{order, item});
            }
            std::stable_sort(ordered.begin(), ordered.end(), [](const OrderedItem& a, const OrderedItem& b) {
                if (a.order != b.order)
                    return a.order < b.order;
                return a.item.instanceID > b.item.instanceID;
            });
            for (size_t k = 0; k < ordered.size(); ++k)
                queue[k] = ordered[k].item;
        }
        AwakeFromLoadConstructingScope constructing;
        RunPostLoadSetup(queue, mode);
    }
}

void AwakeFromLoadQueue::CollectInstanceIDs(dynamic_array<int32_t>& out) const
{
    for (const dynamic_array<Item>& queue : m_Queues)
        for (const Item& item : queue)
            out.push_back(item.instanceID);
}

void AwakeFromLoadQueue::CollectQueueObjects(int32_t queueIndex, dynamic_array<Object*>& out) const
{
    if (queueIndex < 0 || queueIndex >= kAwakeFromLoadQueueCount)
        return;
    for (const Item& item : m_Queues[queueIndex])
        out.push_back(item.object);
}

void AwakeFromLoadQueue::Clear()
{
    for (dynamic_array<Item>& queue : m_Queues)
    {
        queue.clear_dealloc();
    }
}
