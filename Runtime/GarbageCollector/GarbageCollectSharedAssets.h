#pragma once
// The collector of unused assets: mark and sweep over native objects. It
// deletes every loaded object that can no longer be reached from the roots:
// scene objects (game objects and transforms made at run time are never
// collected; other run-time components are roots), objects whose hide flags
// hold 32 (don't unload), the managers, loaded asset bundles and what they
// keep, the roots other systems add through the global callback list
// `collectUnloadRoots`, and, when asked, live managed (script) objects. It
// prints how many objects it unloaded and how long each phase took.
//
// Main thread. Nothing persists between runs.
#include <cstddef>
#include <cstdint>
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;
struct NativeTypeRecord;
class NativeTypeAttributeType;

// The attribute of classes whose objects hold no references to other
// objects: a reached object of such a class is kept but never visited. A
// class carries it as {kNoObjectReferencesAttributeKey, nullptr} in its
// registration's attribute list.
inline constexpr uint64_t kNoObjectReferencesAttributeKey = 0x4E6F4F626A526566ull;
const NativeTypeAttributeType& GetNoObjectReferencesAttribute();

// One collection. scanManagedObjects: what live managed objects refer to
// survives (through the script component services' liveness scan);
// nonPersistentObjectsAreRoots: every object not stored in a file is a root.
void CollectAndUnloadUnusedObjects(bool scanManagedObjects, bool nonPersistentObjectsAreRoots);

// The marker of one collection, handed to the `collectUnloadRoots`
// callbacks, which mark the objects they keep alive.
class GenericSlowGarbageCollector : public GenerateIDFunctor
{
public:
    struct Run;
    explicit GenericSlowGarbageCollector(Run& run);
    ~GenericSlowGarbageCollector() override;
    GenericSlowGarbageCollector(const GenericSlowGarbageCollector&) = delete;
    GenericSlowGarbageCollector& operator=(const GenericSlowGarbageCollector&) = delete;

    // Keeps the object of the ID and, once traversed, what it references.
    // 0 and IDs of objects that are not candidates (or already kept) do nothing.
    void MarkInstanceID(int32_t instanceID);
    // The reference callback: marks the ID and answers it unchanged.
    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override;

    // Runs the traversal over the run's roots and this marker's own stack.
    void Traverse();
    int32_t GetVisitedCount() const { return m_VisitedCount; }

private:
    friend void CollectAndUnloadUnusedObjects(bool, bool);
    void Visit(uint32_t index);

    Run& m_Run;
    dynamic_array<uint32_t, alignof(uint32_t)> m_Stack;
    int32_t m_VisitedCount;
    double m_MarkingSeconds;
    void* m_LivenessScan;
};

// The asset bundle module's part: which class is the asset bundle, and the
// instance IDs of the loaded bundles and of every object they keep loaded.
// Without the module (null) there are no bundles.
struct AssetBundleCollectorInterface
{
    bool (*isAssetBundleType)(const NativeTypeRecord* type) = nullptr;
    void (*collectLoadedBundleObjects)(dynamic_array<int32_t, alignof(int32_t)>& outInstanceIDs) = nullptr;
};
void SetAssetBundleCollectorInterface(const AssetBundleCollectorInterface* bundles);
