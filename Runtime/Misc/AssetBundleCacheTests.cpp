#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "Runtime/Misc/AssetBundleCache.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Misc/CachingManager.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
constexpr int64_t kCacheTestNow = 1700000000;
int64_t CacheTestClock()
{
    return kCacheTestNow;
}

class AssetBundleCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/nuvex-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Root = pattern;
        SetCacheClock(&CacheTestClock);
    }
    void TearDown() override
    {
        SetCacheClock(nullptr);
        std::filesystem::remove_all(m_Root);
    }
    // A bundle folder with a data file of `size` bytes and, unless `lastUse`
    // is negative, its index.
    std::string MakeFolder(const std::string& relative, int size, int64_t lastUse)
    {
        const std::string folder = m_Root + "/" + relative;
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/__data") << std::string(static_cast<size_t>(size), 'x');
        if (lastUse >= 0)
            WriteCacheFolderIndex(folder.c_str(), lastUse, {core::string("__data")});
        return folder;
    }
    Cache* StartCache(int64_t maximumSpace)
    {
        Cache* cache = new Cache(core::string(m_Root.c_str()), core::string("test"), false, maximumSpace);
        cache->StartIndexReading();
        cache->WaitForIndexReading();
        return cache;
    }
    static std::vector<std::string> Paths(const Cache& cache)
    {
        std::vector<std::string> paths;
        for (const auto& [path, time] : cache.GetUseList())
            paths.push_back(path.c_str());
        return paths;
    }

    std::string m_Root;
};
} // namespace

TEST_F(AssetBundleCacheTest, IndexReadingKeepsUnusedFoldersDeletesExpiredOnesAndOrdersByLastUse)
{
    const std::string never = MakeFolder("a/h1", 10, 0);
    const std::string expired = MakeFolder("b/h2", 10, kCacheTestNow - 151 * 86400);
    const std::string recent = MakeFolder("c/h3", 20, kCacheTestNow - 86400);
    const std::string older = MakeFolder("d/h4", 30, kCacheTestNow - 2 * 86400);
    Cache* cache = StartCache(1 << 20);
    EXPECT_TRUE(cache->IsReady());
    EXPECT_FALSE(std::filesystem::exists(expired));
    EXPECT_EQ((std::vector<std::string>{never, older, recent}), Paths(*cache));
    int64_t onDisk = 0;
    for (const std::string& folder : {never, recent, older})
        for (const auto& file : std::filesystem::directory_iterator(folder))
            onDisk += static_cast<int64_t>(file.file_size());
    EXPECT_EQ(onDisk, cache->GetBytesUsed());
    // The root index: expiration, 1, the oldest last use.
    std::ifstream root(m_Root + "/__info");
    std::string expiration, one, oldest;
    root >> expiration >> one >> oldest;
    EXPECT_EQ(std::to_string(kCacheTestNow + kCacheExpirationDelaySeconds), expiration);
    EXPECT_EQ("1", one);
    EXPECT_EQ("0", oldest);
    cache->Release();
}

TEST_F(AssetBundleCacheTest, FreeSpaceSkipsFoldersInUseAndLockedOnesAndEvictsTheOldestOthers)
{
    const std::string open = MakeFolder("a/h1", 100, kCacheTestNow - 40);
    const std::string locked = MakeFolder("b/h2", 100, kCacheTestNow - 30);
    const std::string young = MakeFolder("c/h3", 100, kCacheTestNow - 20);
    const std::string youngest = MakeFolder("d/h4", 100, kCacheTestNow - 10);
    Cache* cache = StartCache(450);
    cache->AddInUse(core::string(open.c_str()));
    const int fd = ::open((locked + "/__data").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, ::flock(fd, LOCK_EX | LOCK_NB));
    // Another holder's lock: the check opens the file anew, and flock locks
    // belong to the open file description.
    EXPECT_TRUE(cache->FreeSpace(cache->GetAvailableSpace() + 50));
    ::close(fd);
    EXPECT_TRUE(std::filesystem::exists(open));
    EXPECT_TRUE(std::filesystem::exists(locked));
    EXPECT_FALSE(std::filesystem::exists(young));
    EXPECT_TRUE(std::filesystem::exists(youngest));
    EXPECT_EQ((std::vector<std::string>{open, locked, youngest}), Paths(*cache));
    EXPECT_FALSE(cache->FreeSpace(int64_t{1} << 40)) << "more than the limit can never be freed";
    EXPECT_TRUE(cache->RemoveInUse(core::string(open.c_str())));
    EXPECT_FALSE(cache->RemoveInUse(core::string(open.c_str())));
    cache->Release();
}

TEST_F(AssetBundleCacheTest, UseRecordsMoveWithTheirLastUseAndPathsStayInTheRoot)
{
    const std::string first = MakeFolder("a/h1", 10, kCacheTestNow - 20);
    const std::string second = MakeFolder("b/h2", 10, kCacheTestNow - 10);
    Cache* cache = StartCache(1 << 20);
    cache->UpdateLastUse(core::string(first.c_str()), kCacheTestNow);
    EXPECT_EQ((std::vector<std::string>{second, first}), Paths(*cache));
    EXPECT_EQ(m_Root + "/x/y", std::string(cache->GetFolderPath("x/y", true).c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(m_Root + "/x/y"));
    EXPECT_TRUE(cache->GetFolderPath("../outside", true).empty());
    EXPECT_TRUE(cache->GetFolderPath("/tmp/outside", false).empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(m_Root).parent_path() / "outside"));
    cache->Release();
}

TEST_F(AssetBundleCacheTest, IndexFilesAreKeptOutOfBackupsThroughTheFileLayer)
{
    ScopedFileSystem fileSystem;
    shelltest::FakePlatformShell shell;
    shell.backupExclusionAnswer = true;
    shelltest::ScopedPlatformShell installed(shell);
    const std::string folder = MakeFolder("a/h1", 10, kCacheTestNow - 60);
    Cache* cache = StartCache(1 << 20);
    EXPECT_EQ(shell.backupExclusions,
              (std::vector<std::string>{"exclude " + folder + "/__info", "exclude " + m_Root + "/__info"}))
        << "the folder index, then the root index";

    // A finished download moved into place is not marked for backups again:
    // clearing its temporary flag changes nothing on the device.
    shell.backupExclusions.clear();
    std::filesystem::create_directories(m_Root + "/Temp/t1");
    EXPECT_TRUE(MoveCacheFolder((m_Root + "/Temp/t1").c_str(), (m_Root + "/b").c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(m_Root + "/b"));
    EXPECT_TRUE(shell.backupExclusions.empty());
    cache->Release();
}
