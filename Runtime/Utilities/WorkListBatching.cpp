#include "Runtime/Utilities/WorkListBatching.h"

size_t BuildKeyRunBatches(const void* const* keys, size_t keyCount, size_t batchCount, KeyRunBatch* outBatches)
{
    size_t start = 0;
    while (start < keyCount && keys[start] == nullptr)
        ++start;
    if (start == keyCount)
        return 0;
    if (batchCount == 0)
        batchCount = 1;
    const size_t batchSize = (keyCount + batchCount - 1) / batchCount;
    size_t records = 0;
    while (start < keyCount)
    {
        size_t last = start + batchSize - 1;
        if (last > keyCount - 1)
            last = keyCount - 1;
        size_t end = last + 1;
        while (end < keyCount && keys[end] == keys[last])
            ++end;
        outBatches[records].start = start;
        outBatches[records].length = end - start;
        ++records;
        start = end;
    }
    for (size_t i = 0; i < records; ++i)
        outBatches[i].recordCount = records;
    return records;
}

size_t CompactUniquePairs(PointerIntPair* const* slots, size_t slotCount, PointerIntPair* outPairs)
{
    const PointerIntPair empty{nullptr, 0};
    PointerIntPair last = empty;
    size_t count = 0;
    for (size_t i = 0; i < slotCount; ++i)
    {
        PointerIntPair& slot = *slots[i];
        if (slot != last && slot != empty)
        {
            outPairs[count++] = slot;
            last = slot;
        }
        slot = empty;
    }
    return count;
}
