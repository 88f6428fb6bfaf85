#include <gtest/gtest.h>
#include <xxhash.h>
#include <cstring>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Scripting/Behaviours/LazyScriptMethodCache.h"
#include "Runtime/Scripting/ScriptingBridgeTestFixture.h"

namespace
{
namespace LazyCore = ScriptApiTest::Core;

ScriptingClassPtr LazyTestClass()
{
    return ScriptingClassOf<LazyCore::AttributeHelperEngine>();
}

ScriptingMethodPtr LazyTestMethod(const char* name)
{
    return ScriptingFindMethod(LazyTestClass(), name, -1, 0);
}

TEST(LazyScriptMethodCache, NamesHashWithXXH32AndTheCacheSeed)
{
    EXPECT_EQ(kLazyScriptMethodHashSeed, 0x8f37154bu);
    const char* name = "GetRequiredComponents";
    EXPECT_EQ(LazyScriptMethodCache::HashName(name), XXH32(name, strlen(name), 0x8f37154bu));
    EXPECT_NE(LazyScriptMethodCache::HashName("Update"), LazyScriptMethodCache::HashName("update"));
}

TEST(LazyScriptMethodCache, LookupsAreRememberedMissesIncluded)
{
    LazyScriptMethodCache cache;
    EXPECT_EQ(cache.GetBucketCount(), 0u) << "nothing allocated before the first insertion";
    ScriptingMethodPtr method = cache.Lookup(LazyTestClass(), "GetDefaultExecutionOrderFor");
    EXPECT_EQ(method, LazyTestMethod("GetDefaultExecutionOrderFor"));
    EXPECT_EQ(cache.GetBucketCount(), 64u);
    EXPECT_EQ(cache.Lookup(LazyTestClass(), "NoSuchMethod"), nullptr);
    EXPECT_EQ(cache.GetEntryCount(), 2u);

    ScriptingMethodPtr stored = nullptr;
    EXPECT_TRUE(cache.Find(LazyTestClass(), LazyScriptMethodCache::HashName("NoSuchMethod"), stored));
    EXPECT_EQ(stored, nullptr) << "the miss is kept";
    EXPECT_EQ(cache.Lookup(LazyTestClass(), "GetDefaultExecutionOrderFor"), method);
    EXPECT_EQ(cache.Lookup(LazyTestClass(), "NoSuchMethod"), nullptr);
    EXPECT_EQ(cache.GetEntryCount(), 2u) << "answered from the cache";
    EXPECT_EQ(cache.Lookup(nullptr, "Update"), nullptr);
    EXPECT_EQ(cache.Lookup(LazyTestClass(), nullptr), nullptr);

    cache.Clear();
    EXPECT_EQ(cache.GetEntryCount(), 0u);
    EXPECT_EQ(cache.GetBucketCount(), 0u);
}

TEST(LazyScriptMethodCache, ACollidingNameNeverGetsAnotherNamesMethod)
{
    LazyScriptMethodCache cache;
    // The entry of one name stored under the hash of another, as two
    // names with the same hash would share it.
    const uint32_t hash = LazyScriptMethodCache::HashName("GetRequiredComponents");
    cache.Insert(LazyTestClass(), hash, LazyTestMethod("GetDefaultExecutionOrderFor"));
    EXPECT_EQ(cache.Lookup(LazyTestClass(), "GetRequiredComponents"), LazyTestMethod("GetRequiredComponents"))
        << "the stored method has another name: looked up afresh";
    ScriptingMethodPtr stored = nullptr;
    ASSERT_TRUE(cache.Find(LazyTestClass(), hash, stored));
    EXPECT_EQ(stored, LazyTestMethod("GetDefaultExecutionOrderFor")) << "the first name's entry stays";

    // A miss remembered for a name that shares the hash of a real method.
    const uint32_t updateHash = LazyScriptMethodCache::HashName("GetDefaultExecutionOrderFor");
    cache.Insert(LazyTestClass(), updateHash, nullptr, LazyScriptMethodCache::MissCheck("NoSuchMethod"));
    EXPECT_EQ(cache.Lookup(LazyTestClass(), "GetDefaultExecutionOrderFor"), LazyTestMethod("GetDefaultExecutionOrderFor"))
        << "another name's miss is not believed";
    cache.Insert(LazyTestClass(), LazyScriptMethodCache::HashName("NoSuchMethod"), nullptr,
                 LazyScriptMethodCache::MissCheck("NoSuchMethod"));
    EXPECT_EQ(cache.Lookup(LazyTestClass(), "NoSuchMethod"), nullptr);
}

TEST(LazyScriptMethodCache, TwoThirdsOfTheBucketsAreUsedBeforeTheTableDoubles)
{
    LazyScriptMethodCache cache;
    ScriptingMethodPtr method = LazyTestMethod("GetRequiredComponents");
    for (uint32_t i = 0; i < 42; ++i)
        cache.Insert(LazyTestClass(), i * 7919u, method);
    EXPECT_EQ(cache.GetBucketCount(), 64u) << "42 of 64";
    cache.Insert(LazyTestClass(), 42u * 7919u, method);
    EXPECT_EQ(cache.GetBucketCount(), 128u);
    EXPECT_EQ(cache.GetEntryCount(), 43u);
    cache.Insert(LazyTestClass(), 0, nullptr);
    EXPECT_EQ(cache.GetEntryCount(), 43u) << "the same key is replaced";
    for (uint32_t i = 1; i <= 42; ++i)
    {
        ScriptingMethodPtr stored = nullptr;
        ASSERT_TRUE(cache.Find(LazyTestClass(), i * 7919u, stored)) << i;
        EXPECT_EQ(stored, method);
    }
    ScriptingMethodPtr stored = method;
    EXPECT_TRUE(cache.Find(LazyTestClass(), 0, stored));
    EXPECT_EQ(stored, nullptr);
    EXPECT_FALSE(cache.Find(LazyTestClass(), 1, stored));
    EXPECT_FALSE(cache.Find(nullptr, 7919u, stored)) << "the class is part of the key";
}

TEST(LazyScriptMethodCache, TheEngineCacheLivesFromStartUpAndEmptiesWithTheRuntimeState)
{
    EXPECT_EQ(GetLazyScriptMethodCache(), nullptr);
    ExecuteInitializations();
    LazyScriptMethodCache* cache = GetLazyScriptMethodCache();
    ASSERT_NE(cache, nullptr);
    cache->Lookup(LazyTestClass(), "GetRequiredComponents");
    EXPECT_EQ(cache->GetEntryCount(), 1u);
    GetGlobalCallbacks().resetRuntimeState.Invoke();
    EXPECT_EQ(cache->GetEntryCount(), 0u);
    ExecuteCleanups();
    EXPECT_EQ(GetLazyScriptMethodCache(), nullptr);
}
} // namespace
