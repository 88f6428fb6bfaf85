#include "Runtime/Utilities/File.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <dirent.h>
#include <filesystem>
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
    ASSERT_TRUE(file.Open(path, kFileReadPermission));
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
        EXPECT_EQ(file.Read(c.position, buffer, c.size), c.expectedBytes) << "at " << c.position;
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
        int32_t permission;
    };
    const Case cases[] = {
        {"missing file", folder.Child("missing.bin"), kFileReadPermission},
        {"folder", folder.Path(), kFileReadPermission},
        {"empty path", "", kFileReadPermission},
        {"zero byte inside the path", withZero, kFileReadPermission},
        {"permission other than read", path, 1},
    };
    LogCapture log;
    for (const Case& c : cases)
    {
        File file;
        EXPECT_FALSE(file.Open(c.path, c.permission)) << c.what;
        EXPECT_FALSE(file.IsOpen()) << c.what;
        char buffer[4];
        EXPECT_EQ(file.Read(0, buffer, sizeof(buffer)), 0u) << c.what;
    }
    EXPECT_EQ(log.Size(), 0u) << "failing to open is the caller's to report";
}

TEST_F(FileTest, CloseEndsReadingAndANewOpenReplacesTheFile)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string first = folder.WriteFile("first.bin", "first");
    const std::string second = folder.WriteFile("second.bin", "second");

    File file;
    ASSERT_TRUE(file.Open(first, kFileReadPermission));
    ASSERT_TRUE(file.Open(second, kFileReadPermission));
    char buffer[8] = {};
    EXPECT_EQ(file.Read(0, buffer, 6), 6u);
    EXPECT_STREQ(buffer, "second");

    LogCapture log;
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.GetPath().empty());
    EXPECT_EQ(file.Read(0, buffer, 6), 0u);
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
    ASSERT_TRUE(file.Open(path, kFileReadPermission));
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
}

TEST(FileWithoutRegistry, NothingOpensWithoutAFileSystemRegistry)
{
    ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string path = folder.WriteFile("data.bin", kContents);
    ASSERT_EQ(GetFileSystem(), nullptr) << "another test left a registry behind";
    File file;
    EXPECT_FALSE(file.Open(path, kFileReadPermission));
    EXPECT_FALSE(file.IsOpen());
}
