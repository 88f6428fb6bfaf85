#pragma once
// The component rule tables: which component classes a class requires,
// which it conflicts with, and which classes a game object may hold more
// than once. Built on the first query from the registration records of the
// linked modules (ModuleCallbackRegistry.h) and the conflict and multiple-instance
// lists of the engine's built-in components, after type numbering; kept
// until engine shutdown. Main thread only.
#include <cstddef>

struct NativeTypeRecord;

// A sorted (by record address), duplicate-free set of type records. Valid
// until the tables are rebuilt (engine shutdown).
struct NativeTypeRecordSet
{
    const NativeTypeRecord* const* data = nullptr;
    size_t count = 0;

    const NativeTypeRecord* const* begin() const { return data; }
    const NativeTypeRecord* const* end() const { return data + count; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
};

// The classes `type` requires: a requirement declared for a class holds for
// every class derived from it. Empty for a type without requirements.
NativeTypeRecordSet FindRequiredComponentTypes(const NativeTypeRecord* type);
// The classes `type` conflicts with; declared conflicts hold for derived
// classes too.
NativeTypeRecordSet FindConflictingComponentTypes(const NativeTypeRecord* type);
// True when the exact class may appear more than once on one game object.
bool IsMultipleInstancesAllowed(const NativeTypeRecord* type);

// Drops the tables; the next query builds them again. Engine shutdown does
// this; so does anything that renumbers the classes.
void ResetComponentRequirementTables();
