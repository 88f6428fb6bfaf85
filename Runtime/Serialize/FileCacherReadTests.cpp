#include "Runtime/Serialize/FileCacherRead.h"
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace
{
const char kFileCacherCorrupted[] = "' is corrupted! Remove it and launch nuvex again!\n[Position out of bounds!]";

std::string FileCacherPattern(size_t length)
{
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// A file in a temporary folder, read through the registry and the engine's
// asynchronous reader.
class FileCacherReadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.IsValid());
        CreateAsyncReadManager();
    }
    void TearDown() override { ReleaseAsyncReadManager(); }

    std::string MakeFile(size_t length)
    {
        m_Contents = FileCacherPattern(length);
        return m_Folder.WriteFile("data.bin", m_Contents);
    }

    ScopedFileSystem m_FileSystem;
    shelltest::ScopedTemporaryFolder m_Folder;
    std::string m_Contents;
};

TEST_F(FileCacherReadTest, ACursorReadsTheWholeFileThroughBothSlots)
{
    const std::string path = MakeFile(10000);
    for (const bool prefetch : {false, true})
    {
        FileCacherRead source(kMemTempAlloc, path.c_str(), 1024, prefetch);
        EXPECT_EQ(source.GetFileLength(), 10000u);
        EXPECT_STREQ(source.GetPathName(), path.c_str());
        CachedBlockReader reader;
        reader.InitRead(source, 0, 10000);
        std::string got(10000, '\0');
        for (size_t i = 0; i < got.size(); i += 10)
            reader.Read(&got[i], 10);
        EXPECT_EQ(reader.End(), 10000u);
        EXPECT_FALSE(reader.IsOutOfBounds());
        EXPECT_EQ(got, m_Contents) << "prefetch " << prefetch;
    }
}

TEST_F(FileCacherReadTest, PrefetchQueuesTheNextBlockWhileTheCurrentIsLocked)
{
    const std::string path = MakeFile(3 * 256);
    FileCacherRead source(kMemTempAlloc, path.c_str(), 256, true);
    const uint8_t* first = nullptr;
    const uint8_t* end = nullptr;
    ASSERT_TRUE(source.LockCacheBlock(0, &first, &end));
    const int slot0 = source.IsSlotLocked(0) ? 0 : 1;
    EXPECT_TRUE(source.IsSlotLocked(slot0));
    EXPECT_EQ(source.GetSlotBlockIndex(slot0), 0);
    EXPECT_EQ(source.GetSlotBlockIndex(1 - slot0), 1) << "block 1 is queued while block 0 is locked";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), end - first), m_Contents.substr(0, 256));
    source.UnlockCacheBlock(0);
    EXPECT_FALSE(source.IsSlotLocked(slot0));

    ASSERT_TRUE(source.LockCacheBlock(1, &first, &end));
    EXPECT_TRUE(source.IsSlotLocked(1 - slot0)) << "block 1 is found in the slot it was read into";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), end - first), m_Contents.substr(256, 256));
    EXPECT_EQ(source.GetSlotBlockIndex(slot0), 2) << "and block 2 goes into the other slot";
    source.UnlockCacheBlock(1);

    ASSERT_TRUE(source.LockCacheBlock(2, &first, &end));
    EXPECT_EQ(source.GetSlotBlockIndex(slot0), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), end - first), m_Contents.substr(512, 256));
    EXPECT_EQ(source.GetSlotBlockIndex(1 - slot0), 1) << "nothing is queued past the end of the file";
    source.UnlockCacheBlock(2);
}

TEST_F(FileCacherReadTest, WithoutPrefetchOnlyTheAskedBlockIsRead)
{
    const std::string path = MakeFile(1000);
    FileCacherRead source(kMemTempAlloc, path.c_str(), 256, false);
    const uint8_t* first = nullptr;
    const uint8_t* end = nullptr;
    ASSERT_TRUE(source.LockCacheBlock(3, &first, &end));
    EXPECT_EQ(end - first, 1000 - 768) << "the short last block ends early";
    EXPECT_EQ(source.GetSlotBlockIndex(0) + source.GetSlotBlockIndex(1), 3 - 1);
    source.UnlockCacheBlock(3);
    EXPECT_FALSE(source.LockCacheBlock(4, &first, &end)) << "past the end of the file";
    EXPECT_EQ(first, end) << "an empty block, not what a slot held before";
}

TEST_F(FileCacherReadTest, AShortBlockReadAnswersZerosNotThePreviousBytes)
{
    const std::string path = MakeFile(4 * 256);
    FileCacherRead source(kMemTempAlloc, path.c_str(), 256, false);
    LogCapture log;
    CachedBlockReader reader;
    reader.InitRead(source, 0, 4 * 256);
    std::string block(256, '\0');
    reader.ReadLarge(&block[0], 256);
    ASSERT_EQ(block, m_Contents.substr(0, 256));
    // The file shrinks behind the reader's back: block 1 still reads, block 2
    // comes back short.
    ASSERT_EQ(::truncate(path.c_str(), 2 * 256 + 100), 0);
    GetAsyncReadManager().ForceCloseFile(path.c_str());
    reader.ReadLarge(&block[0], 256);
    EXPECT_EQ(block, m_Contents.substr(256, 256));
    EXPECT_EQ(log.Size(), 0u);
    uint32_t value = 0xFFFFFFFFu;
    reader.Read(value);
    EXPECT_EQ(value, 0u) << "the slot's earlier bytes (block 0) must not come back";
    EXPECT_TRUE(reader.IsOutOfBounds());
    EXPECT_EQ(log.Count("The file '" + path + kFileCacherCorrupted), 1);
    reader.End();
}

TEST_F(FileCacherReadTest, DirectReadPastTheEndZerosWhatItCannotRead)
{
    const std::string path = MakeFile(1000);
    FileCacherRead source(kMemTempAlloc, path.c_str(), 256, false);
    std::vector<uint8_t> out(100, 0xEE);
    source.DirectRead(out.data(), 10, 50);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 50), m_Contents.substr(10, 50));

    LogCapture log;
    std::fill(out.begin(), out.end(), 0xEE);
    source.DirectRead(out.data(), 960, 100);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 40), m_Contents.substr(960, 40));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 40, out.end()), std::vector<uint8_t>(60, 0)) << "no stale memory";
    EXPECT_EQ(log.Count("m_FileSize - position < size"), 1);

    std::fill(out.begin(), out.end(), 0xEE);
    source.DirectRead(out.data(), 5000, 100);
    EXPECT_EQ(out, std::vector<uint8_t>(100, 0));

    // A read that fails outright (the file is gone) zeros everything too.
    ASSERT_EQ(::unlink(path.c_str()), 0);
    GetAsyncReadManager().ForceCloseFile(path.c_str());
    std::fill(out.begin(), out.end(), 0xEE);
    source.DirectRead(out.data(), 0, 100);
    EXPECT_EQ(out, std::vector<uint8_t>(100, 0));
}

TEST_F(FileCacherReadTest, CursorLargeReadsGoThroughDirectRead)
{
    const std::string path = MakeFile(7168 * 5 + 300);
    FileCacherRead source(kMemTempAlloc, path.c_str(), 7168, true);
    CachedBlockReader reader;
    reader.InitRead(source, 100, m_Contents.size() - 100);
    std::string got(m_Contents.size() - 100, '\0');
    reader.ReadLarge(&got[0], got.size());
    EXPECT_EQ(got, m_Contents.substr(100));
    EXPECT_EQ(reader.End(), m_Contents.size());
    EXPECT_FALSE(reader.IsOutOfBounds());
}

TEST_F(FileCacherReadTest, AMissingFileHasNoLengthAndReadsAsCorrupted)
{
    LogCapture log;
    const std::string path = m_Folder.Child("missing.bin");
    FileCacherRead source(kMemTempAlloc, path.c_str(), 256, true);
    EXPECT_EQ(source.GetFileLength(), 0u);
    CachedBlockReader reader;
    reader.InitRead(source, 0, 16);
    uint32_t value = 5;
    reader.Read(value);
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(reader.IsOutOfBounds());
    reader.End();
}
} // namespace
