#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Modules/AssetBundle/AssetBundleLoadTestHelpers.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
using namespace bundleloadtests;
using shelltest::ScopedLogCapture;

class AssetBundleLoadFromStreamAsyncOperationTest : public AssetBundleLoadTest
{
protected:
    // A download's operation as the download handler makes it.
    AssetBundleLoadFromCacheAsyncOperation* NewDownload(const char* name, uint32_t crc = 0)
    {
        const Hash128 hash{42, 7};
        core::string folder;
        if (IBundleCaching* caching = GetBundleCaching())
            folder = caching->GetCacheFolderName("http://host/b", name, hash);
        return NewAsyncOperation<AssetBundleLoadFromCacheAsyncOperation>(kMemFile, "http://host/b", name, hash, crc, true,
                                                                          folder.c_str());
    }
    // Feeds the bytes in chunks, completes and finishes; answers the bundle.
    static AssetBundle* Download(AssetBundleLoadFromCacheAsyncOperation* operation, const Bytes& bytes, size_t chunk)
    {
        bool fed = true;
        for (size_t at = 0; at < bytes.size() && fed; at += chunk)
            fed = operation->FeedData(bytes.data() + at, std::min(chunk, bytes.size() - at));
        if (fed)
            operation->CompleteData();
        operation->Finish();
        int32_t id = operation->GetBundleInstanceID();
        return id != 0 ? dynamic_cast<AssetBundle*>(ResolvePPtr(&id)) : nullptr;
    }
    void InstallCache()
    {
        m_Caching.reset(new FolderTestCachingManager(m_Folder.Child("cache")));
        SetBundleCaching(m_Caching.get());
    }
    std::unique_ptr<FolderTestCachingManager> m_Caching;
};

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, LoadFromMemoryLoadsEveryLayoutAndGivesTheFolderBackOnUnload)
{
    struct LayoutCase
    {
        const char* name;
        int32_t kind;
        bool streamed;
    };
    const LayoutCase cases[] = {
        {"raw", kCompressionNone, false},
        {"lz4", kCompressionLz4, false},
        {"lzma", kCompressionLzma, true},
    };
    for (const LayoutCase& c : cases)
    {
        const Bytes archive = BundleArchive(SimpleBundle(c.name), c.kind, c.streamed);
        for (uint32_t crc : {0u, DataCrc(archive)})
        {
            AssetBundle* bundle = LoadFromMemory(archive.data(), archive.size(), crc);
            ASSERT_NE(bundle, nullptr) << c.name << " " << crc;
            const std::string folder = bundle->GetDataFilePath().c_str();
            EXPECT_EQ(folder.rfind(std::string("mem:/CAB-") + c.name, 0), 0u) << folder;
            EXPECT_FALSE(bundle->IsDataFileInCache());
            EXPECT_TRUE(IsFileCreated((folder + "/__data").c_str()));
            Object* asset = bundle->LoadAsset("assets/first.asset", assetbundletests::FakeRecordClass());
            ASSERT_NE(asset, nullptr) << c.name;
            EXPECT_EQ(static_cast<assetbundletests::TestRecord*>(asset)->m_Value, 2);
            EXPECT_FALSE(bundle->GetArchiveReader()->HasStreamedCompressedBlocks());
            bundle->Unload(true, true);
            EXPECT_FALSE(IsDirectoryCreated(folder.c_str())) << "the memory folder is given back";
        }
    }
    EXPECT_EQ(LoadFromMemory(nullptr, 0, 0), nullptr);
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, LoadFromMemoryFailuresReportTheirCode)
{
    const Bytes archive = BundleArchive(SimpleBundle("bad"), kCompressionLz4);
    const uint32_t crc = DataCrc(archive);
    struct FailureCase
    {
        const char* what;
        Bytes bytes;
        uint32_t crc;
        std::string message;
    };
    const FailureCase cases[] = {
        {"wrong crc", archive, crc + 1,
         FormatString("CRC Mismatch. Provided %x, calculated %x from data. Will not load AssetBundle 'Memory'", crc + 1, crc).c_str()},
        {"truncated", Bytes(archive.begin(), archive.end() - 50), 0, "Failed to decompress data for the AssetBundle 'Memory'."},
        {"not an archive", archivetest::Contents(70000, 9, true), 0, "Failed to decompress data for the AssetBundle 'Memory'."},
        {"no serialized file", BundleArchive(SimpleBundle("plain"), kCompressionLz4, false, 0), 0,
         "The 'Memory' file is not a valid AssetBundle."},
    };
    for (const FailureCase& c : cases)
    {
        ScopedLogCapture log;
        EXPECT_EQ(LoadFromMemory(c.bytes.data(), c.bytes.size(), c.crc), nullptr) << c.what;
        EXPECT_TRUE(Logged(log, c.message)) << c.what;
        EXPECT_FALSE(m_Manager->IsStreamLoaded("archive:/CAB-bad/CAB-bad")) << c.what;
    }
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, CancelDropsOneReferenceOnlyWhileRunning)
{
    AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload("cancelled");
    const Bytes archive = BundleArchive(SimpleBundle("cancelled"));
    ASSERT_TRUE(operation->FeedData(archive.data(), 1000));
    EXPECT_EQ(operation->GetRefCount(), 2);
    ScopedLogCapture log;
    operation->Cancel();
    EXPECT_EQ(operation->GetRefCount(), 1);
    EXPECT_EQ(operation->GetResult(), kAssetBundleLoadCancelled);
    EXPECT_EQ(operation->GetMessage(), "Cancelled loading AssetBundle 'http://host/b'.");
    EXPECT_TRUE(operation->IsDone());
    operation->Cancel();
    EXPECT_EQ(operation->GetRefCount(), 1) << "a second cancel drops nothing";
    EXPECT_FALSE(operation->FeedData(archive.data(), 10));
    operation->ReportResult();
    EXPECT_TRUE(log.GetEntries().empty());
    operation->Release();

    AssetBundleLoadFromCacheAsyncOperation* failed = NewDownload("failed");
    failed->SetResult(kAssetBundleLoadDecompressFailed);
    failed->Cancel();
    EXPECT_EQ(failed->GetRefCount(), 2) << "a cancel after a failure drops nothing";
    EXPECT_EQ(failed->GetResult(), kAssetBundleLoadDecompressFailed);
    failed->Release();
    failed->Release();
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, ProgressFollowsTheConverterAndEndsAtOne)
{
    const Bytes archive = BundleArchive(SimpleBundle("progress"));
    AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload("progress");
    EXPECT_EQ(operation->GetProgress(), 0.0f);
    EXPECT_EQ(operation->GetArchiveSize(), 0u);
    ASSERT_TRUE(operation->FeedData(archive.data(), archive.size()));
    ASSERT_TRUE(operation->CompleteData());
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f) << "converted, not integrated";
    operation->AddRef();
    operation->Finish();
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
    int32_t id = operation->GetBundleInstanceID();
    operation->Release();
    operation->Release();
    static_cast<AssetBundle*>(ResolvePPtr(&id))->Unload(true, true);
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, ADownloadIsWrittenToTheCacheAndFoundThereNextTime)
{
    InstallCache();
    for (bool compression : {false, true})
    {
        m_Caching->compression = compression;
        const Bytes archive = BundleArchive(SimpleBundle("cached"), kCompressionLzma, true);
        AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload("cached", DataCrc(archive));
        EXPECT_FALSE(operation->TryLoadFromCache());
        AssetBundle* bundle = Download(operation, archive, 7000);
        ASSERT_NE(bundle, nullptr) << operation->GetMessage().c_str();
        EXPECT_EQ(operation->GetArchiveSize(), 0u) << "the converter is gone";
        operation->Release();
        const std::string folder = m_Folder.Child("cache/cached/42");
        EXPECT_EQ(bundle->GetDataFilePath(), folder.c_str());
        EXPECT_TRUE(bundle->IsDataFileInCache());
        EXPECT_TRUE(std::filesystem::exists(folder + "/__data"));
        EXPECT_FALSE(std::filesystem::exists(folder + "/__lock"));
        EXPECT_EQ(m_Caching->cache->headerTimes[folder], 1700000000);
        EXPECT_TRUE(m_Caching->cache->inUse.count(folder));
        EXPECT_EQ(m_Caching->cache->sizes[folder], std::filesystem::file_size(folder + "/__data") + 18) << "data and header";
        EXPECT_EQ(bundle->GetArchiveReader()->GetBlocks()[0].GetCompressionKind(), compression ? kCompressionLz4 : kCompressionNone);
        bundle->Unload(true, true);
        EXPECT_TRUE(m_Caching->cache->released.count(folder)) << "handed back, not deleted";

        AssetBundleLoadFromCacheAsyncOperation* again = NewDownload("cached");
        ASSERT_TRUE(again->TryLoadFromCache());
        EXPECT_EQ(m_Caching->cache->updatedTimes[folder], 1700000000);
        again->Finish();
        int32_t id = again->GetBundleInstanceID();
        again->Release();
        AssetBundle* cached = dynamic_cast<AssetBundle*>(ResolvePPtr(&id));
        ASSERT_NE(cached, nullptr);
        EXPECT_NE(cached->LoadAsset("assets/second.asset", assetbundletests::FakeRecordClass()), nullptr);
        cached->Unload(true, true);
        std::filesystem::remove_all(folder);
    }
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, AStaleCachedFolderIsDeletedAndTheDownloadProceeds)
{
    InstallCache();
    const std::string folder = m_Folder.Child("cache/stale/42");
    m_Folder.WriteFile("cache/stale/42/__data", "not an archive");
    AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload("stale");
    {
        ScopedLogCapture log;
        EXPECT_FALSE(operation->TryLoadFromCache());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    AssetBundle* bundle = Download(operation, BundleArchive(SimpleBundle("stale")), 65536);
    operation->Release();
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder + "/__data"));
    bundle->Unload(true, true);
}

// A cached copy whose CRC no longer matches is deleted and leaves the
// operation free to download, instead of failing it with a CRC error.
TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, ACachedCopyWithAnotherCrcIsDroppedAndTheDownloadProceeds)
{
    InstallCache();
    const Bytes archive = BundleArchive(SimpleBundle("recrc"), kCompressionLzma, true);
    AssetBundleLoadFromCacheAsyncOperation* first = NewDownload("recrc", DataCrc(archive));
    AssetBundle* bundle = Download(first, archive, 7000);
    first->Release();
    ASSERT_NE(bundle, nullptr);
    bundle->Unload(true, true);
    const std::string folder = m_Folder.Child("cache/recrc/42");
    ASSERT_TRUE(std::filesystem::exists(folder + "/__data"));

    AssetBundleLoadFromCacheAsyncOperation* again = NewDownload("recrc", DataCrc(archive) ^ 1u);
    {
        ScopedLogCapture log;
        EXPECT_FALSE(again->TryLoadFromCache());
    }
    EXPECT_EQ(again->GetResult(), kAssetBundleLoadNone) << again->GetMessage().c_str();
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the stale copy is gone";
    EXPECT_EQ(again->GetRefCount(), 2) << "still running";
    again->Release();
    again->Release();
}

// A new download of a bundle that is already cached keeps the earlier copy
// until its own data is complete and verified: a failed one leaves the
// earlier copy where it was, usable; a good one replaces it.
TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, AFailedDownloadLeavesTheEarlierCachedCopyUsable)
{
    InstallCache();
    const Bytes archive = BundleArchive(SimpleBundle("kept"), kCompressionLzma, true);
    const uint32_t crc = DataCrc(archive);
    const std::string folder = m_Folder.Child("cache/kept/42");
    {
        AssetBundleLoadFromCacheAsyncOperation* first = NewDownload("kept", crc);
        AssetBundle* bundle = Download(first, archive, 7000);
        first->Release();
        ASSERT_NE(bundle, nullptr);
        bundle->Unload(true, true);
    }
    ASSERT_TRUE(std::filesystem::exists(folder + "/__data"));
    // Tells the earlier copy from a new one.
    m_Folder.WriteFile("cache/kept/42/earlier", "1");

    struct FailureCase
    {
        const char* what;
        uint32_t crc;
        size_t bytes;
        bool cancel;
        int32_t result;
    };
    const FailureCase cases[] = {
        {"data that fails its CRC", crc ^ 1u, archive.size(), false, kAssetBundleLoadInvalidCrc},
        {"a download cut off", crc, archive.size() - 64, false, kAssetBundleLoadDecompressFailed},
        {"a cancelled download", crc, archive.size() - 64, true, kAssetBundleLoadCancelled},
    };
    for (const FailureCase& c : cases)
    {
        // Fed without asking the cache first, as when the cached copy is
        // not what the caller asked for.
        AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload("kept", c.crc);
        ScopedLogCapture log;
        ASSERT_TRUE(operation->FeedData(archive.data(), c.bytes)) << c.what;
        if (c.cancel)
            operation->Cancel();
        else
        {
            EXPECT_FALSE(operation->CompleteData()) << c.what;
            operation->Finish();
        }
        EXPECT_EQ(operation->GetResult(), c.result) << c.what << ": " << operation->GetMessage().c_str();
        EXPECT_TRUE(std::filesystem::exists(folder + "/__data") && std::filesystem::exists(folder + "/earlier"))
            << c.what << ": the earlier copy is in its place";
        operation->Release();

        AssetBundleLoadFromCacheAsyncOperation* again = NewDownload("kept", crc);
        ASSERT_TRUE(again->TryLoadFromCache()) << c.what << ": the earlier copy still loads";
        again->Finish();
        int32_t id = again->GetBundleInstanceID();
        again->Release();
        AssetBundle* cached = dynamic_cast<AssetBundle*>(ResolvePPtr(&id));
        ASSERT_NE(cached, nullptr) << c.what;
        cached->Unload(true, true);
    }

    // A good download replaces the earlier copy and leaves nothing aside.
    const auto temporaryCount = [this] {
        const std::filesystem::directory_iterator folders(m_Folder.Child("cache/Temp"));
        return std::distance(begin(folders), end(folders));
    };
    const auto setAside = temporaryCount();
    const Bytes replacement = BundleArchive(SimpleBundle("kept"), kCompressionNone);
    AssetBundleLoadFromCacheAsyncOperation* last = NewDownload("kept", DataCrc(replacement));
    AssetBundle* bundle = Download(last, replacement, 7000);
    last->Release();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetDataFilePath(), folder.c_str());
    EXPECT_TRUE(std::filesystem::exists(folder + "/__data"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/earlier")) << "the new copy took its place";
    bundle->Unload(true, true);
    EXPECT_EQ(temporaryCount(), setAside) << "the earlier copy is deleted, not left aside";
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, CacheProblemsBeforeTheDataFallBackToMemoryWithAWarning)
{
    InstallCache();
    struct WarningCase
    {
        const char* name;
        bool noSpace;
        bool badTemporary;
        std::string warning;
    };
    const WarningCase cases[] = {
        {"full", true, false, "Not enough space in cache to write file '" + m_Folder.Child("cache/full/42") + "'."},
        {"notemp", false, true, "Couldn't create temporary cache directory '" + m_Folder.Child("missing/parent/t") },
    };
    for (const WarningCase& c : cases)
    {
        m_Caching->cache->freeSpace = c.noSpace ? 0 : UINT64_MAX;
        m_Caching->cache->canFreeSpace = !c.noSpace;
        m_Caching->temporaryFolderParent = c.badTemporary ? m_Folder.Child("missing/parent") : "";
        ScopedLogCapture log;
        AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload(c.name);
        AssetBundle* bundle = Download(operation, BundleArchive(SimpleBundle(c.name)), 65536);
        operation->Release();
        ASSERT_NE(bundle, nullptr) << c.name;
        bool warned = false;
        for (const auto& entry : log.GetEntries())
            warned |= entry.message.rfind(c.warning, 0) == 0;
        EXPECT_TRUE(warned) << c.name;
        EXPECT_EQ(std::string(bundle->GetDataFilePath().c_str()).rfind("mem:/", 0), 0u) << c.name;
        EXPECT_FALSE(bundle->IsDataFileInCache());
        bundle->Unload(true, true);
    }
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, AnOldFolderThatCannotBeRemovedFallsBackToMemory)
{
    // The final folder lies in a file system that refuses to delete it.
    InstallCache();
    ScriptedFileSystemHandler held("Held", "held:/");
    held.directories.insert("held:/CAB-held");
    m_FileSystem.Get().Mount(&held);
    ASSERT_TRUE(IsDirectoryCreated("held:/CAB-held"));
    m_Caching->cache->pathOverride = "held:";
    AssetBundleLoadFromCacheAsyncOperation* operation = NewAsyncOperation<AssetBundleLoadFromCacheAsyncOperation>(
        kMemFile, "http://host/b", "other", Hash128{1, 2}, 0u, true, "CAB-held");
    ScopedLogCapture log;
    AssetBundle* bundle = Download(operation, BundleArchive(SimpleBundle("other")), 65536);
    operation->Release();
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(Logged(log, "Couldn't remove existing cached file 'held:/CAB-held'."));
    EXPECT_EQ(std::string(bundle->GetDataFilePath().c_str()).rfind("mem:/", 0), 0u);
    bundle->Unload(true, true);
    m_FileSystem.Get().Unmount(&held);
}

TEST_F(AssetBundleLoadFromStreamAsyncOperationTest, CacheProblemsAfterTheDataFailWithTheirOwnMessage)
{
    InstallCache();
    struct MoveCase
    {
        const char* name;
        bool ensure, move, header;
        std::string prefix;
    };
    const MoveCase cases[] = {
        {"noroot", false, true, true, "Couldn't create cache folder '"},
        {"nomove", true, false, true, "Couldn't move cache data '"},
        {"noheader", true, true, false, "Couldn't write cache header file when caching AssetBundle 'http://host/b'."},
    };
    for (const MoveCase& c : cases)
    {
        m_Caching->ensureWorks = c.ensure;
        m_Caching->moveWorks = c.move;
        m_Caching->cache->headerWrites = c.header;
        ScopedLogCapture log;
        AssetBundleLoadFromCacheAsyncOperation* operation = NewDownload(c.name);
        EXPECT_EQ(Download(operation, BundleArchive(SimpleBundle(c.name)), 65536), nullptr) << c.name;
        EXPECT_EQ(operation->GetResult(), kAssetBundleLoadCacheInitFailed) << c.name;
        EXPECT_EQ(std::string(operation->GetMessage().c_str()).rfind(c.prefix, 0), 0u) << operation->GetMessage().c_str();
        EXPECT_TRUE(Logged(log, operation->GetMessage().c_str())) << c.name;
        operation->Release();
    }
}
} // namespace
