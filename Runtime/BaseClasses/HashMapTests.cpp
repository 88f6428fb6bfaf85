#include "Runtime/BaseClasses/HashMap.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Utilities/CoreString.h"

namespace
{
using IntMap = core::hash_map<int32_t, int32_t>;

TEST(HashMap, IntegerHashIsJenkinsMix)
{
    // Reference values of the six-step mix.
    EXPECT_EQ(core::hash_detail::HashInteger(0), 0x6B4ED927u);
    EXPECT_EQ(core::hash_detail::HashInteger(1), 0xB48681B6u);
}

TEST(HashMap, EmptyMapUsesNoStorageUntilFirstInsert)
{
    IntMap map;
    EXPECT_EQ(map.bucket_count(), 0u);
    EXPECT_TRUE(map.find(5) == map.end());
    EXPECT_EQ(map.erase(5), 0u);
    EXPECT_TRUE(map.begin() == map.end());

    map.insert(5, 50);
    EXPECT_EQ(map.bucket_count(), 64u);
    // floor(2 * 64 / 3) buckets may be used before the next rebuild.
    EXPECT_EQ(map.free_slots(), 42u - 1u);
}

TEST(HashMap, InsertDoesNotOverwriteAnExistingKey)
{
    IntMap map;
    EXPECT_TRUE(map.insert(7, 1).second);
    auto again = map.insert(7, 2);
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first->second, 1);
    EXPECT_EQ(map.size(), 1u);
    map[7] = 3;
    EXPECT_EQ(map.find(7)->second, 3);
}

TEST(HashMap, EraseLeavesOtherKeysReachableAndFreeCountUnchanged)
{
    IntMap map;
    for (int32_t i = 0; i < 40; ++i)
        map.insert(i, i * 10);
    const size_t freeBefore = map.free_slots();
    for (int32_t i = 0; i < 40; i += 2)
        EXPECT_EQ(map.erase(i), 1u);
    EXPECT_EQ(map.free_slots(), freeBefore) << "erasing only marks buckets deleted";
    EXPECT_EQ(map.size(), 20u);
    for (int32_t i = 0; i < 40; ++i)
    {
        auto it = map.find(i);
        if (i % 2 == 0)
            EXPECT_TRUE(it == map.end()) << i;
        else
            EXPECT_EQ(it->second, i * 10) << i;
    }
}

TEST(HashMap, FullTableWithFewLiveEntriesIsRebuiltAtTheSameCapacity)
{
    IntMap map;
    // Fill all 42 usable buckets, erase most, then insert until a rebuild.
    for (int32_t i = 0; i < 42; ++i)
        map.insert(i, i);
    EXPECT_EQ(map.free_slots(), 0u);
    for (int32_t i = 0; i < 40; ++i)
        map.erase(i);
    map.insert(1000, 1);
    EXPECT_EQ(map.bucket_count(), 64u) << "2 x 2 live < 42: same capacity";
    EXPECT_EQ(map.free_slots(), 42u - 3u);
    EXPECT_EQ(map.find(40)->second, 40);
    EXPECT_EQ(map.find(41)->second, 41);
}

TEST(HashMap, FullTableWithManyLiveEntriesDoubles)
{
    IntMap map;
    for (int32_t i = 0; i < 43; ++i)
        map.insert(i, i);
    EXPECT_EQ(map.bucket_count(), 128u);
    EXPECT_EQ(map.free_slots(), 85u - 43u);
    for (int32_t i = 0; i < 43; ++i)
        EXPECT_EQ(map.find(i)->second, i);
}

TEST(HashMap, InsertReusesADeletedBucketOnTheProbePath)
{
    IntMap map;
    map.insert(1, 1);
    const size_t freeBefore = map.free_slots();
    map.erase(1);
    map.insert(1, 2);
    EXPECT_EQ(map.free_slots(), freeBefore) << "the deleted bucket is reused";
    EXPECT_EQ(map.find(1)->second, 2);
}

TEST(HashMap, IterationVisitsEveryLiveEntryOnce)
{
    IntMap map;
    for (int32_t i = -50; i < 50; ++i)
        map.insert(i, i);
    for (int32_t i = -50; i < 50; i += 3)
        map.erase(i);
    std::vector<int> seen(100, 0);
    size_t count = 0;
    for (auto it = map.begin(); it != map.end(); ++it)
    {
        ++seen[it->first + 50];
        ++count;
    }
    EXPECT_EQ(count, map.size());
    for (int32_t i = -50; i < 50; ++i)
        EXPECT_EQ(seen[i + 50], (i + 50) % 3 == 0 ? 0 : 1) << i;
}

TEST(HashMap, ResizeBucketsPresizesWithoutLosingEntries)
{
    IntMap map;
    map.insert(3, 30);
    map.resize_buckets(1u << 12);
    EXPECT_EQ(map.bucket_count(), 1u << 12);
    EXPECT_EQ(map.find(3)->second, 30);
    EXPECT_EQ(map.free_slots(), (2u * (1u << 12)) / 3u - 1u);
}

TEST(HashMap, TextKeysCompareByContent)
{
    core::hash_map<const char*, int, core::hash_cstring, core::equal_cstring> map;
    std::string a = "GameObject";
    std::string b = "GameObject";
    map.insert(a.c_str(), 1);
    EXPECT_EQ(map.find(b.c_str())->second, 1);
    EXPECT_TRUE(map.find("Component") == map.end());
}

TEST(HashMap, OwnsNonTrivialKeysAndValues)
{
    core::hash_map<int32_t, core::string> map;
    for (int32_t i = 0; i < 200; ++i)
        map.insert(i, core::string("a value long enough to need the heap"));
    for (int32_t i = 0; i < 200; i += 2)
        map.erase(i);
    EXPECT_EQ(map.find(1)->second, core::string("a value long enough to need the heap"));
    map.clear();
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(map.bucket_count(), 0u);
}

TEST(HashSet, PointerKeysInsertFindErase)
{
    core::hash_set<int*> set;
    std::vector<int> values(300);
    for (int& v : values)
        EXPECT_TRUE(set.insert(&v).second);
    EXPECT_FALSE(set.insert(&values[10]).second);
    EXPECT_EQ(set.size(), 300u);
    for (size_t i = 0; i < values.size(); i += 2)
        set.erase(&values[i]);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(set.contains(&values[i]), i % 2 == 1) << i;
    size_t count = 0;
    for (auto it = set.begin(); it != set.end(); ++it)
        ++count;
    EXPECT_EQ(count, 150u);
}
} // namespace
