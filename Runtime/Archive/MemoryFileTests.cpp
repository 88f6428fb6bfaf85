#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileAccessor.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

TEST(MemoryFile, ReadsWritesAndSeeksWithinItsData)
{
    MemoryFile file(kMemFile, nullptr, kFileOpenReadWrite);
    ASSERT_TRUE(file.IsOpen());
    uint64_t n = 0;
    ASSERT_TRUE(file.Write(5, "hello", n));
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(file.GetPosition(), 5);
    EXPECT_EQ(file.GetLength(), 5u);

    char out[8] = {};
    ASSERT_TRUE(file.ReadAt(1, 8, out, n));
    EXPECT_EQ(n, 4u);
    EXPECT_STREQ(out, "ello");
    EXPECT_TRUE(file.ReadAt(5, 8, out, n)) << "a read at exactly the length succeeds";
    EXPECT_EQ(n, 0u);
    EXPECT_FALSE(file.ReadAt(6, 8, out, n)) << "past the length fails";

    // Seek table: origin, offset, answer, position after.
    struct SeekCase
    {
        FileSeekOrigin origin;
        int64_t offset;
        bool ok;
        int64_t position;
    };
    const SeekCase cases[] = {
        {kFileSeekBegin, 2, true, 2},   {kFileSeekCurrent, 3, true, 5}, {kFileSeekCurrent, 1, false, 5},
        {kFileSeekEnd, 0, true, 5},     {kFileSeekEnd, 5, true, 0},     {kFileSeekEnd, 6, false, 0},
        {kFileSeekBegin, 6, false, 0},  {kFileSeekBegin, -1, false, 0}, {static_cast<FileSeekOrigin>(9), 0, false, 0},
    };
    for (const SeekCase& c : cases)
    {
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.ok) << c.origin << " " << c.offset;
        EXPECT_EQ(file.GetPosition(), c.position) << c.origin << " " << c.offset;
    }
    ASSERT_TRUE(file.SetLength(2));
    EXPECT_EQ(file.GetLength(), 2u);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Read(1, out, n));
}

TEST(MemoryFile, ModesDecideWhatItMayDo)
{
    std::vector<uint8_t> bytes(10, 1);
    MemoryFileData* data = NUVEX_NEW(SingleBlockMemoryFileData, kMemFile)(kMemFile, bytes.data(), 10, false);
    MemoryFile reader(kMemFile, data, kFileOpenRead);
    MemoryFile writer(kMemFile, data, kFileOpenWrite);
    EXPECT_EQ(data->GetRefCount(), 3) << "each file holds a reference";
    data->Release();
    uint64_t n = 0;
    uint8_t byte = 9;
    EXPECT_FALSE(reader.Write(1, &byte, n));
    EXPECT_FALSE(reader.SetLength(0));
    EXPECT_FALSE(writer.Read(1, &byte, n));
    EXPECT_TRUE(writer.WriteAt(3, 1, &byte, n));
    ASSERT_TRUE(reader.ReadAt(3, 1, &byte, n));
    EXPECT_EQ(byte, 9) << "both see one data";
}

TEST(MemoryFile, AnEntryOverBytesInMemoryReadsThroughAnAccessor)
{
    const char text[] = "NuvexFS";
    FileEntryData entry = MakeMemoryFileEntry(kMemFile, kFileOpenRead, const_cast<char*>(text), sizeof(text), false);
    FileAccessor accessor;
    ASSERT_TRUE(accessor.Open(entry, kFileOpenRead));
    char out[16] = {};
    uint64_t n = 0;
    ASSERT_TRUE(accessor.Read(sizeof(out), out, n));
    EXPECT_EQ(n, sizeof(text));
    EXPECT_STREQ(out, text);
    EXPECT_EQ(accessor.GetSize(), sizeof(text));
    EXPECT_TRUE(accessor.Close());

    // Owned bytes are freed with the data when the accessor closes.
    char* owned = static_cast<char*>(NUVEX_MALLOC(kMemFile, 4));
    memcpy(owned, "abc", 4);
    FileEntryData ownedEntry = MakeMemoryFileEntry(kMemFile, kFileOpenRead, owned, 4, true);
    FileAccessor ownedAccessor;
    ASSERT_TRUE(ownedAccessor.Open(ownedEntry, kFileOpenRead));
    ASSERT_TRUE(ownedAccessor.ReadAt(1, 3, out, n));
    EXPECT_STREQ(out, "bc");
}
