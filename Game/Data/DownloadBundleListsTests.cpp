#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Game/Core/AssetLoaderTestSupport.h"
#include "Game/Core/BundleVersionList.h"
#include "Game/Data/DownloadBundleLists.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::BundleVersionEntry;
using Game::DownloadBundleLists;

// The engine's bundle cache as these tests see it: the names it holds (any
// version) and the hash last asked about.
std::set<std::string> g_DownloadBundleCached;
NuvexEngine::Hash128 g_DownloadBundleAskedHash;

bool DownloadBundleTestIsCached(ScriptingStringPtr url, ScriptingStringPtr, NuvexEngine::Hash128* hash)
{
    g_DownloadBundleAskedHash = *hash;
    return g_DownloadBundleCached.count(ScriptingStringToUtf8(url)) != 0;
}

BundleVersionEntry* DownloadBundleEntry(const char* name, int32_t kind, int32_t size)
{
    BundleVersionEntry* entry = ScriptNew<BundleVersionEntry>();
    entry->Construct(ScriptingStringNew("group"), ScriptingStringNew(name), 1, 1, ScriptingStringNew("0000000a000000000000000000000000"), 0,
                     size, 0, kind, nullptr, false);
    return entry;
}

ScriptingArrayOf<int32_t>* DownloadBundleKinds(const std::vector<int32_t>& kinds)
{
    ScriptingArrayOf<int32_t>* array = ScriptNewArray<int32_t>(static_cast<int32_t>(kinds.size()));
    for (size_t i = 0; i < kinds.size(); ++i)
        array->Begin()[i] = kinds[i];
    return array;
}

class DownloadBundleListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddInternalCall("NuvexEngine.Hash128::Parse_Injected", reinterpret_cast<const void*>(&AssetLoaderTesting::StandInResources::NativeParseHash));
        AddInternalCall("NuvexEngine.Caching::IsVersionCached_Injected", reinterpret_cast<const void*>(&DownloadBundleTestIsCached));
        g_DownloadBundleCached.clear();
        DownloadBundleLists::Init();
    }
};

TEST_F(DownloadBundleListsTest, InitMakesAnEmptyListForEachKind)
{
    for (int32_t kind = 1; kind <= 3; ++kind)
    {
        ASSERT_NE(nullptr, DownloadBundleLists::GetKindList(kind)) << kind;
        EXPECT_FALSE(DownloadBundleLists::HasKind(kind)) << kind;
    }
    EXPECT_EQ(nullptr, DownloadBundleLists::GetKindList(4));
    EXPECT_EQ(0, DownloadBundleLists::get_CachedEntries()->m_Size);
    EXPECT_FALSE(DownloadBundleLists::HasKind1Or2());
}

TEST_F(DownloadBundleListsTest, AddSortsByCacheThenKind)
{
    g_DownloadBundleCached = {"bats"};
    DownloadBundleLists::Add(nullptr);
    BundleVersionEntry* bats = DownloadBundleEntry("bats", 2, 10);
    DownloadBundleLists::Add(bats);
    EXPECT_EQ(0, bats->get_Hash().CompareTo(g_DownloadBundleAskedHash)) << "the entry's own version hash is asked about";
    DownloadBundleLists::Add(DownloadBundleEntry("gloves", 2, 20));
    DownloadBundleLists::Add(DownloadBundleEntry("caps", 3, 30));
    DownloadBundleLists::Add(DownloadBundleEntry("odd", 4, 40));
    DownloadBundleLists::Add(DownloadBundleEntry("none", 0, 50));

    ASSERT_EQ(1, DownloadBundleLists::get_CachedEntries()->m_Size) << "a cached version whatever its kind";
    EXPECT_EQ("bats", ScriptingStringToUtf8(ScriptListGet(DownloadBundleLists::get_CachedEntries(), 0)->name));
    EXPECT_FALSE(DownloadBundleLists::HasKind(1));
    EXPECT_TRUE(DownloadBundleLists::HasKind(2));
    EXPECT_TRUE(DownloadBundleLists::HasKind(3));
    EXPECT_TRUE(DownloadBundleLists::HasKind1Or2());
    EXPECT_EQ(2, DownloadBundleLists::CountOfKinds(DownloadBundleKinds({1, 2, 3, 4, 0})));

    DownloadBundleLists::EntryList* kind2 = DownloadBundleLists::GetKindList(2);
    DownloadBundleLists::ClearAll();
    EXPECT_EQ(kind2, DownloadBundleLists::GetKindList(2)) << "the lists stay in the map";
    EXPECT_EQ(0, kind2->m_Size);
    EXPECT_EQ(0, DownloadBundleLists::get_CachedEntries()->m_Size);
    EXPECT_EQ(0, DownloadBundleLists::CountOfKinds(DownloadBundleKinds({1, 2, 3})));
}

TEST_F(DownloadBundleListsTest, KindsSelectListsOnceEach)
{
    DownloadBundleLists::Add(DownloadBundleEntry("a", 1, 100));
    DownloadBundleLists::Add(DownloadBundleEntry("b", 2, 20));
    DownloadBundleLists::Add(DownloadBundleEntry("c", 3, 3));
    DownloadBundleLists::Add(DownloadBundleEntry("d", 3, 4));
    struct Case
    {
        std::vector<int32_t> kinds;
        int32_t count;
        int64_t size;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{0, 4}, 0, 0},
        {{1, 3}, 3, 107},
        {{3, 3}, 2, 7},
        {{2, 1, 3, 2}, 4, 127},
        {{33}, 1, 100},  // the shift wraps at 32: 33 selects kind 1
        {{-1}, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.count, DownloadBundleLists::CountOfKinds(DownloadBundleKinds(c.kinds))) << c.kinds.size();
        EXPECT_EQ(c.size, DownloadBundleLists::SizeOfKinds(DownloadBundleKinds(c.kinds))) << c.kinds.size();
    }
    EXPECT_EQ(0, DownloadBundleLists::KindMask(nullptr));
    EXPECT_EQ(0b1010, DownloadBundleLists::KindMask(DownloadBundleKinds({1, 3, 3})));
    EXPECT_EQ(INT32_MIN, DownloadBundleLists::KindMask(DownloadBundleKinds({-1})));
}
}  // namespace
