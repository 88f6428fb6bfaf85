#include "Runtime/Jobs/JobBlockSplitting.h"
#include "Runtime/Jobs/JobSystem.h"

int ComputeJobCountForRange(size_t length, size_t minimumIndicesPerJob, int workerCount)
{
    if (workerCount <= 0)
        return 1;
    const size_t byWorkers = 2 * static_cast<size_t>(workerCount) + 2;
    const size_t byLength = minimumIndicesPerJob == 0 ? 0 : (length + minimumIndicesPerJob - 1) / minimumIndicesPerJob;
    size_t count = byWorkers < byLength ? byWorkers : byLength;
    if (count > static_cast<size_t>(kMaxJobsPerRange))
        count = kMaxJobsPerRange;
    return static_cast<int>(count);
}

int ComputeJobCountForRange(size_t length, size_t minimumIndicesPerJob)
{
    return ComputeJobCountForRange(length, minimumIndicesPerJob, GetJobQueueThreadCount());
}

int ComputeJobCountForRangeCapped(size_t length, size_t minimumIndicesPerJob, int workerCount)
{
    int count = ComputeJobCountForRange(length, minimumIndicesPerJob, workerCount);
    if (workerCount > 0 && count > workerCount)
        count = workerCount;
    return count < 2 ? 1 : count;
}

int ComputeJobCountForRangeCapped(size_t length, size_t minimumIndicesPerJob)
{
    return ComputeJobCountForRangeCapped(length, minimumIndicesPerJob, GetJobQueueThreadCount());
}

size_t SplitIntoBlockRangesForJobCount(BlockRange* ranges, size_t length, int jobCount)
{
    if (length == 0)
        return 0;
    // A job count of 0 (a minimum of 0 indices per job) would divide by zero
    // and leave the indices unvisited: one block takes them all.
    const size_t jobs = jobCount < 1 ? 1 : static_cast<size_t>(jobCount);
    const size_t block = (length + jobs - 1) / jobs;
    const size_t rangeCount = (length + block - 1) / block;
    for (size_t i = 0; i < rangeCount; ++i)
    {
        const size_t start = i * block;
        ranges[i].startIndex = start;
        ranges[i].rangeSize = i + 1 < rangeCount ? block : length - start;
        ranges[i].rangesTotal = rangeCount;
    }
    return rangeCount;
}

size_t SplitIntoBlockRanges(BlockRange* ranges, size_t length, size_t minimumIndicesPerJob)
{
    return SplitIntoBlockRangesForJobCount(ranges, length, ComputeJobCountForRange(length, minimumIndicesPerJob));
}

BlockList::BlockList(size_t capacityPerBlock)
    : m_Capacity(capacityPerBlock < 1 ? 1 : capacityPerBlock)
{
}

BlockList::AddResult BlockList::Add(size_t count, dynamic_array<BlockListRange>& ranges, dynamic_array<uint32_t>& owners)
{
    AddResult result{ranges.size(), 0};
    size_t offset = 0;
    while (offset < count)
    {
        // The used count starts at -1 (read unsigned), so the first piece
        // opens block 0.
        if (m_UsedInBlock >= m_Capacity)
        {
            ++m_CurrentBlock;
            m_Blocks.push_back(BlockListBlock{ranges.size(), 0});
            m_UsedInBlock = 0;
        }
        const size_t room = m_Capacity - m_UsedInBlock;
        const size_t piece = room < count - offset ? room : count - offset;
        ranges.push_back(BlockListRange{offset, piece});
        owners.push_back(static_cast<uint32_t>(m_CallerCounter));
        ++m_Blocks[m_CurrentBlock].rangeCount;
        m_UsedInBlock += piece;
        offset += piece;
        ++result.rangeCount;
    }
    ++m_CallerCounter;
    return result;
}

size_t BlockList::LastEnd(const BlockListBlock* blocks, size_t blockCount)
{
    for (size_t i = blockCount; i > 0; --i)
    {
        if (blocks[i - 1].rangeCount != 0)
            return blocks[i - 1].firstRange + blocks[i - 1].rangeCount;
    }
    return 0;
}

int64_t BlockList::PopLast(BlockListBlock* blocks, size_t blockCount, size_t lowestBlock)
{
    for (size_t i = blockCount; i > lowestBlock + 1 && i > 0; --i)
    {
        BlockListBlock& block = blocks[i - 1];
        if (block.rangeCount != 0)
        {
            --block.rangeCount;
            return static_cast<int64_t>(block.firstRange + block.rangeCount);
        }
    }
    return -1;
}
