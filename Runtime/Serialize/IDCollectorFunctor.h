#pragma once
// Collects every object an object strongly references, directly or through
// other objects: the reference-remap walk followed only along references
// whose meta flags hold kStrongPPtrMask. Built with the object model
// (nuvex_objects). Main thread (objects may be loaded on demand).
#include <cstdint>
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;

using InstanceIDSet = core::hash_set<int32_t>;

class IDCollectorFunctor : public GenerateIDFunctor
{
public:
    // Adds to `set`, which belongs to the caller.
    explicit IDCollectorFunctor(InstanceIDSet& set);

    // Without kStrongPPtrMask: answers the ID and does nothing else.
    // Otherwise resolves the ID (loading the object on demand); an object
    // whose ID is new to the set has its own references walked in turn.
    // Answers the ID unchanged in every case.
    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override;

    // Walks the objects found so far whose references are not walked yet.
    void WalkPending();

private:
    InstanceIDSet& m_Set;
    // Objects found but not walked: the walk is a loop over this list
    // rather than a recursion, so a long chain of references (a deep
    // hierarchy) cannot exhaust the stack.
    dynamic_array<Object*> m_Pending;
};

// Adds `object` (when it is reached as a strong reference: its own ID goes
// in with kStrongPPtrMask) and everything it strongly references to `set`.
void CollectStrongReferences(Object& object, InstanceIDSet& set);
