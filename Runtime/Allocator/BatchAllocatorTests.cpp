#include "Runtime/Allocator/BatchAllocator.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <gtest/gtest.h>
#include <cstddef>
#include <cstdint>

namespace
{
struct Record
{
    int32_t id;
    float* weights;
};
}

TEST(BatchAllocator, LaysOutArraysInOneBlockWithTheirAlignments)
{
    BatchAllocator batch;
    batch.Init();
    EXPECT_EQ(4u, batch.GetAlignment());
    uint8_t* bytes = nullptr;
    double* values = nullptr;
    EXPECT_EQ(0, batch.Add(bytes, 3));
    EXPECT_EQ(1, batch.Add(values, 2, 32));
    EXPECT_EQ(32u, batch.GetAlignment());
    EXPECT_EQ(32u + 16u, batch.GetTotalSize());
    batch.AlignTo64();
    EXPECT_EQ(64u, batch.GetTotalSize());
    EXPECT_EQ(64u, batch.GetAlignment());

    void* block = batch.Commit(kMemTempOverflow);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(static_cast<void*>(bytes), block);
    EXPECT_EQ(reinterpret_cast<char*>(block) + 32, reinterpret_cast<char*>(values));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 64);
    values[1] = 2.5;
    NUVEX_FREE(kMemTempOverflow, block);
}

TEST(BatchAllocator, RecordsInTheBlockPointAtLaterArrays)
{
    BatchAllocator batch;
    batch.Init();
    Record* records = nullptr;
    const int recordsEntry = batch.Add(records, 2);
    // The second record's weights pointer receives an array of 4 floats.
    batch.Add(reinterpret_cast<void*>(sizeof(Record) + offsetof(Record, weights)), recordsEntry, sizeof(float), 4, alignof(float));
    void* block = batch.Commit(kMemTempOverflow);
    ASSERT_NE(nullptr, block);
    ASSERT_EQ(static_cast<void*>(records), block);
    ASSERT_NE(nullptr, records[1].weights);
    EXPECT_EQ(reinterpret_cast<char*>(block) + 2 * sizeof(Record), reinterpret_cast<char*>(records[1].weights));
    records[1].weights[3] = 1.0f;
    NUVEX_FREE(kMemTempOverflow, block);
}

TEST(BatchAllocator, BadLayoutCommitsNothing)
{
    BatchAllocator batch;
    batch.Init();
    int32_t* numbers = reinterpret_cast<int32_t*>(uintptr_t(1));
    batch.Add(numbers, 4);
    EXPECT_EQ(-1, batch.Add(nullptr, 5, 4, 1, 4)) << "no entry 5 to own the slot";
    EXPECT_EQ(-1, batch.Add(numbers, SIZE_MAX / 2)) << "too large";
    EXPECT_EQ(nullptr, batch.Commit(kMemTempOverflow));
    EXPECT_EQ(nullptr, numbers);
}
