#pragma once
// Destroying objects: the one checked entry through which engine code and
// scripts destroy a component, a game object with its whole hierarchy, or
// any other object at once; the unchecked tear-down of a hierarchy; and the
// deletion batches that delete many objects under one acquisition of the
// object lock. Refusals are logged as errors (log mode 1) and leave the
// object and its hierarchy untouched. Main thread only.
#include <cstddef>
#include <cstdint>

class Object;
class GameObject;

// Destroys the object now, or logs why not. `skipRemovalCheck` skips the
// dependency check for components (engine code removing components it owns);
// a transform is never destroyed on its own. Null does nothing.
void DestroyObjectHighLevelChecked(Object* object, bool skipRemovalCheck);
// False, after logging "Destroying object \"%s\" is not allowed at this
// time.", when the object carries hide flag 64; true otherwise (also null).
bool CheckDestroyAllowedFromScript(Object* object);
// Deactivates, marks, detaches and deletes the game object and its subtree
// (children before parents, components before their game object) in
// deletion batches.
void DestroyGameObjectHierarchy(GameObject& gameObject);

// Called for every game object the hierarchy tear-down marks, before its
// components are told; installed by the game object's owner (null: none).
using GameObjectDestroyHook = void (*)(GameObject& gameObject);
void SetGameObjectDestroyHook(GameObjectDestroyHook hook);

// A fixed-capacity array of objects to delete together. Its memory is
// short-lived (the thread's temporary allocator).
struct DeletionBatch
{
    Object** objects = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
};
inline constexpr uint32_t kMaxDeletionBatchSize = 256;

// Room for min(requested, 256) objects; count 0.
void BeginDeletionBatch(DeletionBatch& batch, uint32_t requested);
// Deletes every non-null object of the batch under the object lock
// (unregister, destruct, free) and returns the memory. While the
// "BatchDeleteObjects" thread runs (BatchDeleteObjects.h), only the
// unregistering happens here and the thread destructs and frees.
void FlushDeletionBatch(DeletionBatch& batch);
// Deletes the loaded objects of the IDs, up to 256 per batch; missing IDs
// are skipped.
void DeleteObjectsByInstanceID(const int32_t* instanceIDs, size_t count);

// Told the size of every batch as it is flushed (tests watch the batching).
using DeletionBatchObserver = void (*)(uint32_t objectCount);
void SetDeletionBatchObserver(DeletionBatchObserver observer);

namespace Scripting
{
// DestroyImmediate: refuses objects scripts may not destroy, and assets
// (persistent objects) unless `allowDestroyingAssets` is set; then
// DestroyObjectHighLevelChecked (object, false).
void DestroyObjectFromScriptingImmediate(Object* object, bool allowDestroyingAssets);
// Destroy with a delay (seconds): with a delay of 0 or less the behaviour, or
// every behaviour of the game object and of its direct children, is disabled
// at once; the destruction itself runs later through the delayed call
// manager. Outside play mode only logs.
void DestroyObjectFromScripting(int32_t instanceID, float delay);
} // namespace Scripting
