#pragma once
// Cutting index ranges into per-job blocks for parallel loops, sized from the
// number of job workers, and the capacity-limited block list, which packs the
// items of several callers into fixed-size blocks whose remaining ranges
// workers take from the end.
#include "Runtime/Utilities/DynamicArray.h"
#include <cstddef>
#include <cstdint>

// One block of a split range: indices [startIndex, startIndex + rangeSize),
// and the number of blocks the range was cut into.
struct BlockRange
{
    size_t startIndex;
    size_t rangeSize;
    size_t rangesTotal;
};

// The most jobs a range is ever cut into.
inline constexpr int kMaxJobsPerRange = 16;

// min(2w + 2, ceil(length / minimum), 16) for w job workers; 1 without
// workers. A minimum of 0 makes the second term 0.
int ComputeJobCountForRange(size_t length, size_t minimumIndicesPerJob);
int ComputeJobCountForRange(size_t length, size_t minimumIndicesPerJob, int workerCount);
// The same, further capped at w, and 1 when the result is below 2.
int ComputeJobCountForRangeCapped(size_t length, size_t minimumIndicesPerJob);
int ComputeJobCountForRangeCapped(size_t length, size_t minimumIndicesPerJob, int workerCount);

// Cuts [0, length) into blocks of ceil(length / jobCount) indices (the last
// takes the rest) and answers the number of blocks; `ranges` needs room for
// jobCount entries. A job count below 1 is taken as 1; length 0 gives none.
size_t SplitIntoBlockRangesForJobCount(BlockRange* ranges, size_t length, int jobCount);
// SplitIntoBlockRangesForJobCount with ComputeJobCountForRange; `ranges`
// needs room for kMaxJobsPerRange entries.
size_t SplitIntoBlockRanges(BlockRange* ranges, size_t length, size_t minimumIndicesPerJob);

// A piece of one caller's items: [start, start + size) of that caller's count.
struct BlockListRange
{
    size_t start;
    size_t size;
};

// A block of the block list: ranges [firstRange, firstRange + rangeCount) of
// the output.
struct BlockListBlock
{
    size_t firstRange;
    size_t rangeCount;
};

class BlockList
{
public:
    // Each block holds at most `capacityPerBlock` items (at least 1).
    explicit BlockList(size_t capacityPerBlock);

    struct AddResult
    {
        size_t firstRange;
        size_t rangeCount;
    };
    // Cuts `count` items of the next caller into pieces that fill the current
    // block and open new ones; appends each piece to `ranges` with the caller
    // number (0 for the first caller, then 1, ...) in `owners`.
    AddResult Add(size_t count, dynamic_array<BlockListRange>& ranges, dynamic_array<uint32_t>& owners);

    const dynamic_array<BlockListBlock>& GetBlocks() const { return m_Blocks; }
    dynamic_array<BlockListBlock>& GetBlocks() { return m_Blocks; }

    // First range index + range count of the last block with ranges left; 0
    // when there is none.
    static size_t LastEnd(const BlockListBlock* blocks, size_t blockCount);
    // Takes the last range of the highest block above `lowestBlock` that has
    // ranges left and answers its index; -1 when none is left. Callers
    // serialise their use of the blocks.
    static int64_t PopLast(BlockListBlock* blocks, size_t blockCount, size_t lowestBlock);

private:
    size_t m_CurrentBlock = static_cast<size_t>(-1);
    size_t m_UsedInBlock = static_cast<size_t>(-1);
    size_t m_CallerCounter = 0;
    dynamic_array<BlockListBlock> m_Blocks;
    size_t m_Capacity;
};
