#pragma once
// Test support for the bundle load operations: the memory file system
// installed before the registry, bundles packed as archives of any block
// layout, and a caching manager over a temporary folder whose answers a
// test can turn into failures.
#include <atomic>
#include <filesystem>
#include <set>
#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Modules/AssetBundle/AssetBundleTestHelpers.h"
#include "Modules/AssetBundle/BundleCachingService.h"
#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/Utilities/CRC32.h"

namespace bundleloadtests
{
using archivetest::Bytes;

struct MemoryFileSystemInstaller
{
    MemoryFileSystemInstaller() { InstallMemoryFileSystemServices(); }
};

class FolderTestCache : public IBundleCache
{
public:
    explicit FolderTestCache(const std::string& root) : m_Root(root) {}
    core::string GetPath() override { return pathOverride.empty() ? m_Root.c_str() : pathOverride.c_str(); }
    uint64_t GetFreeSpace() override { return freeSpace; }
    bool FreeSpace(uint64_t) override { return canFreeSpace; }
    uint64_t WriteHeaderFile(const char* folder, const std::vector<core::string>& files, time_t time) override
    {
        if (!headerWrites)
            return 0;
        headerTimes[folder] = time;
        std::string text = std::to_string(time) + "\n";
        for (const core::string& file : files)
            text += std::string(file.c_str()) + "\n";
        std::ofstream(std::string(folder) + "/__info") << text;
        return text.size();
    }
    void UpdateFolderTime(const char* folder, time_t time) override { updatedTimes[folder] = time; }
    void MarkFolderInUse(const char* folder) override { inUse.insert(folder); }
    void AddFolderSize(const char* folder, uint64_t bytes) override { sizes[folder] = bytes; }
    bool ReleaseFolder(const char* folder) override { return released.insert(folder).second || true; }

    std::string m_Root;
    // Answered by GetPath instead of the root when set.
    std::string pathOverride;
    uint64_t freeSpace = UINT64_MAX;
    bool canFreeSpace = true;
    bool headerWrites = true;
    std::map<std::string, time_t> headerTimes;
    std::map<std::string, time_t> updatedTimes;
    std::set<std::string> inUse;
    std::map<std::string, uint64_t> sizes;
    std::set<std::string> released;
};

class FolderTestCachingManager : public IBundleCaching
{
public:
    explicit FolderTestCachingManager(const std::string& root) : cache(new FolderTestCache(root))
    {
        std::filesystem::create_directories(root + "/Temp");
    }
    ~FolderTestCachingManager() override { cache->Release(); }

    IBundleCache* GetCurrentCache() override
    {
        cache->Retain();
        return cache;
    }
    core::string GetTemporaryFolderPath(IBundleCache&) override
    {
        if (!temporaryFolderParent.empty())
            return (temporaryFolderParent + "/t" + std::to_string(++m_Counter)).c_str();
        return (cache->m_Root + "/Temp/t" + std::to_string(++m_Counter)).c_str();
    }
    core::string GetCacheFolderName(const core::string&, const core::string& name, const Hash128& hash) override
    {
        return (std::string(name.c_str()) + "/" + std::to_string(hash.hash1)).c_str();
    }
    bool FindCachedBundle(const core::string&, const core::string& name, const Hash128& hash, IBundleCache*& found,
                          core::string& folder, std::vector<core::string>& files, core::string& candidate) override
    {
        const std::string path = cache->m_Root + "/" + std::string(GetCacheFolderName("", name, hash).c_str());
        if (!std::filesystem::exists(path))
            return false;
        candidate = path.c_str();
        folder = path.c_str();
        files = {"__data"};
        cache->Retain();
        found = cache;
        return true;
    }
    core::string EnsureCacheFolder(IBundleCache&) override
    {
        if (!ensureWorks)
            return core::string();
        std::filesystem::create_directories(cache->m_Root);
        return cache->m_Root.c_str();
    }
    bool MoveFolderIntoPlace(const char* from, const char* to) override
    {
        std::error_code error;
        if (!moveWorks || std::filesystem::exists(to))
            return false;
        std::filesystem::rename(from, to, error);
        return !error;
    }
    void ReleaseFolder(const char* folder) override { cache->ReleaseFolder(folder); }
    bool GetCompressionEnabled() override { return compression; }
    time_t GetCurrentTime() override { return 1700000000; }

    FolderTestCache* cache;
    bool compression = false;
    bool ensureWorks = true;
    bool moveWorks = true;
    std::string temporaryFolderParent;

private:
    int m_Counter = 0;
};

class AssetBundleLoadTest : private MemoryFileSystemInstaller, public assetbundletests::AssetBundleTest
{
protected:
    void SetUp() override
    {
        AssetBundleTest::SetUp();
        BuildCRC32Table();
    }
    void TearDown() override
    {
        SetBundleCaching(nullptr);
        AssetBundleTest::TearDown();
    }

    // A bundle's archive in memory: blocks of `kind` (streamed when asked).
    Bytes BundleArchive(const assetbundletests::BundleDesc& bundleDesc, int32_t kind = kCompressionNone, bool streamed = false,
                        uint32_t nodeFlags = kArchiveNodeSerializedFile)
    {
        const std::vector<uint8_t> file = WriteBundleFile(bundleDesc);
        archivetest::FSOptions options;
        options.blockKind = kind;
        options.streamed = streamed;
        options.blockSize = streamed ? (1u << 24) : (1u << 16);
        return archivetest::MakeFSArchive({{bundleDesc.fileName, Bytes(file.begin(), file.end()), nodeFlags},
                                           {bundleDesc.fileName + ".resS", archivetest::Contents(3000, 7), 0}},
                                          options);
    }

    // The CRC of an archive's data space, as the bundles check it.
    static uint32_t DataCrc(const Bytes& archive)
    {
        FileEntryData entry =
            MakeMemoryFileEntry(kMemFile, kFileOpenRead, const_cast<uint8_t*>(archive.data()), archive.size(), false);
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        uint32_t crc = 0;
        if (reader->ReadHeader(entry, 0, true) == kArchiveReadOk)
        {
            Bytes data(static_cast<size_t>(reader->GetDataSize()));
            uint64_t n = 0;
            reader->Read(0, data.size(), data.data(), n);
            crc = ComputeCRC32(data.data(), static_cast<size_t>(n));
            reader->CloseFile();
        }
        reader->Release();
        return crc;
    }

    static assetbundletests::BundleDesc SimpleBundle(const std::string& name = "test")
    {
        assetbundletests::BundleDesc bundleDesc;
        bundleDesc.name = name;
        bundleDesc.fileName = "CAB-" + name;
        bundleDesc.assets = {{"assets/first.asset", 2}, {"assets/second.asset", 3}};
        return bundleDesc;
    }

    static bool Logged(const shelltest::ScopedLogCapture& log, const std::string& text)
    {
        for (const auto& entry : log.GetEntries())
            if (entry.message == text)
                return true;
        return false;
    }
};
} // namespace bundleloadtests
