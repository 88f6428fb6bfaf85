#pragma once
// The hasher of the tables keyed by instance ID (core::hash_map). IDs are
// handed out in steps of 2 (persistent ones upwards from 2, run-time ones
// downwards from -12) and loads visit their objects in ID order. Runs of 8
// consecutive IDs keep their order in 8 neighbouring buckets, so such a walk
// meets a new cache line every few objects instead of at every lookup; the
// runs themselves are scattered by the integer mix, so the deleted markers a
// whole unloaded file leaves behind never form a long stretch that a later
// lookup would have to probe through.
#include <cstdint>
#include "Runtime/BaseClasses/HashMap.h"

struct InstanceIDHash
{
    static constexpr int kHomeShift = 1;
    uint32_t operator()(int32_t instanceID) const
    {
        const uint32_t id = static_cast<uint32_t>(instanceID);
        return (core::hash_detail::HashInteger(id >> 4) << 4) | (id & 15u);
    }
};
