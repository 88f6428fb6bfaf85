#pragma once
// The order in which objects get their post-load set-up and script
// components their calls: per native type (by runtime type index) a
// load-queue index (default 18) and an execution order (default 0); a
// script component's order is its script class's (its message cache's).
// One process-wide table, made at engine start-up and freed at shutdown;
// it covers every type numbered at its first use. Main thread only.
#include <cstddef>
#include <cstdint>

struct NativeTypeRecord;

inline constexpr int32_t kDefaultLoadQueueIndex = 18;

// Sets a type's entry; nothing for an unnumbered type or without a table.
void SetScriptExecutionOrderEntry(const NativeTypeRecord* type, int32_t loadQueueIndex, int32_t executionOrder);
// The type's load-queue index (18 for a type without an entry).
int32_t GetLoadQueueIndex(const NativeTypeRecord* type);
// For a loaded script component its script class's order (0 without one);
// for any other loaded object its type's entry; 0 for an ID that names no
// loaded object.
int32_t GetExecutionOrder(int32_t instanceID);
// True when a's order is below b's.
bool CompareExecutionOrder(int32_t a, int32_t b);
// Sorts instance IDs for their post-load set-up: ascending execution
// order; within one order, the larger instance ID first.
void SortInstanceIDsByExecutionOrder(int32_t* instanceIDs, size_t count);
