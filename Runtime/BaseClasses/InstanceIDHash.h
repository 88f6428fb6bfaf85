#pragma once
// The hasher of the tables keyed by instance ID (core::hash_map). IDs are
// handed out in steps of 2 (persistent ones upwards from 2, run-time ones
// downwards from -12), so half the ID is its home bucket: IDs made one after
// another sit side by side, a load that visits its objects in ID order walks
// the table instead of jumping through it, and a dense range of IDs meets no
// collision. The stored hash drops the low two bits; keys are still compared.
#include <cstdint>

struct InstanceIDHash
{
    static constexpr int kHomeShift = 1;
    uint32_t operator()(int32_t instanceID) const { return static_cast<uint32_t>(instanceID); }
};
