#include "Runtime/AsyncRead/StreamedResource.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Tests only: the sequential write backend's layout for the field types a
// StreamedResource has (strings as an int32 length, the bytes and padding to
// 4; 64-bit values as they are, little-endian), recording each field's name
// and meta flags. As a remapping pass it visits nothing of its own.
class StreamedResourceTestWriter
{
public:
    explicit StreamedResourceTestWriter(bool remap = false) : m_Remap(remap) {}

    struct Field
    {
        std::string name;
        int32_t metaFlags;
    };
    std::vector<uint8_t> bytes;
    std::vector<Field> fields;

    bool IsRemapPPtrTransfer() const { return m_Remap; }

    void Transfer(core::string& value, const char* name, int32_t metaFlags = 0)
    {
        fields.push_back({name, metaFlags});
        WriteScalar(static_cast<int32_t>(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
    }
    void Transfer(uint64_t& value, const char* name, int32_t metaFlags = 0)
    {
        fields.push_back({name, metaFlags});
        WriteScalar(value);
    }

    template<class T>
    T Read(size_t offset) const
    {
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        return value;
    }

private:
    template<class T>
    void WriteScalar(T value)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }

    bool m_Remap;
};

StreamedResource Make(const char* source, uint64_t offset, uint64_t size)
{
    StreamedResource resource;
    resource.m_Source = source;
    resource.m_Offset = offset;
    resource.m_Size = size;
    return resource;
}

TEST(StreamedResource, WritesSourceOffsetAndSizeInOrderWithTheStringPadded)
{
    StreamedResource resource = Make("clip.resS", 0x1122334455667788ull, 4096);
    StreamedResourceTestWriter writer;
    resource.Transfer(writer);

    ASSERT_EQ(writer.fields.size(), 3u);
    const char* const names[] = {"m_Source", "m_Offset", "m_Size"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(writer.fields[i].name, names[i]);
        EXPECT_EQ(writer.fields[i].metaFlags, 1) << names[i];
    }

    // 4 (length) + 9 (text) + 3 (padding), then two 8-byte values unpadded.
    ASSERT_EQ(writer.bytes.size(), 32u);
    EXPECT_EQ(writer.Read<int32_t>(0), 9);
    EXPECT_EQ(std::string(writer.bytes.begin() + 4, writer.bytes.begin() + 13), "clip.resS");
    EXPECT_EQ(writer.Read<uint64_t>(16), 0x1122334455667788ull);
    EXPECT_EQ(writer.Read<uint64_t>(24), 4096u);
    EXPECT_STREQ(StreamedResource::GetTypeString(), "StreamedResource");
}

TEST(StreamedResource, StringOfWholeWordsNeedsNoPadding)
{
    StreamedResource resource = Make("abcd", 1, 2);
    StreamedResourceTestWriter writer;
    resource.Transfer(writer);
    ASSERT_EQ(writer.bytes.size(), 4u + 4u + 16u);
    EXPECT_EQ(writer.Read<uint64_t>(8), 1u);
    EXPECT_EQ(writer.Read<uint64_t>(16), 2u);
}

TEST(StreamedResource, RemappingVisitsNoField)
{
    StreamedResource resource = Make("clip.resS", 1, 2);
    StreamedResourceTestWriter remap(true);
    resource.Transfer(remap);
    EXPECT_TRUE(remap.fields.empty());
}

TEST(StreamedResource, EqualOnlyWhenPathOffsetAndSizeAllMatch)
{
    const StreamedResource base = Make("a.resS", 16, 32);
    struct Case
    {
        const char* what;
        StreamedResource other;
        bool equal;
    };
    const Case cases[] = {
        {"same values", Make("a.resS", 16, 32), true},
        {"other size", Make("a.resS", 16, 33), false},
        {"other offset", Make("a.resS", 17, 32), false},
        {"other path", Make("b.resS", 16, 32), false},
        {"path differing in case", Make("A.resS", 16, 32), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(base == c.other, c.equal) << c.what;
        EXPECT_EQ(base != c.other, !c.equal) << c.what;
    }
}
}
