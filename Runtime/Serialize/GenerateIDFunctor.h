#pragma once
// The callback of the reference-remapping backend (PPtrRemapTransfer.h):
// called once per serialized object reference. Implementations: the
// strong-reference collector (IDCollectorFunctor.h), the clone remapper
// (RemapFunctorTempRemapTable) and the unused-asset collector
// (GenericSlowGarbageCollector).
#include <cstdint>

class GenerateIDFunctor
{
public:
    // Answers the ID the reference should hold (the same ID to keep it),
    // given the referenced ID (0 for a null reference) and the meta flags
    // in force.
    virtual int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) = 0;
    virtual ~GenerateIDFunctor() = default;
};
