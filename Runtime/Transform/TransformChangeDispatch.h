#pragma once
// Telling engine systems which transforms moved. A system registers for
// change kinds and marks the transforms it cares about as interesting; the
// transform setters set a change bit for every interested system on the
// transforms they touch (TransformHierarchy.h) and queue their block here;
// each system collects and clears its bits when it chooses, usually once a
// frame. Collection runs as jobs over the queued blocks (TransformJobs.h).
//
// Up to 64 systems, identified by their registration index (a handle; -1 =
// none). Operations that take a handle ignore one that is not registered
// (and report it), so a failed registration can never touch another
// system's bits.
//
// Main thread only, apart from the batch callbacks of CollectChanges, which
// run on job threads.
#include <cstddef>
#include <cstdint>
#include "Runtime/Transform/TransformAccess.h"

struct NativeTypeRecord;
struct TransformHierarchy;
template<typename T, size_t Align>
class dynamic_array;

// Change kinds; bit i of a registration's kind mask.
enum TransformChangeKind : uint32_t
{
    kTransformChangeTranslation = 0,  // the world position may have changed
    kTransformChangeRotation = 1,
    kTransformChangeScale = 2,
    kTransformChangeRendererRefresh = 3, // marked by hand by the renderer bookkeeping
    kTransformChangeParent = 4,
    kTransformChangeSiblingOrder = 5,
    kTransformChangeAnimated = 6,     // written by the animation system
    kTransformChangeLocal = 7,        // the written transform itself, not its subtree
    kTransformChangeUnused = 8,
    kTransformChangeKindCount = 9
};

inline constexpr uint32_t KindBit(TransformChangeKind kind)
{
    return 1u << kind;
}

// Called from job threads with at most 32 entries: each access and the
// subset of the collected systems that had a change there.
using TransformChangeBatchCallback = void (*)(void* userData, uint32_t jobIndex, const TransformAccess* accesses,
                                              const uint64_t* systems, uint32_t count);
using TransformChangeCompletionCallback = void (*)(void* userData);

class TransformChangeDispatch
{
public:
    static constexpr int32_t kMaxSystems = 64;

    TransformChangeDispatch();
    ~TransformChangeDispatch();
    TransformChangeDispatch(const TransformChangeDispatch&) = delete;
    TransformChangeDispatch& operator=(const TransformChangeDispatch&) = delete;

    // The lowest free index, or -1 (reported) when all 64 are taken.
    int32_t RegisterSystem(const char* name, uint32_t kinds);
    // Also makes the system's interest follow component types: every
    // transform whose game object has a component of `type` (or a derived
    // class) becomes interested.
    int32_t RegisterSystemForType(const char* name, const NativeTypeRecord* type, uint32_t kinds);
    // Frees the slot and sets the handle to -1; -1 does nothing. Bits already
    // set in blocks stay.
    void UnregisterSystem(int32_t& handle);

    // OR of the system masks of the kinds set in `kinds`.
    uint64_t GetKindMask(uint32_t kinds) const;
    // The bit of a registered system, 0 for any other handle.
    uint64_t GetSystemBit(int32_t handle) const;
    bool IsSystemRegistered(int32_t handle) const;
    const char* GetSystemName(int32_t handle) const;

    // Also refreshes the block's copy of the kind masks. Off clears the
    // slot's pending change too.
    void SetSystemInterested(TransformHierarchy& hierarchy, uint32_t index, int32_t handle, bool interested);
    bool IsSystemInterested(const TransformHierarchy& hierarchy, uint32_t index, int32_t handle) const;

    // Puts the block's changes into the pending set and the block into the
    // queue, unless only the has-changed system has changes there.
    void QueueHierarchy(TransformHierarchy& hierarchy);
    // Takes a block that is being destroyed out of the queue: the last
    // queued block moves into its place.
    void RemoveFromQueue(TransformHierarchy& hierarchy);

    // The transforms with a change for the system, cleared as collected.
    // The order is unspecified. Answers the count.
    size_t GetChangedTransforms(int32_t handle, dynamic_array<TransformAccess, alignof(TransformAccess)>& out);
    // The same for several systems, with each entry's subset of `systems`.
    size_t GetChangedTransformsAndMasks(uint64_t systems, dynamic_array<TransformAccess, alignof(TransformAccess)>& out,
                                        dynamic_array<uint64_t, alignof(uint64_t)>& outSystems);
    // Clears the systems' changes; true when some transform had one.
    bool ClearChanged(uint64_t systems);
    // The general collection: batches of at most 32 entries go to
    // `batchCallback` from job threads; `completion` (may be null) is called
    // once at the end on this thread, also when there was nothing to collect.
    void CollectChanges(uint64_t systems, TransformChangeBatchCallback batchCallback, void* userData,
                        TransformChangeCompletionCallback completion);
    // An upper bound of the entries a collection for `systems` can give.
    size_t GetChangedTransformsCapacity(uint64_t systems);

    // Interest that follows component types.
    void OnComponentAdded(TransformHierarchy& hierarchy, uint32_t index, const NativeTypeRecord* type);
    void OnComponentRemoved(TransformHierarchy& hierarchy, uint32_t index, const NativeTypeRecord* type);
    void RecomputeTypeInterest(TransformHierarchy& hierarchy, uint32_t index);
    uint64_t GetTypeInterestSystems() const { return m_TypeInterestSystems; }

    // The has-changed system: its changes alone never queue a block.
    uint64_t GetHasChangedSystemMask() const { return m_HasChangedSystems; }
    void SetHasChangedSystem(int32_t handle);

    // State, for inspection.
    uint64_t GetPendingSystems() const { return m_PendingSystems; }
    uint64_t GetRegisteredSystems() const { return m_RegisteredSystems; }
    size_t GetQueueLength() const;
    TransformHierarchy* GetQueuedHierarchy(size_t position) const;

private:
    struct Impl;
    Impl* m_Impl;
    uint64_t m_PendingSystems;
    uint64_t m_KindMasks[kTransformChangeKindCount];
    uint64_t m_RegisteredSystems;
    uint64_t m_TypeInterestSystems;
    uint64_t m_HasChangedSystems;
};

// The process-wide dispatcher, made by a start-up callback before ordinary
// ones and destroyed at shutdown; null outside that time.
TransformChangeDispatch* GetTransformChangeDispatch();

// Queues the hierarchy for the dispatcher's next change collection; does
// nothing while there is no dispatcher.
void QueueHierarchyForChangeDispatch(TransformHierarchy& hierarchy);

// Appends to `out` each non-empty fence of the blocks that differs from the
// one appended last, clearing every block's fence. Answers the count.
uint32_t CollectDistinctFences(TransformHierarchy* const* hierarchies, size_t count, struct TransformJobFence* out);

// Orders accesses by block, then slot: `indices` gets 0..count-1 sorted by
// the accesses they name; applying the permutation rewrites the accesses in
// that order (accesses[k] = old accesses[indices[k]]).
void SortTransformAccessIndices(const TransformAccess* accesses, uint32_t* indices, size_t count);
void ApplyTransformAccessPermutation(const uint32_t* indices, TransformAccess* accesses, size_t count);
