#pragma once
// Keeps arrays of transform accesses (what jobs over many transforms read)
// up to date: each element's transform is registered here by instance ID;
// when the transform's storage moves (hierarchy event 1) the element gets
// the new access and its array is marked dirty; when the transform is
// destroyed (event 8) the element becomes {null, 0}, the array is marked
// dirty and the transform's entries are dropped.
//
// Main thread only. The registry lives from its start-up callback to
// shutdown; its two hierarchy systems are registered there.
#include <cstddef>
#include <cstdint>
#include "Runtime/Transform/TransformAccess.h"

class Transform;

// The part of an access array the registry writes.
struct TransformAccessArrayStorage
{
    TransformAccess* elements = nullptr;
    uint32_t count = 0; // elements
    bool dirty = false;
};

// Registers element `slot` of `array` for the transform, stores its current
// access there and makes the transform interesting to both systems.
void RegisterTransformAccessArrayElement(TransformAccessArrayStorage& array, uint32_t slot, Transform& transform);
// Drops every entry of the array (when it is freed); its elements must
// still hold the accesses the registry gave them.
void UnregisterTransformAccessArray(const TransformAccessArrayStorage& array);
// The number of entries registered for an instance ID.
size_t GetTransformAccessArrayEntryCount(int32_t instanceID);
// The two hierarchy systems ("kTransformAccessArrayChangeHandle",
// "kTransformAccessArrayDestroyHandle"); -1 outside the registry's life.
int32_t GetTransformAccessArrayChangeSystem();
int32_t GetTransformAccessArrayDestroySystem();
