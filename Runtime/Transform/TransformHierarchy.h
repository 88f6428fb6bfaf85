#pragma once
// The storage of transform trees: one structure-of-arrays block per tree,
// holding the local position, rotation and scale of the root and every
// descendant in depth-first order, with the per-transform change and
// interest bits of the change dispatch (TransformChangeDispatch.h). A
// Transform knows its place through a TransformAccess {block, slot}.
//
// Invariants of a block:
// - slot 0 holds the root; the occupied slots form one list through
//   nextIndices / prevIndices that starts at slot 0 and visits the tree in
//   depth-first pre-order, children in sibling order; the subtree of slot i
//   is slot i and the next deepChildCounts[i] - 1 slots of that list;
// - the free slots form a second list from firstFree through the same links;
// - parentIndices of every occupied slot but 0 names an earlier occupied slot.
//
// The arrays belong to the main thread; a job that reads or writes a block
// holds the block's fence, and every main-thread operation waits for that
// fence first (SyncTransformHierarchyFence). There are no locks.
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Transform/TransformAccess.h"
#include "Runtime/Transform/TransformJobs.h"

class Transform;

// The local values of one transform: three 16-byte vectors. The fourth lanes
// of position and scale carry no value; writers store whole vectors and
// nothing reads or compares those lanes.
struct alignas(16) TransformTRS
{
    Vector3f position;
    float positionUnused;
    Quaternionf rotation;
    Vector3f scale;
    float scaleUnused;
};
static_assert(sizeof(TransformTRS) == 48, "three 16-byte vectors");

// Transform type flags, computed from a scale.
enum TransformType : uint32_t
{
    kNoScaleTransform = 0,
    kUniformScaleTransform = 1,    // uniform, not mirrored, not 1
    kNonUniformScaleTransform = 2, // some pair differs, or mirrored
    kOddNegativeScaleTransform = 4 // an odd number of negative components
};

struct TransformHierarchy
{
    TransformJobFence fence;     // last job scheduled over this block; empty when none
    uint32_t capacity;           // number of slots
    int32_t firstFree;           // head of the free list, -1 when full
    TransformTRS* localTRS;      // [capacity], 16-byte aligned
    int32_t* parentIndices;      // [capacity]; -1 for the root
    uint32_t* deepChildCounts;   // [capacity]; subtree sizes, the slot included
    Transform** transforms;      // [capacity]; the component owning each slot
    int32_t dispatchQueueIndex;  // position in the change dispatch queue; -1 not queued, -2 being collected
    uint64_t combinedChanged;    // OR of the change bits set since the last collection
    uint64_t localChangeSystems; // the dispatcher's system masks of change kinds 7, 0, 1 and 2,
    uint64_t translationSystems; // copied when the block is made and whenever a system's
    uint64_t rotationSystems;    // interest is set on it
    uint64_t scaleSystems;
    uint64_t* changedSystems;    // [capacity]; bit s: system s has a change to collect
    uint64_t* interestedSystems; // [capacity]; bit s: system s wants changes of the slot
    uint64_t combinedInterest;   // OR of every interest bit ever set here
    uint32_t* hierarchySystemInterest; // [capacity]; bit s: hierarchy system s wants events
    uint32_t* transformTypes;    // [capacity]; type flags of the slot's own scale
    int32_t* nextIndices;        // [capacity]; next slot in depth-first order or in the free list
    int32_t* prevIndices;        // [capacity]; previous slot in the same list
    int32_t memoryLabel;         // the label the block was allocated under
};

// A block of `capacity` (at least 1) free slots, allocated as one block under
// `label`. Null (after the memory manager's report) when it cannot be had.
TransformHierarchy* CreateTransformHierarchy(uint32_t capacity, MemLabelId label);
// Waits for the block's fence, takes it out of the change dispatch queue and
// frees it. Null does nothing.
void DestroyTransformHierarchy(TransformHierarchy* hierarchy);

// Waits for the block's fence when it is set.
inline void SyncTransformHierarchyFence(TransformHierarchy& hierarchy)
{
    if (!hierarchy.fence.IsEmpty())
        SyncTransformJobFence(hierarchy.fence);
}

// Slot lists.
// Removes the free slots from the head of the free list up to and including `last`.
void TakeLeadingFreeRun(TransformHierarchy& hierarchy, int32_t last);
// Takes the run first..last (never starting at slot 0) out of its list.
void UnlinkRun(TransformHierarchy& hierarchy, int32_t first, int32_t last);
// Links the unlinked run first..last in after slot `after`.
void LinkRunAfter(TransformHierarchy& hierarchy, int32_t after, int32_t first, int32_t last);
// Makes the unlinked run first..last the head of the free list.
void FreeRun(TransformHierarchy& hierarchy, int32_t first, int32_t last);
// Adds `delta` to the subtree size of `index` and of every ancestor.
void AddToDeepChildCounts(TransformHierarchy& hierarchy, int32_t index, int32_t delta);

// Copying the subtree of `index` of `source` into `target`. Each slot takes
// the local values, type flags, subtree size and owning transform. A normal
// copy keeps interest, pending changes (plus `extraChangedSystems`, limited
// to interest) and hierarchy interest; a clone copy keeps only the interest
// of `typeInterestSystems` and the hierarchy interest of `keptHierarchyBits`.
// Parent indices are left to UpdateTransformsFromHierarchy (or the cloner).
//
// Into an existing tree: the slots come from the head of the target's free
// list in list order, so the copy is already chained; `first` and `last`
// give its ends. The caller links it in. The target needs enough free slots.
void CopySubtreeToHierarchy(TransformHierarchy& source, uint32_t index, TransformHierarchy& target, int32_t& first,
                            int32_t& last, uint64_t typeInterestSystems, uint64_t extraChangedSystems,
                            uint32_t keptHierarchyBits, bool clone);
// Into a fresh block (exactly as large as needed or larger), slots 0..k-1.
void CopySubtreeToNewHierarchy(TransformHierarchy& source, uint32_t index, TransformHierarchy& target,
                               uint64_t typeInterestSystems, uint64_t extraChangedSystems,
                               uint32_t keptHierarchyBits, bool clone);

// Makes the transforms of the subtree of `index` point at their slots and
// rewrites the parent indices of those slots from the transforms' fathers.
void UpdateTransformsFromHierarchy(TransformHierarchy& hierarchy, uint32_t index);
// The cloning form: for every slot from `firstSlot` to the end of its list,
// the slot's transform takes the block and slot, its father becomes the
// transform of its parent slot (null for -1) and its children become the
// clones of the children of `sourcePerSlot[slot]`, found through
// `sourceSlotToCloneSlot` (indexed by the source's slots). The parent indices
// must be set.
void UpdateClonedTransformsFromHierarchy(TransformHierarchy& hierarchy, Transform* const* sourcePerSlot,
                                         const int32_t* sourceSlotToCloneSlot, int32_t firstSlot);

// Writes position, rotation and scale of a slot and recomputes its type
// flags; marks nothing.
void SetLocalTRS(TransformHierarchy& hierarchy, uint32_t index, const Vector3f& position, const Quaternionf& rotation,
                 const Vector3f& scale);

// Type flags.
uint32_t ComputeLocalTransformType(const Vector3f& scale);
void UpdateLocalTransformType(TransformHierarchy& hierarchy, uint32_t index);
// The slot's flags combined with its ancestors': bits 0 and 1 by OR, bit 2 by
// XOR; bit 1 clears bit 0.
uint32_t GetWorldTransformType(const TransformHierarchy& hierarchy, uint32_t index);

// The common step of every setter: ORs into the changed bits of `index`
// its interest AND `selfSystems`, and into every other slot of its subtree
// its interest AND `belowSystems`; the result also goes into the block's
// combined changes. Does not queue the block.
void MarkSubtreeChanged(TransformHierarchy& hierarchy, uint32_t index, uint64_t selfSystems, uint64_t belowSystems);
