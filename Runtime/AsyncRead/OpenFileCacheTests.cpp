#include "Runtime/AsyncRead/OpenFileCache.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using shelltest::ScopedTemporaryFolder;

// A folder of small files "file0.bin" ... whose contents are their names.
class OpenFileCacheTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_Folder.IsValid()); }

    std::string MakeFile(int index)
    {
        const std::string name = "file" + std::to_string(index) + ".bin";
        return m_Folder.WriteFile(name, name);
    }
    std::vector<std::string> MakeFiles(int count)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(MakeFile(i));
        return paths;
    }
    // The cache may only answer these once it kept the file open: the file
    // is gone from the disk.
    static void Remove(const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0) << path; }
    static std::string MissingMessage(const std::string& path) { return "Could not open file " + path + " for read"; }

    // Files are reached through the registry, as in the player; it outlives
    // the cache.
    ScopedFileSystem m_FileSystem;
    ScopedTemporaryFolder m_Folder;
    OpenFileCache m_Cache{kMemFile};
};

TEST_F(OpenFileCacheTest, HitReturnsTheFileAlreadyOpen)
{
    const std::string path = MakeFile(0);
    File* first = m_Cache.GetOpenFile(path);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsOpen());
    Remove(path);
    EXPECT_EQ(m_Cache.GetOpenFile(path), first) << "a second request must not reopen the file";
    char buffer[10] = {};
    EXPECT_EQ(first->ReadAt(0, buffer, 9), 9u);
    EXPECT_STREQ(buffer, "file0.bin");
}

TEST_F(OpenFileCacheTest, TenFilesStayOpenInDistinctSlots)
{
    const std::vector<std::string> paths = MakeFiles(OpenFileCache::kSlotCount);
    std::vector<File*> files;
    for (const std::string& path : paths)
        files.push_back(m_Cache.GetOpenFile(path));
    for (const std::string& path : paths)
        Remove(path);
    for (size_t i = 0; i < paths.size(); ++i)
    {
        ASSERT_NE(files[i], nullptr);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(files[i], files[j]);
        EXPECT_EQ(m_Cache.GetOpenFile(paths[i]), files[i]) << paths[i];
    }
}

// Eleven files through one cache: the eleventh replaces the least recently
// used one, which must be opened again when it is asked for next.
TEST_F(OpenFileCacheTest, EleventhFileReplacesTheLeastRecentlyUsed)
{
    struct Case
    {
        const char* what;
        int touchedBeforeEleventh; // -1 for none
        int expectedVictim;
    };
    const Case cases[] = {
        {"first opened is oldest", -1, 0},
        {"a use renews the first file", 0, 1},
        {"a use renews a middle file", 4, 0},
    };
    for (const Case& c : cases)
    {
        OpenFileCache cache(kMemFile);
        const std::vector<std::string> paths = MakeFiles(OpenFileCache::kSlotCount + 1);
        std::vector<File*> files;
        for (int i = 0; i < OpenFileCache::kSlotCount; ++i)
            files.push_back(cache.GetOpenFile(paths[i]));
        if (c.touchedBeforeEleventh >= 0)
            cache.GetOpenFile(paths[c.touchedBeforeEleventh]);

        File* eleventh = cache.GetOpenFile(paths[OpenFileCache::kSlotCount]);
        EXPECT_EQ(eleventh, files[c.expectedVictim]) << c.what << ": the victim's slot is reused";

        // Everything else is still open; the victim must come from the disk.
        for (const std::string& path : paths)
            Remove(path);
        for (int i = 0; i < OpenFileCache::kSlotCount; ++i)
        {
            if (i == c.expectedVictim)
                continue;
            EXPECT_EQ(cache.GetOpenFile(paths[i]), files[i]) << c.what << ": file " << i;
        }
        LogCapture log;
        EXPECT_EQ(cache.GetOpenFile(paths[c.expectedVictim]), nullptr) << c.what;
        EXPECT_EQ(log.Count(MissingMessage(paths[c.expectedVictim])), 1) << c.what;
        MakeFiles(OpenFileCache::kSlotCount + 1);
    }
}

TEST_F(OpenFileCacheTest, MissingFileIsReportedOnEveryAttemptUntilItExists)
{
    const std::string path = m_Folder.Child("late.bin");
    LogCapture log;
    EXPECT_EQ(m_Cache.GetOpenFile(path), nullptr);
    EXPECT_EQ(m_Cache.GetOpenFile(path), nullptr);
    ASSERT_EQ(log.Size(), 2u) << "one report per attempt";
    for (const LogCapture::Entry& entry : log.Entries())
    {
        EXPECT_EQ(entry.message, MissingMessage(path));
        EXPECT_EQ(entry.mode, kLogModeError);
    }

    m_Folder.WriteFile("late.bin", "now here");
    File* file = m_Cache.GetOpenFile(path);
    ASSERT_NE(file, nullptr) << "a failed path is not remembered as failed";
    EXPECT_TRUE(file->IsOpen());
}

TEST_F(OpenFileCacheTest, FailedOpenFreesItsSlotForTheNextFile)
{
    const std::vector<std::string> paths = MakeFiles(OpenFileCache::kSlotCount + 1);
    std::vector<File*> files;
    for (int i = 0; i < OpenFileCache::kSlotCount; ++i)
        files.push_back(m_Cache.GetOpenFile(paths[i]));

    // The failed open takes (and closes) the oldest slot, then leaves it free.
    LogCapture log;
    EXPECT_EQ(m_Cache.GetOpenFile(m_Folder.Child("missing.bin")), nullptr);
    EXPECT_EQ(log.Count(MissingMessage(m_Folder.Child("missing.bin"))), 1);

    // A free slot goes before any open one, however old.
    EXPECT_EQ(m_Cache.GetOpenFile(paths[OpenFileCache::kSlotCount]), files[0]);
    for (const std::string& path : paths)
        Remove(path);
    for (int i = 1; i < OpenFileCache::kSlotCount; ++i)
        EXPECT_EQ(m_Cache.GetOpenFile(paths[i]), files[i]) << "file " << i << " stays open";
}

TEST_F(OpenFileCacheTest, EmptyPathDoesNotMatchAFreeSlot)
{
    LogCapture log;
    EXPECT_EQ(m_Cache.GetOpenFile(""), nullptr);
    EXPECT_EQ(log.Count(MissingMessage("")), 1);
}

TEST_F(OpenFileCacheTest, CloseFileAndCloseAllForgetOpenFiles)
{
    const std::vector<std::string> paths = MakeFiles(3);
    std::vector<File*> files;
    for (const std::string& path : paths)
        files.push_back(m_Cache.GetOpenFile(path));
    for (const std::string& path : paths)
        Remove(path);

    m_Cache.CloseFile(paths[1]);
    EXPECT_FALSE(files[1]->IsOpen());
    m_Cache.CloseFile(m_Folder.Child("never-opened.bin")); // nothing to close
    EXPECT_TRUE(files[0]->IsOpen());
    EXPECT_TRUE(files[2]->IsOpen());

    LogCapture log;
    EXPECT_EQ(m_Cache.GetOpenFile(paths[1]), nullptr) << "a closed file is opened again";
    EXPECT_EQ(m_Cache.GetOpenFile(paths[0]), files[0]);

    m_Cache.CloseAll();
    for (File* file : files)
        EXPECT_FALSE(file->IsOpen());
    EXPECT_EQ(m_Cache.GetOpenFile(paths[2]), nullptr);
    EXPECT_EQ(log.Size(), 2u);
}
}
