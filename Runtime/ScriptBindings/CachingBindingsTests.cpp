#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "Runtime/Misc/AssetBundleCache.h"
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Misc/CachingManager.h"
#include "Runtime/ScriptBindings/CachingBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Utilities/Hash128.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
// "<class>: <message>" of the managed exception `body` raised.
template<typename F>
std::string RaisedBy(F body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        ScriptingExceptionPtr exception = e.GetException();
        return std::string(ScriptingClassGetName(ScriptingObjectGetClass(exception))) + ": " +
               ScriptingExceptionGetMessage(exception);
    }
    return "nothing raised";
}

int64_t CachingBindingsClock()
{
    return 1700000000;
}

// The caching manager below a temporary Library folder.
class CachingBindings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.IsValid());
        m_Shell.libraryDirectory = m_Folder.Path();
        m_Installed = SetPlatformShell(&m_Shell);
        SetCacheClock(&CachingBindingsClock);
        DestroyCachingManager();
    }
    void TearDown() override
    {
        for (Cache* cache : GetCachingManager().GetCaches())
            cache->WaitForIndexReading();
        DestroyCachingManager();
        SetCacheClock(nullptr);
        SetPlatformShell(m_Installed);
    }
    static Hash128 Version()
    {
        Hash128 hash;
        hash.hash1 = 0x1122334455667788ull;
        hash.hash2 = 0x99aabbccddeeff00ull;
        return hash;
    }
    // A valid cached folder of the bundle in the default cache.
    std::string CacheBundle(const char* url, const Hash128& hash, int64_t lastUse)
    {
        const std::string folder =
            m_Folder.Path() + "/NuvexCache/Shared/" + GetCacheFolderName(url, "", hash).c_str();
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/__data") << "bundle";
        WriteCacheFolderIndex(folder.c_str(), lastUse, {core::string("__data")});
        return folder;
    }

    shelltest::ScopedTemporaryFolder m_Folder;
    shelltest::FakePlatformShell m_Shell;
    IPlatformShell* m_Installed = nullptr;
};

TEST_F(CachingBindings, VersionsAreCachedAndMarkingStampsThemWithTheCurrentTime)
{
    const Hash128 hash = Version();
    ScriptingStringPtr url = ScriptingStringNew("https://cdn.example/bundles/stadium");
    EXPECT_FALSE(Caching_Bindings::IsVersionCached(url, nullptr, &hash));
    EXPECT_FALSE(Caching_Bindings::MarkAsUsed(url, nullptr, &hash)) << "nothing to stamp";

    const std::string folder = CacheBundle("https://cdn.example/bundles/stadium", hash, 1700000000 - 3600);
    EXPECT_TRUE(Caching_Bindings::IsVersionCached(url, nullptr, &hash));
    Hash128 other = hash;
    other.hash2 ^= 1;
    EXPECT_FALSE(Caching_Bindings::IsVersionCached(url, nullptr, &other));

    EXPECT_TRUE(Caching_Bindings::MarkAsUsed(url, nullptr, &hash));
    CacheFolderIndex index;
    ASSERT_TRUE(ReadCacheFolderIndex(folder.c_str(), index));
    EXPECT_EQ(index.lastUse, 1700000000);
}

TEST_F(CachingBindings, AddedCachesAreFoundByPathAndValidByHandle)
{
    const std::string root = m_Folder.Child("Downloads/Season");
    std::filesystem::create_directories(root);
    std::string backslashed = root;
    for (char& c : backslashed)
        if (c == '/')
            c = '\\';
    ScriptCacheHandle added{-7};
    Caching_Bindings::AddCache(ScriptingStringNew(backslashed.c_str()), 0, &added);
    ASSERT_NE(added.handle, -7);
    EXPECT_TRUE(Caching_Bindings::Cache_IsValid(added.handle));
    EXPECT_FALSE(Caching_Bindings::Cache_IsValid(added.handle + 1000));

    Cache* cache = GetCachingManager().GetCaches().back();
    EXPECT_EQ(std::string(cache->GetPath().c_str()), root) << "backslashes become slashes";
    EXPECT_EQ(std::string(cache->GetName().c_str()), "Season") << "named after the last slash";

    ScriptCacheHandle found{0};
    Caching_Bindings::GetCacheByPath(ScriptingStringNew(root.c_str()), &found);
    EXPECT_EQ(found.handle, added.handle);
    Caching_Bindings::GetCacheByPath(ScriptingStringNew("/no/such/cache"), &found);
    EXPECT_EQ(found.handle, -1);
    EXPECT_EQ(RaisedBy([&] { Caching_Bindings::GetCacheByPath(ScriptingStringNew(""), &found); }),
              "ArgumentException: Invalid empty input cache path.");
    EXPECT_EQ(RaisedBy([&] { Caching_Bindings::GetCacheByPath(nullptr, &found); }),
              "ArgumentException: Invalid empty input cache path.");
}

TEST_F(CachingBindings, OnlyAKnownWritableCacheBecomesTheCacheForWriting)
{
    const std::string writable = m_Folder.Child("Writable");
    const std::string readOnly = m_Folder.Child("ReadOnly");
    ScriptCacheHandle writableCache{0}, readOnlyCache{0};
    Caching_Bindings::AddCache(ScriptingStringNew(writable.c_str()), 0, &writableCache);
    Caching_Bindings::AddCache(ScriptingStringNew(readOnly.c_str()), 0x100, &readOnlyCache);
    Cache* before = GetCachingManager().GetCurrentCacheForWriting();

    const ScriptCacheHandle unknown{-1};
    EXPECT_EQ(RaisedBy([&] { Caching_Bindings::SetCurrentCacheForWriting(&unknown); }),
              "InvalidOperationException: The input cache is invalid.");
    EXPECT_EQ(RaisedBy([&] { Caching_Bindings::SetCurrentCacheForWriting(&readOnlyCache); }),
              "InvalidOperationException: The input cache '" + readOnly + "' is readonly.")
        << "any non-zero script boolean is true";
    EXPECT_EQ(GetCachingManager().GetCurrentCacheForWriting(), before);

    Caching_Bindings::SetCurrentCacheForWriting(&writableCache);
    EXPECT_EQ(GetCachingManager().GetCurrentCacheForWriting()->GetHandle(), writableCache.handle);
}

TEST_F(CachingBindings, HashTextGoesBothWays)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"0123", "01230000000000000000000000000000"},
        {"zz", "00000000000000000000000000000000"},
        {"z1Fa", "01fa0000000000000000000000000000"}, // a stray character counts as digit 0
        {"7", "00000000000000000000000000000000"},
        {"", "00000000000000000000000000000000"},
        {"00112233445566778899AABBCCDDEEFF0102", "00112233445566778899aabbccddeeff"},
        {"abc", "ab000000000000000000000000000000"},
    };
    for (const auto& c : cases)
    {
        Hash128 hash;
        hash.hash1 = hash.hash2 = ~0ull;
        Hash128_Bindings::Parse(ScriptingStringNew(c.text), &hash);
        EXPECT_EQ(ScriptingStringToUtf8(Hash128_Bindings::ToString(&hash)), c.expected) << c.text;
    }
    Hash128 hash;
    Hash128_Bindings::Parse(nullptr, &hash);
    EXPECT_EQ(ScriptingStringToUtf8(Hash128_Bindings::ToString(&hash)), std::string(32, '0'));
}

TEST_F(CachingBindings, TheNativesAreRegisteredUnderTheirManagedNames)
{
    RegisterScriptBindingInternalCalls();
    for (const char* name :
         {"NuvexEngine.Cache::Cache_IsValid", "NuvexEngine.Caching::IsVersionCached_Injected",
          "NuvexEngine.Caching::MarkAsUsed_Injected", "NuvexEngine.Caching::AddCache_Injected",
          "NuvexEngine.Caching::GetCacheByPath_Injected", "NuvexEngine.Caching::set_currentCacheForWriting_Injected",
          "NuvexEngine.Hash128::Parse_Injected", "NuvexEngine.Hash128::Internal_Hash128ToString_Injected"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}
} // namespace
