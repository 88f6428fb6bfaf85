#pragma once
// Telling engine systems at once when the transform tree changes shape:
// storage moved, children changed, parent changed, destroyed, replaced. Up to
// 31 systems register for events with a callback; the structural operations
// call every interested system's callback synchronously, on the main thread,
// with the affected transforms that asked for the system
// (hierarchySystemInterest of their slots).
//
// Handles are registration indices, -1 = none. Operations that take a handle
// ignore one that is not registered (and report it).
#include <cstdint>
#include "Runtime/Transform/TransformAccess.h"

struct TransformHierarchy;

// Hierarchy events (bits of a system's event mask).
enum TransformHierarchyEvent : uint32_t
{
    kHierarchyEventStorageChanged = 1,    // the transforms now live at another block or slot
    kHierarchyEventChildrenChanged = 2,   // to the parent and each of its ancestors
    kHierarchyEventParentChanged = 4,     // to the re-parented subtree
    kHierarchyEventDestroyed = 8,         // to the subtree being destroyed
    kHierarchyEventTransformReplaced = 16 // to the replacing transform
};

using TransformHierarchyChangeCallback = void (*)(const TransformAccess* entries, uint32_t count);

class TransformHierarchyChangeDispatch
{
public:
    static constexpr int32_t kMaxSystems = 31;

    TransformHierarchyChangeDispatch();
    ~TransformHierarchyChangeDispatch();
    TransformHierarchyChangeDispatch(const TransformHierarchyChangeDispatch&) = delete;
    TransformHierarchyChangeDispatch& operator=(const TransformHierarchyChangeDispatch&) = delete;

    // The first free entry, or -1 (reported) when all 31 are taken. An event
    // mask of 0 or a null callback is refused with -1: such an entry would
    // look free or could not be called.
    int32_t RegisterSystem(const char* name, uint32_t events, TransformHierarchyChangeCallback callback);
    // Frees the entry and sets the handle to -1; -1 does nothing.
    void UnregisterSystem(int32_t& handle);
    bool IsSystemRegistered(int32_t handle) const;
    // The bit of a registered system, 0 for any other handle.
    uint32_t GetSystemBit(int32_t handle) const;
    const char* GetSystemName(int32_t handle) const;

    void SetSystemInterested(TransformHierarchy& hierarchy, uint32_t index, int32_t handle, bool interested);
    bool IsSystemInterested(const TransformHierarchy& hierarchy, uint32_t index, int32_t handle) const;

    // The slot and the rest of its subtree, in depth-first order.
    void DispatchSubtree(TransformHierarchy& hierarchy, uint32_t index, uint32_t events);
    // The slot, then its parent, up to the root.
    void DispatchSelfAndAncestors(TransformHierarchy& hierarchy, uint32_t index, uint32_t events);
    void DispatchSelf(TransformHierarchy& hierarchy, uint32_t index, uint32_t events);

private:
    enum AffectedSlots
    {
        kSubtree,
        kSelfAndAncestors,
        kSelf
    };
    void Dispatch(TransformHierarchy& hierarchy, uint32_t index, uint32_t events, AffectedSlots affected);

    struct Entry;
    uint32_t m_RegisteredSystems;
    Entry* m_Entries;
};

// The process-wide dispatcher, made by a start-up callback before ordinary
// ones and destroyed at shutdown; null outside that time.
TransformHierarchyChangeDispatch* GetTransformHierarchyChangeDispatch();
