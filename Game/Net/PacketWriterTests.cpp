#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Runtime/Scripting/ScriptBinaryIO.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

using Game::NetSession;
using Game::PacketWriter;
using NetTesting::ToVector;

namespace
{
// A session of its own per test (the game's one instance is not touched).
NetSession* WriterSession()
{
    NetTesting::SessionEngineStandIns::Install();
    NetSession* session = ScriptNew<NetSession>();
    session->Init();
    return session;
}

std::vector<uint8_t> WriterBytes(NetSession* session, void (*write)(PacketWriter*))
{
    PacketWriter* writer = session->CreatePacket(1, 14);
    write(writer);
    EXPECT_TRUE(writer->SendSlot1(false));
    return ToVector(session->TakeHeld()->m_Payload);
}

bool WriterSendOn(PacketWriter* writer, int32_t slot, bool immediate)
{
    switch (slot)
    {
        case 0: return writer->SendSlot0(immediate);
        case 1: return writer->SendSlot1(immediate);
        case 2: return writer->SendSlot2(immediate);
        case 3: return writer->SendSlot3(immediate);
        default: return writer->SendSlot4(immediate);
    }
}

ScriptingStringPtr WriterText(int32_t length, char16_t unit)
{
    std::u16string text(static_cast<size_t>(length), unit);
    return ScriptingStringNewUTF16(text.data(), length);
}
}  // namespace

TEST(PacketWriter, WritesTheReadersEncodings)
{
    NetSession* session = WriterSession();
    struct Case
    {
        const char* what;
        void (*write)(PacketWriter*);
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"true", [](PacketWriter* w) { w->WriteBoolean(true); }, {0x01}},
        {"int16 -2", [](PacketWriter* w) { w->WriteInt16(-2); }, {0xFE, 0xFF}},
        {"int32 1", [](PacketWriter* w) { w->WriteInt32(1); }, {0x01, 0, 0, 0}},
        {"int64 1", [](PacketWriter* w) { w->WriteInt64(1); }, {0x01, 0, 0, 0, 0, 0, 0, 0}},
        {"text abc", [](PacketWriter* w) { w->WriteString(ScriptingStringNew("abc")); }, {0x06, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        {"empty text", [](PacketWriter* w) { w->WriteString(ScriptingStringNew("")); }, {0x00, 0x00}},
        {"null text", [](PacketWriter* w) { w->WriteString(nullptr); }, {0x00, 0x00}},
        {"ASCII abc", [](PacketWriter* w) { w->WriteAsciiString(ScriptingStringNew("abc")); }, {0x03, 0x00, 0x61, 0x62, 0x63}},
        {"ASCII e acute", [](PacketWriter* w) { w->WriteAsciiString(ScriptingStringNew("h\xC3\xA9")); }, {0x02, 0x00, 0x68, 0x3F}},
        {"guid", [](PacketWriter* w) { w->WriteGuid(ScriptingGuid::Parse(ScriptingStringNew("0123abcd-ef01-2345-6789-abcdef012345"))); },
         {0xCD, 0xAB, 0x23, 0x01, 0x01, 0xEF, 0x45, 0x23, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45}},
        {"nothing", [](PacketWriter*) {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriterBytes(session, c.write), c.bytes) << c.what;
}

TEST(PacketWriter, WritesReadBackInOrder)
{
    NetSession* session = WriterSession();
    const std::vector<uint8_t> bytes = WriterBytes(session, [](PacketWriter* w) {
        w->WriteByte(200);
        w->WriteUInt16(65000);
        w->WriteUInt32(4000000000u);
        w->WriteSingle(-2.5f);
        w->WriteDouble(3.25);
        w->WriteString(ScriptingStringNew("\xE4\xB8\xAD"));
        w->WriteAsciiString(ScriptingStringNew("ok"));
    });
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(NetTesting::ToArray(bytes));
    EXPECT_EQ(reader->ReadByte(), 200);
    EXPECT_EQ(reader->ReadUInt16(), 65000);
    EXPECT_EQ(reader->ReadUInt32(), 4000000000u);
    EXPECT_EQ(reader->ReadSingle(), -2.5f);
    EXPECT_EQ(reader->ReadDouble(), 3.25);
    EXPECT_EQ(ScriptingStringToUtf8(reader->ReadString()), "\xE4\xB8\xAD");
    EXPECT_EQ(ScriptingStringToUtf8(reader->ReadAsciiString()), "ok");
    EXPECT_TRUE(reader->get_IsAtEnd());
}

TEST(PacketWriter, AShortPacketAfterALongOneHasItsOwnLength)
{
    NetSession* session = WriterSession();
    PacketWriter* first = session->CreatePacket(7010, 14);
    for (int i = 0; i < 100; ++i)
        first->WriteInt32(i);
    ASSERT_TRUE(first->SendSlot1(false));
    EXPECT_EQ(first->get_Length(), 400);
    PacketWriter* second = session->CreatePacket(7012, 13);
    EXPECT_EQ(second->get_Opcode(), 7012);
    EXPECT_EQ(second->get_Mode(), 13);
    second->WriteByte(9);
    ASSERT_TRUE(second->SendSlot2(false));
    EXPECT_EQ(second->get_Length(), 1);
    EXPECT_EQ(session->m_SendBuffer->get_Length(), 400) << "rewound, not shortened";
    EXPECT_EQ(session->TakeHeld()->m_Payload->Length(), 400);
    Game::SendItem* item = session->TakeHeld();
    EXPECT_EQ(ToVector(item->m_Payload), (std::vector<uint8_t>{9}));
    EXPECT_EQ(item->m_Opcode, 7012);
    EXPECT_EQ(item->m_Mode, 13);
    EXPECT_EQ(item->m_Slot, 2);
}

TEST(PacketWriter, SendVariantsNameTheSlotAndTheQueue)
{
    NetSession* session = WriterSession();
    for (int32_t slot = 0; slot < 5; ++slot)
    {
        for (bool immediate : {true, false})
        {
            PacketWriter* writer = session->CreatePacket(static_cast<uint16_t>(100 + slot), 14);
            writer->WriteByte(static_cast<uint8_t>(slot));
            ASSERT_TRUE(WriterSendOn(writer, slot, immediate));
            Game::SendItem* item = immediate ? session->TakeImmediate() : session->TakeHeld();
            ASSERT_NE(item, nullptr) << slot << immediate;
            EXPECT_EQ(item->m_Slot, slot);
            EXPECT_EQ(item->m_Opcode, 100 + slot);
            EXPECT_EQ(session->ImmediateCount() + session->HeldQueueCount(), 0) << "exactly one item, in the flag's queue";
        }
    }
}

TEST(PacketWriter, WithoutSessionOrStreamNothingIsQueued)
{
    NetSession* session = WriterSession();
    ScriptingMemoryStream* stream = ScriptNew<ScriptingMemoryStream>();
    stream->ConstructWithCapacity(8);
    PacketWriter* noSession = ScriptNew<PacketWriter>();
    noSession->Construct(nullptr, stream);
    noSession->WriteByte(1);
    EXPECT_FALSE(noSession->SendSlot1(false));
    PacketWriter* noStream = ScriptNew<PacketWriter>();
    noStream->Construct(session, nullptr);
    EXPECT_FALSE(noStream->SendSlot1(true));
    EXPECT_EQ(NetTesting::Raised([&] { noStream->WriteByte(1); }), "NullReferenceException");
    NetSession* beforeInit = ScriptNew<NetSession>();
    EXPECT_FALSE(beforeInit->CreatePacket(1, 14)->SendSlot1(false));
    PacketWriter* own = ScriptNew<PacketWriter>();
    own->ConstructWithCapacity(session, 4);
    EXPECT_EQ(own->get_Mode(), 14);
    own->WriteInt64(5);
    EXPECT_TRUE(own->SendSlot4(false));
    EXPECT_EQ(session->TakeHeld()->m_Payload->Length(), 8);
    EXPECT_EQ(session->ImmediateCount() + session->HeldQueueCount(), 0);
}

TEST(PacketWriter, TextsTooLongForTheirCountAreRefusedAndTheSendFails)
{
    struct Case
    {
        const char* what;
        int32_t length;
        bool ascii;
        bool accepted;
    };
    const Case cases[] = {
        {"32767 characters", 32767, false, true},
        {"32768 characters", 32768, false, false},
        {"65535 ASCII characters", 65535, true, true},
        {"65536 ASCII characters", 65536, true, false},
    };
    for (const Case& c : cases)
    {
        NetSession* session = WriterSession();
        PacketWriter* writer = session->CreatePacket(7020, 14);
        if (c.ascii)
            writer->WriteAsciiString(WriterText(c.length, u'a'));
        else
            writer->WriteString(WriterText(c.length, u'a'));
        writer->WriteInt32(7);
        const int64_t written = session->m_SendBuffer->get_Position();
        const bool refused = writer->get_Refused();
        const bool sent = writer->SendSlot1(false);
        if (c.accepted)
        {
            EXPECT_FALSE(refused) << c.what;
            EXPECT_EQ(written, 2 + (c.ascii ? 1 : 2) * c.length + 4) << c.what;
            EXPECT_FALSE(sent) << c.what << ": the text fits its count, but not a frame";
            EXPECT_EQ(session->HeldQueueCount(), 0) << c.what;
            continue;
        }
        EXPECT_FALSE(sent) << c.what;
        EXPECT_TRUE(refused) << c.what;
        EXPECT_EQ(written, 4) << c.what << ": nothing of the text is written";
        EXPECT_EQ(session->HeldQueueCount(), 0) << c.what;
    }
}

TEST(PacketWriter, PayloadsTooLongForAFrameAfterTheirTransformAreRefused)
{
    struct Case
    {
        int32_t mode;
        int32_t size;
        bool sent;
    };
    const Case cases[] = {{14, 65527, true}, {14, 65528, false}, {25, 65527, true}, {13, 65519, true}, {13, 65520, false}, {14, 70000, false}};
    for (const Case& c : cases)
    {
        NetSession* session = WriterSession();
        PacketWriter* writer = session->CreatePacket(7030, c.mode);
        const std::vector<uint8_t> block(static_cast<size_t>(c.size), 0x11);
        writer->get_Writer()->WriteRaw(block.data(), block.size());
        EXPECT_EQ(writer->SendSlot1(false), c.sent) << c.mode << " " << c.size;
        EXPECT_EQ(session->HeldQueueCount(), c.sent ? 1 : 0) << c.mode << " " << c.size;
    }
}
