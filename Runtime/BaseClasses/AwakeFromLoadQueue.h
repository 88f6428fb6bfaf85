#pragma once
// The objects of one batch (loaded, cloned or instantiated) that get their
// post-load set-up together once the batch is complete. The order matters:
// managers before game objects, game objects before their transforms,
// textures and shaders before materials, physics bodies before colliders,
// scripts last. Objects are sorted into 18 queues by type group when added
// and the queues run in order; each item keeps the object's instance ID, so
// an object destroyed after it was added is skipped.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;
struct NativeTypeRecord;

inline constexpr int32_t kAwakeFromLoadQueueCount = 18;
// The queue of script components.
inline constexpr int32_t kAwakeFromLoadScriptQueue = 17;
// The post-load mode of objects integrated by the persistent manager.
inline constexpr int32_t kAwakeFromLoadPersistentMode = 3;

// What the scripting bridge tells the queue: a type's queue override
// (kAwakeFromLoadQueueCount = none) and the execution order of a loaded
// object, by instance ID. Until the bridge installs its answers there is no
// override and every order is 0.
struct AwakeFromLoadQueueHooks
{
    int32_t (*getQueueOverride)(const NativeTypeRecord* type) = nullptr;
    int32_t (*getExecutionOrder)(int32_t instanceID) = nullptr;
};
void SetAwakeFromLoadQueueHooks(const AwakeFromLoadQueueHooks& hooks);

// The object whose script object is being constructed on this thread (null
// when none). Post-load steps run with it cleared: a set-up step is never
// mistaken for the constructor of the object being built.
void SetConstructingScriptObject(Object* object);
Object* GetConstructingScriptObject();

class AwakeFromLoadQueue
{
public:
    explicit AwakeFromLoadQueue(MemLabelId label);
    AwakeFromLoadQueue(const AwakeFromLoadQueue&) = delete;
    AwakeFromLoadQueue& operator=(const AwakeFromLoadQueue&) = delete;

    // Room for `count` items in queues 1 to 17.
    void Reserve(size_t count);
    void Add(Object& object);
    // The queue an object of `type` goes to.
    int32_t GetQueueIndex(const NativeTypeRecord* type) const;
    size_t Size() const;
    bool IsEmpty() const { return Size() == 0; }

    // Registers every queued object in the instance-ID map (under the
    // object lock), queue by queue: loaded objects become findable by ID.
    void RegisterObjectInstanceIDs();
    // One queue, sorted by instance ID: the game-object queue runs with
    // messages forbidden; mode 3 first resets the cached active state of
    // the queue's game objects.
    void PersistentManagerAwakeFromLoad(int32_t queueIndex, int32_t mode);
    // Queues 0 to 17 in order, mode 3.
    void PersistentManagerAwakeFromLoad();
    // Queues 0 to 17 in queue order; the script queue alone is sorted by
    // execution order first (equal orders: the larger instance ID first).
    void AwakeFromLoad(int32_t mode);
    // The instance IDs of all items, queue by queue.
    void CollectInstanceIDs(dynamic_array<int32_t>& out) const;
    // The objects of one queue in queued order (nothing for an index outside
    // 0 to 17).
    void CollectQueueObjects(int32_t queueIndex, dynamic_array<Object*>& out) const;
    void Clear();

private:
    struct Item
    {
        Object* object;
        int32_t instanceID;
        uint32_t flags;
        const NativeTypeRecord* type;
    };
    enum GroupType
    {
        kGroupTransform,
        kGroupCodeBehaviour,
        kGroupGameObject,
        kGroupTerrainData,
        kGroupAnimator,
        kGroupRigidbody,
        kGroupRigidbody2D,
        kGroupCompositeCollider2D,
        kGroupCollider2D,
        kGroupCanvas,
        kGroupSortingGroup,
        kGroupGrid,
        kGroupTilemap,
        kGroupComponent,
        kGroupGameManager,
        kGroupMaterial,
        kGroupShader,
        kGroupTexture,
        kGroupTypeCount
    };

    void RunPostLoadSetup(dynamic_array<Item>& queue, int32_t mode);

    dynamic_array<Item> m_Queues[kAwakeFromLoadQueueCount];
    const NativeTypeRecord* m_GroupTypes[kGroupTypeCount];
};
