#include <filesystem>
#include "Modules/AssetBundle/AssetBundleLoadTestHelpers.h"
#include "Modules/AssetBundle/EngineBundleCaching.h"
#include "Runtime/Misc/AssetBundleCache.h"
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Misc/CachingManager.h"

namespace
{
using namespace bundleloadtests;

int64_t EngineBundleCachingClock()
{
    return 1700000000;
}

// Downloads written through the engine's cache below a temporary
// "NuvexCache".
class EngineBundleCachingTest : public AssetBundleLoadTest
{
protected:
    void SetUp() override
    {
        AssetBundleLoadTest::SetUp();
        SetCacheClock(&EngineBundleCachingClock);
        m_Base = m_Folder.Child("Library/NuvexCache");
        m_Manager.reset(new CachingManager(m_Base.c_str()));
        m_Caching.reset(new EngineBundleCaching(m_Manager.get()));
        SetBundleCaching(m_Caching.get());
    }
    void TearDown() override
    {
        SetBundleCaching(nullptr);
        for (Cache* cache : m_Manager->GetCaches())
            cache->WaitForIndexReading();
        m_Manager.reset();
        SetCacheClock(nullptr);
        AssetBundleLoadTest::TearDown();
    }
    AssetBundleLoadFromCacheAsyncOperation* NewDownload(const char* url, const Hash128& hash, uint32_t crc = 0)
    {
        const core::string folder = m_Caching->GetCacheFolderName(url, "", hash);
        return NewAsyncOperation<AssetBundleLoadFromCacheAsyncOperation>(kMemFile, url, "", hash, crc, true, folder.c_str());
    }
    static AssetBundle* Finish(AssetBundleLoadFromCacheAsyncOperation* operation, const Bytes* bytes)
    {
        if (bytes != nullptr && operation->FeedData(bytes->data(), bytes->size()))
            operation->CompleteData();
        operation->Finish();
        int32_t id = operation->GetBundleInstanceID();
        operation->Release();
        return id != 0 ? dynamic_cast<AssetBundle*>(ResolvePPtr(&id)) : nullptr;
    }

    std::string m_Base;
    std::unique_ptr<CachingManager> m_Manager;
    std::unique_ptr<EngineBundleCaching> m_Caching;
};

TEST_F(EngineBundleCachingTest, ADownloadLandsInTheCurrentCacheAndIsFoundThereNextTime)
{
    const char* url = "https://cdn.example/bundles/stadium";
    const Hash128 hash{0x1111, 0x2222};
    const Bytes archive = BundleArchive(SimpleBundle("stadium"), kCompressionLzma, true);
    AssetBundleLoadFromCacheAsyncOperation* download = NewDownload(url, hash, DataCrc(archive));
    EXPECT_FALSE(download->TryLoadFromCache());
    AssetBundle* bundle = Finish(download, &archive);
    ASSERT_NE(bundle, nullptr);

    const std::string folder = m_Base + "/Shared/" + GetCacheFolderName(url, "", hash).c_str();
    EXPECT_EQ(std::string(bundle->GetDataFilePath().c_str()), folder);
    EXPECT_TRUE(bundle->IsDataFileInCache());
    CacheFolderIndex index;
    ASSERT_TRUE(ReadCacheFolderIndex(folder.c_str(), index));
    EXPECT_EQ(index.lastUse, 1700000000);
    EXPECT_TRUE(m_Manager->IsCached(url, "", hash));
    Cache& shared = *m_Manager->GetDefaultCache();
    EXPECT_GT(shared.GetBytesUsed(), static_cast<int64_t>(std::filesystem::file_size(folder + "/__data")) - 1);
    EXPECT_FALSE(shared.RemoveInUse("/elsewhere"));

    // An open bundle's folder survives eviction until the bundle hands it back.
    EXPECT_FALSE(shared.FreeSpace(std::numeric_limits<int64_t>::max()));
    EXPECT_TRUE(std::filesystem::exists(folder));
    bundle->Unload(true, true);
    EXPECT_TRUE(std::filesystem::exists(folder)) << "handed back, not deleted";

    AssetBundleLoadFromCacheAsyncOperation* again = NewDownload(url, hash);
    ASSERT_TRUE(again->TryLoadFromCache());
    AssetBundle* cached = Finish(again, nullptr);
    ASSERT_NE(cached, nullptr);
    EXPECT_NE(cached->LoadAsset("assets/second.asset", assetbundletests::FakeRecordClass()), nullptr);
    cached->Unload(true, true);
    EXPECT_TRUE(std::filesystem::is_empty(m_Base + "/Temp")) << "the temporary folder was moved into place";
}

TEST_F(EngineBundleCachingTest, TemporaryFoldersAreNamedBelowTempWithoutBeingMade)
{
    IBundleCache* cache = m_Caching->GetCurrentCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(std::string(cache->GetPath().c_str()), m_Base + "/Shared");
    const core::string first = m_Caching->GetTemporaryFolderPath(*cache);
    const core::string second = m_Caching->GetTemporaryFolderPath(*cache);
    EXPECT_EQ(std::string(first.c_str()).rfind(m_Base + "/Temp/", 0), 0u);
    EXPECT_NE(first, second);
    EXPECT_FALSE(std::filesystem::exists(first.c_str()));
    EXPECT_EQ(std::string(m_Caching->EnsureCacheFolder(*cache).c_str()), m_Base + "/Shared");
    EXPECT_TRUE(std::filesystem::is_directory(m_Base + "/Shared"));
    cache->Release();
}

TEST_F(EngineBundleCachingTest, ANameLeavingTheCacheIsNeverFoundAndNamesNothingToDelete)
{
    const std::string outside = m_Folder.Child("outside");
    std::filesystem::create_directories(outside);
    IBundleCache* cache = reinterpret_cast<IBundleCache*>(1);
    core::string folder, candidate("stale");
    std::vector<core::string> files;
    EXPECT_FALSE(m_Caching->FindCachedBundle("", "../../../outside", Hash128{1, 2}, cache, folder, files, candidate));
    EXPECT_EQ(cache, nullptr);
    EXPECT_TRUE(candidate.empty());
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(EngineBundleCachingTest, TheModuleInstallsTheEnginesCachingOnlyWhereNoneIs)
{
    SetBundleCaching(nullptr);
    InstallEngineBundleCaching();
    IBundleCaching* installed = GetBundleCaching();
    EXPECT_NE(installed, nullptr);
    RemoveEngineBundleCaching();
    EXPECT_EQ(GetBundleCaching(), nullptr);

    SetBundleCaching(m_Caching.get());
    InstallEngineBundleCaching();
    EXPECT_EQ(GetBundleCaching(), m_Caching.get()) << "an installed service stays";
    RemoveEngineBundleCaching();
    EXPECT_EQ(GetBundleCaching(), m_Caching.get());
}
} // namespace
