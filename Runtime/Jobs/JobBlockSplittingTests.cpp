#include "Runtime/Jobs/JobBlockSplitting.h"
#include "Runtime/Jobs/JobSystem.h"
#include <gtest/gtest.h>
#include <vector>

TEST(JobBlockSplitting, JobCountFollowsWorkersLengthAndTheCap)
{
    struct Case
    {
        size_t length;
        size_t minimum;
        int workers;
        int expected;
    };
    const Case cases[] = {
        {1000, 1, 3, 8},     // 2w + 2
        {5, 2, 3, 3},        // ceil(5 / 2)
        {100000, 1, 20, 16}, // never more than 16
        {1000, 0, 3, 0},     // a minimum of 0 makes the length term 0
        {1000, 1, 0, 1},     // no workers: one job
        {0, 1, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ComputeJobCountForRange(c.length, c.minimum, c.workers))
            << c.length << "/" << c.minimum << " with " << c.workers;
}

TEST(JobBlockSplitting, CappedJobCountStaysWithinTheWorkers)
{
    EXPECT_EQ(3, ComputeJobCountForRangeCapped(1000, 1, 3));
    EXPECT_EQ(1, ComputeJobCountForRangeCapped(1, 1, 3)) << "below 2 is 1";
    EXPECT_EQ(1, ComputeJobCountForRangeCapped(1000, 0, 3));
    EXPECT_EQ(2, ComputeJobCountForRangeCapped(3, 2, 4));
}

TEST(JobBlockSplitting, JobCountWithoutAQueueIsOne)
{
    ASSERT_EQ(0, GetJobQueueThreadCount());
    EXPECT_EQ(1, ComputeJobCountForRange(1000, 1));
    BlockRange ranges[kMaxJobsPerRange];
    ASSERT_EQ(1u, SplitIntoBlockRanges(ranges, 1000, 1));
    EXPECT_EQ(1000u, ranges[0].rangeSize);
}

TEST(JobBlockSplitting, JobCountUsesTheQueuesWorkers)
{
    JobQueueInit("Nuvex Job System", "Worker Thread", 3);
    EXPECT_EQ(8, ComputeJobCountForRange(1000, 1));
    EXPECT_EQ(3, ComputeJobCountForRangeCapped(1000, 1));
    StopJobSystem();
    DestroyJobSystem();
}

TEST(JobBlockSplitting, SplitForJobCountCutsEvenBlocksAndTheRest)
{
    BlockRange ranges[kMaxJobsPerRange];
    ASSERT_EQ(4u, SplitIntoBlockRangesForJobCount(ranges, 10, 4));
    const size_t expected[4][2] = {{0, 3}, {3, 3}, {6, 3}, {9, 1}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i][0], ranges[i].startIndex);
        EXPECT_EQ(expected[i][1], ranges[i].rangeSize);
        EXPECT_EQ(4u, ranges[i].rangesTotal);
    }
    // Fewer blocks than jobs when the blocks round up: 10 into 6 jobs of 2.
    EXPECT_EQ(5u, SplitIntoBlockRangesForJobCount(ranges, 10, 6));
    EXPECT_EQ(0u, SplitIntoBlockRangesForJobCount(ranges, 0, 4));
}

TEST(JobBlockSplitting, SplitCoversEveryIndexOnceEvenWithoutAJobCount)
{
    // A job count of 0 (a minimum of 0 indices per job) must not lose the
    // indices or divide by zero.
    BlockRange ranges[kMaxJobsPerRange];
    for (size_t length : {1u, 7u, 100u, 1000u})
    {
        for (size_t minimum : {0u, 1u, 3u, 64u})
        {
            const size_t count = SplitIntoBlockRangesForJobCount(ranges, length, ComputeJobCountForRange(length, minimum, 3));
            ASSERT_GE(count, 1u);
            ASSERT_LE(count, static_cast<size_t>(kMaxJobsPerRange));
            size_t next = 0;
            for (size_t i = 0; i < count; ++i)
            {
                EXPECT_EQ(next, ranges[i].startIndex);
                next += ranges[i].rangeSize;
            }
            EXPECT_EQ(length, next);
        }
    }
}

TEST(BlockList, PacksCallersIntoBlocksOfTheCapacity)
{
    BlockList list(4);
    dynamic_array<BlockListRange> ranges;
    dynamic_array<uint32_t> owners;
    const BlockList::AddResult first = list.Add(3, ranges, owners);
    EXPECT_EQ(0u, first.firstRange);
    EXPECT_EQ(1u, first.rangeCount);
    const BlockList::AddResult second = list.Add(3, ranges, owners);
    EXPECT_EQ(1u, second.firstRange);
    EXPECT_EQ(2u, second.rangeCount);

    ASSERT_EQ(3u, ranges.size());
    const size_t expected[3][2] = {{0, 3}, {0, 1}, {1, 2}};
    const uint32_t expectedOwners[3] = {0, 1, 1};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(expected[i][0], ranges[i].start);
        EXPECT_EQ(expected[i][1], ranges[i].size);
        EXPECT_EQ(expectedOwners[i], owners[i]);
    }
    const dynamic_array<BlockListBlock>& blocks = list.GetBlocks();
    ASSERT_EQ(2u, blocks.size());
    EXPECT_EQ(0u, blocks[0].firstRange);
    EXPECT_EQ(2u, blocks[0].rangeCount);
    EXPECT_EQ(2u, blocks[1].firstRange);
    EXPECT_EQ(1u, blocks[1].rangeCount);

    const BlockList::AddResult none = list.Add(0, ranges, owners);
    EXPECT_EQ(0u, none.rangeCount);
    list.Add(1, ranges, owners);
    EXPECT_EQ(3u, owners[3]) << "an empty caller still takes a number";
}

TEST(BlockList, LastEndAndPopLastTakeRangesFromTheEnd)
{
    BlockList list(2);
    dynamic_array<BlockListRange> ranges;
    dynamic_array<uint32_t> owners;
    list.Add(5, ranges, owners); // blocks {0,1}, {1,1}, {2,1}: ranges of 2, 2, 1
    dynamic_array<BlockListBlock>& blocks = list.GetBlocks();
    ASSERT_EQ(3u, blocks.size());
    EXPECT_EQ(3u, BlockList::LastEnd(blocks.data(), blocks.size()));

    EXPECT_EQ(2, BlockList::PopLast(blocks.data(), blocks.size(), 0));
    EXPECT_EQ(2u, BlockList::LastEnd(blocks.data(), blocks.size()));
    EXPECT_EQ(1, BlockList::PopLast(blocks.data(), blocks.size(), 0));
    EXPECT_EQ(-1, BlockList::PopLast(blocks.data(), blocks.size(), 0)) << "the lowest block keeps its ranges";
    EXPECT_EQ(1u, BlockList::LastEnd(blocks.data(), blocks.size()));
    EXPECT_EQ(0u, BlockList::LastEnd(blocks.data(), 0));
}
