#pragma once
// The callback of the reference-remapping backend (PPtrRemapTransfer.h):
// called once per serialized object reference.
#include <cstdint>

class GenerateIDFunctor
{
public:
    virtual ~GenerateIDFunctor() = default;
    // Answers the ID the reference should hold (the same ID to keep it).
    virtual int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) = 0;
};
