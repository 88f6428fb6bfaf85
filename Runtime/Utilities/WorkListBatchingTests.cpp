#include "Runtime/Utilities/WorkListBatching.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
struct WorkListBatchRow
{
    const char* name;
    std::vector<const void*> keys;
    size_t batchCount;
    std::vector<std::pair<uint64_t, uint64_t>> expected; // start, length
};
} // namespace

TEST(BuildKeyRunBatches, NeverSplitsARunOfEqualKeys)
{
    const char keys[3] = {'A', 'B', 'C'};
    const void* const A = &keys[0];
    const void* const B = &keys[1];
    const void* const C = &keys[2];
    const WorkListBatchRow rows[] = {
        {"leading null skipped, counted in the size", {nullptr, A, A, A, B, C}, 2, {{1, 3}, {4, 2}}},
        {"one run", {A, A, A, A}, 4, {{0, 4}}},
        {"run extends a batch", {A, A, B, B, B, C}, 3, {{0, 2}, {2, 3}, {5, 1}}},
        {"batch count above key count", {A, B}, 5, {{0, 1}, {1, 1}}},
        {"a single batch", {A, B, C}, 1, {{0, 3}}},
        {"all null", {nullptr, nullptr}, 2, {}},
        {"empty", {}, 2, {}},
    };
    for (const WorkListBatchRow& r : rows)
    {
        std::vector<KeyRunBatch> out(r.batchCount + 1, KeyRunBatch{99, 99, 99});
        const size_t n = BuildKeyRunBatches(r.keys.data(), r.keys.size(), r.batchCount, out.data());
        ASSERT_EQ(n, r.expected.size()) << r.name;
        for (size_t i = 0; i < n; ++i)
        {
            EXPECT_EQ(out[i].start, r.expected[i].first) << r.name << " record " << i;
            EXPECT_EQ(out[i].length, r.expected[i].second) << r.name << " record " << i;
            EXPECT_EQ(out[i].recordCount, n) << r.name << " record " << i;
        }
    }
}

TEST(CompactUniquePairs, DropsConsecutiveRepeatsAndEmptiesEverySlot)
{
    int x = 0, y = 0;
    PointerIntPair p{&x, 1}, q{&y, 2}, empty{nullptr, 0};
    PointerIntPair slots[] = {p, p, empty, q, p, PointerIntPair{&x, 2}};
    PointerIntPair* slotPointers[6];
    for (int i = 0; i < 6; ++i)
        slotPointers[i] = &slots[i];
    PointerIntPair out[6] = {};
    ASSERT_EQ(CompactUniquePairs(slotPointers, 6, out), 4u);
    EXPECT_EQ(out[0], p);
    EXPECT_EQ(out[1], q);
    EXPECT_EQ(out[2], p) << "only consecutive repeats are dropped";
    EXPECT_EQ(out[3], (PointerIntPair{&x, 2})) << "same pointer, other value: distinct";
    for (const PointerIntPair& s : slots)
        EXPECT_EQ(s, empty);
}
