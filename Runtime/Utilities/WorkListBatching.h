#pragma once
// Routines over sorted work lists that managers split into jobs: cutting a
// key array into batches that never split a run of equal keys, and
// collecting the distinct pairs of a list of slots.
#include <cstddef>
#include <cstdint>

// One batch of a key array: `length` keys from `start`; `recordCount` is the
// number of batches the call produced (the same in every record).
struct KeyRunBatch
{
    uint64_t start;
    uint64_t length;
    uint64_t recordCount;
};

// Splits `keys` (equal keys adjacent, null keys only at the front) into at
// most about `batchCount` batches (at least 1) of ceil(keyCount / batchCount)
// keys, each extended past the keys equal to its last one. Leading null keys
// are skipped (they still count in the batch size). `outBatches` needs room
// for `batchCount` records. Answers the number of records, 0 for an empty
// or all-null array. A run of equal keys is never split, so there may be
// fewer records than `batchCount` and a record may exceed the batch size.
size_t BuildKeyRunBatches(const void* const* keys, size_t keyCount, size_t batchCount, KeyRunBatch* outBatches);

// A pair as the work lists hold it; {null, 0} is the empty pair.
struct PointerIntPair
{
    void* pointer;
    int32_t value;

    bool operator==(const PointerIntPair& other) const { return pointer == other.pointer && value == other.value; }
    bool operator!=(const PointerIntPair& other) const { return !(*this == other); }
};

// Walks the slots in order, appending each slot's pair to `outPairs` unless
// it is empty or equal to the pair appended last (only consecutive repeats
// are dropped), and empties every slot. `outPairs` needs room for
// `slotCount` pairs. Answers the number appended.
size_t CompactUniquePairs(PointerIntPair* const* slots, size_t slotCount, PointerIntPair* outPairs);
