#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Net/PacketReader.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/NetTestBytes.h"

using Game::PacketReader;
using NetTesting::Raised;
using NetTesting::ToArray;

namespace
{
PacketReader* ReaderOver(const std::vector<uint8_t>& bytes)
{
    PacketReader* reader = ScriptNew<PacketReader>();
    reader->ConstructOverBytes(ToArray(bytes));
    return reader;
}

std::u16string ReaderUnits(ScriptingStringPtr text)
{
    return std::u16string(ScriptingStringChars(text), static_cast<size_t>(ScriptingStringLength(text)));
}
}  // namespace

TEST(PacketReader, ReadsEveryWidthInOrder)
{
    PacketReader* reader = ReaderOver({0x01, 0x07, 0xFE, 0xFF, 0xFE, 0xFF, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                                       0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xAA, 0xBB});
    EXPECT_EQ(reader->get_Length(), 36);
    EXPECT_TRUE(reader->ReadBoolean());
    EXPECT_EQ(reader->ReadByte(), 7);
    EXPECT_EQ(reader->ReadInt16(), -2);
    EXPECT_EQ(reader->ReadUInt16(), 0xFFFE);
    EXPECT_EQ(reader->ReadInt32(), 1);
    EXPECT_EQ(reader->ReadUInt32(), 0xFFFFFFFFu);
    EXPECT_EQ(reader->ReadInt64(), -2);
    EXPECT_EQ(reader->ReadSingle(), 1.5f);
    EXPECT_EQ(reader->ReadDouble(), 1.0);
    EXPECT_EQ(reader->get_Position(), 34);
    EXPECT_FALSE(reader->get_IsAtEnd());
    EXPECT_EQ(NetTesting::ToVector(reader->ReadBytes(5)), (std::vector<uint8_t>{0xAA, 0xBB})) << "shorter at the end";
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(reader->get_Opcode(), 0);
    EXPECT_EQ(reader->get_Slot(), -1);
    EXPECT_TRUE(ReaderOver({0x02})->ReadBoolean()) << "any non-zero byte";
}

TEST(PacketReader, ReadsTexts)
{
    PacketReader* reader = ReaderOver({0x06, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0x03, 0x00, 0x61, 0x62, 0x63, 0x00, 0x00, 0x00, 0x00, 0x05});
    EXPECT_EQ(ScriptingStringToUtf8(reader->ReadString()), "abc");
    EXPECT_EQ(ScriptingStringToUtf8(reader->ReadAsciiString()), "abc");
    EXPECT_EQ(ScriptingStringLength(reader->ReadString()), 0);
    EXPECT_EQ(reader->get_Position(), 15) << "an empty text takes exactly its count";
    EXPECT_EQ(ScriptingStringLength(reader->ReadAsciiString()), 0);
    EXPECT_EQ(reader->ReadByte(), 5);

    EXPECT_EQ(ReaderUnits(ReaderOver({0x03, 0x00, 0x61, 0x00, 0x62})->ReadString()), u"a\uFFFD") << "an odd count's last byte";
    EXPECT_EQ(ScriptingStringToUtf8(ReaderOver({0x02, 0x00, 0x68, 0xE9})->ReadAsciiString()), "h?");
}

TEST(PacketReader, FixedStringsAreCutAtTheFirstNulAndTrimmed)
{
    const std::u16string text = u"  ab\0cd";
    std::vector<uint8_t> bytes;
    for (char16_t c : text)
    {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    bytes.insert(bytes.end(), {0x20, 0x00, 0x00, 0x00});
    PacketReader* reader = ReaderOver(bytes);
    EXPECT_EQ(ScriptingStringToUtf8(reader->ReadFixedString(static_cast<int32_t>(bytes.size()))), "ab");
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ(ScriptingStringToUtf8(ReaderOver({0x20, 0x00, 0x78, 0x00, 0x09, 0x00})->ReadFixedString(6)), "x");
}

TEST(PacketReader, ReadsAGuidInItsBinaryLayout)
{
    PacketReader* reader = ReaderOver({0xCD, 0xAB, 0x23, 0x01, 0x01, 0xEF, 0x45, 0x23, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45});
    EXPECT_EQ(ScriptingStringToUtf8(reader->ReadGuid().ToString()), "0123abcd-ef01-2345-6789-abcdef012345");
}

TEST(PacketReader, ReadsPastTheEndRaiseEndOfData)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        void (*read)(PacketReader*);
    };
    const Case cases[] = {
        {"byte", {}, [](PacketReader* r) { r->ReadByte(); }},
        {"int32", {1, 2, 3}, [](PacketReader* r) { r->ReadInt32(); }},
        {"double", {1, 2, 3, 4, 5, 6, 7}, [](PacketReader* r) { r->ReadDouble(); }},
        {"text count", {0x01}, [](PacketReader* r) { r->ReadString(); }},
        {"text above what is left", {0xFE, 0xFF, 0x61, 0x00}, [](PacketReader* r) { r->ReadString(); }},
        {"ASCII text above what is left", {0x05, 0x00, 0x61}, [](PacketReader* r) { r->ReadAsciiString(); }},
        {"fixed text", {0x61, 0x00}, [](PacketReader* r) { r->ReadFixedString(4); }},
        {"guid", std::vector<uint8_t>(15), [](PacketReader* r) { r->ReadGuid(); }},
    };
    for (const Case& c : cases)
    {
        PacketReader* reader = ReaderOver(c.bytes);
        EXPECT_EQ(Raised([&] { c.read(reader); }), "EndOfStreamException") << c.what;
    }
}

TEST(PacketReader, AReaderFromAnEventOrFromNone)
{
    Game::NetEvent* message = ScriptNew<Game::NetEvent>();
    message->m_Kind = Game::NetEventKind::Message;
    message->m_Slot = 2;
    message->m_Opcode = 7011;
    message->m_Payload = ToArray({0x2A, 0, 0, 0});
    PacketReader* reader = ScriptNew<PacketReader>();
    reader->Construct(message);
    EXPECT_EQ(reader->get_Opcode(), 7011);
    EXPECT_EQ(reader->get_Slot(), 2);
    EXPECT_EQ(reader->ReadInt32(), 42);
    EXPECT_EQ(reader->get_Position(), reader->get_Length());

    PacketReader* none = ScriptNew<PacketReader>();
    none->Construct(nullptr);
    EXPECT_EQ(none->get_Slot(), -1);
    EXPECT_EQ(Raised([&] { none->ReadByte(); }), "NullReferenceException");
    EXPECT_EQ(Raised([&] { none->ReadString(); }), "NullReferenceException");
    EXPECT_EQ(Raised([] { ScriptNew<PacketReader>()->ConstructOverBytes(nullptr); }), "ArgumentNullException");
}
