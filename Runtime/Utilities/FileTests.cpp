#include "Runtime/Utilities/File.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/FileTestFileSystem.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace
{
using shelltest::ScopedTemporaryFolder;

const char kContents[] = "0123456789abcdef";

// Files are reached through the registry, as in the player.
class FileTest : public ::testing::Test
{
protected:
    ScopedFileSystem m_FileSystem;
};

TEST_F(FileTest, ReadsAtAnyPositionAndMovesThePositionPastTheBytesRead)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.WriteFile("data.bin", kContents);

    File file;
    EXPECT_FALSE(file.IsOpen());
    ASSERT_TRUE(file.OpenPath(path, kFileOpenRead));
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetPath(), path.c_str());

    struct Case
    {
        uint64_t position;
        uint64_t size;
        uint64_t expectedBytes;
        const char* expectedText;
    };
    const Case cases[] = {
        {4, 6, 6, "456789"},
        {0, 3, 3, "012"},  // reads need not go forwards
        {12, 10, 4, "cdef"}, // cut at the end of the file
        {16, 4, 0, ""},      // at the end
        {100, 4, 0, ""},     // past the end
        {5, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        char buffer[32] = {};
        EXPECT_EQ(file.ReadAt(c.position, buffer, c.size), c.expectedBytes) << "at " << c.position;
        EXPECT_EQ(std::string(buffer, c.expectedBytes), c.expectedText) << "at " << c.position;
        EXPECT_EQ(file.GetPosition(), c.position + c.expectedBytes) << "at " << c.position;
    }
}

TEST_F(FileTest, OpenRefusesWhatIsNotAReadableRegularFile)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.WriteFile("data.bin", kContents);
    const std::string withZero = path + std::string(1, '\0') + "tail";

    struct Case
    {
        const char* what;
        std::string path;
        FileOpenMode mode;
    };
    const Case cases[] = {
        {"missing file", folder.Child("missing.bin"), kFileOpenRead},
        {"folder", folder.Path(), kFileOpenRead},
        {"folder opened for writing", folder.Path(), kFileOpenWrite},
        {"empty path", "", kFileOpenRead},
        {"zero byte inside the path", withZero, kFileOpenRead},
        {"zero byte inside the path, for writing", withZero, kFileOpenWrite},
    };
    LogCapture log;
    for (const Case& c : cases)
    {
        File file;
        EXPECT_FALSE(file.OpenPath(c.path, c.mode)) << c.what;
        EXPECT_FALSE(file.IsOpen()) << c.what;
        char buffer[4];
        EXPECT_EQ(file.ReadAt(0, buffer, sizeof(buffer)), 0u) << c.what;
        EXPECT_FALSE(file.Write("x", 1)) << c.what;
    }
    EXPECT_EQ(log.Size(), 0u) << "failing to open is the caller's to report";
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kContents) << "the file a cut path names is untouched";
}

TEST_F(FileTest, CloseEndsReadingAndANewOpenReplacesTheFile)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string first = folder.WriteFile("first.bin", "first");
    const std::string second = folder.WriteFile("second.bin", "second");

    File file;
    ASSERT_TRUE(file.OpenPath(first, kFileOpenRead));
    ASSERT_TRUE(file.OpenPath(second, kFileOpenRead));
    char buffer[8] = {};
    EXPECT_EQ(file.ReadAt(0, buffer, 6), 6u);
    EXPECT_STREQ(buffer, "second");

    LogCapture log;
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.GetPath().empty());
    EXPECT_EQ(file.ReadAt(0, buffer, 6), 0u);
    EXPECT_TRUE(file.Close()) << "closing a closed file is not an error";
    EXPECT_EQ(log.Size(), 0u);
}

// The descriptor this process holds on `path`, or -1.
int FindDescriptorOf(const std::string& path)
{
    const std::filesystem::path target = std::filesystem::canonical(path);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        std::error_code error;
        const std::filesystem::path linked = std::filesystem::read_symlink(entry.path(), error);
        if (!error && linked == target)
            return std::stoi(entry.path().filename().string());
    }
    return -1;
}

TEST_F(FileTest, CloseReportsAFailedPlatformCloseWithThePath)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.WriteFile("data.bin", kContents);

    File file;
    ASSERT_TRUE(file.OpenPath(path, kFileOpenRead));
    const int descriptor = FindDescriptorOf(path);
    ASSERT_GE(descriptor, 0);
    // Closed behind the file's back, so its own close fails.
    ASSERT_EQ(::close(descriptor), 0);

    LogCapture log;
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Closing file " + path);
    EXPECT_EQ(log.Entries()[0].mode, kLogModeError);
}

TEST_F(FileTest, WritesCreateTheFileAndReadsFollowThePosition)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.Child("written.bin");

    File file;
    ASSERT_TRUE(file.OpenPath(path, kFileOpenWrite));
    EXPECT_TRUE(file.Write("0123", 4));
    EXPECT_TRUE(file.Write("4567", 4));
    EXPECT_EQ(file.GetPosition(), 8u);
    EXPECT_EQ(file.GetLength(), 8u);
    EXPECT_TRUE(file.Close());

    ASSERT_TRUE(file.OpenPath(path, kFileOpenRead));
    EXPECT_EQ(file.GetPosition(), 0u) << "every open starts at 0";
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(file.Read(buffer + 3, 10), 5u) << "the second read goes on where the first ended";
    EXPECT_EQ(std::string(buffer, 8), "01234567");
    EXPECT_EQ(file.ReadAt(2, buffer, 2), 2u);
    EXPECT_EQ(file.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], '4') << "ReadAt moved the position to where it ended";
    EXPECT_FALSE(file.Write("x", 1)) << "a file opened for reading takes no writes";
}

TEST_F(FileTest, OpensAnEntryOfAnotherHandlerAndLocksThroughIt)
{
    filetests::MemoryTestFileSystem memory("test:");
    filetests::ScopedMount mount(memory);
    memory.AddFile("test:/a.bin", "abc");

    File file;
    ASSERT_TRUE(file.Open(FileEntryData("test:/a.bin"), kFileOpenRead));
    EXPECT_EQ(file.GetPath(), "test:/a.bin");
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_TRUE(file.Lock(kFileLockExclusive));
    char buffer[3] = {};
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.Lock(kFileLockShared)) << "nothing to lock once closed";
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(FileTest, ReadingOnWhereTheLastReadStoppedNeedsNoSeek)
{
    filetests::MemoryTestFileSystem memory("test:");
    filetests::ScopedMount mount(memory);
    memory.AddFile("test:/a.bin", "0123456789");
    File file;
    ASSERT_TRUE(file.OpenPath("test:/a.bin", kFileOpenReadWrite));
    char buffer[4] = {};
    memory.calls.clear();
    EXPECT_EQ(file.ReadAt(0, buffer, 3), 3u);
    EXPECT_EQ(file.ReadAt(3, buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "345");
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "67");
    EXPECT_EQ(file.ReadAt(1, buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "12");
    EXPECT_TRUE(file.Write("x", 1));
    EXPECT_EQ(file.ReadAt(4, buffer, 1), 1u) << "a write may have moved the handler";
    EXPECT_EQ(memory.calls, (std::vector<std::string>{"ReadAt 0 test:/a.bin", "Read test:/a.bin", "Read test:/a.bin",
                                                      "ReadAt 1 test:/a.bin", "ReadAt 4 test:/a.bin"}));
}

// Records the sleeps Thread::Sleep asks for instead of sleeping.
std::vector<double> s_FileTestSleeps;
int FileTestRecordSleep(const timespec* duration, timespec*)
{
    s_FileTestSleeps.push_back(static_cast<double>(duration->tv_sec) + static_cast<double>(duration->tv_nsec) * 1e-9);
    return 0;
}

class FileRetryTest : public FileTest
{
protected:
    void SetUp() override
    {
        s_FileTestSleeps.clear();
        m_Platform = GetDefaultThreadPlatformFunctions();
        m_Platform.nanoSleep = &FileTestRecordSleep;
        SetThreadPlatformFunctions(&m_Platform);
    }
    void TearDown() override { SetThreadPlatformFunctions(nullptr); }

    ThreadPlatformFunctions m_Platform;
    filetests::MemoryTestFileSystem m_Memory{"test:"};
    filetests::ScopedMount m_Mount{m_Memory};
};

TEST_F(FileRetryTest, RetryFlagTriesALockedFileFiveTimesWithFourSleeps)
{
    m_Memory.AddFile("test:/locked.bin", "x");
    m_Memory.refuseOpen.insert("test:/locked.bin");

    File file;
    EXPECT_FALSE(file.OpenPath("test:/locked.bin", kFileOpenRead, kFileFlagRetryOpen));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(m_Memory.openAttempts, 5);
    ASSERT_EQ(s_FileTestSleeps.size(), 4u);
    for (double seconds : s_FileTestSleeps)
        EXPECT_NEAR(seconds, 0.2, 1e-6);
}

TEST_F(FileRetryTest, WithoutTheRetryFlagAFailedOpenIsTriedOnce)
{
    m_Memory.AddFile("test:/locked.bin", "x");
    m_Memory.refuseOpen.insert("test:/locked.bin");

    File file;
    EXPECT_FALSE(file.OpenPath("test:/locked.bin", kFileOpenRead));
    EXPECT_EQ(m_Memory.openAttempts, 1);
    EXPECT_TRUE(s_FileTestSleeps.empty());
}

TEST_F(FileRetryTest, RetryStopsAtTheFirstOpenThatWorks)
{
    m_Memory.AddFile("test:/free.bin", "x");

    File file;
    EXPECT_TRUE(file.OpenPath("test:/free.bin", kFileOpenRead, kFileFlagRetryOpen));
    EXPECT_EQ(m_Memory.openAttempts, 1);
    EXPECT_TRUE(s_FileTestSleeps.empty());
}
}

TEST(FileWithoutRegistry, NothingOpensWithoutAFileSystemRegistry)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.WriteFile("data.bin", kContents);
    ASSERT_EQ(GetFileSystem(), nullptr) << "another test left a registry behind";
    File file;
    EXPECT_FALSE(file.OpenPath(path, kFileOpenRead));
    EXPECT_FALSE(file.IsOpen());
}
