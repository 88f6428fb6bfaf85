#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Caching.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using NuvexEngine::Cache;
using NuvexEngine::CachedAssetBundle;
using NuvexEngine::Caching;
using ScriptHash128 = NuvexEngine::Hash128;
using ScriptApiTestSupport::RaisedBy;

// The engine's caching natives are not built yet: these stand in for them,
// keeping caches by path as the engine's caching manager does.
namespace
{
struct CachingTestEngine
{
    std::map<std::string, int32_t> handles;
    std::map<int32_t, bool> readOnly;
    int32_t nextHandle = 1;
    int32_t calls = 0;
    std::string lastUrl, lastName;
    ScriptHash128 lastHash = {};
};

CachingTestEngine& CachingEngine()
{
    static CachingTestEngine s_Engine;
    return s_Engine;
}

bool CachingTestIsValid(int32_t handle)
{
    ++CachingEngine().calls;
    return CachingEngine().readOnly.count(handle) != 0;
}
bool CachingTestVersionCached(ScriptingStringPtr url, ScriptingStringPtr name, ScriptHash128* hash)
{
    CachingTestEngine& engine = CachingEngine();
    ++engine.calls;
    engine.lastUrl = ScriptingStringToUtf8(url);
    engine.lastName = ScriptingStringToUtf8(name);
    engine.lastHash = *hash;
    return hash->m_u32_0 == 7;
}
void CachingTestGetByPath(ScriptingStringPtr path, Cache* out)
{
    CachingTestEngine& engine = CachingEngine();
    ++engine.calls;
    const std::string text = ScriptingStringToUtf8(path);
    if (text.empty())
        ScriptingRaiseArgumentException("%s", "Invalid empty input cache path.");
    auto found = engine.handles.find(text);
    out->m_Handle = found != engine.handles.end() ? found->second : -1;
}
void CachingTestAdd(ScriptingStringPtr path, int32_t readOnly, Cache* out)
{
    CachingTestEngine& engine = CachingEngine();
    ++engine.calls;
    const int32_t handle = engine.nextHandle++;
    engine.handles[ScriptingStringToUtf8(path)] = handle;
    engine.readOnly[handle] = readOnly != 0;
    out->m_Handle = handle;
}
void CachingTestSetCurrent(Cache* cache)
{
    ++CachingEngine().calls;
    CachingEngine().lastHash.m_u32_0 = static_cast<uint32_t>(cache->m_Handle);
}
// The same answer as the application tests' stand-in (a binding keeps the
// first native it finds).
ScriptingStringPtr CachingTestStreamingAssets()
{
    return ScriptingStringNew("/data/Raw");
}

class CachingScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.Cache::Cache_IsValid", reinterpret_cast<const void*>(&CachingTestIsValid)},
            {"NuvexEngine.Caching::IsVersionCached_Injected", reinterpret_cast<const void*>(&CachingTestVersionCached)},
            {"NuvexEngine.Caching::MarkAsUsed_Injected", reinterpret_cast<const void*>(&CachingTestVersionCached)},
            {"NuvexEngine.Caching::GetCacheByPath_Injected", reinterpret_cast<const void*>(&CachingTestGetByPath)},
            {"NuvexEngine.Caching::AddCache_Injected", reinterpret_cast<const void*>(&CachingTestAdd)},
            {"NuvexEngine.Caching::set_currentCacheForWriting_Injected", reinterpret_cast<const void*>(&CachingTestSetCurrent)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
        if (RuntimeResolveInternalCall("NuvexEngine.Application::get_streamingAssetsPath") == nullptr)
            AddInternalCall("NuvexEngine.Application::get_streamingAssetsPath", reinterpret_cast<const void*>(&CachingTestStreamingAssets));
        CachingEngine() = CachingTestEngine();

        char pattern[] = "/tmp/nuvex-caching-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Root = pattern;
        m_Locked = m_Root + "/locked";
        ASSERT_EQ(mkdir(m_Locked.c_str(), 0555), 0);
    }
    void TearDown() override
    {
        rmdir(m_Locked.c_str());
        rmdir(m_Root.c_str());
    }
    static ScriptingStringPtr Text(const std::string& text) { return ScriptingStringNew(text.c_str()); }

    std::string m_Root;
    std::string m_Locked;
};
}  // namespace

TEST_F(CachingScriptTest, CachesAreEqualByHandleAndValidByTheEngine)
{
    const Cache a{3};
    const Cache b{3};
    EXPECT_TRUE(a.Equals(ScriptBox(b)));
    EXPECT_FALSE(a.Equals(ScriptBox(Cache{4})));
    EXPECT_FALSE(a.Equals(ScriptBox(int32_t{3}))) << "a boxed integer of the same value";
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_FALSE(a.get_valid());
    CachingEngine().readOnly[3] = false;
    EXPECT_TRUE(a.get_valid());

    CachedAssetBundle bundle;
    bundle.Construct(Text("stadium"), ScriptHash128{1, 2, 3, 4});
    EXPECT_EQ(ScriptApiTestSupport::Utf8(bundle.get_name()), "stadium");
    EXPECT_EQ(bundle.get_hash().m_u32_3, 4u);
}

TEST_F(CachingScriptTest, UrlsAreCheckedBeforeTheEngineIsAsked)
{
    for (ScriptingStringPtr url : {static_cast<ScriptingStringPtr>(nullptr), Text("")})
    {
        EXPECT_EQ(RaisedBy([&] { Caching::IsVersionCached(url, ScriptHash128{}); }).rfind("ArgumentException: ", 0), 0u);
        EXPECT_EQ(RaisedBy([&] { Caching::MarkAsUsed(url, ScriptHash128{}); }).rfind("ArgumentException: ", 0), 0u);
    }
    EXPECT_EQ(CachingEngine().calls, 0);
    EXPECT_TRUE(Caching::IsVersionCached(Text("https://cdn/ball"), ScriptHash128{7, 0, 0, 9}));
    EXPECT_EQ(CachingEngine().lastUrl, "https://cdn/ball");
    EXPECT_EQ(CachingEngine().lastHash.m_u32_3, 9u) << "the hash by address";
    EXPECT_FALSE(Caching::MarkAsUsed(Text("https://cdn/ball"), Text("bats"), ScriptHash128{1, 0, 0, 0}));
    EXPECT_EQ(CachingEngine().lastName, "bats");
}

TEST_F(CachingScriptTest, AddingChecksThePathThenAsksTheEngine)
{
    EXPECT_EQ(RaisedBy([] { Caching::AddCache(nullptr); }), "ArgumentNullException: Value cannot be null. (cachePath)");
    EXPECT_EQ(RaisedBy([&] { Caching::AddCache(Text("")); }), "ArgumentNullException: Value cannot be null. (cachePath)");
    const std::string missing = m_Root + "/none";
    EXPECT_EQ(RaisedBy([&] { Caching::AddCache(Text(missing)); }), "ArgumentException: Cache path '" + missing + "' doesn't exist.");
    EXPECT_EQ(CachingEngine().calls, 0) << "no engine call for a refused path";

    const Cache writable = Caching::AddCache(Text(m_Root));
    EXPECT_EQ(writable.m_Handle, 1);
    EXPECT_FALSE(CachingEngine().readOnly[1]);
    const Cache locked = Caching::AddCache(Text(m_Locked));
    EXPECT_TRUE(CachingEngine().readOnly[locked.m_Handle]) << "a read-only folder gives a read-only cache";

    const int32_t before = CachingEngine().nextHandle;
    EXPECT_EQ(RaisedBy([&] { Caching::AddCache(Text(m_Root)); }),
              "InvalidOperationException: Cache with path '" + m_Root + "' has already been added.");
    EXPECT_EQ(CachingEngine().nextHandle, before) << "not added twice";
}

TEST_F(CachingScriptTest, StreamingAssetsPathsAreReadOnlyWithoutADirectoryCheck)
{
    const Cache cache = Caching::AddCache(Text("\\data\\Raw\\bundles"));
    EXPECT_TRUE(CachingEngine().readOnly[cache.m_Handle]);
    EXPECT_EQ(CachingEngine().handles.count("\\data\\Raw\\bundles"), 1u) << "the engine gets the path unchanged";
}

TEST_F(CachingScriptTest, LookUpAndTheCacheForWriting)
{
    EXPECT_EQ(Caching::GetCacheByPath(Text("/nowhere")).m_Handle, -1) << "the engine writes -1 for no cache";
    EXPECT_FALSE(Caching::GetCacheByPath(Text("/nowhere")).get_valid());
    EXPECT_EQ(RaisedBy([&] { Caching::GetCacheByPath(Text("")); }), "ArgumentException: Invalid empty input cache path.");
    const Cache added = Caching::AddCache(Text(m_Root));
    EXPECT_EQ(Caching::GetCacheByPath(Text(m_Root)).m_Handle, added.m_Handle);
    Caching::set_currentCacheForWriting(added);
    EXPECT_EQ(CachingEngine().lastHash.m_u32_0, static_cast<uint32_t>(added.m_Handle));
}
