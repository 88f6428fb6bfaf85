#include "Runtime/File/IFileAdapter.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/IFile.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace
{
// A file over a text in memory that counts its closes and destructions.
class AdapterMemoryFile final : public IFile
{
public:
    explicit AdapterMemoryFile(std::string text) : m_Text(std::move(text)) {}
    ~AdapterMemoryFile() override { ++s_Destroyed; }

    bool IsOpen() override { return m_Open; }
    bool Close() override
    {
        ++closes;
        m_Open = false;
        return closeAnswer;
    }
    bool ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override
    {
        bytesRead = position < m_Text.size() ? std::min<uint64_t>(size, m_Text.size() - position) : 0;
        memcpy(buffer, m_Text.data() + position, bytesRead);
        m_Position = position + bytesRead;
        return bytesRead > 0;
    }
    bool Read(uint64_t size, void* buffer, uint64_t& bytesRead) override { return ReadAt(m_Position, size, buffer, bytesRead); }
    bool WriteAt(uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override
    {
        if (m_Text.size() < position + size)
            m_Text.resize(position + size);
        memcpy(&m_Text[position], data, size);
        bytesWritten = size;
        m_Position = position + size;
        return true;
    }
    bool Write(uint64_t size, const void* data, uint64_t& bytesWritten) override { return WriteAt(m_Position, size, data, bytesWritten); }
    bool Seek(int64_t offset, FileSeekOrigin origin) override
    {
        // Counted back from the end, as files of archives and memory do.
        m_Position = origin == kFileSeekEnd ? m_Text.size() - offset : origin == kFileSeekCurrent ? m_Position + offset : offset;
        return true;
    }
    int64_t GetPosition() override { return static_cast<int64_t>(m_Position); }
    bool SetLength(uint64_t length) override
    {
        m_Text.resize(length);
        return true;
    }
    uint64_t GetLength() override { return m_Text.size(); }
    bool QueryCapability() override { return true; }

    const std::string& Text() const { return m_Text; }
    int closes = 0;
    bool closeAnswer = true;
    static int s_Destroyed;

private:
    std::string m_Text;
    uint64_t m_Position = 0;
    bool m_Open = true;
};
int AdapterMemoryFile::s_Destroyed = 0;
}

TEST(IFileAdapter, ForwardsContentOperationsToTheLentFile)
{
    AdapterMemoryFile file("0123456789");
    FileEntryData entry = MakeAdapterEntry(kMemFile, &file, false);
    EXPECT_EQ(entry.GetFileSystemHandler(), nullptr);
    EXPECT_NE(entry.GetAccessorHandler(), nullptr);
    EXPECT_STREQ(entry.GetPath(), "");

    FileAccessor accessor;
    ASSERT_TRUE(accessor.Open(entry, kFileOpenReadWrite));
    char buffer[8] = {};
    uint64_t count = 0;
    ASSERT_TRUE(accessor.ReadAt(2, 3, buffer, count));
    EXPECT_EQ(std::string(buffer, count), "234");
    ASSERT_TRUE(accessor.Read(2, buffer, count));
    EXPECT_EQ(std::string(buffer, count), "56");
    EXPECT_EQ(7, accessor.GetPosition());
    ASSERT_TRUE(accessor.Seek(2, kFileSeekEnd));
    EXPECT_EQ(8, accessor.GetPosition()) << "the file counts back from the end";
    ASSERT_TRUE(accessor.Write(2, "xy", count));
    ASSERT_TRUE(accessor.WriteAt(0, 1, "A", count));
    EXPECT_EQ(file.Text(), "A1234567xy");
    EXPECT_TRUE(accessor.SetLength(4));
    EXPECT_EQ(4u, accessor.GetSize());
    EXPECT_TRUE(accessor.Close());
}

TEST(IFileAdapter, ALentFileStaysOpenAndAliveAfterClose)
{
    AdapterMemoryFile::s_Destroyed = 0;
    AdapterMemoryFile file("abc");
    FileAccessor accessor;
    ASSERT_TRUE(accessor.Open(MakeAdapterEntry(kMemFile, &file, false), kFileOpenRead));
    EXPECT_TRUE(accessor.Close());
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(0, file.closes);
    EXPECT_EQ(0, AdapterMemoryFile::s_Destroyed);
    EXPECT_EQ(accessor.GetEntry().GetAccessorHandler(), nullptr) << "the adapter is gone";
    EXPECT_EQ(accessor.GetEntry().GetOpenState(), nullptr);
    uint64_t count = 0;
    char c;
    EXPECT_FALSE(accessor.Read(1, &c, count));
}

TEST(IFileAdapter, AnOwnedFileIsClosedAndFreedWithTheAdapter)
{
    AdapterMemoryFile::s_Destroyed = 0;
    AdapterMemoryFile* file = NUVEX_NEW(AdapterMemoryFile, kMemFile)("abc");
    file->closeAnswer = false;
    {
        FileAccessor accessor;
        ASSERT_TRUE(accessor.Open(MakeAdapterEntry(kMemFile, file, true), kFileOpenRead));
        EXPECT_FALSE(accessor.Close()) << "the file's own Close answers";
        EXPECT_EQ(1, AdapterMemoryFile::s_Destroyed);
        EXPECT_EQ(accessor.GetEntry().GetAccessorHandler(), nullptr);
    }
    EXPECT_EQ(1, AdapterMemoryFile::s_Destroyed) << "closed once only";
}

TEST(IFileAdapter, AFileThatIsNotOpenDoesNotOpen)
{
    AdapterMemoryFile::s_Destroyed = 0;
    AdapterMemoryFile* file = NUVEX_NEW(AdapterMemoryFile, kMemFile)("abc");
    file->Close();
    {
        FileAccessor accessor;
        EXPECT_FALSE(accessor.Open(MakeAdapterEntry(kMemFile, file, true), kFileOpenRead));
    }
    // The failed open was still closed when the accessor ended, which freed
    // the adapter and its file.
    EXPECT_EQ(1, AdapterMemoryFile::s_Destroyed);
}
