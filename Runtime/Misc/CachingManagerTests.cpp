#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include "Runtime/Misc/AssetBundleCache.h"
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Misc/CachingManager.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/Hash128.h"

namespace
{
int64_t CachingTestClock()
{
    return 1700000000;
}

class CachingManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/nuvex-caching-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_Base = std::string(pattern) + "/NuvexCache";
        std::filesystem::create_directories(m_Base);
        SetCacheClock(&CachingTestClock);
    }
    void TearDown() override
    {
        SetCacheClock(nullptr);
        std::filesystem::remove_all(std::filesystem::path(m_Base).parent_path());
    }
    static Hash128 Hash()
    {
        Hash128 hash;
        hash.hash1 = 0x0706050403020100ull;
        hash.hash2 = 0x0f0e0d0c0b0a0908ull;
        return hash;
    }
    static void MakeBundleFolder(const std::string& folder)
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/__data") << "bundle";
        WriteCacheFolderIndex(folder.c_str(), 1700000000 - 60, {core::string("__data")});
    }

    std::string m_Base;
};
} // namespace

TEST_F(CachingManagerTest, CachesAreFoundByPathAndOnlyWritableOnesBecomeCurrent)
{
    CachingManager manager{core::string(m_Base.c_str())};
    ASSERT_NE(nullptr, manager.GetDefaultCache());
    EXPECT_EQ(m_Base + "/Shared", std::string(manager.GetDefaultCache()->GetPath().c_str()));
    EXPECT_STREQ("Shared", manager.GetDefaultCache()->GetName().c_str());
    EXPECT_EQ(manager.GetDefaultCache(), manager.GetCurrentCacheForWriting());
    EXPECT_TRUE(manager.IsCompressionEnabled());

    const int32_t added = manager.AddCachePath("c:/data/cache", false);
    const int32_t readOnly = manager.AddCachePath("/srv/ro", true);
    CachingError error;
    EXPECT_EQ(added, manager.GetCacheHandleByPath("C:\\Data\\Cache", error));
    EXPECT_EQ(-1, manager.GetCacheHandleByPath("C:\\Data\\Other", error));
    EXPECT_EQ(nullptr, error.exceptionClass);
    EXPECT_EQ(-1, manager.GetCacheHandleByPath("", error));
    EXPECT_STREQ("ArgumentException", error.exceptionClass);
    EXPECT_STREQ("Invalid empty input cache path.", error.message.c_str());

    CachingError readOnlyError;
    manager.SetCurrentCacheByHandle(readOnly, readOnlyError);
    EXPECT_STREQ("InvalidOperationException", readOnlyError.exceptionClass);
    EXPECT_STREQ("The input cache '/srv/ro' is readonly.", readOnlyError.message.c_str());
    EXPECT_EQ(manager.GetDefaultCache(), manager.GetCurrentCacheForWriting());
    CachingError invalid;
    manager.SetCurrentCacheByHandle(9999, invalid);
    EXPECT_STREQ("The input cache is invalid.", invalid.message.c_str());
    CachingError none;
    manager.SetCurrentCacheByHandle(added, none);
    EXPECT_EQ(nullptr, none.exceptionClass);
    EXPECT_EQ(added, manager.GetCurrentCacheForWriting()->GetHandle());
    EXPECT_TRUE(manager.IsValidHandle(readOnly));
    EXPECT_FALSE(manager.IsValidHandle(9999));
}

TEST_F(CachingManagerTest, LookupFindsBundleFoldersAndMovesOldFlatFoldersIntoTheCurrentCache)
{
    CachingManager manager{core::string(m_Base.c_str())};
    const std::string hashText = "000102030405060708090a0b0c0d0e0f";
    MakeBundleFolder(m_Base + "/Shared/ui/main/" + hashText);
    CachedBundle found;
    ASSERT_TRUE(manager.FindCachedBundle("", "ui/main.bundle", Hash(), found));
    EXPECT_EQ(m_Base + "/Shared/ui/main/" + hashText, std::string(found.folder.c_str()));
    ASSERT_EQ(1u, found.files.size());

    // The old flat name, in the default cache only.
    const std::string other = m_Base + "/Other";
    const int32_t otherHandle = manager.AddCachePath(other.c_str(), false);
    CachingError error;
    manager.SetCurrentCacheByHandle(otherHandle, error);
    const std::string flat = m_Base + "/Shared/" + std::string(GetOldFlatCacheFolderName("http://cdn/b/level1.bundle", Hash()).c_str());
    MakeBundleFolder(flat);
    ASSERT_TRUE(manager.FindCachedBundle("http://cdn/b/level1.bundle?v=2", "", Hash(), found));
    EXPECT_EQ(other + "/level1/" + hashText, std::string(found.folder.c_str()));
    EXPECT_FALSE(std::filesystem::exists(flat));
    EXPECT_TRUE(std::filesystem::exists(std::string(found.folder.c_str()) + "/__data"));
    EXPECT_TRUE(manager.MarkAsUsed("", "level1", Hash()));

    // Names leaving the cache root are not cached, whatever lies there.
    MakeBundleFolder(std::filesystem::path(m_Base).parent_path().string() + "/escape/" + hashText);
    EXPECT_FALSE(manager.IsCached("", "../../escape", Hash()));
    EXPECT_FALSE(manager.IsCached("", "missing", Hash()));
}

TEST_F(CachingManagerTest, MovesRefuseAnExistingDestinationAndReportTheRenameError)
{
    ::LogCapture log;
    const std::string from = m_Base + "/from";
    const std::string to = m_Base + "/to";
    std::filesystem::create_directories(from);
    std::filesystem::create_directories(to);
    EXPECT_FALSE(MoveCacheFolder(core::string(from.c_str()), core::string(to.c_str())));
    EXPECT_EQ(1, log.Count("Unable to move cache file '" + from + "' to '" + to + "': destination exists"));
    std::filesystem::remove_all(to);
    EXPECT_TRUE(MoveCacheFolder(core::string(from.c_str()), core::string(to.c_str())));
    EXPECT_FALSE(MoveCacheFolder(core::string(from.c_str()), core::string(to.c_str()) + "2"));
    EXPECT_EQ(1, log.Count("Unable to move cache file '" + from + "' to '" + to + "2': error code - 2"));
}

TEST_F(CachingManagerTest, StaleTemporaryFoldersGoAtStartUnlessTheirLockIsHeld)
{
    const std::string stale = m_Base + "/Temp/stale";
    const std::string busy = m_Base + "/Temp/busy";
    std::filesystem::create_directories(stale);
    std::filesystem::create_directories(busy);
    std::ofstream(stale + "/__lock") << "";
    std::ofstream(busy + "/__lock") << "";
    const int fd = ::open((busy + "/__lock").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, ::flock(fd, LOCK_EX | LOCK_NB));
    {
        CachingManager manager{core::string(m_Base.c_str())};
        EXPECT_FALSE(std::filesystem::exists(stale));
        EXPECT_TRUE(std::filesystem::exists(busy));
        const core::string temp = manager.GetTemporaryFolder();
        EXPECT_TRUE(std::filesystem::is_directory(temp.c_str()));
        EXPECT_EQ(0u, std::string(temp.c_str()).rfind(m_Base + "/Temp/", 0));
    }
    ::close(fd);
    ::LogCapture log;
    CachingManager unknown{core::string()};
    EXPECT_TRUE(unknown.GetTemporaryFolder().empty());
    EXPECT_EQ(1, log.Count("Failed to get Caching Temp directory!"));
}
